// The hint's own rules, its chains and trials, its notes and its two languages, each held to
// the brute-force counter's solution.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board_builders.h"
#include "hint/hint.h"
#include "hint_walk.h"
#include "random_puzzles.h"
#include "support/brute_force.h"

namespace tessarim {
namespace {

using test::Grid;
using test::StateWithBoard;

// The one solution of a board by the brute-force counter, which shares nothing with the
// hints; the test fails when there is not exactly one.
Board SolutionOf(const Board& board) {
    Board solution{};
    EXPECT_EQ(test::CountSolutions(board, 2, &solution), 1);
    return solution;
}

int DigitOf(const Board& solution, int x, int y) {
    return solution.at(x, y).value() - kDigitBase;
}

bool HasJapanese(const std::string& text) {
    // Kana and kanji take UTF-8 lead bytes E3 to E9; the arrows are E2.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xE3 && byte <= 0xE9) return true;
    }
    return false;
}

// Boards on which a rule of the hint's own gives the first hint, each the smallest found; the
// digits in the text are the player's.
struct RuleCase {
    const char* name;
    std::initializer_list<std::string_view> rows;
    int x;
    int y;
    int digit;
    HintRule rule;
    const char* japanese;
    const char* english;
    // Easier steps settle the board before the rule would come: no text to check.
    bool decidedSooner = false;
};

const RuleCase kRuleCases[] = {
    // 9/3 across is 126, 135 or 234: no cell takes 6, and 1 and 3 both fit only in (2, 2).
    {"forced digit",
     {"# # 6\\ 6\\", "# 13\\5 . .", "\\9 . . .", "\\11 . ."},
     1,
     2,
     4,
     HintRule::ForcedDigit,
     "→ 合計 9 の 3 マス: 6 が入るマスはなく、1, 3 が入るのは (2, 2) だけでそのうち 1 つしか"
     "入らず、残る組み合わせは 234 だけ。このマスに入るのは 4 だけです。",
     "→ 9 in 3 cells: no cell takes 6; 1, 3 fit only in (2, 2), which holds one of them, so only "
     "234 is left. This cell can only hold 4."},
    // With the 2 in, 20/4 down needs three of the digits the crossing runs allow; 3 and 6 fit
    // nowhere, which rules out two combinations each, told together.
    {"forced digit, combinations told together",
     {"# 20\\ 17\\", "\\6 . .", "\\12 . .", "\\3 2 1", "\\16 . ."},
     1,
     4,
     9,
     HintRule::ForcedDigit,
     "↓ 合計 20 の 4 マス（2 は入っている）: 組み合わせ 369 378 は 3 が入るマスがなく、468 567 は"
     " 6 が入るマスがなく、使えません。残る組み合わせは 189 459 だけ。→ 合計 16 の 2 マス: 7, 9 "
     "だけ。このマスに入るのは 9 だけです。",
     "↓ 20 in 4 cells (holding 2): the combinations 369 378 do not fit, since no cell can take "
     "3; 468 567 do not fit, since no cell can take 6, so only 189 459 are left. → 16 in 2 "
     "cells: only 7, 9. This cell can only hold 9.",
     true},
    {"naked triple",
     {"# # 25\\ 8\\", "# 7\\10 . .", "\\8 . . .", "\\6 4 2", "\\8 . . 8\\", "# \\7 . .",
      "# \\9 . ."},
     2,
     5,
     1,
     HintRule::NakedTriple,
     "↓ 合計 25 の 6 マス（2 は入っている）: 3 マス (2, 1) と (2, 4) と (2, 6) に入るのは 4, 6, "
     "7 だけなので、ほかのマスにはどれも入りません。→ 合計 7 の 2 マス: 1, 2, 3, 4, 5, 6 のどれ"
     "か。このマスに入るのは 1 だけです。",
     "↓ 25 in 6 cells (holding 2): the 3 cells (2, 1), (2, 4) and (2, 6) take only 4, 6, 7, so "
     "no other cell takes any of them. → 7 in 2 cells: one of 1, 2, 3, 4, 5, 6. This cell can "
     "only hold 1.",
     true},
    {"hidden pair",
     {"# 29\\ 15\\", "\\9 . . 4\\", "\\10 . . 1", "\\19 . . 3", "\\10 . ."},
     2,
     1,
     1,
     HintRule::HiddenPair,
     "↓ 合計 15 の 4 マス: どの組み合わせ（1239 1347）にも 1, 3 が入り、入るのは (2, 1) と "
     "(2, 4) だけなので、ほかの数字は入りません。このマスに入るのは 1 だけです。",
     "↓ 15 in 4 cells: every combination (1239 1347) needs 1, 3, and only (2, 1) and (2, 4) can "
     "take them, so they hold nothing else. This cell can only hold 1."},
    {"hidden triple",
     {"# 12\\ 17\\ 14\\ 6\\ 5\\", "\\22 . . . . .", "\\32 . . . . ."},
     3,
     1,
     6,
     HintRule::HiddenTriple,
     "→ 合計 22 の 5 マス: どの組み合わせ（12469 12568）にも 1, 2, 6 が入り、入るのは (3, 1) "
     "と (4, 1) と (5, 1) だけなので、ほかの数字は入りません。↓ 合計 14 の 2 マス: 5, 6, 8, 9 "
     "のどれか。このマスに入るのは 6 だけです。",
     "→ 22 in 5 cells: every combination (12469 12568) needs 1, 2, 6, and only (3, 1), (4, 1) "
     "and (5, 1) can take them, so they hold nothing else. ↓ 14 in 2 cells: one of 5, 6, 8, 9. "
     "This cell can only hold 6."},
    // 13/3 down with 1 or 2 and 6 or 7 below: only 5 on top makes 13.
    {"crossing combinations",
     {"# 14\\ 13\\ 18\\", "\\22 9 . .", "\\8 5 . .", "# \\15 . ."},
     2,
     1,
     5,
     HintRule::CrossingCombinations,
     "↓ 合計 13 の 3 マス: ほかの空いているマスは (2, 2) が 1, 2 で、(2, 3) が 6, 7 なので、合計"
     "になるのはこのマスが 5 のときだけ。このマスに入るのは 5 だけです。",
     "↓ 13 in 3 cells: with (2, 2) taking 1, 2 and (2, 3) taking 6, 7, the run makes its sum "
     "only with 5 in this cell. This cell can only hold 5."},
    // The bottom-right block adds up to 9 + 12 across; its two columns to 5 + 14, one cell
    // less: that cell is the difference. (The top-left block decides it too, with five runs.)
    {"region sum, an outie",
     {"# 14\\ 10\\ 9\\", "\\22 . . .", "\\9 . . . 5\\ 14\\", "# # \\9 . . .", "# # # \\12 . ."},
     3,
     3,
     2,
     HintRule::RegionSum,
     "囲んだ部分の → の列の合計は 9 + 12 = 21。↓ の列の合計 5 + 14 = 19 は囲みの中の (3, 3) "
     "を含みません。なので、(3, 3) = 2。このマスに入るのは 2 だけです。",
     "The outlined area's across runs add up to 9 + 12 = 21; its down runs, 5 + 14 = 19, leave "
     "out (3, 3). So (3, 3) = 2. This cell can only hold 2."},
};

// Each board is walked by hints until its rule comes; the steps before it are easier ones.
TEST(HintRules, EachNamesItsRuleCellAndTheSolutionsDigit) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        const GameState state = StateWithBoard(Grid(c.rows));
        const Board solution = SolutionOf(state.board);
        if (c.decidedSooner) {
            // Easier steps settle the board before the rule is needed.
            const test::HintWalk walk = test::WalkByHints(state, solution);
            EXPECT_TRUE(walk.finished);
            EXPECT_EQ(walk.Count(c.rule), 0);
            EXPECT_EQ(DigitOf(solution, c.x, c.y), c.digit);
            continue;
        }
        GameState walked = state;
        NoteMasks notes{};
        const Hint hint = test::FirstHintOf(walked, c.rule, notes);
        ASSERT_EQ(hint.outcome, HintOutcome::Hint) << hint.text;
        EXPECT_EQ(HintRuleName(hint.rule), HintRuleName(c.rule)) << hint.text;
        EXPECT_EQ(hint.x, c.x);
        EXPECT_EQ(hint.y, c.y);
        EXPECT_EQ(hint.digit, c.digit);
        EXPECT_EQ(hint.digit, DigitOf(solution, hint.x, hint.y));
        EXPECT_EQ(hint.text, c.japanese);
        EXPECT_EQ(HintText(hint, HintLanguage::English), c.english);
        EXPECT_FALSE(HasJapanese(HintText(hint, HintLanguage::English)));
        // The hinted cell is framed, and every framed or outlined cell is a white one.
        bool framed = false;
        for (int k = 0; k < hint.cellCount; ++k) {
            const HintCell& cell = hint.cells[static_cast<std::size_t>(k)];
            framed = framed || (cell.x == hint.x && cell.y == hint.y);
            EXPECT_FALSE(state.board.at(cell.x, cell.y).isBlack()) << cell.x << "," << cell.y;
        }
        EXPECT_TRUE(framed);
        for (int index = 0; index < kClassicCellCount; ++index) {
            if (!hint.area.test(static_cast<std::size_t>(index))) continue;
            EXPECT_FALSE(state.board.cells()[static_cast<std::size_t>(index)].isBlack());
        }
        EXPECT_EQ(hint.area.any(), c.rule == HintRule::RegionSum);
    }
}

