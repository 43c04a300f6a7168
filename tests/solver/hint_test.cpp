#include "hint/hint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "board_builders.h"
#include "generator/generator.h"
#include "hint/hint_rules.h"
#include "hint_walk.h"
#include "random_puzzles.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/clocks.h"

namespace tessarim {
namespace {

using test::Grid;
using test::StateWithBoard;

// One board per rule, each the smallest state found where that rule gives the first hint.
// Digits in the text are the player's.
struct RuleCase {
    const char* name;
    std::initializer_list<std::string_view> rows;
    int x;
    int y;
    int digit;
    HintRule rule;
};

const RuleCase kRuleCases[] = {
    // (1, 1) is right, (2, 1) and (1, 2) are wrong: the scan runs column by column, so (1, 2)
    // comes first.
    {"wrong digit, first in scan order",
     {"# 4\\ 6\\", "\\3 1 1", "\\7 1 ."},
     1,
     2,
     0,
     HintRule::WrongDigit},
    {"wrong digit, a later column",
     {"# 4\\ 6\\", "\\3 1 .", "\\7 . 3"},
     2,
     2,
     0,
     HintRule::WrongDigit},
    // 17/2 is 8 + 9, 16/2 is 7 + 9: the corner can only be 9.
    {"single combination",
     {"# 16\\ 11\\", "\\17 . .", "\\10 . ."},
     1,
     1,
     9,
     HintRule::SingleCombination},
    // A run with one cell left: its digit is what the sum still needs (4 - 1 down).
    {"single combination, last cell of a run",
     {"# 4\\ 6\\", "\\3 1 .", "\\7 . ."},
     1,
     2,
     3,
     HintRule::SingleCombination},
    // 24/3 is 7 8 9; only (2, 1) of the row can take 7 (13/2 and 17/2 below).
    {"required digit",
     {"# 14\\ 13\\ 17\\", "\\24 . . .", "\\20 . . ."},
     2,
     1,
     7,
     HintRule::RequiredDigit},
    // (1, 2) and (7, 2) of 32/7 take 1 and 2: the pair rules them out of (2, 2), which keeps
    // 3 to 6.
    {"pair",
     {"# 3\\ 9\\ # 9\\ 21\\", "\\7 . . 13\\11 . . 16\\ 9\\", "\\32 . . . . . . .",
      "# \\6 . . \\24 . . ."},
     2,
     2,
     0,
     HintRule::Pair},
    {"sum bounds",
     {"# 8\\ 18\\", "\\5 . . 3\\", "\\8 . . .", "\\16 . . ."},
     1,
     3,
     5,
     HintRule::SumBounds},
    // 13/2 down: nothing in the column allows 4 or 8, so only 6 + 7 is left.
    {"last candidate",
     {"# # 11\\ 13\\", "# \\8 . .", "# \\16 . ."},
     3,
     2,
     7,
     HintRule::LastCandidate},
    // 15/3 with 7 or 9 first and 1 or 3 second: 7 1 would need a second 7 and 9 3 a second 3,
    // so the last cell is 5 either way.
    {"crossing combinations",
     {"# 16\\ 4\\ 12\\", "\\15 . . .", "\\17 . . ."},
     3,
     1,
     5,
     HintRule::CrossingCombinations},
};

// Each board is walked by hints until its rule comes; the steps before it are easier ones.
TEST(Hint, EachRuleNamesItsCellDigitAndRule) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        const GameState state = StateWithBoard(Grid(c.rows));
        GameState walked = state;
        NoteMasks notes{};
        const Hint hint = test::FirstHintOf(walked, c.rule, notes);
        ASSERT_EQ(hint.outcome, HintOutcome::Hint) << hint.text;
        EXPECT_EQ(hint.x, c.x);
        EXPECT_EQ(hint.y, c.y);
        EXPECT_EQ(hint.digit, c.digit);
        EXPECT_EQ(HintRuleName(hint.rule), HintRuleName(c.rule)) << hint.text;
        EXPECT_FALSE(hint.text.empty());
        // The hinted cell is among the highlighted ones, and every highlighted cell is white.
        bool hinted = false;
        for (int k = 0; k < hint.cellCount; ++k) {
            const HintCell& cell = hint.cells[static_cast<std::size_t>(k)];
            hinted = hinted || (cell.x == hint.x && cell.y == hint.y);
            EXPECT_FALSE(state.board.at(cell.x, cell.y).isBlack());
        }
        EXPECT_TRUE(hinted);
        EXPECT_EQ(hint.runCount == 0, c.rule == HintRule::WrongDigit);
        Board answer{};
        EXPECT_EQ(test::CountSolutions(state.board, 2, &answer), 1);
        EXPECT_TRUE(test::RestsOnWhatIsSeen(hint, walked.board, notes, answer));
    }
}

