/*
 * Finds single steps of reasoning on a cross-sum board: each rule searches the runs, or areas
 * built from runs, for candidates that can go and packs them, with the facts that justify them,
 * into a RuleStep. A RuleBoard snapshot taken by `RuleBoard::From` is the shared input and is
 * never changed here. The Each functions hand each step that removes something to a visitor, which
 * ends the search by returning true; the Find functions wrap them with a visitor that takes the
 * first step. Most rules work on a run's open cells, either through the combinations that still
 * fit the sum or through a search over fillings.
 */
#include "hint/hint_rules.h"

#include <algorithm>
#include <bit>

#include "solver/candidates.h"
#include "solver/combination_table.h"
#include "solver/run_walk.h"

namespace tessarim {

namespace {

// A DigitSet keeps digit d at bit d, so a mask here is a DigitSet shifted right by one. Code that
// crosses between the two forms has to shift: `m << 1` gives the set, `set >> 1` the mask.
constexpr int kMaskCount = 512;  // digit sets as nine bits, digit d at bit d - 1

// The digit total of every mask, worked out at compile time so that the searches below look it up
// instead of adding. The largest total is 45, for all nine digits, so a byte is enough.
constexpr std::array<std::uint8_t, kMaskCount> kMaskTotals = [] {
    std::array<std::uint8_t, kMaskCount> totals{};
    for (int m = 0; m < kMaskCount; ++m)
        totals[static_cast<std::size_t>(m)] =
            static_cast<std::uint8_t>(DigitTotal(static_cast<DigitSet>(m << 1)));
    return totals;
}();

// Sets of one size in the order the player reads them, 127 before 136 before 145: the
// smallest digit in one set and not the other comes first.
bool ReadsBefore(DigitSet a, DigitSet b) {
    // The digits in exactly one of the two sets. For 127 and 136 they are 2, 3, 6 and 7; the
    // smallest, 2, is in 127, so 127 reads first. Equal sets leave nothing and answer false, which
    // std::sort needs from its comparison.
    const auto differ = static_cast<DigitSet>(a ^ b);
    return differ != 0 && Contains(a, SmallestDigit(differ));
}

// The masks of one layer of the filling search, and which masks are in it.
struct Layer {
    // Left uninitialised: just the first `count` entries mean anything. A layer holds masks of a
    // single size and `has` keeps out duplicates, so the count cannot pass 126, the number of ways
    // to choose 4 or 5 digits of 9.
    std::array<std::uint16_t, 126> masks;  // at most C(9, 4) of one size
    int count = 0;
    std::bitset<kMaskCount> has;

