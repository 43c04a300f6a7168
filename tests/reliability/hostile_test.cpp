// Hand-made puzzles of every kind a player or a damaged file can put on the board: odd black
// layouts, runs of one to nine cells, sums the solver does not register (0, 1, 2, 46 and
// above, negative bytes), runs without a clue, clues in front of no cell, digits and stale
// bookkeeping left in the cells. Each must end, keep the board sound, and agree with the
// independent solution counter wherever the counter's rules are the solver's.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "model/board_text.h"
#include "model/game_state.h"
#include "solver/solver.h"
#include "support/brute_force.h"

namespace tessarim {
namespace {

// One kind of hostile board. The field is black outside a rectangle of at most maxArea
// cells; the counter's cost grows with that area, so it bounds the time of the test.
struct Family {
    const char* name;
    std::uint32_t seed;
    int boards;
    int maxWidth, maxHeight, maxArea;
    int maxBlackPercent;  // each board draws its chance of a black cell from 0 to this
    // Weights of the clue kinds in front of a white cell; a board uses from none to all of
    // the foul ones.
    int fairWeight;    // the total of a random fill of the run (a solvable sum, mostly)
    int rangeWeight;   // any sum from 3 to 45
    int noneWeight;    // no clue at all
    int tinyWeight;    // 1 or 2
    int hugeWeight;    // 46 to 127, or a negative byte
    int strayPercent;  // a clue in front of a black cell or the wall
    int digitPercent;  // white cells left holding a digit
    bool staleBytes;   // leftover bookkeeping in the cells and the wall
    // What the family is there to reach: the least share of each outcome, in percent.
    int minContradiction, minStuck, minSolved;
};

// clang-format off
const Family kFamilies[] = {
    // name              seed boards w  h area black  fair range none tiny huge stray digits stale
    //                                                                      least c, s, ok
    {"SmallFairFields",   11, 4000, 6, 6, 24, 40,  100,  0,  0,  0,  0,  0,  0, false, 20, 15, 10},
    {"SmallFieldsFouled", 12, 3000, 6, 6, 24, 40,   80,  6,  5,  4,  5,  3, 25, true,  35,  5,  4},
    {"LongRuns",          13, 1500, 9, 9, 27, 15,   90,  4,  2,  2,  2,  1, 10, false, 30, 10,  3},
    {"WildClues",         14, 2000, 7, 7, 30, 35,   20, 20, 20, 20, 20, 10, 30, true,  40,  4,  2},
    {"WideFields",        15, 1000, 9, 9, 48, 30,   95,  5,  0,  0,  0,  0,  0, false, 25, 15,  4},
};
// clang-format on

class Maker {
  public:
    explicit Maker(std::uint32_t seed) : random_(seed) {}

    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int p) { return Below(100) < p; }

    Board Make(const Family& f) {
        Board board;
        ClearBoard(board);
        foul_ = Percent(30) ? 0 : Between(0, 100);
        LayOut(f, board);
        std::array<std::array<int, kClassicSide>, kClassicSide> fill{};
        FillDigits(board, fill);
        PlaceClues(f, board, fill);
        LeaveDigits(f, board);
        if (f.staleBytes) LeaveStaleBytes(board);
        return board;
    }

