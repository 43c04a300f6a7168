// The formatters the templates replace, kept for the comparison only.
#include "old_hint_reason.h"

#include <algorithm>

namespace tessarim::old {

std::string OldDigitList(DigitSet digits);

namespace {

std::string Number(int n) {
    return std::to_string(n);
}

std::string CellName(const HintCell& cell) {
    return "(" + Number(cell.x) + ", " + Number(cell.y) + ")";
}

// The digits of a set side by side, as a combination: "479".
std::string SetText(DigitSet set) {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (Contains(set, d)) text += static_cast<char>('0' + d);
    }
    return text;
}

// "479 56": the combinations of a run, as the player reads them.
std::string SetsText(const std::vector<DigitSet>& sets) {
    std::string text;
    for (const DigitSet set : sets) {
        if (!text.empty()) text += ' ';
        text += SetText(set);
    }
    return text;
}

// A crossing lists the other cells' digits up to this many; beyond, the framed cells show
// them and the list would not fit the panel.
constexpr std::size_t kListedCells = 3;

// Whether step `s` of the chain rests on another run than the step before it: the run is
// named where it changes.
bool NewRun(const HintChain& chain, std::size_t s) {
    const HintChainStep& step = chain.steps[s];
    if (!step.hasRun) return false;
    if (s == 0) return true;
    const HintRunName& before = chain.steps[s - 1].run;
    return before.direction != step.run.direction || before.sum != step.run.sum ||
           before.length != step.run.length;
}

// A run with one empty cell left.
bool LastCell(const HintRunName& run) {
    return run.placed != 0 && run.length - DigitCount(run.placed) == 1;
}

// The one fact that names the cell's digit by itself (notes down to one digit, the last
// empty cell of a run): the reason is then that one sentence.
const HintFact* OneFactDecides(const HintReason& reason) {
    if (reason.conclusion.kind != HintConclusionKind::OnlyDigit || reason.facts.size() != 1 ||
        reason.hasChain) {
        return nullptr;
    }
    const HintFact& fact = reason.facts.front();
    const bool last = fact.kind == HintFactKind::RunDigits && LastCell(fact.run);
    return fact.kind == HintFactKind::Notes || last ? &fact : nullptr;
}

std::string Arrow(Direction direction) {
    return direction == Direction::Across ? "→" : "↓";
}

// "23 + 17 = 40", "23" for one run, the total alone for more than three: a long sum is
// no easier to check than its total, and would not fit the panel.
std::string Total(const std::vector<int>& sums) {
    std::string text;
    int total = 0;
    for (const int sum : sums) {
        if (!text.empty()) text += " + ";
        text += Number(sum);
        total += sum;
    }
    if (sums.size() > 3) return Number(total);
    return sums.size() > 1 ? text + " = " + Number(total) : text;
}

// Blocked combinations whose digits fit only in the same cells, told once: those digits,
// and the cells.
struct CellsGroup {
    DigitSet digits = 0;
    std::vector<HintCell> cells;
};

std::vector<CellsGroup> GroupByCells(const std::vector<HintBlockedSet>& blocked) {
    std::vector<CellsGroup> groups;
    for (const HintBlockedSet& set : blocked) {
        bool merged = false;
        for (CellsGroup& group : groups) {
            if (group.cells != set.cells) continue;
            group.digits |= set.digits;
            merged = true;
        }
        if (!merged) groups.push_back({set.digits, set.cells});
    }
    return groups;
}

// The groups whose digits fit in some cells: with one, the count of them is said.
std::size_t CountedGroups(const std::vector<CellsGroup>& groups) {
    return static_cast<std::size_t>(
        std::count_if(groups.begin(), groups.end(),
                      [](const CellsGroup& group) { return !group.cells.empty(); }));
}

// An equation over the empty cells of an area: the inside cells count plus, the outside ones
// minus. Written with the positive side first.
std::string Equation(const HintFact& fact) {
    std::vector<HintCell> plus = fact.inside;
    std::vector<HintCell> minus = fact.outside;
    int value = fact.difference;
    if (plus.empty() || value < 0) {
        std::swap(plus, minus);
        value = -value;
    }
    std::string text;
    for (const HintCell& cell : plus) {
        if (!text.empty()) text += " + ";
        text += CellName(cell);
    }
    for (const HintCell& cell : minus)
        text += " - " + CellName(cell);
    return text + " = " + Number(value);
}

class Japanese {
  public:
    static std::string Write(const HintReason& reason) {
        const HintConclusion& end = reason.conclusion;
        switch (end.kind) {
            case HintConclusionKind::WrongDigit:
                return "このマスの数字が違います。";
            case HintConclusionKind::WrongNote:
                return "このマスのメモには、入るはずの数字がありません。";
            case HintConclusionKind::Unsettled:
                return "規則でも試行錯誤でも決まりません。このマスは " + Number(end.digit) +
                       " です。";
            default:
                break;
        }
        if (const HintFact* alone = OneFactDecides(reason)) {
            if (alone->kind == HintFactKind::Notes)
                return "このマスのメモに残っているのは " + Number(end.digit) + " だけです。";
            return RunName(alone->run) + ": 残る 1 マスなので、このマスに入るのは " +
                   Number(end.digit) + " だけです。";
        }
        std::string text = reason.beyondRules ? "規則では決まりません。" : "";
        if (reason.hasChain) text += Chain(reason.chain);
        text += Facts(reason.facts);
        const std::string lead = text.empty() || text.ends_with("。") ? "" : "。";
        const bool needsJoined = !reason.facts.empty() &&
                                 reason.facts.back().kind == HintFactKind::EveryCombinationNeeds;
        switch (end.kind) {
            case HintConclusionKind::OnlyDigit:
                return text + lead + "このマスに入るのは " + Number(end.digit) + " だけです。";
            case HintConclusionKind::OnlyCell:
                if (needsJoined) return text + "、入るのはこのマスだけです。";
                return text + lead + Number(end.digit) + " が入るのはこのマスだけです。";
            case HintConclusionKind::RemoveNotes:
                return text + lead + "このマスのメモから " + OldDigitList(end.digits) +
                       " を消せます。";
            case HintConclusionKind::KeepDigits:
                return text + lead + "このマスに入るのは " + OldDigitList(end.digits) +
                       " のどれかです。";
            case HintConclusionKind::Ruled:
                return text + lead + "このマスに " + Number(reason.chain.digit) +
                       " は入らず、残るのは " + OldDigitList(end.digits) + " です。";
            default:  // RuledToLast
                return text + lead + "このマスに " + Number(reason.chain.digit) +
                       " は入らないので、入るのは " + Number(end.digit) + " だけです。";
        }
    }

