#include "play/game_flow.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "generator/by_stars.h"
#include "generator/generator.h"
#include "model/puzzle_file.h"
#include "play/screen_layout.h"
#include "solver/rating.h"
#include "solver/solver.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/no_threads.h"
#include "support/sweep.h"

namespace tessarim {
namespace {

using namespace layout;

using test::kTwoByTwo;

// The middle of board cell (c, r), and points inside its triangles.
int CellX(int c) {
    return CellLeft(c) + 12;
}
int CellY(int r) {
    return CellTop(r) + 12;
}

class GameFlowTest : public ::testing::Test {
  protected:
    GameFlowTest() { ResetGame(state, 7); }

    Outcome Left(int x, int y) { return flow.Press(Button::Left, x, y, recordPaint); }
    Outcome Right(int x, int y) { return flow.Press(Button::Right, x, y, recordPaint); }
    Outcome LeftCell(int c, int r) { return Left(CellX(c), CellY(r)); }
    Outcome RightCell(int c, int r) { return Right(CellX(c), CellY(r)); }
    Outcome PressLower() { return Left(350, 135); }
    Outcome PressUpper() { return Left(350, 85); }

    void Load(std::string_view text, Phase phase, tessarim::Setup mode) {
        state.board = test::BoardFromText(text);
        state.GamePhase = phase;
        state.SetupMode = mode;
        state.PuzzleReady = Readiness::Ready;
    }