    // Different orders of the same digits reach the same mask. Dropping the repeats is what keeps
    // the filling search small, and it also keeps `masks` within its bounds.
    void Add(int mask) {
        if (has.test(static_cast<std::size_t>(mask))) return;
        has.set(static_cast<std::size_t>(mask));
        masks[static_cast<std::size_t>(count++)] = static_cast<std::uint16_t>(mask);
    }
};

// Every subset of `count` items out of `total`, as index lists, smallest first.
template <class Visit>
bool ForEachSubset(int total, int count, Visit&& visit) {
    // Holds at most nine indices, so `count` must not exceed 9. The result is true as soon as
    // `visit` returns true, and false once the subsets run out or when there are fewer items than
    // `count`.
    std::array<int, 9> pick{};
    for (int i = 0; i < count; ++i)
        pick[static_cast<std::size_t>(i)] = i;
    if (count > total) return false;
    for (;;) {
        if (visit(pick)) return true;
        int i = count - 1;
        // Steps back over the positions already at their highest value, raises the next one and
        // resets those after it to follow on. With 2 of 4 items the order is 01, 02, 03, 12, 13,
        // 23: at 03 the second position is at its limit, so the first goes up to 1 and the second
        // restarts at 2.
        while (i >= 0 && pick[static_cast<std::size_t>(i)] == total - count + i)
            --i;
        if (i < 0) return false;
        ++pick[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < count; ++j)
            pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// The open cells of a run with their candidates.
struct OpenCells {
    // Entry k of `cells` and entry k of `candidates` belong to the same cell. The subset picks and
    // the bit masks in the rules below count by this k, not by board index.
    int count = 0;
    std::array<int, 9> cells{};
    std::array<DigitSet, 9> candidates{};
};

OpenCells OpenCellsOf(const RuleBoard& board, const RuleRun& run) {
    OpenCells open;
    open.count = board.OpenCells(run, open.cells);
    for (int k = 0; k < open.count; ++k) {
        open.candidates[static_cast<std::size_t>(k)] =
            board.candidates[static_cast<std::size_t>(open.cells[static_cast<std::size_t>(k)])];
    }
    return open;
}

HintCellDigits CellDigits(const RuleBoard& board, int index, DigitSet digits) {
    return {board.CellOf(index), digits};
}

// Starts a step that rests on one run; `run` is its index in `board.runs`. Region sums do not use
// this, since they read several runs.
RuleStep StepOn(HintRule rule, int run) {
    RuleStep step;
    step.rule = rule;
    step.hasRun = true;
    step.run = run;
    return step;
}

// The same fact for every open cell that loses some of `removed` (those cells given by
// `skip` keep theirs).
void RemoveFromOthers(const OpenCells& open, DigitSet removed, unsigned skip, const HintFact& fact,
                      RuleStep& step) {
    // Works on the candidates read when `open` was filled, so one step's changes do not influence
    // each other. A cell that has none of the removed digits gets no change, and `step.changes`
    // stays empty when the rule teaches nothing new; callers test for that before they visit.
    for (int k = 0; k < open.count; ++k) {
        const DigitSet lost =
            static_cast<DigitSet>(open.candidates[static_cast<std::size_t>(k)] & removed);
        if ((skip >> k & 1u) != 0 || lost == 0) continue;
        step.changes.push_back({open.cells[static_cast<std::size_t>(k)], lost, fact});
    }
}

// The digit sets of the run's open cells: `open.count` distinct digits adding up to what the
// run still needs, none of them placed already.
std::vector<DigitSet> OpenSets(const RuleBoard& board, const RuleRun& run, int count) {
    // Looks at sums and placed digits alone, not at the candidates. A run of 3 cells with sum 23
    // that already holds a 9 needs 14 from two cells: 68 fits, while 59 is dropped because the 9
    // is used. With no open cells, or with nothing left to add up, the list is empty.
    std::vector<DigitSet> sets;
    const int remaining = run.sum - board.PlacedTotal(run);
    const DigitSet placed = board.Placed(run);
    for (int m = 1; m < kMaskCount; ++m) {
        const auto set = static_cast<DigitSet>(m << 1);
        if (DigitCount(set) == count && kMaskTotals[static_cast<std::size_t>(m)] == remaining &&
            (set & placed) == 0) {
            sets.push_back(set);
        }
    }
    std::sort(sets.begin(), sets.end(), ReadsBefore);
    return sets;
}

// The smallest digits of `set` that need more cells than take any of them (Hall's
// condition), with those cells; false when the set can be placed.
bool BlockingDigits(const RuleBoard& board, const OpenCells& open, DigitSet set,
                    HintBlockedSet& blocked) {
    // Hall's condition says the digits can go into different cells exactly when every group of
    // them has at least as many cells that take one of the group. Testing all groups therefore
    // proves a placement exists without searching for one. `blocked` is written just when the
    // answer is true.
    const int size = DigitCount(set);
    std::array<int, 9> digits{};
    int n = 0;
    for (int d = 1; d <= 9; ++d) {
        if (Contains(set, d)) digits[static_cast<std::size_t>(n++)] = d;
    }
    // Smaller groups go first so that the proof shown is as short as it can be: a digit no cell
    // takes (count 1, no cells) is found before two digits that share a single cell (count 2, one
    // cell).
    for (int count = 1; count <= size; ++count) {
        const bool found = ForEachSubset(n, count, [&](const std::array<int, 9>& pick) {
            DigitSet chosen = 0;
            for (int i = 0; i < count; ++i)
                chosen |=
                    DigitBit(digits[static_cast<std::size_t>(pick[static_cast<std::size_t>(i)])]);
            std::vector<HintCell> cells;
            for (int k = 0; k < open.count; ++k) {
                if ((open.candidates[static_cast<std::size_t>(k)] & chosen) != 0)
                    cells.push_back(board.CellOf(open.cells[static_cast<std::size_t>(k)]));
            }
            if (static_cast<int>(cells.size()) >= count) return false;
            blocked.set = set;
            blocked.digits = chosen;
            blocked.cells = std::move(cells);
            return true;
        });
        if (found) return true;
    }
    return false;
}

// A cell with no run in a direction holds -1 there, so the check for >= 0 comes first: two such
// cells would otherwise compare equal and seem to share a run.
bool ShareARun(const RuleBoard& board, int a, int b) {
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    return (board.acrossRun[ia] >= 0 && board.acrossRun[ia] == board.acrossRun[ib]) ||
           (board.downRun[ia] >= 0 && board.downRun[ia] == board.downRun[ib]);
}

// An area for region sums: a connected block of the white cells in a band of rows (its
// across runs fill it) or of columns (its down runs do).
struct Area {
    // The direction of the runs that fill the area. Their clues added up give the total of its
    // cells, which the runs across them are then weighed against.
    Direction direction = Direction::Across;
    std::bitset<kMaxCellCount> cells;
};

// The cross runs of an area, split into the part inside and the part outside.
struct CrossPart {
    // Index in `board.runs`. The two counts below take in open cells alone, because a filled cell
    // has a known value and costs the sum no unknown.
    int run = 0;
    int insideOpen = 0;
    int outsideOpen = 0;
};

// Compares an area's total, added up from the runs that fill it, with the total of the runs that
// cross it, and solves for the one or two open cells that differ. Grow leaves the current area's
// cells in `members_`, which TriedBefore and TryArea read, so it has to run before them for each
// area. The board and the visitor are held by reference and must outlive the finder.
class RegionFinder {
  public:
    RegionFinder(const RuleBoard& board, const StepVisitor& visit) : board_(board), visit_(visit) {}

    // Single cells first, then pairs: a single cell is the easier sum to follow.
    bool Find() {
        // `most` is how many open cells may remain unknown in a sum. The second round allows up to
        // two, so it also passes over the one-cell sums again.
        for (const int most : {1, 2}) {
            for (const Direction direction : {Direction::Across, Direction::Down}) {
                if (FindIn(direction, most)) return true;
            }
        }
        return false;
    }

  private:
    bool FindIn(Direction direction, int most) {
        const bool across = direction == Direction::Across;
        const int lines = across ? board_.height : board_.width;
        for (int first = 1; first <= lines; ++first) {
            for (int last = first; last <= lines; ++last) {
                // Cells already in an area of this band. Without it each block would be grown and
                // tried again from every one of its cells.
                std::bitset<kMaxCellCount> seen;
                // The band's cells in scan order.
                for (int x = across ? 1 : first; x <= (across ? board_.width : last); ++x) {
                    for (int y = across ? first : 1; y <= (across ? last : board_.height); ++y) {
                        const int index = board_.IndexOf(x, y);
                        if (seen.test(static_cast<std::size_t>(index)) ||
                            board_.digit[static_cast<std::size_t>(index)] < 0) {
                            continue;
                        }
                        Area area{direction, {}};
                        Grow(area, index, first, last);
                        seen |= area.cells;
                        if (TriedBefore(area, first, last)) continue;
                        if (TryArea(area, most)) return true;
                    }
                }
            }
        }
        return false;
    }

    // Whether a band before this one had the same area, which gave the same steps then: one
    // that leaves out the band's last line is an area of the band without it, and one that
    // meets no white cell beyond the band's first line is an area of the band with that line
    // too. A large board has far fewer areas than bands times pieces.
    bool TriedBefore(const Area& area, int first, int last) const {
        // Reads `members_` as Grow left it for this area. The answer is true when the area misses
        // the band's last line, so the band one line shorter had it, or when nothing white lies
        // just before its cells on the first line, so the band starting one line earlier had it.
        // Both bands come earlier in the loops of FindIn.
        const bool across = area.direction == Direction::Across;
        bool reachesLast = false;
        bool joinsAbove = false;
        for (int m = 0; m < memberCount_; ++m) {
            const HintCell cell = board_.CellOf(members_[static_cast<std::size_t>(m)]);
            const int line = across ? cell.y : cell.x;
            reachesLast = reachesLast || line == last;
            if (line == first && first > 1)
                joinsAbove =
                    joinsAbove || (across ? White(cell.x, cell.y - 1) : White(cell.x - 1, cell.y));
        }
        return (last > first && !reachesLast) || (first > 1 && !joinsAbove);
    }

    // The bounds are tested before the index is formed, so callers may pass neighbours that lie
    // off the board. Cells with a digit count as white too; just black ones, stored as -1, do not.
    bool White(int x, int y) const {
        return x >= 1 && x <= board_.width && y >= 1 && y <= board_.height &&
               board_.digit[static_cast<std::size_t>(board_.IndexOf(x, y))] >= 0;
    }

    // The area's cells, and their indices in members_ in board order.
    void Grow(Area& area, int start, int first, int last) {
        // A flood fill with its own stack. A cell is marked when it is pushed rather than when it
        // is popped, so it enters the stack and `members_` at most once, and neither can outgrow
        // the board's cell count.
        std::array<int, kMaxCellCount> stack;  // written before it is read
        int top = 0;
        stack[static_cast<std::size_t>(top++)] = start;
        area.cells.set(static_cast<std::size_t>(start));
        memberCount_ = 0;
        members_[static_cast<std::size_t>(memberCount_++)] = start;
        while (top > 0) {
            const int index = stack[static_cast<std::size_t>(--top)];
            const int x = index / board_.rows;
            const int y = index % board_.rows;
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& s : steps) {
                const int nx = x + s[0];
                const int ny = y + s[1];
                // The band limits one coordinate alone. Along its own direction the area spreads
                // until a black cell or the edge, so it takes in whole runs of that direction, and
                // their clues add up to exactly its cells.
                const int line = area.direction == Direction::Across ? ny : nx;
                if (!White(nx, ny) || line < first || line > last) continue;
                const int next = board_.IndexOf(nx, ny);
                if (area.cells.test(static_cast<std::size_t>(next))) continue;
                area.cells.set(static_cast<std::size_t>(next));
                members_[static_cast<std::size_t>(memberCount_++)] = next;
                stack[static_cast<std::size_t>(top++)] = next;
            }
        }
        // The fill finds cells in an order that depends on the stack. Sorting makes the order of
        // the runs, and so of the clues listed in the fact, depend on the board alone.
        std::sort(members_.begin(), members_.begin() + memberCount_);
    }

    const std::vector<int>& RunsOf(Direction direction) const {
        return direction == Direction::Across ? board_.acrossRun : board_.downRun;
    }

    // Collects the runs that fill the area and those that cross it, then tries each sensible
    // choice of which cross runs to count. True means the visitor ended the search.
    bool TryArea(const Area& area, int most) {
        const Direction cross =
            area.direction == Direction::Across ? Direction::Down : Direction::Across;
        std::vector<int> own;
        std::vector<CrossPart> parts;
        for (int m = 0; m < memberCount_; ++m) {
            const int index = members_[static_cast<std::size_t>(m)];
            const int run = RunsOf(area.direction)[static_cast<std::size_t>(index)];
            const int other = RunsOf(cross)[static_cast<std::size_t>(index)];
            // One cell without a run in either direction spoils the whole area, because its total
            // could no longer be written as a sum of clues.
            if (run < 0 || other < 0) return false;  // a cell no sum covers
            if (std::find(own.begin(), own.end(), run) == own.end()) own.push_back(run);
            bool known = false;
            for (const CrossPart& part : parts)
                known = known || part.run == other;
            if (!known) parts.push_back(Part(area, other));
        }
        // Runs that lie inside are always counted, runs with no open cell inside never; the
        // rest may go either way, and each costs at least one open cell whichever it goes.
        std::vector<int> open;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (parts[p].insideOpen > 0 && parts[p].outsideOpen > 0)
                open.push_back(static_cast<int>(p));
        }
        // Each of these runs puts at least one open cell into the sum, whether it is counted or
        // left out, so more of them than `most` can never give a sum small enough. The limit also
        // keeps the choices below to four at most.
        if (static_cast<int>(open.size()) > most) return false;
        const int choices = 1 << open.size();
        for (int choice = 0; choice < choices; ++choice) {
            std::vector<bool> counted(parts.size());
            // Cross runs with nothing open outside, full ones included, start as counted; those
            // open just outside the area start as left out. The next loop then sets the runs that
            // are open on both sides from the bits of `choice`: with two of them, choice 2 counts
            // the second and leaves out the first.
            for (std::size_t p = 0; p < parts.size(); ++p)
                counted[p] = parts[p].outsideOpen == 0;
            for (std::size_t o = 0; o < open.size(); ++o)
                counted[static_cast<std::size_t>(open[o])] = (choice >> o & 1) != 0;
            if (TryCover(area, own, parts, counted, most)) return true;
        }
        return false;
    }

    CrossPart Part(const Area& area, int run) const {
        CrossPart part;
        part.run = run;
        const RuleRun& cross = board_.runs[static_cast<std::size_t>(run)];
        for (int k = 0; k < cross.length; ++k) {
            const int cell = cross.cells[static_cast<std::size_t>(k)];
            if (!board_.IsOpen(cell)) continue;
            if (area.cells.test(static_cast<std::size_t>(cell)))
                ++part.insideOpen;
            else
                ++part.outsideOpen;
        }
        return part;
    }

    // Builds the sum for one choice of counted cross runs. The cells both totals share cancel out,
    // which leaves the area's cells in uncounted runs (`inside`) minus the cells beyond the area
    // in counted runs (`outside`). If that leaves few enough open cells, their candidates are
    // checked against the difference.
    bool TryCover(const Area& area, const std::vector<int>& own,
                  const std::vector<CrossPart>& parts, const std::vector<bool>& counted, int most) {
        HintFact fact;
        fact.kind = HintFactKind::Region;
        fact.direction = area.direction;
        int total = 0;
        for (const int run : own) {
            fact.sums.push_back(board_.runs[static_cast<std::size_t>(run)].sum);
            total += fact.sums.back();
        }
        std::vector<int> inside;
        std::vector<int> outside;
        std::vector<int> covered;
        int coverTotal = 0;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const RuleRun& cross = board_.runs[static_cast<std::size_t>(parts[p].run)];
            if (counted[p]) {
                fact.coverSums.push_back(cross.sum);
                coverTotal += cross.sum;
            }
            for (int k = 0; k < cross.length; ++k) {
                const int cell = cross.cells[static_cast<std::size_t>(k)];
                const bool in = area.cells.test(static_cast<std::size_t>(cell));
                // Keeps all cells of the counted cross runs, inside the area or not, for the step
                // to pass on.
                if (counted[p]) covered.push_back(cell);
                if (in == counted[p]) continue;  // counted inside, or left out outside
                const int digit = board_.digit[static_cast<std::size_t>(cell)];
                // A known digit goes into the placed totals instead of the unknowns. Here 0 means
                // open; black cells do not turn up, since these are cells of a run.
                if (digit > 0) {
                    (in ? fact.placedInside : fact.placedOutside) += digit;
                } else {
                    (in ? inside : outside).push_back(cell);
                }
            }
        }
        const int cells = static_cast<int>(inside.size() + outside.size());
        // With nothing open there is no cell to learn about. Sums of two cells are turned away in
        // the first round and come back in the second.
        if (cells == 0 || cells > most) return false;
        // An area no cross run counts is a run of its own: the run rules say it better.
        if (fact.coverSums.empty()) return false;
        // Moves the known digits to the other side of the equation. Area clues of 26 against cover
        // clues of 23, with one open inside cell, give 3, so that cell is 3. Clues of 26 against
        // 30, with a 1 placed outside and one open outside cell, give 26 - 30 + 1 = -3, and the
        // minus sign of an outside cell turns that into 3.
        const int difference = total - coverTotal - fact.placedInside + fact.placedOutside;
        fact.difference = difference;
        for (const int cell : inside)
            fact.inside.push_back(board_.CellOf(cell));
        for (const int cell : outside)
            fact.outside.push_back(board_.CellOf(cell));
        // The cells and their signs: inside counts plus, outside minus.
        std::array<int, 2> cell{};
        std::array<int, 2> sign{};
        int n = 0;
        for (const int c : inside) {
            cell[static_cast<std::size_t>(n)] = c;
            sign[static_cast<std::size_t>(n++)] = 1;
        }
        for (const int c : outside) {
            cell[static_cast<std::size_t>(n)] = c;
            sign[static_cast<std::size_t>(n++)] = -1;
        }
        std::array<DigitSet, 2> keep{};
        if (n == 1) {
            const int value = sign[0] * difference;
            // DigitBit is meant for 1 to 9; a value beyond that range names no digit, so no step
            // is made from it.
            if (value < 1 || value > 9) return false;
            keep[0] = DigitBit(value);
        } else {
            // The two cells may hold the same digit unless they share a run. For two inside cells
            // with difference 4, the pair 2 and 2 counts when they lie in separate runs, but in
            // one run just 1 and 3 remain.
            const bool distinct = ShareARun(board_, cell[0], cell[1]);
            const DigitSet a = board_.candidates[static_cast<std::size_t>(cell[0])];
            const DigitSet b = board_.candidates[static_cast<std::size_t>(cell[1])];
            for (int da = 1; da <= 9; ++da) {
                for (int db = 1; db <= 9; ++db) {
                    if (!Contains(a, da) || !Contains(b, db) || (distinct && da == db)) continue;
                    // Keeps a digit if some candidate of the other cell completes the sum. One
                    // inside and one outside cell with difference 6 allow 7-1, 8-2 and 9-3, so the
                    // first keeps at most 7, 8, 9 and the second 1, 2, 3.
                    if (sign[0] * da + sign[1] * db != difference) continue;
                    keep[0] |= DigitBit(da);
                    keep[1] |= DigitBit(db);
                }
            }
        }
        RuleStep step;
        step.rule = HintRule::RegionSum;
        for (int i = 0; i < n; ++i) {
            const int c = cell[static_cast<std::size_t>(i)];
            const auto lost = static_cast<DigitSet>(board_.candidates[static_cast<std::size_t>(c)] &
                                                    ~keep[static_cast<std::size_t>(i)]);
            if (lost != 0) step.changes.push_back({c, lost, fact});
        }
        if (step.changes.empty()) return false;
        step.area = area.cells;
        step.covered = std::move(covered);
        // Counts the runs on both sides of the comparison, those that fill the area and the
        // counted cross runs: a measure of how many clues the reader has to add up.
        step.runsRead = static_cast<int>(own.size() + fact.coverSums.size());
        return visit_(step);
    }