TEST(HintRules, ARegionIsOutlinedWholeAndOnlyThere) {
    const RuleCase& region = kRuleCases[std::size(kRuleCases) - 1];
    ASSERT_EQ(region.rule, HintRule::RegionSum);
    GameState state = StateWithBoard(Grid(region.rows));
    NoteMasks notes{};
    const Hint hint = test::FirstHintOf(state, HintRule::RegionSum, notes);
    // The bottom-right block of two rows, whose four runs decide (3, 3); the top-left block
    // would need five.
    std::string outlined;
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 5; ++x)
            outlined += hint.InArea(x, y) ? 'o' : '.';
        outlined += '\n';
    }
    EXPECT_EQ(outlined, ".....\n.....\n..ooo\n...oo\n");
    EXPECT_FALSE(hint.InArea(-1, 0));
    EXPECT_FALSE(hint.InArea(11, 3));
}

// The player's notes are knowledge while they keep the cell's digit, and a mistake to point
// out when they do not.
TEST(HintRules, NotesThatLeaveOutTheDigitAreWrongAndOthersCount) {
    // Notes everywhere but the digit of (2, 2).
    const GameState state = StateWithBoard(Grid({"# 16\\ 11\\", "\\17 . .", "\\10 . ."}));
    const Board solution = SolutionOf(state.board);
    const int corner = DigitOf(solution, 2, 2);
    NoteMasks notes{};
    notes[static_cast<std::size_t>(ClassicIndex(2, 2))] =
        static_cast<DigitSet>(kAllDigits & ~DigitBit(corner));
    const Hint wrong = FindHint(state, &notes);
    EXPECT_EQ(wrong.rule, HintRule::WrongNote);
    EXPECT_EQ(wrong.x, 2);
    EXPECT_EQ(wrong.y, 2);
    EXPECT_EQ(wrong.digit, 0);
    EXPECT_EQ(wrong.runCount, 0);
    EXPECT_EQ(wrong.text, "このマスのメモには、入るはずの数字がありません。");
    EXPECT_EQ(HintText(wrong, HintLanguage::English),
              "This cell's notes leave out the digit it needs.");
    // A wrong digit still comes first.
    GameState placed = state;
    placed.board.at(1, 1).value() = kDigitBase + 8;
    EXPECT_EQ(FindHint(placed, &notes).rule, HintRule::WrongDigit);
}

