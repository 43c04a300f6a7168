// The player's choices that outlive a game, kept in the program's settings, and where the
// game in progress is kept between sessions. None of it is part of a puzzle file.
#pragma once

#include <QSize>
#include <QString>

#include "translations/language.h"

class QSettings;

namespace tessarim {

class Preferences {
  public:
    static constexpr int kLargestScale = 3;

    // `dataFolder` holds the kept game; empty: the program's data folder.
    explicit Preferences(QSettings& settings, QString dataFolder = {});

    // How many screen pixels show one pixel of the picture: 1 to kLargestScale.
    int Scale() const;
    void SetScale(int scale);

    // The board size the player chose, in white cells (2 to 31 each way; 9 x 9 when none
    // was chosen, or the kept one is out of range).
    static constexpr int kSmallestSide = 2;
    static constexpr int kLargestSide = 31;
    QSize BoardSize() const;
    void SetBoardSize(QSize whiteCells);

    // The stars a new puzzle must have: 0 (おまかせ, the generator's first puzzle) or 1..5.
    int StarLevel() const;
    void SetStarLevel(int stars);

    // Whether the panel shows the combinations of the runs through a cell while playing.
    bool ShowCombinations() const;
    void SetShowCombinations(bool show);

    // Whether the clock of the game in play is shown (off: the picture of old).
    bool ShowClock() const;
    void SetShowClock(bool show);

    // Whether the notes are drawn as readable digits (on unless the player chose the small
    // marks of the answer).
    bool ReadableNotes() const;
    void SetReadableNotes(bool readable);

    // Whether the cursor's runs are tinted while it shows (on unless the player chose not).
    bool TintRuns() const;
    void SetTintRuns(bool tint);

    // Whether the game starts with the kept game (off: a fresh set-up, as of old).
    bool ResumeAtStart() const;
    void SetResumeAtStart(bool resume);

    // The language the player chose over the desktop's (自動 / 日本語 / English).
    LanguageChoice Language() const;
    void SetLanguage(LanguageChoice choice);

    // The kept game: the puzzle file, in the data folder.
    QString KeptGamePath() const;
    // The journal of finished games, beside the kept game.
    QString RecordsPath() const;

  private:
    QSettings& settings_;
    QString dataFolder_;
};

}  // namespace tessarim