    GameState state;
    test::StillClock clock;
    GameFlow flow{state, clock, std::make_shared<test::StillClock>()};
    std::vector<std::pair<PixelRect, Status>> paintedNow;
    GameFlow::PaintNow recordPaint = [this](const PixelRect& rect) {
        paintedNow.emplace_back(rect, state.StatusCode);
    };
};

std::vector<Repaint> RepaintsOf(const Outcome& outcome) {
    return {outcome.repaints.begin(), outcome.repaints.begin() + outcome.repaintCount};
}

const Repaint kAll{RepaintKind::InvalidateAll, {}};
Repaint Rect(PixelRect r) {
    return {RepaintKind::Invalidate, r};
}

TEST_F(GameFlowTest, SetupEditingOfCellsAndSums) {
    state.SetupMode = tessarim::Setup::Manual;
    state.SelectedValue = 17;
    struct Case {
        const char* what;
        int dx, dy;  // offset inside cell (1, 1), which is black with an empty cell right and below
        int across, down;
    };
    const Case cases[] = {
        {"upper-right triangle sets the across sum", 20, 2, 17, 0},
        {"lower-left triangle sets the down sum", 2, 20, 0, 17},
        {"the line t = 20 sets nothing", 4, 0, 0, 0},
        {"the line t = 20 further down", 23, 19, 0, 0},
        {"just right of the line is across", 5, 0, 17, 0},
        {"just left of the line is down", 3, 0, 0, 17},
    };
    for (const Case& c : cases) {
        ClearBoard(state);
        state.board.at(1, 1).value() = kBlack;
        const Outcome outcome = Left(CellLeft(1) + c.dx, CellTop(1) + c.dy);
        EXPECT_EQ(state.board.at(1, 1).acrossSum(), c.across) << c.what;
        EXPECT_EQ(state.board.at(1, 1).downSum(), c.down) << c.what;
        // The cell is repainted when it changed, and only then.
        EXPECT_EQ(RepaintsOf(outcome),
                  c.across || c.down ? std::vector{Rect({54, 74, 79, 99})} : std::vector<Repaint>{})
            << c.what;
        EXPECT_EQ(outcome.beep, Beep::None);
    }
}

TEST_F(GameFlowTest, SetupRefusesSumsThatHaveNoRunOrAreTaken) {
    Load(kTwoByTwo, Phase::Setup, tessarim::Setup::Manual);
    state.SelectedValue = 9;
    LeftCell(0, 0);  // corner: both neighbours black
    EXPECT_EQ(state.board.at(0, 0).acrossSum(), 0);
    Left(CellLeft(3) + 20, CellTop(1) + 2);  // (3, 1): right neighbour black
    EXPECT_EQ(state.board.at(3, 1).acrossSum(), 0);
    Left(CellLeft(0) + 20, CellTop(1) + 2);  // (0, 1) already has across 3
    EXPECT_EQ(state.board.at(0, 1).acrossSum(), 3);
    // An empty cell turns black with both sums cleared; a digit is refused with a beep.
    const Outcome black = LeftCell(1, 1);
    EXPECT_TRUE(state.board.at(1, 1).isBlack());
    EXPECT_EQ(RepaintsOf(black), std::vector{Rect(SetupCellRect(1, 1))});
    state.board.at(2, 2).value() = 24;
    EXPECT_EQ(LeftCell(2, 2).beep, Beep::Refusal);
    EXPECT_EQ(state.board.at(2, 2).value(), 24);
}

TEST_F(GameFlowTest, RightPressInSetupClearsSumsThenTheCell) {
    Load(kTwoByTwo, Phase::Setup, tessarim::Setup::Manual);
    state.board.at(1, 1).value() = kBlack;
    state.board.at(1, 1).acrossSum() = 5;
    state.board.at(1, 1).downSum() = 6;
    Right(CellLeft(1) + 4, CellTop(1));  // on the line: nothing
    EXPECT_EQ(state.board.at(1, 1).acrossSum(), 5);
    Right(CellLeft(1) + 20, CellTop(1) + 2);
    EXPECT_EQ(state.board.at(1, 1).acrossSum(), 0);
    Right(CellLeft(1) + 20, CellTop(1) + 2);  // across already 0: nothing
    EXPECT_EQ(state.board.at(1, 1).downSum(), 6);
    Right(CellLeft(1) + 2, CellTop(1) + 20);
    EXPECT_EQ(state.board.at(1, 1).downSum(), 0);
    const Outcome white = RightCell(1, 1);
    EXPECT_EQ(state.board.at(1, 1).value(), 0);
    EXPECT_EQ(RepaintsOf(white), std::vector{Rect(SetupCellRect(1, 1))});
    // The clue row and column stay black.
    RightCell(5, 0);
    RightCell(0, 5);
    EXPECT_TRUE(state.board.at(5, 0).isBlack());
    EXPECT_TRUE(state.board.at(0, 5).isBlack());
    // A white cell is left alone, without a repaint.
    EXPECT_EQ(RightCell(2, 2).repaintCount, 0);
}

TEST_F(GameFlowTest, SumPaletteBoxes) {
    state.SetupMode = tessarim::Setup::Manual;
    struct Case {
        int x, y;
        int expected;  // 0: nothing chosen
    };
    const Case cases[] = {
        {11, 301, 3},   {27, 318, 3},   {28, 310, 4},  // x 28 is the frame shared by 3 and 4
        {388, 310, 24}, {405, 318, 24}, {11, 319, 25}, {11, 336, 25},
        {370, 330, 45}, {387, 330, 45}, {388, 330, 0}, {405, 336, 0},  // the filler box
    };
    for (const Case& c : cases) {
        state.SelectedValue = 10;
        const Outcome outcome = Left(c.x, c.y);
        if (c.expected == 0) {
            EXPECT_EQ(state.SelectedValue, 10) << c.x << "," << c.y;
            EXPECT_EQ(outcome.repaintCount, 0);
        } else {
            EXPECT_EQ(state.SelectedValue, c.expected) << c.x << "," << c.y;
            EXPECT_EQ(RepaintsOf(outcome),
                      (std::vector{Rect(SumBoxRect(10)), Rect(SumBoxRect(c.expected))}));
        }
    }
    EXPECT_EQ(SumBoxRect(3), (PixelRect{10, 300, 29, 319}));
    EXPECT_EQ(SumBoxRect(25), (PixelRect{10, 319, 29, 337}));
}

TEST_F(GameFlowTest, PalettesAnswerOnlyInTheirPhase) {
    state.SelectedValue = 10;
    Left(50, 310);  // sum palette in Auto set-up
    EXPECT_EQ(state.SelectedValue, 10);
    state.GamePhase = Phase::Playing;
    state.SelectedValue = 1;
    const Outcome digit = Left(31 + 24 * 4, 320);
    EXPECT_EQ(state.SelectedValue, 5);
    EXPECT_EQ(RepaintsOf(digit),
              (std::vector{Rect({30, 310, 54, 335}), Rect({126, 310, 150, 335})}));
    Left(246, 320);  // just past the last digit box
    EXPECT_EQ(state.SelectedValue, 5);
    state.GamePhase = Phase::AnswerShown;
    Left(40, 320);
    EXPECT_EQ(state.SelectedValue, 5);
}

TEST_F(GameFlowTest, PlayingEntersChecksAndRemovesDigits) {
    Load(kTwoByTwo, Phase::Setup, tessarim::Setup::Manual);
    PressLower();
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_EQ(state.EmptyCount, 4);
    EXPECT_EQ(state.SelectedValue, 1);

    const Outcome entered = LeftCell(1, 1);
    EXPECT_EQ(state.board.at(1, 1).value(), 21);
    EXPECT_EQ(state.EmptyCount, 3);
    EXPECT_EQ(RepaintsOf(entered), std::vector{Rect({54, 74, 78, 98})});

    EXPECT_EQ(LeftCell(1, 1).beep, Beep::Refusal);  // occupied
    EXPECT_EQ(LeftCell(2, 1).beep, Beep::Refusal);  // 1 repeats in the row
    EXPECT_EQ(LeftCell(3, 3).beep, Beep::Refusal);  // a black cell

    const Outcome removed = RightCell(1, 1);
    EXPECT_EQ(state.board.at(1, 1).value(), 0);
    EXPECT_EQ(state.EmptyCount, 4);
    EXPECT_EQ(RepaintsOf(removed), std::vector{Rect({54, 74, 78, 98})});
    EXPECT_EQ(RightCell(1, 1).repaintCount, 0);  // nothing left to remove
    EXPECT_EQ(RightCell(0, 1).beep, Beep::None);
}

TEST_F(GameFlowTest, FillingTheLastCellEndsTheGame) {
    Load(kTwoByTwo, Phase::Setup, tessarim::Setup::Manual);
    PressLower();
    const int digits[2][2] = {{1, 2}, {3, 4}};
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            state.SelectedValue = digits[r - 1][c - 1];
            const Outcome outcome = LeftCell(c, r);
            const bool last = r == 2 && c == 2;
            EXPECT_EQ(outcome.beep, last ? Beep::GameEnd : Beep::None);
            EXPECT_EQ(state.GamePhase, last ? Phase::Solved : Phase::Playing);
        }
    }
    EXPECT_EQ(state.StatusCode, Status::Congratulations);
    EXPECT_EQ(state.EmptyCount, 0);
    // Phase 3: the board and the right button do nothing.
    EXPECT_EQ(RightCell(1, 1).repaintCount, 0);
    EXPECT_EQ(state.board.at(1, 1).value(), 21);
    EXPECT_EQ(LeftCell(1, 1).beep, Beep::None);
}

