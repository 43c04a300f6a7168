// What the records need to know of the game in play: its time and whether the player had
// help. The view tells it of every change of phase, of each help used and of the window's
// activity; it says when a game has been finished by the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/game_state.h"
#include "play/kept_game.h"
#include "play/play_clock.h"
#include "records/journal.h"

namespace tessarim {

// The helps that make a game helped.
enum class Help {
    Hint,          // a hint asked for
    Check,         // the player's digits checked
    Combinations,  // the combinations panel shown
    Answer,        // the answer seen before the end
};

// A game the player has just finished.
struct FinishedGame {
    std::int64_t seconds = 0;  // the time of play, whole seconds
    bool helped = false;
};

// The journal's line of a game finished on `state`'s board at `finished` (the local time, as
// LocalTimestamp writes it): its stars by the thresholds of the board's size (none for a
// puzzle the solver cannot rate), its time, its help mark and the board's size.
GameRecord JournalRecord(const FinishedGame& game, const GameState& state, std::string finished);

class RecordKeeper {
  public:
    explicit RecordKeeper(const Clock& time) : clock_(time) {}

    // The game moved from phase `from` to `to`: play starts, ends or is given up. Returns the
    // finished game when the player's last digit ended it.
    //   set-up to playing: a new game, its clock from 0, no help yet;
    //   answer shown or finished to playing (play again): the clock from 0, and the game is
    //     helped, since the player has seen the answer;
    //   playing to answer shown: helped, the clock stops;
    //   playing to finished: the clock stops, and the game is finished;
    //   to set-up: nothing is in play.
    std::optional<FinishedGame> PhaseChanged(Phase from, Phase to);
    // The same from the phase it knows, when the game is now in another.
    std::optional<FinishedGame> Follow(Phase now) {
        if (now == phase_) return std::nullopt;
        return PhaseChanged(phase_, now);
    }
    // Undo or redo brought the game to phase `now`: back to the game that was left in that
    // phase, with its time and its mark (and a mark for an answer seen in between), and never
    // a new finish. A game it does not remember comes back helped, its clock from 0.
    void Walked(Phase now);
    // A board put in place whole (a file opened) in `phase`: a game from its start.
    void Begin(Phase phase);
    // A kept game brought back in `phase`, with its time so far and its mark.
    void Resume(Phase phase, std::int64_t milliseconds, bool helped);
    // The time so far and the help mark, as the kept game's aids hold them.
    void KeepIn(KeptAids& aids) const;
    // A kept game brought back in `phase`, from its aids. They are as untrusted as the file:
    // a time that is not one starts from 0, and a game whose mark is unknown (kept by an
    // older version, or damaged) counts as helped, since nothing shows it was not.
    void ResumeFrom(Phase phase, const KeptAids& aids);
    // A help used; it counts only while playing.
    void Used(Help help);
    void SetActive(bool active) { clock_.SetActive(active); }

    const PlayClock& clock() const { return clock_; }
    Phase phase() const { return phase_; }
    bool helped() const { return helped_; }

  private:
    // The game as it was when play moved on from it.
    struct Left {
        Phase phase;
        std::int64_t milliseconds;
        bool helped;
    };
    Left Now() const { return {phase_, clock_.Milliseconds(), helped_}; }
    void Restore(Phase phase, std::int64_t milliseconds);

    PlayClock clock_;
    std::optional<Left> left_;
    Phase phase_ = Phase::Setup;
    bool helped_ = false;
};

}  // namespace tessarim