  private:
    void LayOut(const Family& f, Board& board) {
        int width = 0;
        int height = 0;
        do {
            width = Between(1, f.maxWidth);
            height = Between(1, f.maxHeight);
        } while (width * height > f.maxArea);
        const int left = Between(1, 10 - width);
        const int top = Between(1, 10 - height);
        const int blackPercent = Between(0, f.maxBlackPercent);
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                const bool inside = x >= left && x < left + width && y >= top && y < top + height;
                if (!inside || Percent(blackPercent)) board.at(x, y).value() = kBlack;
            }
        }
    }

    // Digits that repeat nothing before them in their runs, where the layout allows.
    void FillDigits(const Board& board,
                    std::array<std::array<int, kClassicSide>, kClassicSide>& fill) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (board.at(x, y).isBlack()) continue;
                bool used[10] = {};
                for (int cx = x - 1; !board.at(cx, y).isBlack(); --cx)
                    used[fill[cx][y]] = true;
                for (int cy = y - 1; !board.at(x, cy).isBlack(); --cy)
                    used[fill[x][cy]] = true;
                int free[9];
                int count = 0;
                for (int d = 1; d <= 9; ++d) {
                    if (!used[d]) free[count++] = d;
                }
                fill[x][y] = count > 0 ? free[Below(count)] : Between(1, 9);
            }
        }
    }

    int FairSum(const Board& board,
                const std::array<std::array<int, kClassicSide>, kClassicSide>& fill, int x, int y,
                int dx, int dy) {
        int total = 0;
        bool seen[10] = {};
        for (int cx = x + dx, cy = y + dy; !board.at(cx, cy).isBlack(); cx += dx, cy += dy) {
            const int d = fill[cx][cy];
            if (seen[d]) return Between(3, 45);  // the fill repeats a digit: any sum will do
            seen[d] = true;
            total += d;
        }
        return total;
    }

    int WildSum() {
        switch (Below(6)) {
            case 0:
                return Between(46, 127);
            case 1:
                return Between(-128, -1);
            case 2:
                return 46;
            default:
                return 127;
        }
    }

    int ClueFor(const Family& f, const Board& board,
                const std::array<std::array<int, kClassicSide>, kClassicSide>& fill, int x, int y,
                int dx, int dy) {
        if (board.at(x + dx, y + dy).isBlack()) {
            if (Below(10000) >= f.strayPercent * foul_) return 0;
            return Percent(70) ? Between(3, 45) : WildSum();
        }
        // Foul clues by the board's own measure, so that a family holds boards with one bad
        // clue as well as boards full of them.
        const int range = f.rangeWeight * foul_;
        const int none = f.noneWeight * foul_;
        const int tiny = f.tinyWeight * foul_;
        const int huge = f.hugeWeight * foul_;
        int pick = Below(f.fairWeight * 100 + range + none + tiny + huge);
        if ((pick -= f.fairWeight * 100) < 0) return FairSum(board, fill, x, y, dx, dy);
        if ((pick -= range) < 0) return Between(3, 45);
        if ((pick -= none) < 0) return 0;
        if ((pick -= tiny) < 0) return Between(1, 2);
        return WildSum();
    }

    void PlaceClues(const Family& f, Board& board,
                    const std::array<std::array<int, kClassicSide>, kClassicSide>& fill) {
        for (int x = 0; x <= 9; ++x) {
            for (int y = 0; y <= 9; ++y) {
                Cell& cell = board.at(x, y);
                if (!cell.isBlack()) continue;
                cell.acrossSum() = static_cast<std::int8_t>(ClueFor(f, board, fill, x, y, 1, 0));
                cell.downSum() = static_cast<std::int8_t>(ClueFor(f, board, fill, x, y, 0, 1));
            }
        }
    }

    // The player's digits (d + 20), and now and then a plain digit as the generator writes
    // them while it works.
    void LeaveDigits(const Family& f, Board& board) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                Cell& cell = board.at(x, y);
                if (cell.isBlack() || !Percent(f.digitPercent)) continue;
                const int digit = Percent(80) ? Between(21, 29) : Between(1, 9);
                cell.value() = static_cast<std::int8_t>(digit);
            }
        }
    }

    // What an earlier solve or a file may have left: run bookkeeping, excluded marks, spare
    // bytes, and bytes behind the wall's value.
    void LeaveStaleBytes(Board& board) {
        for (int x = 0; x < kClassicSide; ++x) {
            for (int y = 0; y < kClassicSide; ++y) {
                Cell& cell = board.at(x, y);
                const bool wall = x == 10 || y == 10;
                const int first = cell.isBlack() && !wall ? 3 : 1;
                for (int i = first; i < kCellBytes; ++i) {
                    if (!Percent(30)) continue;
                    cell.bytes[static_cast<std::size_t>(i)] =
                        static_cast<std::int8_t>(Between(-128, 127));
                }
            }
        }
    }

    std::mt19937 random_;
    int foul_ = 0;  // percent of the family's foul clue weights this board uses
};