// Boards with a harder step before an easier one in scan order: the easier one is the hint,
// and the harder one is really there to be passed over. Among region sums, the area with the
// fewest runs wins.
TEST(Hint, TheEasierStepWins) {
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> rows;
        std::vector<std::pair<HintCell, DigitSet>> notes;
        bool (*harder)(const RuleBoard&, RuleStep&);  // a rule with a step there too
        HintRule rule;
        int x;
        int y;
        int digit;
        int areaCells;  // a region's outlined cells
    };
    const Case cases[] = {
        // The left block needs its crossing combinations; the right one's corner is 9 at a
        // glance (17 = 8 + 9, 16 = 7 + 9).
        {"a single combination right of a crossing",
         {"# 16\\ 4\\ 12\\ # 16\\ 11\\", "\\15 . . . \\17 . .", "\\17 . . . \\10 . ."},
         {},
         FindCrossing,
         HintRule::SingleCombination,
         5,
         1,
         9,
         0},
        // A cell whose notes are down to one digit beats the runs of the corner before it.
        {"notes down to one digit",
         {"# 16\\ 11\\", "\\17 . .", "\\10 . ."},
         {{{2, 2}, test::Digits("3")}},
         FindCrossing,
         HintRule::LastCandidate,
         2,
         2,
         3,
         0},
        // The top-left block decides (3, 3) with five runs, the bottom-right one with four;
        // the region is the first step the walk cannot do without.
        {"the smaller region",
         {"# 14\\ 10\\ 9\\", "\\22 . . .", "\\9 . . . 5\\ 14\\", "# # \\9 . . .", "# # # \\12 . ."},
         {},  // the notes the easier steps before it leave
         FindRegionSum,
         HintRule::RegionSum,
         3,
         3,
         2,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState state = StateWithBoard(Grid(c.rows));
        Board answer{};
        ASSERT_EQ(test::CountSolutions(state.board, 2, &answer), 1);
        NoteMasks notes{};
        for (const auto& [cell, digits] : c.notes)
            notes[static_cast<std::size_t>(ClassicIndex(cell.x, cell.y))] = digits;
        GameState played = state;
        if (c.rule == HintRule::RegionSum) test::FirstHintOf(played, c.rule, notes);
        // The board as the player sees it, for the harder rule.
        RuleBoard seen = RuleBoard::From(played.board);
        for (int x = 1; x <= kClassicField; ++x) {
            for (int y = 1; y <= kClassicField; ++y) {
                const auto i = static_cast<std::size_t>(ClassicIndex(x, y));
                if (seen.digit[i] == 0)
                    seen.candidates[i] = test::SeenDigits(played.board, notes, x, y);
            }
        }
        RuleStep step;
        EXPECT_TRUE(c.harder(seen, step));
        const Hint hint = FindHint(played, &notes, HintLanguage::English);
        ASSERT_EQ(hint.outcome, HintOutcome::Hint);
        EXPECT_EQ(HintRuleName(hint.rule), HintRuleName(c.rule)) << hint.text;
        EXPECT_EQ(hint.x, c.x);
        EXPECT_EQ(hint.y, c.y);
        EXPECT_EQ(hint.digit, c.digit) << hint.text;
        EXPECT_EQ(static_cast<int>(hint.area.count()), c.areaCells);
        // The first region in scan order is the larger one.
        if (c.areaCells > 0) {
            EXPECT_GT(step.area.count(), hint.area.count());
        }
        EXPECT_TRUE(test::RestsOnWhatIsSeen(hint, played.board, notes, answer));
    }
}