  private:
    static std::string RunName(const HintRunName& run) {
        std::string text = Arrow(run.direction) + " 合計 " + Number(run.sum) + " の " +
                           Number(run.length) + " マス";
        if (run.start.x != 0) text = CellName(run.start) + " からの " + text;
        if (run.placed != 0) text += "（" + OldDigitList(run.placed) + " は入っている）";
        return text;
    }

    // "5", "7 か 9", "1, 3, 5 のどれか": one digit of a few.
    static std::string Choice(DigitSet digits) {
        if (DigitCount(digits) == 2) {
            const int first = SmallestDigit(digits);
            return Number(first) + " か " + Number(LargestDigit(digits));
        }
        return OldDigitList(digits) + (DigitCount(digits) > 1 ? " のどれか" : "");
    }

    // "↓ 15": the run a chain's step rests on.
    static std::string ShortRun(const HintRunName& run) {
        return Arrow(run.direction) + " " + Number(run.sum);
    }

    static std::string Cells(const std::vector<HintCellDigits>& cells) {
        std::string text;
        for (const HintCellDigits& cell : cells) {
            if (!text.empty()) text += " と ";
            text += CellName(cell.cell);
        }
        return text;
    }

    static std::string CellList(const std::vector<HintCell>& cells) {
        std::string text;
        for (const HintCell& cell : cells) {
            if (!text.empty()) text += " と ";
            text += CellName(cell);
        }
        return text;
    }

    static std::string Facts(const std::vector<HintFact>& facts) {
        std::string text;
        for (const HintFact& fact : facts) {
            if (!text.empty()) text += "。";
            text += Fact(fact);
        }
        return text;
    }