    const RuleBoard& board_;
    const StepVisitor& visit_;
    // The cells of the area being tried, in board order: a large board's areas are small
    // beside it.
    std::array<int, kMaxCellCount> members_;
    int memberCount_ = 0;
};

}  // namespace

// Takes a flat copy of what the rules need: a digit per cell (-1 black, 0 open, else the placed
// digit), candidates for open cells alone, and for each cell the index of its run in either
// direction, or -1. The copy does not follow later changes of the board.
RuleBoard RuleBoard::From(const Board& board) {
    RuleBoard rules;
    rules.width = board.width();
    rules.height = board.height();
    rules.rows = board.rows();
    const auto count = static_cast<std::size_t>(board.cellCount());
    rules.digit.assign(count, 0);
    rules.candidates.assign(count, 0);
    rules.acrossRun.assign(count, -1);
    rules.downRun.assign(count, -1);
    for (int index = 0; index < board.cellCount(); ++index) {
        const Cell& cell = board.cells()[static_cast<std::size_t>(index)];
        const auto i = static_cast<std::size_t>(index);
        if (cell.isBlack()) {
            rules.digit[i] = -1;
        } else {
            rules.digit[i] = HoldsPlacedDigit(cell.value()) ? PlacedDigit(cell.value()) : 0;
            rules.candidates[i] = rules.digit[i] == 0 ? CandidateDigits(cell) : 0;
        }
    }
    Board& walkable = const_cast<Board&>(board);  // WalkRun only reads
    ForEachRunHead(walkable, [&](int x, int y, Cell& clue, Direction direction) {
        const int sum = clue.sum(direction);
        // A run of at least two different digits adds up to between 3 (1 + 2) and 45 (1 to 9). A
        // clue outside that range yields no run, and its cells keep -1 in this direction, which
        // makes TryArea turn down areas that contain them.
        if (sum < 3 || sum > 45) return;
        const RunCells cells = WalkRun(walkable, x, y, direction);
        if (cells.length == 0 || cells.length > kMaxRunLength) return;
        RuleRun run;
        run.clueX = x;
        run.clueY = y;
        run.direction = direction;
        run.sum = sum;
        run.length = cells.length;
        // The index the run will have once it is pushed at the end of this callback. The early
        // returns come before this point, so a number written into the cells always has its run.
        const int number = static_cast<int>(rules.runs.size());
        for (int k = 0; k < cells.length; ++k) {
            // The pointer difference gives the board index, which relies on `cells[k]` referring
            // to the cell inside the board's own array and not to a copy.
            const int index = static_cast<int>(&cells[k] - board.cells().data());
            run.cells[static_cast<std::size_t>(k)] = index;
            (direction == Direction::Across ? rules.acrossRun
                                            : rules.downRun)[static_cast<std::size_t>(index)] =
                number;
        }
        rules.runs.push_back(run);
    });
    return rules;
}