// The window writes the cells a reason names as the numbers it marks them with: in the order
// the words first name them, each cell once, and nothing else taken for a cell.
TEST(Hint, NamedCellsAreNumberedInTheOrderTheWordsNameThem) {
    const struct {
        const char* text;
        std::vector<HintCell> cells;
        const char* numbered;
    } cases[] = {
        {"→ 9 in 3 cells (holding 1, 3): with (2, 4) taking 1, 2 and (1, 2) taking 6, so (2, 4) "
         "...",
         {{2, 4}, {1, 2}},
         "→ 9 in 3 cells (holding 1, 3): with ① taking 1, 2 and ② taking 6, so ① ..."},
        {"↓ 合計 15 の 4 マス: どの組み合わせ（1239 1347）にも 1, 3 が入り、入るのは (2, 1) と "
         "(12, 4) だけ",
         {{2, 1}, {12, 4}},
         "↓ 合計 15 の 4 マス: どの組み合わせ（1239 1347）にも 1, 3 が入り、入るのは ① と ② だけ"},
        {"This cell can only hold 7 (or 8, 9).", {}, "This cell can only hold 7 (or 8, 9)."},
        {"(0, 3) (3, ) (4,5) (6, 7", {}, "(0, 3) (3, ) (4,5) (6, 7"},
        // The largest board's cells; three digits are no cell of any board.
        {"(31, 30) and (2, 31), not (100, 1)", {{31, 30}, {2, 31}}, "① and ②, not (100, 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NamedCells(c.text), c.cells);
        EXPECT_EQ(NumberNamedCells(c.text, NamedCells(c.text)), c.numbered);
    }
    // Past the twentieth the name stays as it is.
    std::string many;
    for (int n = 1; n <= 21; ++n)
        many += "(" + std::to_string(n) + ", 1) ";
    const std::string numbered = NumberNamedCells(many, NamedCells(many));
    EXPECT_TRUE(numbered.ends_with("⑲ ⑳ (21, 1) ")) << numbered;
}

TEST(Hint, SentencesNameTheRunsAsThePlayerSeesThem) {
    const Hint single = FindHint(StateWithBoard(Grid({"# 16\\ 11\\", "\\17 . .", "\\10 . ."})));
    EXPECT_EQ(single.text,
              "→ 合計 17 の 2 マス: 8, 9 だけ。↓ 合計 16 の 2 マス: 7, 9 だけ。"
              "このマスに入るのは 9 だけです。");
    const Hint wrong = FindHint(StateWithBoard(Grid({"# 4\\ 6\\", "\\3 2 .", "\\7 . ."})));
    EXPECT_EQ(wrong.text, "このマスの数字が違います。");
    const Hint placed = FindHint(StateWithBoard(Grid({"# 4\\ 6\\", "\\3 1 .", "\\7 . ."})));
    EXPECT_NE(placed.text.find("↓ 合計 4 の 2 マス（1 は入っている）: 残る 1 マスなので"),
              std::string::npos)
        << placed.text;
}

TEST(Hint, OutcomesWithoutAHint) {
    // Complete and right.
    const Hint complete = FindHint(StateWithBoard(Grid({"# 4\\ 6\\", "\\3 1 2", "\\7 3 4"})));
    EXPECT_EQ(complete.outcome, HintOutcome::Complete);
    // Complete but wrong: the wrong digit, not "complete".
    const Hint swapped = FindHint(StateWithBoard(Grid({"# 4\\ 6\\", "\\3 2 1", "\\7 3 4"})));
    EXPECT_EQ(swapped.outcome, HintOutcome::Hint);
    EXPECT_EQ(swapped.rule, HintRule::WrongDigit);
    // Two solutions (1 2 / 2 1 and 2 1 / 1 2): the solver is stuck, so no answer to hint at.
    const Hint twoWays = FindHint(StateWithBoard(Grid({"# 3\\ 3\\", "\\3 . .", "\\3 . ."})));
    EXPECT_EQ(twoWays.outcome, HintOutcome::NoAnswer);
    EXPECT_EQ(twoWays.solverStatus, Status::Stuck);
    // A sum three cells cannot make.
    const Hint broken = FindHint(StateWithBoard(Grid({"# 4\\ 6\\ 3\\", "\\3 . . .", "\\7 . . ."})));
    EXPECT_EQ(broken.outcome, HintOutcome::NoAnswer);
    EXPECT_EQ(broken.solverStatus, Status::Contradiction);
}

TEST(Hint, NotesGetARemovalWhereNoDigitFollowsYet) {
    // Only the crossing combinations place a digit here, but 16/2 down is 7 + 9: a noted 5 in
    // its top cell can go first.
    GameState state = StateWithBoard(Grid({"# 16\\ 4\\ 12\\", "\\15 . . .", "\\17 . . ."}));
    NoteMasks notes{};
    notes[static_cast<std::size_t>(ClassicIndex(1, 1))] = test::Digits("579");
    const Hint hint = FindHint(state, &notes);
    ASSERT_EQ(hint.outcome, HintOutcome::Hint);
    EXPECT_EQ(hint.x, 1);
    EXPECT_EQ(hint.y, 1);
    EXPECT_EQ(hint.digit, 0);
    EXPECT_EQ(hint.removed, test::Digits("5"));
    EXPECT_EQ(hint.rule, HintRule::SingleCombination);
    EXPECT_FALSE(hint.placesDigit());
    EXPECT_NE(hint.text.find("メモから 5 を消せます"), std::string::npos) << hint.text;
    // Notes that show only possible digits change nothing: the hint is the one without notes.
    notes[static_cast<std::size_t>(ClassicIndex(1, 1))] = test::Digits("79");
    const Hint same = FindHint(state, &notes);
    const Hint plain = FindHint(state);
    EXPECT_EQ(same.rule, plain.rule);
    EXPECT_EQ(same.x, plain.x);
    EXPECT_EQ(same.y, plain.y);
    EXPECT_EQ(same.digit, plain.digit);
    EXPECT_EQ(same.text, plain.text);
}

TEST(Hint, LeavesTheCallersStateAlone) {
    GameState state = StateWithBoard(Grid({"# 14\\ 13\\ 17\\", "\\24 . . .", "\\20 . 9 ."}), 7);
    state.GamePhase = Phase::Playing;
    state.TrialCount = 4;
    state.CombinationMask = {'9', '1', '0', '1', '0', '1', '0', '1', '0', '1'};
    const GameState before = state;
    (void)FindHint(state);
    EXPECT_EQ(state.board, before.board);
    EXPECT_EQ(state.Snapshot, before.Snapshot);
    EXPECT_EQ(state.TrialCount, before.TrialCount);
    EXPECT_EQ(state.StatusCode, before.StatusCode);
    EXPECT_EQ(state.CombinationMask, before.CombinationMask);
    EXPECT_EQ(state.UnplacedCount, before.UnplacedCount);
    EXPECT_TRUE(state.Random == before.Random);
}

// The answer of a generated puzzle, by the solver, held to the brute-force counter: the
// hints stand on the answer being the puzzle's only one.
Board AnswerOf(const GameState& puzzle) {
    GameState solved = puzzle;
    SolvePuzzle(solved);
    EXPECT_EQ(solved.StatusCode, Status::Solved);
    Board counted{};
    EXPECT_EQ(test::CountSolutions(puzzle.board, 2, &counted), 1);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(counted.at(x, y).value(), solved.board.at(x, y).value()) << x << "," << y;
    }
    return solved.board;
}