    static std::string Fact(const HintFact& fact) {
        const std::string run = RunName(fact.run) + ": ";
        switch (fact.kind) {
            case HintFactKind::RunDigits:
                if (LastCell(fact.run)) return run + "残る 1 マスは " + OldDigitList(fact.digits);
                return run + (fact.run.placed != 0 ? "残りは " : "") + OldDigitList(fact.digits) +
                       (fact.oneCombination ? " だけ" : " のどれか");
            case HintFactKind::Pair: {
                std::string digits;
                for (int d = 1; d <= 9; ++d) {
                    if (!Contains(fact.digits, d)) continue;
                    if (!digits.empty()) digits += " と ";
                    digits += Number(d);
                }
                return run + Cells(fact.cells) + " には " + digits +
                       " が入るので、ほかのマスには入りません";
            }
            case HintFactKind::SumBounds:
                return run +
                       (fact.cells.size() == 1 ? "もう 1 つの空いているマスは "
                                               : "ほかの空いているマスの合計は ") +
                       Range(fact.low, fact.high) + "なので、このマスは " +
                       Range(fact.from, fact.to) + "です";
            case HintFactKind::AbsentDigits:
                return run + "どのマスにも " + OldDigitList(fact.digits) +
                       " は入らないので、組み合わせは " + SetsText(fact.sets) + " だけ";
            case HintFactKind::EveryCombinationNeeds:
                return run + "どの組み合わせにも " + Number(fact.digit) + " が入り";
            case HintFactKind::Notes:
                return "このマスのメモに残っているのは " + OldDigitList(fact.digits) + " だけ";
            case HintFactKind::NakedSubset:
                return run + Number(static_cast<int>(fact.cells.size())) + " マス " +
                       Cells(fact.cells) + " に入るのは " + OldDigitList(fact.digits) +
                       " だけなので、ほかのマスにはどれも入りません";
            case HintFactKind::HiddenSubset:
                return run + "どの組み合わせ（" + SetsText(fact.sets) + "）にも " +
                       OldDigitList(fact.digits) + " が入り、入るのは " + Cells(fact.cells) +
                       " だけなので、ほかの数字は入りません";
            case HintFactKind::BlockedSets:
                return run + Blocked(fact.blocked) + "残る組み合わせは " + SetsText(fact.sets) +
                       " だけ";
            case HintFactKind::Crossing:
                return run +
                       (fact.cells.size() > kListedCells ? "ほかのマスの数字では、"
                                                         : Others(fact.cells)) +
                       "合計になるのはこのマスが " + OldDigitList(fact.digits) + " のときだけ";
            case HintFactKind::Region:
                return Region(fact);
        }
        return {};
    }

    // "6 が入るマスはなく、1, 3 が入るのは (2, 2) だけでそのうち 1 つしか入らず、"
    static std::string Blocked(const std::vector<HintBlockedSet>& blocked) {
        std::string text;
        const std::vector<CellsGroup> groups = GroupByCells(blocked);
        for (const CellsGroup& group : groups) {
            if (group.cells.empty()) {
                text += OldDigitList(group.digits) + " が入るマスはなく、";
            } else if (CountedGroups(groups) == 1) {
                text += OldDigitList(group.digits) + " が入るのは " + CellList(group.cells) +
                        " だけでそのうち " + Number(static_cast<int>(group.cells.size())) +
                        " つしか入らず、";
            } else {
                text += OldDigitList(group.digits) + " は " + CellList(group.cells) +
                        (&group == &groups.back() ? " だけなので、" : " だけ、");
            }
        }
        return text;
    }

    // "7 以上 9 以下", or "5 " when both are the same.
    static std::string Range(int from, int to) {
        return from == to ? Number(from) + " " : Number(from) + " 以上 " + Number(to) + " 以下";
    }

    static std::string Others(const std::vector<HintCellDigits>& cells) {
        std::string text = "ほかの空いているマスは ";
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += CellName(cells[c].cell) + " が " + OldDigitList(cells[c].digits);
            text += c + 1 < cells.size() ? " で、" : " なので、";
        }
        return text;
    }