TEST_F(GameFlowTest, LowerButtonByPhase) {
    // Auto before a puzzle exists: nothing.
    EXPECT_EQ(PressLower().repaintCount, 0);
    EXPECT_EQ(state.GamePhase, Phase::Setup);

    // Manual with only the border black: 81 empty cells.
    state.SetupMode = tessarim::Setup::Manual;
    EXPECT_EQ(RepaintsOf(PressLower()), std::vector{kAll});
    EXPECT_EQ(state.EmptyCount, 81);

    // Show the answer, then play again.
    Load(kTwoByTwo, Phase::Playing, tessarim::Setup::Manual);
    state.board.at(1, 1).value() = 23;  // a wrong digit of the player's
    const Outcome answer = PressLower();
    EXPECT_EQ(state.GamePhase, Phase::AnswerShown);
    EXPECT_EQ(state.StatusCode, Status::Solved);
    EXPECT_EQ(state.board.at(1, 1).value(), 21);
    EXPECT_EQ(answer.beep, Beep::GameEnd);
    state.SelectedValue = 6;
    PressLower();
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_EQ(state.EmptyCount, 4);
    EXPECT_EQ(state.board.at(2, 2).value(), 0);
    EXPECT_TRUE(state.board.at(3, 3).isBlack());
    EXPECT_EQ(state.SelectedValue, 6);  // kept
}

TEST_F(GameFlowTest, UpperButtonGeneratesWithTheStatusShownFirst) {
    const Outcome outcome = PressUpper();
    ASSERT_EQ(paintedNow.size(), 1u);
    EXPECT_EQ(paintedNow[0].first, kStatusLineRect);
    EXPECT_EQ(paintedNow[0].second, Status::Generating);
    EXPECT_EQ(state.StatusCode, Status::None);
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    // Ready now: the button's face, the stars, the board, all of the view.
    EXPECT_EQ(RepaintsOf(outcome), std::vector{kAll});
    // The puzzle solves; the next one, of other stars, is all of the view again.
    GameState copy = state;
    SolvePuzzle(copy);
    EXPECT_EQ(copy.StatusCode, Status::Solved);
    const std::int16_t stars = state.TrialCount;
    const Outcome next = PressUpper();
    EXPECT_EQ(next.RepaintsAll(), state.TrialCount != stars);
}

TEST_F(GameFlowTest, NewPuzzleFromPlayAndClearInManual) {
    Load(kTwoByTwo, Phase::AnswerShown, tessarim::Setup::Manual);
    EXPECT_EQ(RepaintsOf(PressUpper()), std::vector{kAll});
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_FALSE(state.board.at(3, 3).isBlack());  // cleared, nothing generated in Manual
    EXPECT_TRUE(paintedNow.empty());

    Load(kTwoByTwo, Phase::Setup, tessarim::Setup::Manual);
    PressUpper();
    EXPECT_FALSE(state.board.at(3, 3).isBlack());

    Load(kTwoByTwo, Phase::Playing, tessarim::Setup::Auto);
    PressUpper();
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_EQ(paintedNow.size(), 1u);  // a new puzzle was made
}