// The digits of the board; the answer's placed cells also carry the solver's marks.
std::string DigitsOf(const Board& board) {
    std::string digits;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y)
            digits += board.at(x, y).isBlack()
                          ? '#'
                          : static_cast<char>('0' + board.at(x, y).value() % 20);
    }
    return digits;
}

int WhiteCells(const Board& board) {
    int count = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y)
            count += board.at(x, y).isBlack() ? 0 : 1;
    }
    return count;
}

// Follows hints alone from the empty board to the end: every hint places the answer's digit,
// one cell at a time, or rules out a digit that is not the answer's (a chain or a trial, kept
// in the notes), and a puzzle the rules solve never needs the trial hint.
TEST(Hint, FollowingHintsSolvesGeneratedPuzzles) {
    const test::StillClock clock;  // no generation ends by the time
    int byRule[kHintRuleCount] = {};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        GameState state;
        ResetGame(state, seed);
        GeneratePuzzle(state, clock);
        ASSERT_NE(state.StatusCode, Status::TryAgain);
        const std::int16_t puzzleTrials = state.TrialCount;
        const Board answer = AnswerOf(state);
        const int whites = WhiteCells(state.board);
        NoteMasks notes{};
        int steps = 0;
        int placed = 0;
        for (;; ++steps) {
            ASSERT_LE(steps, whites * 9);
            const Hint hint = FindHint(state, &notes);
            if (hint.outcome == HintOutcome::Complete) break;
            ASSERT_EQ(hint.outcome, HintOutcome::Hint);
            ASSERT_NE(hint.rule, HintRule::WrongDigit) << hint.x << "," << hint.y;
            ASSERT_NE(hint.rule, HintRule::WrongNote) << hint.x << "," << hint.y;
            ASSERT_EQ(state.board.at(hint.x, hint.y).value(), 0);
            if (puzzleTrials == 0) {
                EXPECT_NE(hint.rule, HintRule::Trial) << hint.text;
                // The rules go as far as the solver's own: not even a short chain is needed.
                EXPECT_NE(hint.rule, HintRule::Chain) << hint.text;
            }
            ++byRule[static_cast<int>(hint.rule)];
            if (hint.placesDigit()) {
                ASSERT_EQ(hint.digit + kDigitBase, answer.at(hint.x, hint.y).value())
                    << HintRuleName(hint.rule) << " at " << hint.x << "," << hint.y << ": "
                    << hint.text;
                ASSERT_TRUE(EnterHintDigit(state, hint));
                ++placed;
            } else {
                ASSERT_FALSE(Contains(hint.removed, answer.at(hint.x, hint.y).value() - kDigitBase))
                    << HintRuleName(hint.rule) << " at " << hint.x << "," << hint.y << ": "
                    << hint.text;
                ASSERT_TRUE(FollowHintNotes(notes, hint)) << hint.text;
            }
        }
        EXPECT_EQ(placed, whites);
        EXPECT_EQ(DigitsOf(state.board), DigitsOf(answer));
    }
    // Every rule but the wrong digit and note turns up along the way.
    for (HintRule rule : {HintRule::SingleCombination, HintRule::RequiredDigit, HintRule::Pair,
                          HintRule::SumBounds, HintRule::LastCandidate}) {
        EXPECT_GT(byRule[static_cast<int>(rule)], 0) << HintRuleName(rule);
    }
}