    static std::string Region(const HintFact& fact) {
        const Direction cover =
            fact.direction == Direction::Across ? Direction::Down : Direction::Across;
        std::string text = "囲んだ部分の " + Arrow(fact.direction) + " の列の合計は " +
                           Total(fact.sums) + "。" + Arrow(cover) + " の列の合計 " +
                           Total(fact.coverSums) + " は";
        if (!fact.inside.empty()) {
            text += "囲みの中の " + CellList(fact.inside) +
                    (fact.outside.empty() ? " を含みません。" : " を含まず、");
        }
        if (!fact.outside.empty()) text += "囲みの外の " + CellList(fact.outside) + " を含みます。";
        text += fact.placedInside != 0 || fact.placedOutside != 0 ? "入っている数字を引くと、"
                                                                  : "なので、";
        return text + Equation(fact);
    }

    static std::string Chain(const HintChain& chain) {
        std::string text = "このマスを " + Number(chain.digit) + " とすると、";
        for (std::size_t s = 0; s < chain.steps.size(); ++s) {
            const HintChainStep& step = chain.steps[s];
            text += (NewRun(chain, s) ? ShortRun(step.run) + " で " : "") + CellName(step.cell) +
                    " は " + Choice(step.digits) + "、";
        }
        if (chain.omitted > 0) text += "さらに " + Number(chain.omitted) + " 手進むと、";
        if (!chain.steps.empty() && chain.omitted == 0) {
            // "…は 5 となり、", "…は 7 か 9 となり、", "…のどれかとなり、"
            const bool number = DigitCount(chain.steps.back().digits) <= 2;
            text.replace(text.size() - 3, 3, number ? " となり、" : "となり、");
        }
        return text + RunName(chain.endRun) + "が合計になりません。";
    }
};

class English {
  public:
    static std::string Write(const HintReason& reason) {
        const HintConclusion& end = reason.conclusion;
        switch (end.kind) {
            case HintConclusionKind::WrongDigit:
                return "The digit in this cell is wrong.";
            case HintConclusionKind::WrongNote:
                return "This cell's notes leave out the digit it needs.";
            case HintConclusionKind::Unsettled:
                return "Neither the rules nor a trial decide. This cell holds " +
                       Number(end.digit) + ".";
            default:
                break;
        }
        if (const HintFact* alone = OneFactDecides(reason)) {
            if (alone->kind == HintFactKind::Notes)
                return "This cell's notes leave only " + Number(end.digit) + ".";
            return RunName(alone->run) + ": this last cell must be " + Number(end.digit) + ".";
        }
        std::string text = reason.beyondRules ? "No rule decides. " : "";
        if (reason.hasChain) text += Chain(reason.chain);
        text += Facts(reason.facts);
        const bool needsJoined = !reason.facts.empty() &&
                                 reason.facts.back().kind == HintFactKind::EveryCombinationNeeds;
        const std::string lead = text.empty() ? "" : text.ends_with(".") ? " " : ". ";
        switch (end.kind) {
            case HintConclusionKind::OnlyDigit:
                return text + lead + "This cell can only hold " + Number(end.digit) + ".";
            case HintConclusionKind::OnlyCell:
                if (needsJoined) return text + ", and only this cell can take it.";
                return text + lead + "Only this cell can take " + Number(end.digit) + ".";
            case HintConclusionKind::RemoveNotes:
                return text + lead + "You can remove " + OldDigitList(end.digits) +
                       " from this cell's notes.";
            case HintConclusionKind::KeepDigits:
                return text + lead + "This cell can only hold one of " + OldDigitList(end.digits) +
                       ".";
            case HintConclusionKind::Ruled:
                return text + lead + "So this cell is not " + Number(reason.chain.digit) +
                       "; it keeps " + OldDigitList(end.digits) + ".";
            default:  // RuledToLast
                return text + lead + "So this cell is not " + Number(reason.chain.digit) +
                       " and can only hold " + Number(end.digit) + ".";
        }
    }

  private:
    static std::string RunName(const HintRunName& run) {
        std::string text =
            Arrow(run.direction) + " " + Number(run.sum) + " in " + Number(run.length) + " cells";
        if (run.start.x != 0) text += " from " + CellName(run.start);
        if (run.placed != 0) text += " (holding " + OldDigitList(run.placed) + ")";
        return text;
    }