TEST(HintRules, NotesNarrowWhatTheRulesStartFrom) {
    // Nothing but the crossing combinations decides (3, 1) here; with the notes of (1, 1) at
    // 7, the notes alone are the reason, the easiest there is.
    const GameState state = StateWithBoard(Grid({"# 16\\ 4\\ 12\\", "\\15 . . .", "\\17 . . ."}));
    const Board solution = SolutionOf(state.board);
    ASSERT_EQ(DigitOf(solution, 1, 1), 7);
    NoteMasks notes{};
    notes[static_cast<std::size_t>(ClassicIndex(1, 1))] = DigitBit(7);
    const Hint hint = FindHint(state, &notes);
    ASSERT_EQ(hint.outcome, HintOutcome::Hint);
    EXPECT_EQ(hint.rule, HintRule::LastCandidate);
    EXPECT_EQ(hint.x, 1);
    EXPECT_EQ(hint.y, 1);
    EXPECT_EQ(hint.digit, 7);
    EXPECT_EQ(hint.text, "このマスのメモに残っているのは 7 だけです。");
    EXPECT_EQ(HintText(hint, HintLanguage::English), "This cell's notes leave only 7.");
}

// The reasons of the rules of old in English; their Japanese is pinned in hint_test.cpp.
TEST(HintRules, TheOlderRulesReadInEnglish) {
    struct Case {
        std::initializer_list<std::string_view> rows;
        const char* english;
    };
    const Case cases[] = {
        {{"# 16\\ 11\\", "\\17 . .", "\\10 . ."},
         "→ 17 in 2 cells: only 8, 9. ↓ 16 in 2 cells: only 7, 9. This cell can only hold 9."},
        {{"# 4\\ 6\\", "\\3 1 .", "\\7 . ."},
         "↓ 4 in 2 cells (holding 1): this last cell must be 3."},
        {{"# 14\\ 13\\ 17\\", "\\24 . . .", "\\20 . . ."},
         "→ 24 in 3 cells: only 7, 8, 9. Only this cell can take 7."},
        {{"# # 11\\ 13\\", "# \\8 . .", "# \\16 . ."},
         "↓ 13 in 2 cells: no cell takes 4, 8, so only the combination 67 is left. → 16 in 2 "
         "cells: only 7, 9. This cell can only hold 7."},
        {{"# 4\\ 6\\", "\\3 2 .", "\\7 . ."}, "The digit in this cell is wrong."},
    };
    for (const Case& c : cases) {
        const Hint hint = FindHint(StateWithBoard(Grid(c.rows)));
        EXPECT_EQ(HintText(hint, HintLanguage::English), c.english) << hint.text;
        // The language asked for at the start writes the same.
        EXPECT_EQ(FindHint(StateWithBoard(Grid(c.rows)), nullptr, HintLanguage::English).text,
                  c.english);
    }
    // No reason where there is no hint.
    const Hint complete = FindHint(StateWithBoard(Grid({"# 4\\ 6\\", "\\3 1 2", "\\7 3 4"})));
    EXPECT_EQ(complete.outcome, HintOutcome::Complete);
    EXPECT_EQ(HintText(complete, HintLanguage::English), "");
    EXPECT_EQ(complete.text, "");
}