// With wrong digits on the board the hint points at the first of them in scan order; with
// every digit noted, removals never take the answer's digit.
TEST(Hint, WrongDigitsAndNotesOnGeneratedPuzzles) {
    const test::StillClock clock;  // no generation ends by the time
    std::mt19937 random(5);
    int wrongBoards = 0;
    int removals = 0;
    for (std::uint32_t seed = 100; seed < 112; ++seed) {
        SCOPED_TRACE(seed);
        GameState state;
        ResetGame(state, seed);
        GeneratePuzzle(state, clock);
        const Board answer = AnswerOf(state);
        // Some right digits and one or two wrong ones.
        GameState played = state;
        int firstWrong = -1;
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                Cell& cell = played.board.at(x, y);
                if (cell.isBlack() || random() % 4 != 0) continue;
                int digit = answer.at(x, y).value() - kDigitBase;
                if (random() % 8 == 0) {
                    digit = digit % 9 + 1;
                    if (firstWrong < 0) firstWrong = ClassicIndex(x, y);
                }
                cell.value() = static_cast<std::int8_t>(digit + kDigitBase);
            }
        }
        const Hint hint = FindHint(played);
        ASSERT_EQ(hint.outcome, HintOutcome::Hint);
        if (firstWrong >= 0) {
            ++wrongBoards;
            EXPECT_EQ(hint.rule, HintRule::WrongDigit);
            EXPECT_EQ(ClassicIndex(hint.x, hint.y), firstWrong);
            EXPECT_EQ(hint.digit, 0);
        } else {
            EXPECT_NE(hint.rule, HintRule::WrongDigit);
        }

        NoteMasks notes{};
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (!state.board.at(x, y).isBlack())
                    notes[static_cast<std::size_t>(ClassicIndex(x, y))] = kAllDigits;
            }
        }
        for (int step = 0; step < 81 * 10; ++step) {
            const Hint next = FindHint(state, &notes);
            if (next.outcome == HintOutcome::Complete) break;
            ASSERT_EQ(next.outcome, HintOutcome::Hint);
            const int want = answer.at(next.x, next.y).value() - kDigitBase;
            DigitSet& noted = notes[static_cast<std::size_t>(ClassicIndex(next.x, next.y))];
            if (next.placesDigit()) {
                ASSERT_EQ(next.digit, want) << next.text;
                EnterHintDigit(state, next);
                noted = 0;
            } else {
                ASSERT_NE(next.removed, 0) << next.text;
                ASSERT_EQ(next.removed & ~noted, 0);
                ASSERT_FALSE(Contains(next.removed, want)) << next.text;
                noted = static_cast<DigitSet>(noted & ~next.removed);
                ++removals;
            }
        }
        EXPECT_EQ(DigitsOf(state.board), DigitsOf(answer));
    }
    EXPECT_GT(wrongBoards, 3);
    EXPECT_GT(removals, 15);
}