// The puzzle the board stands for: its layout and clues, nothing else.
Board Clean(const Board& dirty) {
    Board clean;
    ClearBoard(clean);
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            const Cell& cell = dirty.at(x, y);
            if (!cell.isBlack()) continue;
            clean.at(x, y).value() = kBlack;
            clean.at(x, y).acrossSum() = cell.acrossSum();
            clean.at(x, y).downSum() = cell.downSum();
        }
    }
    return clean;
}

// The most white cells of a stuck board that the counter is asked about.
constexpr int kCountStuckUpTo = 32;

int WhiteCells(const Board& puzzle) {
    int count = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y)
            count += puzzle.at(x, y).isBlack() ? 0 : 1;
    }
    return count;
}

bool IsDigit(int value) {
    return value >= 21 && value <= 29;
}

// What every solve must leave, whatever it was given; empty when all holds.
std::string SoundnessFault(const Board& before, const Board& after) {
    std::ostringstream fault;
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
            const Cell& was = before.at(x, y);
            const Cell& is = after.at(x, y);
            const int value = is.value();
            if (x == 10 || y == 10) {
                if (!(was == is)) fault << "wall cell (" << x << ", " << y << ") changed; ";
            } else if ((x == 0 || y == 0) && value != kBlack) {
                fault << "frame cell (" << x << ", " << y << ") is not black; ";
            } else if (value != 0 && value != kBlack && !IsDigit(value)) {
                fault << "cell (" << x << ", " << y << ") holds " << value << "; ";
            } else if (was.isBlack() != is.isBlack()) {
                fault << "cell (" << x << ", " << y << ") changed colour; ";
            } else if (is.isBlack() &&
                       (was.acrossSum() != is.acrossSum() || was.downSum() != is.downSum())) {
                fault << "the clues of (" << x << ", " << y << ") changed; ";
            }
        }
    }
    return fault.str();
}

// Whether the solver's conclusions hold in a known solution: its digits are the solution's,
// and no cell it left open has lost the solution's digit.
std::string DisagreementWith(const Board& solution, const Board& solved) {
    std::ostringstream fault;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const Cell& cell = solved.at(x, y);
            if (cell.isBlack()) continue;
            const int digit = solution.at(x, y).value() - kDigitBase;
            if (cell.value() != 0 && cell.value() != solution.at(x, y).value()) {
                fault << "(" << x << ", " << y << ") holds " << cell.value() - kDigitBase
                      << ", a solution has " << digit << "; ";
            } else if (cell.value() == 0 && cell.excluded(digit) != 0) {
                fault << "(" << x << ", " << y << ") lost " << digit << ", which a solution has; ";
            }
        }
    }
    return fault.str();
}

struct Tally {
    int boards = 0;
    int outcome[4] = {};
    int counted = 0;    // boards the counter was asked about
    int runs[10] = {};  // runs of white cells by length
};

void CountRuns(const Board& puzzle, Tally& tally) {
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            if (!puzzle.at(x, y).isBlack()) continue;
            int across = 0;
            while (!puzzle.at(x + across + 1, y).isBlack())
                ++across;
            int down = 0;
            while (!puzzle.at(x, y + down + 1).isBlack())
                ++down;
            ++tally.runs[across];
            ++tally.runs[down];
        }
    }
}

