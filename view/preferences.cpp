/*
 * Reads and writes the player's choices through QSettings and builds the paths of the kept game
 * and the journal. Nothing is cached: each getter reads the settings again and supplies a default
 * for a missing key, and each setter stores its value and syncs at once. Numbers are checked on
 * the way in and on the way out, because the stored text can be changed outside the program.
 */
#include "view/preferences.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "generator/by_stars.h"
#include "records/journal.h"

namespace tessarim {
namespace {

// These names are the stored format. Renaming one makes the player's existing choice unreadable,
// and the getter then returns its default.
const QString kScaleKey = QStringLiteral("View/Scale");
const QString kBoardSizeKey = QStringLiteral("Play/BoardSize");
const QString kStarsKey = QStringLiteral("Play/Stars");
const QString kCombinationsKey = QStringLiteral("Play/ShowCombinations");
const QString kClockKey = QStringLiteral("View/ShowClock");
const QString kLanguageKey = QStringLiteral("View/Language");
const QString kReadableNotesKey = QStringLiteral("Play/ReadableNotes");
const QString kResumeAtStartKey = QStringLiteral("Play/ResumeAtStart");
const QString kTintRunsKey = QStringLiteral("Play/TintRuns");

}  // namespace

// `settings` is held by reference and must outlive this object. The default folder depends on the
// application's organization and name, so those have to be set before this runs.
Preferences::Preferences(QSettings& settings, QString dataFolder)
    : settings_(settings),
      dataFolder_(dataFolder.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      : std::move(dataFolder)) {}

int Preferences::Scale() const {
    // A value edited by hand, or from a later version, falls back into range.
    return std::clamp(settings_.value(kScaleKey, 1).toInt(), 1, kLargestScale);
}

void Preferences::SetScale(int scale) {
    settings_.setValue(kScaleKey, std::clamp(scale, 1, kLargestScale));
    // Writes the change out now instead of leaving it to the event loop or the destructor of
    // QSettings, so it survives a crash. The other setters sync for the same reason.
    settings_.sync();
}

QSize Preferences::BoardSize() const {
    // Kept as "WxH"; anything else, edited by hand or out of range, is the classic board.
    const QStringList sides = settings_.value(kBoardSizeKey).toString().split(QLatin1Char('x'));
    const QSize classic(9, 9);
    // A missing key ends here too: an empty string splits into one part. "12x8" gives two.
    if (sides.size() != 2) return classic;
    bool wide = false, tall = false;
    const QSize size(sides[0].toInt(&wide), sides[1].toInt(&tall));
    const auto inRange = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    // One bad side rejects the whole size: "40x9" gives 9 x 9, not 31 x 9, and "12x" fails because
    // its second part is no number.
    if (!wide || !tall || !inRange(size.width()) || !inRange(size.height())) return classic;
    return size;
}

// Unlike the getter, this clamps each side by itself: 40 x 1 is stored as "31x2". The separator
// must stay the lowercase x that BoardSize splits on.
void Preferences::SetBoardSize(QSize whiteCells) {
    const int width = std::clamp(whiteCells.width(), kSmallestSide, kLargestSide);
    const int height = std::clamp(whiteCells.height(), kSmallestSide, kLargestSide);
    settings_.setValue(kBoardSizeKey, QStringLiteral("%1x%2").arg(width).arg(height));
    settings_.sync();
}

int Preferences::StarLevel() const {
    // Both directions pass through StarLevelOrAny. A missing or non-numeric value reaches it as 0.
    return StarLevelOrAny(settings_.value(kStarsKey, 0).toInt());
}

void Preferences::SetStarLevel(int stars) {
    settings_.setValue(kStarsKey, StarLevelOrAny(stars));
    settings_.sync();
}

bool Preferences::ShowCombinations() const {
    // A settings file may hand the value back as text; toBool() takes "false", "0" and empty text
    // as false and other text as true.
    return settings_.value(kCombinationsKey, false).toBool();
}

void Preferences::SetShowCombinations(bool show) {
    settings_.setValue(kCombinationsKey, show);
    settings_.sync();
}

bool Preferences::ReadableNotes() const {
    // On by default, as is TintRuns; the other switches here start off.
    return settings_.value(kReadableNotesKey, true).toBool();
}

void Preferences::SetReadableNotes(bool readable) {
    settings_.setValue(kReadableNotesKey, readable);
    settings_.sync();
}

bool Preferences::TintRuns() const {
    return settings_.value(kTintRunsKey, true).toBool();
}

void Preferences::SetTintRuns(bool tint) {
    settings_.setValue(kTintRunsKey, tint);
    settings_.sync();
}

bool Preferences::ResumeAtStart() const {
    return settings_.value(kResumeAtStartKey, false).toBool();
}

void Preferences::SetResumeAtStart(bool resume) {
    settings_.setValue(kResumeAtStartKey, resume);
    settings_.sync();
}

bool Preferences::ShowClock() const {
    return settings_.value(kClockKey, false).toBool();
}

void Preferences::SetShowClock(bool show) {
    settings_.setValue(kClockKey, show);
    settings_.sync();
}

LanguageChoice Preferences::Language() const {
    // With no language stored, the conversion is given an empty key. SetLanguage writes the key
    // that this reads back.
    return LanguageChoiceFromKey(settings_.value(kLanguageKey).toString().toStdString());
}

void Preferences::SetLanguage(LanguageChoice choice) {
    settings_.setValue(kLanguageKey, QString::fromLatin1(LanguageChoiceKey(choice)));
    settings_.sync();
}

// Only joins the path; the folder is not created or checked here.
QString Preferences::KeptGamePath() const {
    return dataFolder_ + QStringLiteral("/last-game.sum");
}

QString Preferences::RecordsPath() const {
    // Shares dataFolder_ with the kept game, so a folder passed to the constructor moves both
    // files together.
    return dataFolder_ + QLatin1Char('/') + QLatin1String(kJournalFileName);
}

}  // namespace tessarim