// A required digit is the only cell of its run that can take it as the player sees the run:
// no other empty cell of the run may still show the digit in its notes. The walk notes every
// digit everywhere first, as a player who fills in all notes would, and follows the hints.
TEST(Hint, RequiredDigitNeverOverlooksANote) {
    const test::StillClock clock;  // no generation ends by the time
    int required = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        GameState state;
        ResetGame(state, seed);
        GeneratePuzzle(state, clock);
        const Board answer = AnswerOf(state);
        NoteMasks notes{};
        ForEachFieldCell(state.board, [&](int x, int y, Cell& cell) {
            if (!cell.isBlack()) notes[static_cast<std::size_t>(ClassicIndex(x, y))] = kAllDigits;
            return true;
        });
        for (int step = 0; step < 81 * 10; ++step) {
            const Hint hint = FindHint(state, &notes);
            if (hint.outcome == HintOutcome::Complete) break;
            ASSERT_EQ(hint.outcome, HintOutcome::Hint);
            if (hint.rule == HintRule::RequiredDigit && hint.placesDigit()) {
                ++required;
                ASSERT_GE(hint.runCount, 1);
                const HintRun& run = hint.runs[0];
                const RunCells cells = WalkRun(state.board, run.clueX, run.clueY, run.direction);
                for (int k = 0; k < cells.length; ++k) {
                    const int index = static_cast<int>(&cells[k] - state.board.cells().data());
                    if (index == ClassicIndex(hint.x, hint.y) || cells[k].value() != 0) continue;
                    EXPECT_FALSE(Contains(notes[static_cast<std::size_t>(index)], hint.digit))
                        << "cell " << index / kClassicSide << "," << index % kClassicSide
                        << " still notes " << hint.digit << ": " << hint.text;
                }
            }
            const int want = answer.at(hint.x, hint.y).value() - kDigitBase;
            DigitSet& noted = notes[static_cast<std::size_t>(ClassicIndex(hint.x, hint.y))];
            if (hint.placesDigit()) {
                ASSERT_EQ(hint.digit, want) << hint.text;
                EnterHintDigit(state, hint);
                noted = 0;
            } else {
                ASSERT_FALSE(Contains(hint.removed, want)) << hint.text;
                noted = static_cast<DigitSet>(noted & ~hint.removed);
            }
        }
        EXPECT_EQ(DigitsOf(state.board), DigitsOf(answer));
    }
    EXPECT_GT(required, 20);
}