// A set, so a digit the player has entered twice in the run shows up once. PlacedTotal adds both:
// two 4s give {4} here and 8 there.
DigitSet RuleBoard::Placed(const RuleRun& run) const {
    DigitSet placed = 0;
    for (int k = 0; k < run.length; ++k) {
        const int d = digit[static_cast<std::size_t>(run.cells[static_cast<std::size_t>(k)])];
        if (d > 0) placed |= DigitBit(d);
    }
    return placed;
}

int RuleBoard::PlacedTotal(const RuleRun& run) const {
    int total = 0;
    for (int k = 0; k < run.length; ++k) {
        const int d = digit[static_cast<std::size_t>(run.cells[static_cast<std::size_t>(k)])];
        if (d > 0) total += d;
    }
    return total;
}

// Writes the open cells' indices in run order to the front of `open` and returns how many there
// are; entries beyond that count keep what they held.
int RuleBoard::OpenCells(const RuleRun& run, std::array<int, 9>& open) const {
    int count = 0;
    for (int k = 0; k < run.length; ++k) {
        const int cell = run.cells[static_cast<std::size_t>(k)];
        if (IsOpen(cell)) open[static_cast<std::size_t>(count++)] = cell;
    }
    return count;
}

// The start cell stays (0, 0), the value for a name that needs no position to tell it from another
// run's.
HintRunName RuleBoard::NameOf(const RuleRun& run) const {
    return {run.direction, run.sum, run.length, Placed(run), {}};
}