// Solves one hostile board and returns what went wrong, or an empty string.
std::string TryBoard(const Board& puzzle, GameState& reused, Tally& tally) {
    reused.board = puzzle;
    SolvePuzzle(reused);
    const int outcome = static_cast<int>(reused.StatusCode);
    ++tally.boards;
    CountRuns(puzzle, tally);
    if (outcome < 1 || outcome > 3) return "outcome " + std::to_string(outcome);
    ++tally.outcome[outcome];

    std::string fault = SoundnessFault(puzzle, reused.board);
    if (!fault.empty()) return fault;

    // The digits and bytes left in the cells, and the last solve, change nothing.
    GameState fresh;
    ResetGame(fresh, 1);
    fresh.board = Clean(puzzle);
    SolvePuzzle(fresh);
    if (fresh.StatusCode != reused.StatusCode || fresh.TrialCount != reused.TrialCount) {
        return "the clean puzzle ends with " + std::to_string(static_cast<int>(fresh.StatusCode)) +
               " after " + std::to_string(fresh.TrialCount) +
               " trial searches, the board as given with " + std::to_string(outcome) + " after " +
               std::to_string(reused.TrialCount);
    }
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            for (int i = 0; i < kCellBytes - 1; ++i) {
                const auto b = static_cast<std::size_t>(i);
                if (fresh.board.at(x, y).bytes[b] != reused.board.at(x, y).bytes[b]) {
                    return "the clean puzzle's solve differs at (" + std::to_string(x) + ", " +
                           std::to_string(y) + ") byte " + std::to_string(i);
                }
            }
        }
    }

    // The counter's rules are the solver's only where every white cell is in registered
    // runs; a solved outcome claims exactly that. On a large stuck board the counter may
    // search for minutes without finding a second solution, so those are left out.
    if (outcome != 3 && !test::EveryWhiteCellInRegisteredRuns(puzzle)) return {};
    if (outcome == 2 && WhiteCells(puzzle) > kCountStuckUpTo) return {};
    ++tally.counted;
    Board solution;
    const int count = test::CountSolutions(puzzle, 2, &solution);
    if (outcome == 3 && count != 1) {
        return "solved, but the counter finds " + std::to_string(count) + " solutions";
    }
    if (outcome == 1 && count != 0) return "contradiction, but the counter finds a solution";
    if (count > 0) return DisagreementWith(solution, reused.board);
    return {};
}

// Names the family in test listings instead of dumping its bytes.
void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

class HostilePuzzles : public ::testing::TestWithParam<Family> {};

TEST_P(HostilePuzzles, EndSoundlyAndAgreeWithTheCounter) {
    const Family& f = GetParam();
    Maker maker(f.seed);
    GameState reused;  // one state for all, as in the game: nothing may leak between solves
    ResetGame(reused, f.seed);
    Tally tally;
    int faults = 0;
    for (int i = 0; i < f.boards && faults < 3; ++i) {
        const Board puzzle = maker.Make(f);
        const std::string fault = TryBoard(puzzle, reused, tally);
        if (!fault.empty()) {
            ++faults;
            ADD_FAILURE() << f.name << " board " << i << " (seed " << f.seed << "): " << fault
                          << "\n"
                          << FormatBoard(puzzle);
        }
    }
    std::cout << "[ hostile  ] " << f.name << ": " << tally.boards << " boards, "
              << tally.outcome[1] << " contradiction, " << tally.outcome[2] << " stuck, "
              << tally.outcome[3] << " solved; " << tally.counted << " checked by the counter;"
              << " runs of 1..9 cells:";
    for (int length = 1; length <= 9; ++length)
        std::cout << " " << tally.runs[length];
    std::cout << "\n";
    RecordProperty("boards", tally.boards);
    RecordProperty("contradiction", tally.outcome[1]);
    RecordProperty("stuck", tally.outcome[2]);
    RecordProperty("solved", tally.outcome[3]);

    // A family that stops reaching what it was made for tests less than it claims.
    if (faults > 0) return;  // the stream stopped early; its shares mean nothing
    EXPECT_GE(tally.outcome[1] * 100, f.minContradiction * tally.boards) << "contradictions";
    EXPECT_GE(tally.outcome[2] * 100, f.minStuck * tally.boards) << "stuck";
    EXPECT_GE(tally.outcome[3] * 100, f.minSolved * tally.boards) << "solved";
}

INSTANTIATE_TEST_SUITE_P(Families, HostilePuzzles, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace tessarim