// Boards as a hand-made puzzle or a damaged file may hold them: small blocks whose clues are
// mostly right and sometimes anything from 0 to 50, with stray player digits, right or not.
// A hint is given only where the solver answers, its digit is the answer's, and its cells
// are white cells of the field.
TEST(Hint, HoldsOnArbitraryBoards) {
    std::mt19937 random(17);
    int hints = 0;
    for (int round = 0; round < 3000; ++round) {
        Board filled{};
        const int side = 2 + static_cast<int>(random() % 5);
        if (!test::FillBlock(filled, random, side, side, 5)) continue;
        GameState state;
        ResetGame(state, 1);
        state.board = test::PuzzleOf(filled);
        for (int x = 0; x <= 9; ++x) {
            for (int y = 0; y <= 9; ++y) {
                Cell& cell = state.board.at(x, y);
                if (cell.isBlack() && cell.acrossSum() != 0 && random() % 20 == 0)
                    cell.acrossSum() = static_cast<std::int8_t>(random() % 51);
                if (cell.isBlack() && cell.downSum() != 0 && random() % 20 == 0)
                    cell.downSum() = static_cast<std::int8_t>(random() % 51);
                if (!cell.isBlack() && random() % 4 == 0) {
                    const int digit = random() % 3 == 0 ? 1 + static_cast<int>(random() % 9)
                                                        : filled.at(x, y).value();
                    cell.value() = static_cast<std::int8_t>(kDigitBase + digit);
                }
            }
        }
        const Hint hint = FindHint(state);
        if (hint.outcome != HintOutcome::Hint) continue;
        ++hints;
        ASSERT_EQ(hint.solverStatus, Status::Solved);
        GameState solved = state;
        SolvePuzzle(solved);
        const Cell& answer = solved.board.at(hint.x, hint.y);
        if (hint.rule == HintRule::WrongDigit) {
            EXPECT_NE(state.board.at(hint.x, hint.y).value(), answer.value());
        } else if (hint.placesDigit()) {
            EXPECT_EQ(state.board.at(hint.x, hint.y).value(), 0);
            EXPECT_EQ(hint.digit + kDigitBase, answer.value());
        } else {  // a step the player has not noted yet: it rules digits out
            EXPECT_EQ(state.board.at(hint.x, hint.y).value(), 0);
            EXPECT_NE(hint.removed, 0);
            EXPECT_FALSE(Contains(hint.removed, answer.value() - kDigitBase));
        }
        for (int k = 0; k < hint.cellCount; ++k) {
            const HintCell& cell = hint.cells[static_cast<std::size_t>(k)];
            ASSERT_TRUE(cell.x >= 1 && cell.x <= 9 && cell.y >= 1 && cell.y <= 9);
            EXPECT_FALSE(state.board.at(cell.x, cell.y).isBlack());
        }
    }
    EXPECT_GT(hints, 200);
}

TEST(Hint, RuleNames) {
    // The command-line tool prints these; the numbers stay as they are.
    const char* names[] = {"wrong-digit",
                           "single-combination",
                           "required-digit",
                           "pair",
                           "sum-bounds",
                           "last-candidate",
                           "trial",
                           "wrong-note",
                           "forced-digit",
                           "naked-triple",
                           "hidden-pair",
                           "hidden-triple",
                           "crossing-combinations",
                           "region-sum",
                           "chain"};
    static_assert(std::size(names) == kHintRuleCount);
    for (int r = 0; r < kHintRuleCount; ++r)
        EXPECT_EQ(HintRuleName(static_cast<HintRule>(r)), names[r]);
    EXPECT_EQ(HintRuleName(static_cast<HintRule>(kHintRuleCount)), "");
}

}  // namespace
}  // namespace tessarim