// Finds which digits each open cell can hold in some complete filling with different digits and
// the right sum. The forward pass collects the digit sets the first i cells can use; the backward
// pass keeps those that can still be completed and notes the digits that do it. Working with sets
// instead of ordered fillings limits each layer to 126 entries. `sum` and `used` are what the run
// still needs and what it already holds.
bool RunFillings(const DigitSet* candidates, int count, int sum, DigitSet used, DigitSet* supported,
                 std::vector<DigitSet>* sets) {
    std::array<Layer, 10> forward;
    forward[0].Add(0);
    const int usedMask = used >> 1;
    for (int i = 0; i < count; ++i) {
        const int allowed = (candidates[i] >> 1) & ~usedMask & (kMaskCount - 1);
        const Layer& from = forward[static_cast<std::size_t>(i)];
        Layer& to = forward[static_cast<std::size_t>(i + 1)];
        for (int m = 0; m < from.count; ++m) {
            const int mask = from.masks[static_cast<std::size_t>(m)];
            // Every further cell adds at least 1, so a mask that already reaches the sum cannot
            // lead to a filling.
            if (kMaskTotals[static_cast<std::size_t>(mask)] >= sum) continue;
            // `free & -free` picks the lowest digit still free and `free &= free - 1` drops it, so
            // the loop visits each candidate this mask has not used.
            for (int free = allowed & ~mask; free != 0; free &= free - 1)
                to.Add(mask | (free & -free));
        }
    }
    // back[i] holds the masks of layer i from which the remaining cells can be filled to the exact
    // sum. With candidates {1, 2} and {1, 2, 3} and sum 4, layer 2 has 12, 13 and 23; just 13
    // totals 4, so the second cell supports 3 and the first supports 1.
    std::array<std::bitset<kMaskCount>, 10> back;
    const Layer& last = forward[static_cast<std::size_t>(count)];
    for (int m = 0; m < last.count; ++m) {
        const int mask = last.masks[static_cast<std::size_t>(m)];
        if (kMaskTotals[static_cast<std::size_t>(mask)] == sum) {
            back[static_cast<std::size_t>(count)].set(static_cast<std::size_t>(mask));
            // Appended without clearing, so the caller passes an empty vector. Unlike OpenSets,
            // this lists the combinations that the cells' candidates can really fill.
            if (sets != nullptr) sets->push_back(static_cast<DigitSet>(mask << 1));
        }
    }
    for (int i = 0; i < count; ++i)
        supported[i] = 0;
    // Has to run from the last cell to the first, since layer i is judged by what is already known
    // about layer i + 1.
    for (int i = count - 1; i >= 0; --i) {
        const int allowed = (candidates[i] >> 1) & ~usedMask & (kMaskCount - 1);
        const Layer& layer = forward[static_cast<std::size_t>(i)];
        for (int m = 0; m < layer.count; ++m) {
            const int mask = layer.masks[static_cast<std::size_t>(m)];
            for (int free = allowed & ~mask; free != 0; free &= free - 1) {
                const int bit = free & -free;
                if (!back[static_cast<std::size_t>(i + 1)].test(
                        static_cast<std::size_t>(mask | bit)))
                    continue;
                back[static_cast<std::size_t>(i)].set(static_cast<std::size_t>(mask));
                supported[i] |= static_cast<DigitSet>(bit << 1);
            }
        }
    }
    if (sets != nullptr) std::sort(sets->begin(), sets->end(), ReadsBefore);
    // The empty mask survives in layer 0 exactly when some complete filling exists. When none
    // does, every `supported` entry is 0.
    return back[0].test(0);
}