TEST(HintRules, FollowingANoteHintKeepsWhatItSays) {
    Hint hint;
    hint.outcome = HintOutcome::Hint;
    hint.x = 3;
    hint.y = 2;
    hint.removed = test::Digits("4");
    hint.kept = test::Digits("789");
    const auto at = static_cast<std::size_t>(ClassicIndex(3, 2));
    NoteMasks notes{};
    // A cell without notes gets what the hint says it keeps.
    EXPECT_TRUE(FollowHintNotes(notes, hint));
    EXPECT_EQ(notes[at], test::Digits("789"));
    // A cell with notes loses the removed digit and keeps the rest of its own.
    notes[at] = test::Digits("1459");
    EXPECT_TRUE(FollowHintNotes(notes, hint));
    EXPECT_EQ(notes[at], test::Digits("159"));
    EXPECT_FALSE(FollowHintNotes(notes, hint));  // nothing left to remove
    // A hint that places a digit leaves the notes to the move.
    hint.digit = 7;
    EXPECT_FALSE(FollowHintNotes(notes, hint));
    EXPECT_EQ(notes[at], test::Digits("159"));
}

// --- Chains and trials ------------------------------------------------------------------

// A run of a board, read plainly: a clue from 3 to 45 and its white cells.
struct PlainRun {
    Direction direction;
    int sum;
    std::vector<int> cells;
};