TEST_F(GameFlowTest, ModeSwitch) {
    Load(kTwoByTwo, Phase::Setup, tessarim::Setup::Auto);
    EXPECT_EQ(RepaintsOf(Left(301, 21)), std::vector{kAll});
    EXPECT_EQ(state.SetupMode, tessarim::Setup::Manual);
    EXPECT_FALSE(state.board.at(3, 3).isBlack());
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    Left(370, 39);
    EXPECT_EQ(state.SetupMode, tessarim::Setup::Auto);
    EXPECT_EQ(state.PuzzleReady, Readiness::Reset);
    Left(371, 39);  // just outside
    EXPECT_EQ(state.SetupMode, tessarim::Setup::Auto);
    state.GamePhase = Phase::Playing;
    Left(301, 21);
    EXPECT_EQ(state.SetupMode, tessarim::Setup::Auto);
}

TEST_F(GameFlowTest, MenuCommands) {
    Load(kTwoByTwo, Phase::Playing, tessarim::Setup::Auto);
    state.board.at(1, 1).value() = 21;
    EXPECT_EQ(RepaintsOf(flow.SetupManual()), std::vector{kAll});
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_EQ(state.SetupMode, tessarim::Setup::Manual);
    EXPECT_EQ(state.board.at(1, 1).value(), 21);  // the board stays as it was
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    flow.SetupAuto();
    EXPECT_EQ(state.SetupMode, tessarim::Setup::Auto);
    EXPECT_EQ(flow.SoundOff().repaintCount, 0);
    EXPECT_EQ(state.SoundMuted, 1);
    EXPECT_EQ(flow.SoundOn().repaintCount, 0);
    EXPECT_EQ(state.SoundMuted, 0);
}

TEST_F(GameFlowTest, SoundsOffSilencesEveryBeepButNothingElse) {
    for (int muted : {0, 1}) {
        Load(kTwoByTwo, Phase::Setup, tessarim::Setup::Manual);
        state.SoundMuted = static_cast<std::int16_t>(muted);
        PressLower();
        int refusals = 0;
        int ends = 0;
        const auto count = [&](const Outcome& o) {
            refusals += o.beep == Beep::Refusal;
            ends += o.beep == Beep::GameEnd;
        };
        state.SelectedValue = 9;
        count(LeftCell(1, 1));  // refused
        state.SelectedValue = 1;
        count(LeftCell(1, 1));
        count(LeftCell(1, 1));  // occupied
        state.SelectedValue = 2;
        count(LeftCell(2, 1));
        state.SelectedValue = 3;
        count(LeftCell(1, 2));
        state.SelectedValue = 4;
        count(LeftCell(2, 2));
        EXPECT_EQ(state.GamePhase, Phase::Solved) << muted;
        EXPECT_EQ(refusals, muted ? 0 : 2);
        EXPECT_EQ(ends, muted ? 0 : 1);
    }
}

TEST_F(GameFlowTest, PressesOutsideEveryRegionDoNothing) {
    const std::pair<int, int> points[] = {{0, 0},     {30, 50},   {270, 100}, {300, 70},
                                          {400, 85},  {350, 100}, {350, 150}, {10, 300},
                                          {406, 320}, {429, 399}};
    for (Phase phase : {Phase::Setup, Phase::Playing, Phase::AnswerShown, Phase::Solved}) {
        for (tessarim::Setup mode : {tessarim::Setup::Auto, tessarim::Setup::Manual}) {
            Load(kTwoByTwo, phase, mode);
            const std::string before = EncodePuzzleFile(state);
            for (auto [x, y] : points) {
                for (Button b : {Button::Left, Button::Right}) {
                    const Outcome o = flow.Press(b, x, y, recordPaint);
                    EXPECT_EQ(o.repaintCount, 0) << x << "," << y;
                    EXPECT_EQ(o.beep, Beep::None);
                }
            }
            EXPECT_EQ(EncodePuzzleFile(state), before);
        }
    }
}

// Whole games, pressed as a player presses them.

// The middle of digit d's box in the digit palette.
int DigitBoxX(int d) {
    return 31 + 24 * (d - 1) + 10;
}