// Cells whose candidates together make as many digits as there are cells use those digits up.
// Pairs are searched over all runs before any triple, so the easier step is met first.
bool EachNakedSubset(const RuleBoard& board, const StepVisitor& visit) {
    for (const int size : {2, 3}) {
        for (std::size_t r = 0; r < board.runs.size(); ++r) {
            const RuleRun& run = board.runs[r];
            const OpenCells open = OpenCellsOf(board, run);
            // When the subset would be the whole of the open cells, no other cell is left to lose
            // anything.
            if (open.count <= size) continue;
            const bool found = ForEachSubset(open.count, size, [&](const std::array<int, 9>& pick) {
                DigitSet digits = 0;
                unsigned chosen = 0;
                for (int i = 0; i < size; ++i) {
                    const int k = pick[static_cast<std::size_t>(i)];
                    digits |= open.candidates[static_cast<std::size_t>(k)];
                    chosen |= 1u << k;
                }
                // It is the union that counts, not equal candidates: {1, 2}, {2, 3} and {1, 3}
                // make a triple on 1, 2, 3, though none of the cells holds all three digits.
                if (DigitCount(digits) != size) return false;
                HintFact fact;
                fact.kind = size == 2 ? HintFactKind::Pair : HintFactKind::NakedSubset;
                fact.run = board.NameOf(run);
                fact.digits = digits;
                for (int i = 0; i < size; ++i) {
                    const int k = pick[static_cast<std::size_t>(i)];
                    fact.cells.push_back(CellDigits(board, open.cells[static_cast<std::size_t>(k)],
                                                    open.candidates[static_cast<std::size_t>(k)]));
                }
                RuleStep step =
                    StepOn(size == 2 ? HintRule::Pair : HintRule::NakedTriple, static_cast<int>(r));
                RemoveFromOthers(open, digits, chosen, fact, step);
                // A subset that removes nothing is no step; returning false here makes the search
                // go on to the next one.
                return !step.changes.empty() && visit(step);
            });
            if (found) return true;
        }
    }
    return false;
}

// Turns the naked subset round: digits that every fillable combination needs, and that fit in as
// many cells as there are digits, leave no room in those cells for others. Four cells that need 12
// have 1236 and 1245, so 1 and 2 are required; if just two cells take either of them, those two
// lose 3, 4, 5 and 6.
bool EachHiddenSubset(const RuleBoard& board, const StepVisitor& visit) {
    for (const int size : {2, 3}) {
        for (std::size_t r = 0; r < board.runs.size(); ++r) {
            const RuleRun& run = board.runs[r];
            const OpenCells open = OpenCellsOf(board, run);
            if (open.count <= size) continue;
            std::array<DigitSet, 9> supported{};
            std::vector<DigitSet> sets;
            // Skips a run with no filling. Success also means `sets` is not empty, so the
            // intersection below is a real one and not the untouched full set.
            if (!RunFillings(open.candidates.data(), open.count, run.sum - board.PlacedTotal(run),
                             board.Placed(run), supported.data(), &sets)) {
                continue;
            }
            DigitSet required = kAllDigits;
            for (const DigitSet set : sets)
                required &= set;
            std::array<int, 9> digits{};
            int n = 0;
            for (int d = 1; d <= 9; ++d) {
                if (Contains(required, d)) digits[static_cast<std::size_t>(n++)] = d;
            }
            const bool found = ForEachSubset(n, size, [&](const std::array<int, 9>& pick) {
                DigitSet chosen = 0;
                for (int i = 0; i < size; ++i)
                    chosen |= DigitBit(
                        digits[static_cast<std::size_t>(pick[static_cast<std::size_t>(i)])]);
                unsigned where = 0;
                for (int k = 0; k < open.count; ++k) {
                    if ((open.candidates[static_cast<std::size_t>(k)] & chosen) != 0)
                        where |= 1u << k;
                }
                // The required digits need different cells and a filling exists, so there are
                // never fewer cells than digits here; a mismatch means there are more, and nothing
                // follows.
                if (std::popcount(where) != size) return false;
                HintFact fact;
                fact.kind = HintFactKind::HiddenSubset;
                fact.run = board.NameOf(run);
                fact.digits = chosen;
                fact.sets = sets;
                for (int k = 0; k < open.count; ++k) {
                    if ((where >> k & 1u) != 0) {
                        fact.cells.push_back(
                            CellDigits(board, open.cells[static_cast<std::size_t>(k)],
                                       open.candidates[static_cast<std::size_t>(k)]));
                    }
                }
                RuleStep step = StepOn(size == 2 ? HintRule::HiddenPair : HintRule::HiddenTriple,
                                       static_cast<int>(r));
                // The chosen cells lose everything else; the others keep theirs.
                RemoveFromOthers(open, static_cast<DigitSet>(kAllDigits & ~chosen), ~where, fact,
                                 step);
                return !step.changes.empty() && visit(step);
            });
            if (found) return true;
        }
    }
    return false;
}

