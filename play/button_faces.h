// What the window's three painted buttons show in each phase and mode: one answer for the
// picture, which cuts the face from the sprite sheet, and for the menu, which names it.
#pragma once

#include "model/game_state.h"

namespace tessarim {

enum class ButtonFace {
    ChoosePuzzle,   // 問題を選ぶ: the Auto set-up before its first puzzle
    AnotherPuzzle,  // 別の問題
    Clear,          // 画面クリア: the Manual set-up
    Solve,          // 問題を解く: the Auto set-up
    SolveManual,    // 問題を解く: the Manual set-up (a copy of its own on the sheet)
    SeeAnswer,      // 答えを見る
    DoOver,         // やり直す
};

constexpr ButtonFace UpperFace(const GameState& state) {
    if (state.GamePhase != Phase::Setup) return ButtonFace::AnotherPuzzle;
    if (state.SetupMode == Setup::Manual) return ButtonFace::Clear;
    return state.PuzzleReady == Readiness::Reset ? ButtonFace::ChoosePuzzle
                                                 : ButtonFace::AnotherPuzzle;
}

constexpr ButtonFace LowerFace(const GameState& state) {
    switch (state.GamePhase) {
        case Phase::Setup:
            return state.SetupMode == Setup::Auto ? ButtonFace::Solve : ButtonFace::SolveManual;
        case Phase::Playing:
            return ButtonFace::SeeAnswer;
        case Phase::AnswerShown:
        case Phase::Solved:
            break;
    }
    return ButtonFace::DoOver;
}

// The Auto/Manual switch is there in the set-up only.
constexpr bool ModeSwitchShown(const GameState& state) {
    return state.GamePhase == Phase::Setup;
}

}  // namespace tessarim