TEST_F(GameFlowTest, WholeGeneratedGameWithRefusalsEndsInCongratulations) {
    PressUpper();  // 問題を選ぶ: a puzzle from seed 7
    ASSERT_EQ(state.PuzzleReady, Readiness::Ready);
    GameState answer = state;
    SolvePuzzle(answer);
    ASSERT_EQ(answer.StatusCode, Status::Solved);
    PressLower();  // 問題を解く
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    int refused = 0;
    int left = state.EmptyCount;
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 9; ++r) {
            if (state.board.at(c, r).isBlack()) continue;
            const int digit = answer.board.at(c, r).value() - kDigitBase;
            // First a wrong digit that repeats one already in the cell's runs, if there is one.
            for (int wrong = 1; wrong <= 9; ++wrong) {
                if (wrong == digit) continue;
                Left(DigitBoxX(wrong), 320);
                GameState probe = state;
                if (LeftCell(c, r).beep == Beep::Refusal) {
                    EXPECT_EQ(state.board.at(c, r).value(), 0);
                    ++refused;
                    break;
                }
                // Accepted although wrong (the check does not look ahead): take it back.
                RightCell(c, r);
                EXPECT_EQ(state.EmptyCount, probe.EmptyCount);
            }
            Left(DigitBoxX(digit), 320);
            const Outcome placed = LeftCell(c, r);
            --left;
            EXPECT_EQ(state.board.at(c, r).value(), digit + kDigitBase) << c << "," << r;
            EXPECT_EQ(placed.beep, left == 0 ? Beep::GameEnd : Beep::None);
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    EXPECT_EQ(state.StatusCode, Status::Congratulations);
    EXPECT_EQ(state.TrialCount, answer.TrialCount);  // the stars shown with the message
}

TEST_F(GameFlowTest, AnswerInsteadThenPlayAgain) {
    PressUpper();
    PressLower();
    LeftCell(1, 1);  // whatever the player had put in is replaced by the answer
    const Outcome answer = PressLower();  // 答えを見る
    EXPECT_EQ(state.GamePhase, Phase::AnswerShown);
    EXPECT_EQ(state.StatusCode, Status::Solved);
    EXPECT_EQ(answer.beep, Beep::GameEnd);
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 9; ++r) {
            const int value = state.board.at(c, r).value();
            EXPECT_TRUE(value == kBlack || (value > kDigitBase && value < kBlack)) << c << "," << r;
        }
    }
    PressLower();  // やり直す
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_EQ(state.EmptyCount, CountEmptyCells(state.board));
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 9; ++r) {
            const int value = state.board.at(c, r).value();
            EXPECT_TRUE(value == kBlack || value == 0) << c << "," << r;
        }
    }
}

TEST_F(GameFlowTest, ManualPuzzleEnteredByPressesIsPlayedAndSolved) {
    Left(301, 21);  // the mode switch: Manual, empty board
    ASSERT_EQ(state.SetupMode, tessarim::Setup::Manual);
    // Blacken everything of the field but a 2 x 2 block at the top left.
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 9; ++r) {
            if (c > 2 || r > 2) LeftCell(c, r);
        }
    }
    // Choose each sum in the palette, then press the half of the clue cell it belongs to.
    const auto sum = [&](int v, int c, int r, bool across) {
        const int x = v < 25 ? 18 * v - 44 + 9 : 18 * v - 440 + 9;
        Left(x, v < 25 ? 310 : 328);
        ASSERT_EQ(state.SelectedValue, v);
        if (across) {
            Left(CellLeft(c) + 20, CellTop(r) + 2);
        } else {
            Left(CellLeft(c) + 2, CellTop(r) + 20);
        }
    };
    sum(3, 0, 1, true);
    sum(7, 0, 2, true);
    sum(4, 1, 0, false);
    sum(6, 2, 0, false);
    EXPECT_EQ(state.board, test::BoardFromText(kTwoByTwo));

    PressLower();
    EXPECT_EQ(state.EmptyCount, 4);
    const int digits[2][2] = {{1, 2}, {3, 4}};
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            Left(DigitBoxX(digits[r - 1][c - 1]), 320);
            LeftCell(c, r);
        }
    }
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    EXPECT_EQ(state.StatusCode, Status::Congratulations);

    PressUpper();  // back to the set-up, still Manual, board cleared
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_EQ(state.SelectedValue, 4);  // the last digit stays selected
    Left(CellLeft(0) + 20, CellTop(1) + 2);
    EXPECT_EQ(state.board.at(0, 1).acrossSum(), 4);
}

// --- Layout formulas --------------------------------------------------------------------------