// Rules out combinations by BlockingDigits and removes the digits that appear in no combination
// still standing. The fact lists both kinds, each blocked one with its proof.
bool EachBlockedSets(const RuleBoard& board, const StepVisitor& visit) {
    for (std::size_t r = 0; r < board.runs.size(); ++r) {
        const RuleRun& run = board.runs[r];
        const OpenCells open = OpenCellsOf(board, run);
        if (open.count < 2) continue;
        HintFact fact;
        fact.kind = HintFactKind::BlockedSets;
        fact.run = board.NameOf(run);
        DigitSet kept = 0;
        DigitSet lost = 0;
        for (const DigitSet set : OpenSets(board, run, open.count)) {
            HintBlockedSet blocked;
            if (BlockingDigits(board, open, set, blocked)) {
                lost |= set;
                fact.blocked.push_back(std::move(blocked));
            } else {
                kept |= set;
                fact.sets.push_back(set);
            }
        }
        // A digit of a blocked combination stays if another one uses it. Three cells that need 8
        // have 125 and 134; if 2 and 5 fit in one and the same cell alone, 125 is blocked, so 2
        // and 5 go while 1 stays because of 134.
        const auto removed = static_cast<DigitSet>(lost & ~kept);
        // With no combination left standing there is nothing the fact could say the run still
        // holds, so the run is passed over.
        if (fact.sets.empty() || removed == 0) continue;
        RuleStep step = StepOn(HintRule::ForcedDigit, static_cast<int>(r));
        RemoveFromOthers(open, removed, 0, fact, step);
        if (!step.changes.empty() && visit(step)) return true;
    }
    return false;
}

// Drops the candidates that occur in no complete filling of the run, taking all its open cells
// together. One step covers the whole run, with a change and a fact of its own for each cell that
// loses something, since each fact lists the other cells' candidates.
bool EachCrossing(const RuleBoard& board, const StepVisitor& visit) {
    for (std::size_t r = 0; r < board.runs.size(); ++r) {
        const RuleRun& run = board.runs[r];
        const OpenCells open = OpenCellsOf(board, run);
        if (open.count < 2) continue;
        std::array<DigitSet, 9> supported{};
        if (!RunFillings(open.candidates.data(), open.count, run.sum - board.PlacedTotal(run),
                         board.Placed(run), supported.data())) {
            continue;
        }
        RuleStep step = StepOn(HintRule::CrossingCombinations, static_cast<int>(r));
        for (int k = 0; k < open.count; ++k) {
            const DigitSet had = open.candidates[static_cast<std::size_t>(k)];
            const auto lost = static_cast<DigitSet>(had & ~supported[static_cast<std::size_t>(k)]);
            if (lost == 0) continue;
            HintFact fact;
            fact.kind = HintFactKind::Crossing;
            fact.run = board.NameOf(run);
            fact.digits = supported[static_cast<std::size_t>(k)];
            for (int other = 0; other < open.count; ++other) {
                if (other == k) continue;
                fact.cells.push_back(CellDigits(board, open.cells[static_cast<std::size_t>(other)],
                                                open.candidates[static_cast<std::size_t>(other)]));
            }
            step.changes.push_back(
                {open.cells[static_cast<std::size_t>(k)], lost, std::move(fact)});
        }
        if (!step.changes.empty() && visit(step)) return true;
    }
    return false;
}

// Gives the run's remaining combinations to callers that have no open cells at hand. A full run
// gives an empty list.
std::vector<DigitSet> OpenSetsOf(const RuleBoard& board, const RuleRun& run) {
    std::array<int, 9> open{};
    return OpenSets(board, run, board.OpenCells(run, open));
}

// Compares candidates with the digits of the run's combinations, leaving the other cells'
// candidates aside. Two open cells that need 16 can only be 79, so each loses all but 7 and 9.
// Runs with a single open cell take part too, unlike in most rules here.
bool EachRunFit(const RuleBoard& board, const StepVisitor& visit) {
    for (std::size_t r = 0; r < board.runs.size(); ++r) {
        const RuleRun& run = board.runs[r];
        const OpenCells open = OpenCellsOf(board, run);
        if (open.count == 0) continue;
        const std::vector<DigitSet> sets = OpenSets(board, run, open.count);
        DigitSet fit = 0;
        for (const DigitSet set : sets)
            fit |= set;
        HintFact fact;
        fact.kind = HintFactKind::RunDigits;
        fact.run = board.NameOf(run);
        fact.digits = fit;
        // A single combination names the rule SingleCombination; with several, the digits in none
        // of them go under LastCandidate. With no combination at all `fit` is empty, and the open
        // cells lose every candidate they have.
        fact.oneCombination = sets.size() == 1;
        RuleStep step =
            StepOn(sets.size() == 1 ? HintRule::SingleCombination : HintRule::LastCandidate,
                   static_cast<int>(r));
        RemoveFromOthers(open, static_cast<DigitSet>(kAllDigits & ~fit), 0, fact, step);
        if (!step.changes.empty() && visit(step)) return true;
    }
    return false;
}