std::vector<PlainRun> PlainRuns(const Board& board) {
    std::vector<PlainRun> runs;
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            const Cell& clue = board.at(x, y);
            if (!clue.isBlack()) continue;
            for (const Direction direction : {Direction::Across, Direction::Down}) {
                const int sum = clue.sum(direction);
                PlainRun run{direction, sum, {}};
                const int dx = direction == Direction::Across ? 1 : 0;
                for (int k = 1; x + dx * k <= 9 && y + (1 - dx) * k <= 9; ++k) {
                    const int cx = x + dx * k;
                    const int cy = y + (1 - dx) * k;
                    if (board.at(cx, cy).isBlack()) break;
                    run.cells.push_back(ClassicIndex(cx, cy));
                }
                if (sum >= 3 && sum <= 45 && !run.cells.empty()) runs.push_back(run);
            }
        }
    }
    return runs;
}

using CellDigits = std::array<DigitSet, kClassicCellCount>;

// Every filling of the run from the cells' digits, by plain search: distinct digits adding up
// to the clue. `seen` collects, for each cell of the run, the digits some filling puts there.
void Fill(const PlainRun& run, const CellDigits& digits, std::size_t k, DigitSet used, int left,
          std::vector<DigitSet>& seen, std::vector<int>& chosen) {
    if (k == run.cells.size()) {
        if (left != 0) return;
        for (std::size_t c = 0; c < chosen.size(); ++c)
            seen[c] = static_cast<DigitSet>(seen[c] | DigitBit(chosen[c]));
        return;
    }
    for (int d = 1; d <= 9 && d <= left; ++d) {
        if (!Contains(digits[static_cast<std::size_t>(run.cells[k])], d) || Contains(used, d))
            continue;
        chosen.push_back(d);
        Fill(run, digits, k + 1, static_cast<DigitSet>(used | DigitBit(d)), left - d, seen, chosen);
        chosen.pop_back();
    }
}

std::vector<DigitSet> Fillable(const PlainRun& run, const CellDigits& digits) {
    std::vector<DigitSet> seen(run.cells.size());
    std::vector<int> chosen;
    Fill(run, digits, 0, 0, run.sum, seen, chosen);
    return seen;
}

// What each cell can hold by its two runs' fillings alone, every other cell free: where a
// chain starts when no rule has narrowed anything before it. Placed digits are their own.
CellDigits DigitsByRuns(const Board& board, const std::vector<PlainRun>& runs) {
    CellDigits digits{};
    for (int index = 0; index < kClassicCellCount; ++index) {
        const Cell& cell = board.cells()[static_cast<std::size_t>(index)];
        if (cell.isBlack()) continue;
        digits[static_cast<std::size_t>(index)] =
            HoldsPlacedDigit(cell.value()) ? DigitBit(PlacedDigit(cell.value())) : kAllDigits;
    }
    CellDigits open = digits;
    for (const PlainRun& run : runs) {
        CellDigits free = digits;
        for (const int cell : run.cells) {
            if (!HoldsPlacedDigit(board.cells()[static_cast<std::size_t>(cell)].value()))
                free[static_cast<std::size_t>(cell)] = kAllDigits;
        }
        const std::vector<DigitSet> seen = Fillable(run, free);
        for (std::size_t c = 0; c < run.cells.size(); ++c)
            open[static_cast<std::size_t>(run.cells[c])] &= seen[c];
    }
    return open;
}