// The palette and repaint geometry is derived from the layout's named constants; these are
// the formulas the picture was laid out with, for every value a file may leave selected.
constexpr bool PaletteGeometryMatchesItsFormulas() {
    for (int v = -60; v <= 120; ++v) {
        const PixelRect box = v < 25 ? PixelRect{18 * v - 44, 300, 18 * v - 25, 319}
                                     : PixelRect{18 * v - 440, 319, 18 * v - 421, 337};
        if (!(SumBoxRect(v) == box)) return false;
        if (SelectedSumScreenX(v) != (v < 25 ? 18 * v - 44 : 18 * v - 440)) return false;
        if (SelectedSumScreenY(v) != (v < 25 ? 300 : 318)) return false;
        const Sprite piece = SelectedSumSprite(v);
        if (piece.x != (v < 25 ? 18 * v - 54 : 18 * v - 450) || piece.y != (v < 25 ? 255 : 273))
            return false;
        if (!(DigitBoxRect(v) == PixelRect{24 * v + 6, 310, 24 * v + 30, 335})) return false;
    }
    for (int x = kSumPaletteRegion.left; x <= kSumPaletteRegion.right; ++x) {
        for (int y = kSumPaletteRegion.top; y <= kSumPaletteRegion.bottom; ++y) {
            if (SumAt(x, y) != (x - 10) / 18 + 22 * ((y - 301) / 18) + 3) return false;
        }
    }
    for (int dx = 0; dx < kCellPitch; ++dx) {
        for (int dy = 0; dy < kCellPitch; ++dy) {
            if (Triangle(dx, dy) != 24 - dx + dy) return false;
        }
    }
    return true;
}
static_assert(PaletteGeometryMatchesItsFormulas());

// --- Hit test and targets -------------------------------------------------------------------