// Strikes the combinations with a digit no open cell takes, then the digits that drop out with
// them. Two cells that need 6 have 15 and 24; if neither takes 5, just 24 is left and 1 goes as
// well.
bool EachAbsentDigit(const RuleBoard& board, const StepVisitor& visit) {
    for (std::size_t r = 0; r < board.runs.size(); ++r) {
        const RuleRun& run = board.runs[r];
        const OpenCells open = OpenCellsOf(board, run);
        if (open.count < 2) continue;
        DigitSet allowed = 0;
        for (int k = 0; k < open.count; ++k)
            allowed |= open.candidates[static_cast<std::size_t>(k)];
        const std::vector<DigitSet> sets = OpenSets(board, run, open.count);
        DigitSet any = 0;
        for (const DigitSet set : sets)
            any |= set;
        // Limited to digits some combination uses: a digit missing from the cells but from every
        // combination too proves nothing and would clutter the sentence.
        const auto absent = static_cast<DigitSet>(any & ~allowed);
        if (absent == 0) continue;
        HintFact fact;
        fact.kind = HintFactKind::AbsentDigits;
        fact.run = board.NameOf(run);
        fact.digits = absent;
        DigitSet left = 0;
        for (const DigitSet set : sets) {
            if ((set & absent) != 0) continue;
            fact.sets.push_back(set);
            left |= set;
        }
        if (fact.sets.empty()) continue;
        RuleStep step = StepOn(HintRule::LastCandidate, static_cast<int>(r));
        RemoveFromOthers(open, static_cast<DigitSet>(kAllDigits & ~left), 0, fact, step);
        if (!step.changes.empty() && visit(step)) return true;
    }
    return false;
}

// Bounds each open cell by what the others can add up to at least and at most. A visitor gets one
// step per cell here, where EachCrossing gives one per run.
bool EachSumBounds(const RuleBoard& board, const StepVisitor& visit) {
    for (std::size_t r = 0; r < board.runs.size(); ++r) {
        const RuleRun& run = board.runs[r];
        const OpenCells open = OpenCellsOf(board, run);
        if (open.count < 2) continue;
        const int remaining = run.sum - board.PlacedTotal(run);
        for (int k = 0; k < open.count; ++k) {
            int least = 0;
            int most = 0;
            for (int other = 0; other < open.count; ++other) {
                const DigitSet candidates = open.candidates[static_cast<std::size_t>(other)];
                // An open cell without candidates has no smallest or largest digit to ask for and
                // adds nothing to either bound.
                if (other == k || candidates == 0) continue;
                // The others' digits are added without asking that they differ: two cells with {1,
                // 2} count as 2 at least, though they make 3. The range is then wider than it
                // might be, but no possible digit is lost.
                least += SmallestDigit(candidates);
                most += LargestDigit(candidates);
            }
            HintFact fact;
            fact.kind = HintFactKind::SumBounds;
            fact.run = board.NameOf(run);
            for (int other = 0; other < open.count; ++other) {
                if (other != k)
                    fact.cells.push_back(
                        CellDigits(board, open.cells[static_cast<std::size_t>(other)],
                                   open.candidates[static_cast<std::size_t>(other)]));
            }
            fact.low = least;
            fact.high = most;
            // The largest total of the others leaves this cell its smallest digit, and the
            // smallest total its largest. If 14 is needed and the others hold {1, 2} and {3, 5},
            // they make 4 to 7, so the cell holds 7 to 10, cut to 7 to 9.
            fact.from = std::max(1, remaining - most);
            fact.to = std::min(9, remaining - least);
            DigitSet within = 0;
            for (int d = fact.from; d <= fact.to; ++d)
                within |= DigitBit(d);
            const auto lost =
                static_cast<DigitSet>(open.candidates[static_cast<std::size_t>(k)] & ~within);
            if (lost == 0) continue;
            RuleStep step = StepOn(HintRule::SumBounds, static_cast<int>(r));
            step.changes.push_back({open.cells[static_cast<std::size_t>(k)], lost, fact});
            if (visit(step)) return true;
        }
    }
    return false;
}

// The finder lives for this call alone, so the references it keeps to the board and the visitor
// stay valid throughout.
bool EachRegionSum(const RuleBoard& board, const StepVisitor& visit) {
    return RegionFinder(board, visit).Find();
}

namespace {

// The first step a rule visits.
bool FirstStep(bool (*each)(const RuleBoard&, const StepVisitor&), const RuleBoard& board,
               RuleStep& step) {
    // Answering true ends the search at the first step, and the step is moved out because the rule
    // does not use it after the visit. If the rule finds nothing the visitor never runs, so the
    // caller's `step` keeps its old contents and the result is false.
    return each(board, [&](RuleStep& found) {
        step = std::move(found);
        return true;
    });
}

}  // namespace

bool FindNakedSubset(const RuleBoard& board, RuleStep& step) {
    return FirstStep(EachNakedSubset, board, step);
}
bool FindHiddenSubset(const RuleBoard& board, RuleStep& step) {
    return FirstStep(EachHiddenSubset, board, step);
}
bool FindBlockedSets(const RuleBoard& board, RuleStep& step) {
    return FirstStep(EachBlockedSets, board, step);
}
bool FindCrossing(const RuleBoard& board, RuleStep& step) {
    return FirstStep(EachCrossing, board, step);
}
bool FindRegionSum(const RuleBoard& board, RuleStep& step) {
    return FirstStep(EachRegionSum, board, step);
}

}  // namespace tessarim