    // "7, 8 or 9": one digit of a few.
    static std::string Choice(DigitSet digits) {
        std::string text = OldDigitList(digits);
        const std::size_t last = text.rfind(", ");
        return last == std::string::npos ? text : text.replace(last, 2, " or ");
    }

    // "7 to 9", "7 or 8", or "5" when both are the same.
    static std::string Range(int from, int to) {
        if (from == to) return Number(from);
        return Number(from) + (to == from + 1 ? " or " : " to ") + Number(to);
    }

    // "(1, 2)", "(1, 2) and (1, 3)", "(1, 2), (1, 3) and (1, 4)".
    static std::string CellList(const std::vector<HintCell>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0) text += c + 1 == cells.size() ? " and " : ", ";
            text += CellName(cells[c]);
        }
        return text;
    }

    static std::string Cells(const std::vector<HintCellDigits>& cells) {
        std::vector<HintCell> plain;
        for (const HintCellDigits& cell : cells)
            plain.push_back(cell.cell);
        return CellList(plain);
    }

    static std::string Facts(const std::vector<HintFact>& facts) {
        std::string text;
        for (const HintFact& fact : facts) {
            if (!text.empty()) text += text.ends_with(".") ? " " : ". ";
            text += Fact(fact);
        }
        return text;
    }

    static std::string Fact(const HintFact& fact) {
        const std::string run = RunName(fact.run) + ": ";
        switch (fact.kind) {
            case HintFactKind::RunDigits:
                if (LastCell(fact.run))
                    return run + "the last cell must be " + OldDigitList(fact.digits);
                if (fact.run.placed != 0) {
                    return run +
                           (fact.oneCombination ? "the rest take only "
                                                : "the rest are each one of ") +
                           OldDigitList(fact.digits);
                }
                return run + (fact.oneCombination ? "only " : "one of ") +
                       OldDigitList(fact.digits);
            case HintFactKind::Pair: {
                std::string digits;
                for (int d = 1; d <= 9; ++d) {
                    if (!Contains(fact.digits, d)) continue;
                    if (!digits.empty()) digits += " and ";
                    digits += Number(d);
                }
                return run + Cells(fact.cells) + " hold " + digits +
                       " between them, so no other cell does";
            }
            case HintFactKind::SumBounds:
                return run +
                       (fact.cells.size() == 1 ? "the other empty cell holds "
                                               : "the other empty cells add up to ") +
                       Range(fact.low, fact.high) + ", so this cell holds " +
                       Range(fact.from, fact.to);
            case HintFactKind::AbsentDigits:
                return run + "no cell takes " + OldDigitList(fact.digits) +
                       (fact.sets.size() == 1 ? ", so only the combination "
                                              : ", so only the combinations ") +
                       SetsText(fact.sets) + (fact.sets.size() == 1 ? " is left" : " are left");
            case HintFactKind::EveryCombinationNeeds:
                return run + "every combination needs " + Number(fact.digit);
            case HintFactKind::Notes:
                return "This cell's notes leave only " + OldDigitList(fact.digits);
            case HintFactKind::NakedSubset:
                return run + "the " + Number(static_cast<int>(fact.cells.size())) + " cells " +
                       Cells(fact.cells) + " take only " + OldDigitList(fact.digits) +
                       ", so no other cell takes any of them";
            case HintFactKind::HiddenSubset:
                return run + "every combination (" + SetsText(fact.sets) + ") needs " +
                       OldDigitList(fact.digits) + ", and only " + Cells(fact.cells) +
                       " can take them, so they hold nothing else";
            case HintFactKind::BlockedSets:
                return run + Blocked(fact.blocked) + ", so only " + SetsText(fact.sets) +
                       (fact.sets.size() == 1 ? " is left" : " are left");
            case HintFactKind::Crossing:
                return run +
                       (fact.cells.size() > kListedCells
                            ? std::string("with what the other cells take")
                            : Others(fact.cells)) +
                       ", the run makes its sum only with " + OldDigitList(fact.digits) +
                       " in this cell";
            case HintFactKind::Region:
                return Region(fact);
        }
        return {};
    }

    // "no cell takes 6, and 1, 3 fit only in (2, 2), which holds one of them"
    static std::string Blocked(const std::vector<HintBlockedSet>& blocked) {
        std::string text;
        const std::vector<CellsGroup> groups = GroupByCells(blocked);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const CellsGroup& group = groups[g];
            if (g > 0) text += "; ";
            const int cells = static_cast<int>(group.cells.size());
            if (cells == 0) {
                text += "no cell takes " + OldDigitList(group.digits);
            } else {
                text += OldDigitList(group.digits) + " fit only in " + CellList(group.cells);
                // The count, said when one group has cells; with more the list is the
                // argument, and the words would not fit.
                if (CountedGroups(groups) == 1) {
                    text += cells == 1 ? ", which holds one of them"
                                       : ", which hold " + Number(cells) + " of them at most";
                }
            }
        }
        return text;
    }

    static std::string Others(const std::vector<HintCellDigits>& cells) {
        std::string text = "with ";
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0) text += c + 1 == cells.size() ? " and " : ", ";
            text += CellName(cells[c].cell) + " taking " + OldDigitList(cells[c].digits);
        }
        return text;
    }

    static std::string Runs(Direction direction) {
        return direction == Direction::Across ? "across runs" : "down runs";
    }

    static std::string Region(const HintFact& fact) {
        const Direction cover =
            fact.direction == Direction::Across ? Direction::Down : Direction::Across;
        std::string text = "The outlined area's " + Runs(fact.direction) + " add up to " +
                           Total(fact.sums) + "; its " + Runs(cover) + ", " +
                           Total(fact.coverSums) + ",";
        if (!fact.inside.empty()) text += " leave out " + CellList(fact.inside);
        if (!fact.outside.empty()) {
            text += fact.inside.empty() ? " take in " : " and take in ";
            text += CellList(fact.outside);
        }
        text += fact.placedInside != 0 || fact.placedOutside != 0 ? ". Less the placed digits, "
                                                                  : ". So ";
        return text + Equation(fact);
    }

    static std::string Chain(const HintChain& chain) {
        std::string text = "Try " + Number(chain.digit) + " in this cell: then ";
        // Semicolons between the steps: a step's digits are a list of their own.
        for (std::size_t s = 0; s < chain.steps.size(); ++s) {
            const HintChainStep& step = chain.steps[s];
            text +=
                CellName(step.cell) + " is " + Choice(step.digits) +
                (NewRun(chain, s) ? " by " + Arrow(step.run.direction) + " " + Number(step.run.sum)
                                  : "") +
                "; ";
        }
        if (chain.omitted > 0) {
            text += Number(chain.omitted) +
                    (chain.omitted == 1 ? " more step follows; " : " more steps follow; ");
        }
        if (!chain.steps.empty() || chain.omitted > 0) text += "and ";
        return text + RunName(chain.endRun) + " cannot make its sum.";
    }
};

}  // namespace

std::string OldDigitList(DigitSet digits) {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (!Contains(digits, d)) continue;
        if (!text.empty()) text += ", ";
        text += static_cast<char>('0' + d);
    }
    return text;
}

std::string FormatChainStep(const HintChainStep& step, int triedDigit, HintLanguage language) {
    const bool english = language == HintLanguage::English;
    if (!step.hasRun) {
        return english ? "Try " + Number(triedDigit) + " in this cell."
                       : "このマスを " + Number(triedDigit) + " とします。";
    }
    const std::string run = Arrow(step.run.direction) + " " + Number(step.run.sum);
    std::string digits = OldDigitList(step.digits);
    if (english) {
        const std::size_t last = digits.rfind(", ");
        if (last != std::string::npos) digits.replace(last, 2, " or ");
        return run + " leaves " + CellName(step.cell) + " " + digits + ".";
    }
    return run + " で " + CellName(step.cell) + " は " + digits +
           (DigitCount(step.digits) > 1 ? " のどれか" : "") + "。";
}

std::string FormatHintReason(const HintReason& reason, HintLanguage language) {
    return language == HintLanguage::English ? English::Write(reason) : Japanese::Write(reason);
}

}  // namespace tessarim::old