struct ChainStepCase {
    int x;
    int y;
    const char* digits;
};

struct ChainCase {
    const char* name;
    std::initializer_list<std::string_view> rows;
    std::initializer_list<std::pair<int, const char*>> notes;  // board index, digits
    HintRule rule;
    int x;
    int y;
    int tried;
    std::initializer_list<ChainStepCase> steps;
    int omitted;
    int placed;  // the digit left, or 0 when several are
    const char* kept;
    // Whether the chain starts from the runs' fillings alone, so that each step can be
    // replayed here.
    bool replay;
    const char* japanese;
};

const ChainCase kChainCases[] = {
    // 8 in (1, 2) makes (1, 1) a 1 (9 down); 24 down then needs its 8 in (2, 1), as 16 across
    // below takes 7 or 9: the top row would add up to 9, not 10.
    {"a chain that takes a digit away",
     {"# 9\\ 24\\ # 6\\ 19\\ 10\\", "\\10 . . 11\\6 . . .", "\\35 . . . . . .",
      "# \\16 . . \\12 . ."},
     {},
     HintRule::Chain,
     1,
     2,
     8,
     {{2, 2, "79"}, {1, 1, "1"}, {2, 1, "8"}},
     0,
     0,
     "67",
     true,
     "このマスを 8 とすると、→ 35 で (2, 2) は 7 か 9、↓ 9 で (1, 1) は 1、↓ 24 で (2, 1) は 8 "
     "となり、→ 合計 10 の 2 マスが合計になりません。このマスに 8 は入らず、残るのは 6, 7 です。"},
    // 2 in (3, 1) leaves 11 across in the second row without a cell for its 5.
    {"a chain that leaves one digit",
     {"# # # 9\\ 11\\", "# 4\\ 5\\3 . .", "\\11 . . . .", "\\15 . . . ."},
     {},
     HintRule::Chain,
     3,
     1,
     2,
     {{4, 1, "1"}, {3, 2, "13"}, {4, 2, "23"}},
     0,
     1,
     "",
     true,
     "このマスを 2 とすると、→ 3 で (4, 1) は 1、↓ 9 で (3, 2) は 1 か 3、↓ 11 で (4, 2) は 2 か "
     "3 となり、→ 合計 11 の 4 マスが合計になりません。このマスに 2 は入らないので、入るのは 1 "
     "だけです。"},
    // A five-star puzzle late in play, with the notes an earlier chain left: the shortest
    // contradiction takes seven steps, so only its first four are told.
    {"a trial",
     {"# # 11\\ 13\\ # # # 4\\ 6\\ #", "# 14\\11 2 9 # # 26\\4 3 1 14\\",
      "\\11 6 1 4 # 35\\12 3 1 2 6", "\\13 8 5 14\\ 17\\13 . . \\11 3 8",
      "# \\22 3 . . . . 7\\ # #", "# # \\22 . . . . 2 28\\ #", "# 9\\ 19\\ \\35 7 . . 5 6 9\\",
      "\\12 5 7 9\\11 . . # 15\\7 5 2", "\\10 4 3 1 2 # \\22 6 9 7", "# \\17 9 8 # # \\17 9 8 #"},
     {{ClassicIndex(5, 4), "5679"}, {ClassicIndex(5, 5), "5678"}, {ClassicIndex(6, 4), "12567"}},
     HintRule::Trial,
     3,
     4,
     5,
     {{5, 4, "679"}, {6, 4, "167"}, {3, 5, "9"}, {5, 5, "67"}},
     3,
     0,
     "689",
     false,
     "規則では決まりません。このマスを 5 とすると、→ 22 で (5, 4) は 6, 7, 9 のどれか、(6, 4) は "
     "1, 6, 7 のどれか、↓ 14 で (3, 5) は 9、→ 22 で (5, 5) は 6 か 7、さらに 3 手進むと、(5, 3) "
     "からの → 合計 13 の 2 マスが合計になりません。このマスに 5 は入らず、残るのは 6, 8, 9 "
     "です。"},
};

