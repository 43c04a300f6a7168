#include "play/record_keeper.h"

namespace tessarim {

std::optional<FinishedGame> RecordKeeper::PhaseChanged(Phase from, Phase to) {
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
            return FinishedGame{clock_.Milliseconds() / 1000, helped_};
    }
    return std::nullopt;
}

void RecordKeeper::Walked(Phase now) {
    if (now == phase_) return;
    const Phase from = phase_;
    const std::optional<Left> back = left_;
    left_ = Now();
    phase_ = now;
    const bool known = back && back->phase == now;
    // Leaving a shown answer or a finished board, the player has seen the answer.
    const bool sawAnswer = from == Phase::AnswerShown || from == Phase::Solved;
    helped_ = now != Phase::Setup && (!known || back->helped || sawAnswer);
    Restore(now, known ? back->milliseconds : 0);
}

void RecordKeeper::Restore(Phase phase, std::int64_t milliseconds) {
    if (phase == Phase::Setup) {
        clock_.Reset();
        return;
    }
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

void RecordKeeper::Used(Help /*help*/) {
    if (phase_ == Phase::Playing) helped_ = true;
}

}  // namespace tessarim
