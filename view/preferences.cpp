#include "view/preferences.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "generator/by_stars.h"
#include "records/journal.h"

namespace tessarim {
namespace {

const QString kScaleKey = QStringLiteral("View/Scale");
const QString kStarsKey = QStringLiteral("Play/Stars");
const QString kCombinationsKey = QStringLiteral("Play/ShowCombinations");
const QString kClockKey = QStringLiteral("View/ShowClock");
const QString kLanguageKey = QStringLiteral("View/Language");
const QString kReadableNotesKey = QStringLiteral("Play/ReadableNotes");
const QString kResumeAtStartKey = QStringLiteral("Play/ResumeAtStart");
const QString kTintRunsKey = QStringLiteral("Play/TintRuns");

}  // namespace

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
    settings_.sync();
}

int Preferences::StarLevel() const {
    return StarLevelOrAny(settings_.value(kStarsKey, 0).toInt());
}

void Preferences::SetStarLevel(int stars) {
    settings_.setValue(kStarsKey, StarLevelOrAny(stars));
    settings_.sync();
}

bool Preferences::ShowCombinations() const {
    return settings_.value(kCombinationsKey, false).toBool();
}

void Preferences::SetShowCombinations(bool show) {
    settings_.setValue(kCombinationsKey, show);
    settings_.sync();
}

bool Preferences::ReadableNotes() const {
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
    return LanguageChoiceFromKey(settings_.value(kLanguageKey).toString().toStdString());
}

void Preferences::SetLanguage(LanguageChoice choice) {
    settings_.setValue(kLanguageKey, QString::fromLatin1(LanguageChoiceKey(choice)));
    settings_.sync();
}

QString Preferences::KeptGamePath() const {
    return dataFolder_ + QStringLiteral("/last-game.sum");
}

QString Preferences::RecordsPath() const {
    return dataFolder_ + QLatin1Char('/') + QLatin1String(kJournalFileName);
}

}  // namespace tessarim