TEST(HintChains, EachStepIsForcedAndTheTriedDigitIsWrong) {
    // Each board is walked by hints until its chain comes.
    for (const ChainCase& c : kChainCases) {
        SCOPED_TRACE(c.name);
        const GameState start = StateWithBoard(Grid(c.rows));
        const Board solution = SolutionOf(start.board);
        NoteMasks notes{};
        for (const auto& [index, digits] : c.notes)
            notes[static_cast<std::size_t>(index)] = test::Digits(digits);
        GameState state = start;
        const Hint hint = test::FirstHintOf(state, c.rule, notes);
        ASSERT_EQ(hint.outcome, HintOutcome::Hint);
        EXPECT_EQ(HintRuleName(hint.rule), HintRuleName(c.rule)) << hint.text;
        EXPECT_EQ(hint.x, c.x);
        EXPECT_EQ(hint.y, c.y);
        ASSERT_TRUE(hint.reason.hasChain);
        const HintChain& chain = hint.reason.chain;
        EXPECT_EQ(chain.digit, c.tried);
        EXPECT_EQ(hint.reason.beyondRules, c.rule == HintRule::Trial);
        // The tried digit is wrong, and what the cell keeps holds the solution's digit.
        const int answer = DigitOf(solution, c.x, c.y);
        EXPECT_NE(chain.digit, answer);
        EXPECT_EQ(hint.digit, c.placed);
        if (c.placed != 0) {
            EXPECT_EQ(hint.digit, answer);
            EXPECT_EQ(hint.removed, 0);
        } else {
            EXPECT_EQ(hint.removed, DigitBit(c.tried));
            EXPECT_EQ(hint.kept, test::Digits(c.kept));
            EXPECT_TRUE(Contains(hint.kept, answer));
        }
        ASSERT_EQ(chain.steps.size(), c.steps.size());
        std::size_t s = 0;
        for (const ChainStepCase& step : c.steps) {
            SCOPED_TRACE(s);
            EXPECT_EQ(chain.steps[s].cell, (HintCell{step.x, step.y}));
            EXPECT_EQ(test::DigitsText(chain.steps[s].digits), step.digits);
            ++s;
        }
        EXPECT_EQ(chain.omitted, c.omitted);
        EXPECT_LE(chain.steps.size(), 6u);
        EXPECT_EQ(hint.text, c.japanese);
        EXPECT_FALSE(HasJapanese(HintText(hint, HintLanguage::English)));
        if (!c.replay) continue;
        // Step by step, from what the runs allow with the tried digit in: each step is what
        // one of the cell's runs leaves it, and at the end the named run has no filling.
        const std::vector<PlainRun> runs = PlainRuns(state.board);
        CellDigits digits = DigitsByRuns(state.board, runs);
        digits[static_cast<std::size_t>(ClassicIndex(c.x, c.y))] = DigitBit(c.tried);
        for (const HintChainStep& step : chain.steps) {
            const int index = ClassicIndex(step.cell.x, step.cell.y);
            bool forced = false;
            for (const PlainRun& run : runs) {
                for (std::size_t k = 0; k < run.cells.size(); ++k) {
                    if (run.cells[k] == index && Fillable(run, digits)[k] == step.digits)
                        forced = true;
                }
            }
            EXPECT_TRUE(forced) << step.cell.x << "," << step.cell.y;
            digits[static_cast<std::size_t>(index)] = step.digits;
        }
        bool broken = false;
        for (const PlainRun& run : runs) {
            const std::vector<DigitSet> seen = Fillable(run, digits);
            if (run.direction == chain.endRun.direction && run.sum == chain.endRun.sum &&
                static_cast<int>(run.cells.size()) == chain.endRun.length && seen[0] == 0) {
                broken = true;
            }
        }
        EXPECT_TRUE(broken);
    }
}

}  // namespace
}  // namespace tessarim
