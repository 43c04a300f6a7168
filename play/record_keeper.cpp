#include "play/record_keeper.h"

#include <charconv>
#include <utility>

#include "model/status_text.h"
#include "solver/rating.h"

namespace tessarim {

GameRecord JournalRecord(const FinishedGame& game, const GameState& state, std::string finished) {
    const Board& board = state.board;
    GameRecord record;
    record.finished = std::move(finished);
    record.stars = state.TrialCount == kUnrated
                       ? 0
                       : StarCount(state.TrialCount, board.width(), board.height());
    record.seconds = game.seconds;
    record.helped = game.helped;
    record.width = board.width();
    record.height = board.height();
    return record;
}

std::optional<FinishedGame> RecordKeeper::PhaseChanged(Phase from, Phase to) {
    // Taken before the phase, the clock and the mark change, since Now reads all three.
    left_ = Now();
    phase_ = to;
    switch (to) {
        case Phase::Setup:
            clock_.Reset();
            helped_ = false;
            return std::nullopt;
        case Phase::Playing:
            // From the set-up a new puzzle; from a shown answer or a finished board the same
            // puzzle again, whose answer the player knows.
            helped_ = from != Phase::Setup;
            clock_.Start();
            return std::nullopt;
        case Phase::AnswerShown:
            if (from == Phase::Playing) helped_ = true;
            clock_.Stop();
            return std::nullopt;
        case Phase::Solved:
            clock_.Stop();
            if (from != Phase::Playing) return std::nullopt;
            // The division drops the remainder: 61,999 ms counts as 61 seconds.
            return FinishedGame{clock_.Milliseconds() / 1000, helped_};
    }
    return std::nullopt;
}

void RecordKeeper::Walked(Phase now) {
    if (now == phase_) return;
    const Phase from = phase_;
    // Copied before the next line overwrites it with the game being left; this exchange lets a
    // redo return to what an undo left.
    const std::optional<Left> back = left_;
    left_ = Now();
    phase_ = now;
    // There is only one snapshot, so it serves only when it was taken in the phase now returned
    // to.
    const bool known = back && back->phase == now;
    // Leaving a shown answer or a finished board, the player has seen the answer.
    const bool sawAnswer = from == Phase::AnswerShown || from == Phase::Solved;
    // Undoing the last digit of an unhelped, finished game finds a snapshot without help, but
    // leaving Solved still marks it helped.
    helped_ = now != Phase::Setup && (!known || back->helped || sawAnswer);
    Restore(now, known ? back->milliseconds : 0);
}

void RecordKeeper::Restore(Phase phase, std::int64_t milliseconds) {
    if (phase == Phase::Setup) {
        clock_.Reset();
        return;
    }
    // Starting and at once stopping leaves the clock standing at the given time when the game is
    // not being played.
    clock_.Start(milliseconds);
    if (phase != Phase::Playing) clock_.Stop();
}

void RecordKeeper::Begin(Phase phase) {
    phase_ = phase;
    left_.reset();
    // A board that shows its answer, or that is finished, has been seen whole.
    helped_ = phase == Phase::AnswerShown || phase == Phase::Solved;
    if (phase == Phase::Playing) {
        clock_.Start();
    } else {
        clock_.Reset();
    }
}

void RecordKeeper::Resume(Phase phase, std::int64_t milliseconds, bool helped) {
    phase_ = phase;
    helped_ = helped && phase != Phase::Setup;
    left_.reset();
    Restore(phase, milliseconds);
}

namespace {

constexpr const char* kClockAid = "clock";    // milliseconds
constexpr const char* kHelpedAid = "helped";  // 0 or 1

}  // namespace

void RecordKeeper::KeepIn(KeptAids& aids) const {
    // Replaces an earlier entry under the same key and leaves the other aids alone.
    aids.insert_or_assign(kClockAid, std::to_string(clock_.Milliseconds()));
    aids.insert_or_assign(kHelpedAid, std::string(1, helped_ ? '1' : '0'));
}

void RecordKeeper::ResumeFrom(Phase phase, const KeptAids& aids) {
    const auto find = [&aids](const char* key) {
        const auto found = aids.find(key);
        return found == aids.end() ? std::string() : found->second;
    };
    const std::string clock = find(kClockAid);
    std::int64_t milliseconds = -1;
    const auto [end, error] =
        std::from_chars(clock.data(), clock.data() + clock.size(), milliseconds);
    const bool timeKnown = !clock.empty() && error == std::errc{} &&
                           end == clock.data() + clock.size() && milliseconds >= 0 &&
                           milliseconds / 1000 <= kMostRecordSeconds;
    const std::string mark = find(kHelpedAid);
    // A clock that cannot be read is no time, not a help: only the mark says whether the
    // game was helped (none at all: a game kept before there were records).
    Resume(phase, timeKnown ? milliseconds : 0, mark != "0");
}

void RecordKeeper::Used(Help /*help*/) {
    if (phase_ == Phase::Playing) helped_ = true;
}

}  // namespace tessarim