TEST_F(GameFlowTest, HitTestNamesThePictureTheScreenShowsThere) {
    struct Case {
        const char* what;
        Phase phase;
        tessarim::Setup mode;
        int x, y;
        Target expected;
    };
    const Case cases[] = {
        {"a cell, upper-right half", Phase::Playing, Setup::Auto, CellLeft(3) + 20, CellTop(4) + 2,
         Target::Cell(3, 4, 6)},
        {"the clue row can be hit", Phase::Setup, Setup::Manual, 31, 51, Target::Cell(0, 0, 24)},
        {"sum 3, the first box",
         Phase::Setup,
         Setup::Manual,
         11,
         301,
         {TargetKind::SumBox, 0, 0, 0, 3}},
        {"the filler box after 45",
         Phase::Setup,
         Setup::Manual,
         405,
         336,
         {TargetKind::SumBox, 0, 0, 0, 46}},
        {"no sum palette in Auto", Phase::Setup, Setup::Auto, 11, 301, {}},
        {"digit 9", Phase::Playing, Setup::Auto, 245, 320, {TargetKind::DigitBox, 0, 0, 0, 9}},
        {"no digit palette after play", Phase::AnswerShown, Setup::Auto, 245, 320, {}},
        {"the sum palette over the digit row",
         Phase::Setup,
         Setup::Manual,
         40,
         320,
         {TargetKind::SumBox, 0, 0, 0, 26}},
        {"the lower button", Phase::Solved, Setup::Auto, 301, 149, {TargetKind::LowerButton}},
        {"the upper button", Phase::Setup, Setup::Auto, 399, 71, {TargetKind::UpperButton}},
        {"the mode switch in set-up",
         Phase::Setup,
         Setup::Manual,
         370,
         39,
         {TargetKind::ModeSwitch}},
        {"no mode switch while playing", Phase::Playing, Setup::Auto, 370, 39, {}},
        {"between the buttons", Phase::Setup, Setup::Auto, 350, 110, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.GamePhase = c.phase;
        state.SetupMode = c.mode;
        EXPECT_EQ(flow.HitTest(c.x, c.y), c.expected);
    }
}

TEST_F(GameFlowTest, ActingOnATargetIsThePressThatHitsIt) {
    // Two copies of one game: one pressed by pixels, one acted on by the targets those pixels
    // hit. Every step leaves the same state and asks for the same repaints and beep.
    Load(kTwoByTwo, Phase::Setup, Setup::Manual);
    GameState other = state;
    GameFlow byTarget(other, clock);
    const std::pair<Button, std::pair<int, int>> presses[] = {
        {Button::Left, {CellX(5), CellY(5)}},               // black cell
        {Button::Left, {200, 320}},                         // a sum
        {Button::Left, {CellLeft(5) + 20, CellY(5) - 10}},  // its across half: no neighbour
        {Button::Right, {CellX(5), CellY(5)}},              // white again
        {Button::Left, {350, 135}},                         // start play
        {Button::Left, {CellX(1), CellY(1)}},               // refused: a black cell
        {Button::Left, {100, 320}},                         // digit 3
        {Button::Left, {CellX(2), CellY(2)}},
        {Button::Right, {CellX(2), CellY(2)}},
        {Button::Left, {350, 135}},  // the answer
    };
    for (const auto& [button, at] : presses) {
        const Target target = flow.HitTest(at.first, at.second);
        const Outcome byPixels = flow.Press(button, at.first, at.second, recordPaint);
        const Outcome acted = byTarget.Act(button, target, {});
        EXPECT_EQ(RepaintsOf(byPixels), RepaintsOf(acted));
        EXPECT_EQ(byPixels.beep, acted.beep);
        EXPECT_EQ(EncodePuzzleFile(state), EncodePuzzleFile(other));
        EXPECT_EQ(state.EmptyCount, other.EmptyCount);
    }
}

TEST_F(GameFlowTest, TargetsOutsideTheirRangeDoNothing) {
    Load(kTwoByTwo, Phase::Playing, Setup::Auto);
    const GameState before = state;
    for (const Target& t :
         {Target{TargetKind::DigitBox, 0, 0, 0, 0}, Target{TargetKind::DigitBox, 0, 0, 0, 10},
          Target{TargetKind::SumBox, 0, 0, 0, 2}}) {
        EXPECT_EQ(flow.Act(Button::Left, t, {}).repaintCount, 0);
    }
    EXPECT_EQ(EncodePuzzleFile(state), EncodePuzzleFile(before));
}

// --- Ratings of puzzles the generator did not make ------------------------------------------

// Two solutions: 1 3 / 3 1 and 3 1 / 1 3.
const std::string kTwoWays = test::Grid({"# 4\\ 4\\", "\\4 . .", "\\4 . ."});

TEST_F(GameFlowTest, ALoadedOrHandMadePuzzleShowsItsOwnStars) {
    // A puzzle the generator rated at two stars or more, against a game whose last puzzle
    // was rated 0.
    GameState made;
    for (std::uint32_t seed = 1; made.TrialCount < 3; ++seed) {
        ResetGame(made, seed);
        GeneratePuzzle(made, clock);
    }
    test::TempDir dir;
    ASSERT_TRUE(WritePuzzleFile(made, dir / "made.sum"));

    state.TrialCount = 0;
    Result result;
    flow.Load(dir / "made.sum", result);
    ASSERT_TRUE(result);
    EXPECT_EQ(state.TrialCount, made.TrialCount);

    // The same puzzle entered by hand: rated when play starts.
    state.TrialCount = 0;
    state.GamePhase = Phase::Setup;
    state.SetupMode = Setup::Manual;
    PressLower();
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_EQ(state.TrialCount, made.TrialCount);
    EXPECT_EQ(state.board, made.board);  // the rating solved a copy

    // One the solver cannot finish has no rating.
    Load(kTwoWays, Phase::Setup, Setup::Manual);
    state.StatusCode = Status::None;
    PressLower();
    EXPECT_EQ(state.TrialCount, kUnrated);
    EXPECT_EQ(state.StatusCode, Status::None);
}

// --- Puzzles of a chosen difficulty ---------------------------------------------------------

// Everything the generator writes, as text: two states that agree here hold the same puzzle
// made the same way.
std::string GeneratorFields(const GameState& s) {
    std::ostringstream out;
    out << EncodePuzzleFile(s).substr(kBoardOffset) << '|' << s.TrialCount << '|' << s.Random << '|'
        << static_cast<int>(s.StatusCode) << '|' << s.UnplacedCount << '|' << s.ChangeFlag << '|'
        << s.ContradictionFlag << '|' << s.SnapshotUnplacedCount << '|' << s.GeneratedShape << '|'
        << s.GeneratorSolveCount << '|' << s.GeneratorFillCount << '|' << s.GeneratorRevisionCount
        << '|' << s.GeneratorCellTryCount << '|';
    for (const Board* b : {&s.Snapshot, &s.SolutionBoard, &s.VariantBoard, &s.BestState})
        out.write(reinterpret_cast<const char*>(b->cells().data()),
                  static_cast<std::streamsize>(b->cells().size_bytes()));
    return out.str();
}

TEST_F(GameFlowTest, APuzzleOfChosenStarsIsTheSameMadeAheadOrNot) {
    // The flow prepares the next puzzle on a worker while the game goes on; the reference
    // makes each one in the foreground at the moment it is asked for. The slice is the last
    // three seeds, quick ones.
    for (std::uint32_t seed = test::SweepSize(1u, 8u); seed <= 10; ++seed) {
        const int stars = 1 + static_cast<int>(seed) % 5;
        SCOPED_TRACE(testing::Message() << "seed " << seed << " stars " << stars);
        GameState reference;
        ResetGame(reference, seed);
        GeneratePuzzleWithStars(reference, clock, stars);
        reference.StatusCode = Status::None;

        ResetGame(state, seed);
        flow.SetStarLevel(stars);
        EXPECT_TRUE(flow.NextPuzzlePrepared());
        PressUpper();  // 問題を選ぶ
        EXPECT_EQ(StarCount(state.TrialCount), stars);
        EXPECT_EQ(GeneratorFields(state), GeneratorFields(reference));

        // Play a little, then ask for another: the board the player left is cleared first.
        PressLower();
        state.SelectedValue = 1;
        for (int x = 1; x <= 9; ++x)
            LeftCell(x, 1);
        ClearBoard(reference);
        GeneratePuzzleWithStars(reference, clock, stars);
        reference.StatusCode = Status::None;
        PressUpper();  // 別の問題
        EXPECT_EQ(state.GamePhase, Phase::Setup);
        EXPECT_EQ(GeneratorFields(state), GeneratorFields(reference));
    }
    flow.SetStarLevel(0);
    EXPECT_FALSE(flow.NextPuzzlePrepared());
}

// Where the system makes no thread (`ulimit -u` reached), the game makes its puzzles itself,
// with the generator on the caller's thread alone: nothing is prepared ahead, nothing
// aborts, and the puzzle is the one it would have been. Run in a child process, which holds
// the limit; the child tells how it went by its exit status.
TEST(GameFlowWithoutThreads, MakesTheSamePuzzleInTheForeground) {
    constexpr int stars = 3;
    const test::StillClock clock;
    GameState reference;
    ResetGame(reference, 5);
    GeneratePuzzleWithStars(reference, clock, stars);
    reference.StatusCode = Status::None;
    const std::string expected = GeneratorFields(reference);

    enum Outcome { kSame = 0, kOther = 1, kPrepared = 2, kThreadsMade = 3 };
    const int status = test::RunWithoutThreads([&] {
        if (test::ThreadsCanBeMade()) return static_cast<int>(kThreadsMade);
        GameState state;
        ResetGame(state, 5);
        GameFlow flow{state, clock, std::make_shared<test::StillClock>()};
        flow.SetStarLevel(stars);
        if (flow.NextPuzzlePrepared()) return static_cast<int>(kPrepared);
        flow.Press(Button::Left, 350, 85, [](const PixelRect&) {});  // 問題を選ぶ
        return static_cast<int>(GeneratorFields(state) == expected ? kSame : kOther);
    });
    EXPECT_EQ(status, kSame) << "125: an exception escaped; 120: the limit could not be set";
}

TEST_F(GameFlowTest, AChangeOfRandomSourceOrLevelDropsThePreparedPuzzle) {
    flow.SetStarLevel(2);
    ASSERT_TRUE(flow.NextPuzzlePrepared());
    flow.SetStarLevel(3);  // another level: prepared afresh for it
    EXPECT_TRUE(flow.NextPuzzlePrepared());
    GameState reference = state;
    ResetGame(state, 99);  // another random source: the preparation no longer fits
    EXPECT_FALSE(flow.NextPuzzlePrepared());
    reference = state;
    PressUpper();
    GeneratePuzzleWithStars(reference, clock, 3);
    reference.StatusCode = Status::None;
    EXPECT_EQ(GeneratorFields(state), GeneratorFields(reference));
}

// --- Paint brackets ----------------------------------------------------------------------------

TEST_F(GameFlowTest, StatusShownClearsOnlyTheCodeThatWasShown) {
    state.StatusCode = Status::Generating;
    flow.StatusShown(Status::Generating);
    EXPECT_EQ(state.StatusCode, Status::None);
    state.StatusCode = Status::TryAgain;  // set after the paint that showed None began
    flow.StatusShown(Status::None);
    EXPECT_EQ(state.StatusCode, Status::TryAgain);
}

TEST_F(GameFlowTest, ALoadBeforeTheFirstPaintStartsTheGameFirst) {
    // A failed load before the window was ever painted: its message must survive the start
    // of the game, which would otherwise come with the first paint.
    state = GameState{};
    Result result;
    const Outcome outcome = flow.Load("/nonexistent/tessarim/none.sum", result);
    EXPECT_FALSE(result);
    EXPECT_EQ(RepaintsOf(outcome), std::vector<Repaint>{kAll});
    EXPECT_EQ(state.PuzzleReady, Readiness::Reset);
    EXPECT_EQ(state.StatusCode, Status::Unreadable);
    EXPECT_FALSE(flow.BeforePaint());  // already started: the paint keeps the message
}

}  // namespace
}  // namespace tessarim
