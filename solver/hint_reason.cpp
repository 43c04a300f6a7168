/*
 * Turns a structured hint into sentences for the player, in Japanese or in English. Both writers
 * take the same path: a conclusion that needs no argument is answered at once, and otherwise the
 * text grows from an optional opening, the tried chain, the facts in their given order and the
 * conclusion. A fact comes back as a clause without its closing stop, and the code that joins the
 * pieces supplies it, so the end of a piece and the joint after it have to be changed together.
 * The rules are not checked again here: numbers and cells are printed as the reason gives them.
 * Nothing is kept between calls.
 */
#include "solver/hint_reason.h"

namespace tessarim {

namespace {

std::string Number(int n) {
    return std::to_string(n);
}

std::string CellName(const HintCell& cell) {
    return "(" + Number(cell.x) + ", " + Number(cell.y) + ")";
}

// The digits of a set side by side, as a combination: "479".
std::string SetText(DigitSet set) {
    // Digits come out in ascending order, whatever way the set was built, and an empty set gives
    // an empty text.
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

std::string Arrow(Direction direction) {
    return direction == Direction::Across ? "→" : "↓";
}

// Blocked combinations side by side that the same digits and cells rule out, told once.
struct BlockedGroup {
    // Points into the vector given to GroupBlocked, so a group must not outlive that vector. Its
    // digits and cells speak for the whole group.
    const HintBlockedSet* first;
    std::vector<DigitSet> sets;
};

std::vector<BlockedGroup> GroupBlocked(const std::vector<HintBlockedSet>& blocked) {
    std::vector<BlockedGroup> groups;
    for (const HintBlockedSet& set : blocked) {
        // Only the group just before is compared, so the order of the input is kept. Entries with
        // equal grounds that are not neighbours stay in separate groups: grounds A, A, B, A give
        // three groups.
        if (!groups.empty() && groups.back().first->digits == set.digits &&
            groups.back().first->cells == set.cells) {
            groups.back().sets.push_back(set.set);
        } else {
            // The inner braces make a vector with this one combination in it.
            groups.push_back({&set, {set.set}});
        }
    }
    return groups;
}

// "23 + 17 = 40", or "23" for one run.
std::string Total(const std::vector<int>& sums) {
    std::string text;
    int total = 0;
    for (const int sum : sums) {
        if (!text.empty()) text += " + ";
        text += Number(sum);
        total += sum;
    }
    // One sum is its own total, so the equals sign would only repeat it.
    return sums.size() > 1 ? text + " = " + Number(total) : text;
}

// An equation over the empty cells of an area: the inside cells count plus, the outside ones
// minus. Written with the positive side first.
std::string Equation(const HintFact& fact) {
    // Copies, because the two sides may trade places below while the fact stays as it is.
    std::vector<HintCell> plus = fact.inside;
    std::vector<HintCell> minus = fact.outside;
    int value = fact.difference;
    // Swapping the sides and negating the value keeps the equation true. With (2, 3) inside, (4,
    // 1) outside and a difference of -2, the text is "(4, 1) - (2, 3) = 2". With nothing inside,
    // the swap keeps the text from opening with a minus.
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

// Holds no state. Its clauses are joined with Japanese punctuation, and the class has the same set
// of steps as the English one, so a new kind of fact or conclusion needs a case in both.
class Japanese {
  public:
    static std::string Write(const HintReason& reason) {
        const HintConclusion& end = reason.conclusion;
        // These kinds state the result without an argument, so the chain and the facts are not
        // read for them.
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
        std::string text = reason.beyondRules ? "規則だけでは決まりません。" : "";
        if (reason.hasChain) text += Chain(reason.chain);
        text += Facts(reason.facts);
        // The opening and the chain bring their own full stop, while the last fact does not, so
        // one is added only after a fact.
        const std::string lead = text.empty() || text.ends_with("。") ? "" : "。";
        // The text of this fact stops in the middle of a sentence, at a verb form that wants a
        // continuation. It therefore reads correctly as the last fact before an OnlyCell
        // conclusion, which goes on with a comma instead of a new sentence.
        const bool needsJoined = !reason.facts.empty() &&
                                 reason.facts.back().kind == HintFactKind::EveryCombinationNeeds;
        switch (end.kind) {
            case HintConclusionKind::OnlyDigit:
                return text + lead + "このマスに入るのは " + Number(end.digit) + " だけです。";
            case HintConclusionKind::OnlyCell:
                if (needsJoined) return text + "、入るのはこのマスだけです。";
                return text + lead + Number(end.digit) + " が入るのはこのマスだけです。";
            case HintConclusionKind::RemoveNotes:
                return text + lead + "このマスのメモから " + HintDigitList(end.digits) +
                       " を消せます。";
            case HintConclusionKind::KeepDigits:
                return text + lead + "このマスに入るのは " + HintDigitList(end.digits) +
                       " のどれかです。";
            // The digit ruled out comes from the chain and the digits that remain come from the
            // conclusion, so this kind needs a reason whose chain is filled in.
            case HintConclusionKind::Ruled:
                return text + lead + "このマスに " + Number(reason.chain.digit) +
                       " は入りません。このマスに残るのは " + HintDigitList(end.digits) + " です。";
            // A kind added to the enumeration without a case of its own would also end up here and
            // be told as a ruled-out digit.
            default:  // RuledToLast
                return text + lead + "このマスに " + Number(reason.chain.digit) +
                       " は入らないので、入るのは " + Number(end.digit) + " だけです。";
        }
    }

  private:
    // Sum and length describe the whole run, placed cells included. The digits already in it
    // follow in brackets, and only if there are some.
    static std::string RunName(const HintRunName& run) {
        std::string text = Arrow(run.direction) + " 合計 " + Number(run.sum) + " の " +
                           Number(run.length) + " マス";
        if (run.placed != 0) text += "（" + HintDigitList(run.placed) + " は入っている）";
        return text;
    }

    // Names the positions alone; the digits that come with each cell are left for the caller to
    // tell.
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
            // The stop goes between facts and not after the last one, because Write still has to
            // choose how the conclusion is attached.
            if (!text.empty()) text += "。";
            text += Fact(fact);
        }
        return text;
    }

    static std::string Fact(const HintFact& fact) {
        // Built for each kind, although Notes and Region speak about a cell or an area and do not
        // use it.
        const std::string run = RunName(fact.run) + ": ";
        switch (fact.kind) {
            case HintFactKind::RunDigits:
                // With one combination left, the open cells hold exactly these digits; with
                // several, the digits are merely the choice. The word for "the rest" appears once
                // the run has placed digits, since the list leaves them to the run's name.
                return run + (fact.run.placed != 0 ? "残りは " : "") + HintDigitList(fact.digits) +
                       (fact.oneCombination ? " だけ" : " のどれか");
            case HintFactKind::Pair: {
                // Joined by a word meaning "and" instead of the commas of HintDigitList, because
                // both digits are used and are not alternatives.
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
                // The first two numbers bound the other open cells, the last two this cell. If 10
                // remain and the others make 3 to 8, this cell gets 10 - 8 = 2 to 10 - 3 = 7.
                return run + "ほかの空いているマスの合計は " + Number(fact.low) + " 以上 " +
                       Number(fact.high) + " 以下なので、このマスは " + Number(fact.from) +
                       " 以上 " + Number(fact.to) + " 以下です";
            case HintFactKind::AbsentDigits:
                return run + "どのマスにも " + HintDigitList(fact.digits) +
                       " は入らないので、組み合わせは " + SetsText(fact.sets) + " だけ";
            case HintFactKind::EveryCombinationNeeds:
                return run + "どの組み合わせにも " + Number(fact.digit) + " が入り";
            case HintFactKind::Notes:
                return "このマスのメモに残っているのは " + HintDigitList(fact.digits) + " だけ";
            case HintFactKind::NakedSubset:
                // The cells are the ground here: they can take nothing but these digits, so the
                // digits are lost to the other cells.
                return run + Number(static_cast<int>(fact.cells.size())) + " マス " +
                       Cells(fact.cells) + " に入るのは " + HintDigitList(fact.digits) +
                       " だけなので、ほかのマスにはどれも入りません";
            case HintFactKind::HiddenSubset:
                // The reverse of the case above: the digits are the ground, since they must go in
                // and fit nowhere else, so the cells lose their other digits.
                return run + "どの組み合わせ（" + SetsText(fact.sets) + "）にも " +
                       HintDigitList(fact.digits) + " が入り、入るマスは " + Cells(fact.cells) +
                       " だけなので、そこにはほかの数字は入りません";
            case HintFactKind::BlockedSets:
                // Blocked ends in a comma, and the words that follow are the verb for all the
                // combinations it lists.
                return run + Blocked(fact.blocked) + "使えません。残る組み合わせは " +
                       SetsText(fact.sets) + " だけ";
            case HintFactKind::Crossing:
                return run + Others(fact.cells) + "合計になるのはこのマスが " +
                       HintDigitList(fact.digits) + " のときだけ";
            case HintFactKind::Region:
                return Region(fact);
        }
        // Reached only by a value that has no case. The switch has no default label, so compilers
        // that check enumerations can point out a missing kind.
        return {};
    }

    static std::string Blocked(const std::vector<HintBlockedSet>& blocked) {
        std::string text = "組み合わせ ";
        for (const BlockedGroup& group : GroupBlocked(blocked)) {
            const HintBlockedSet& set = *group.first;
            // An empty cell list means that no cell takes the digits; otherwise the listed cells
            // are the only ones that do. Each group ends in a comma so that the next one, or the
            // caller's verb, can follow directly.
            text += SetsText(group.sets) + " は " + HintDigitList(set.digits) + " が入るマスが" +
                    (set.cells.empty() ? "なく" : " " + CellList(set.cells) + " しかなく") + "、";
        }
        return text;
    }

    static std::string Others(const std::vector<HintCellDigits>& cells) {
        std::string text = "ほかの空いているマスは ";
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += CellName(cells[c].cell) + " が " + HintDigitList(cells[c].digits);
            // The last cell closes with the word for "because", which leads into the caller's
            // conclusion; the ones before it are merely strung together.
            text += c + 1 < cells.size() ? " で、" : " なので、";
        }
        return text;
    }

    static std::string Region(const HintFact& fact) {
        // The area is added up a second time through the runs that cross it. What the two totals
        // do not share is the inside cells missing from the second and the outside cells it takes
        // in besides. Sums of 40 against 35 with only (2, 3) left out give "(2, 3) = 5".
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
        // The difference counts empty cells only. When digits already stand among the inside or
        // outside cells, the player is told to subtract them, as otherwise the printed totals
        // would not lead to the value in the equation.
        text += fact.placedInside != 0 || fact.placedOutside != 0 ? "入っている数字を引くと、"
                                                                  : "なので、";
        return text + Equation(fact);
    }

    static std::string Chain(const HintChain& chain) {
        std::string text = "試しにこのマスに " + Number(chain.digit) + " を入れると、";
        for (const HintChainStep& step : chain.steps) {
            // A step may leave several digits, so it is not always a placement.
            text += CellName(step.cell) + " は " + HintDigitList(step.digits) +
                    (DigitCount(step.digits) > 1 ? " のどれか" : "") + "、";
        }
        if (chain.omitted > 0) text += "さらに " + Number(chain.omitted) + " 手進むと、";
        if (!chain.steps.empty() && chain.omitted == 0) {
            // "…は 5 となり、", "…のどれかとなり、"
            const bool decided = DigitCount(chain.steps.back().digits) == 1;
            // The Japanese comma takes three bytes in UTF-8, so this cuts off exactly the one the
            // last step ended with and puts a verb before it. With omitted steps the text already
            // ends in a verb, hence the condition above.
            text.replace(text.size() - 3, 3, decided ? " となり、" : "となり、");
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
        std::string text = reason.beyondRules ? "The rules alone do not decide. " : "";
        // The chain's text ends in a full stop, which is what the choice of joint further down
        // looks for.
        if (reason.hasChain) text += Chain(reason.chain);
        text += Facts(reason.facts);
        const bool needsJoined = !reason.facts.empty() &&
                                 reason.facts.back().kind == HintFactKind::EveryCombinationNeeds;
        // After a chain the stop is already there and a space is enough; after a fact the stop is
        // added here.
        const std::string lead = text.empty() ? "" : text.ends_with(".") ? " " : ". ";
        switch (end.kind) {
            case HintConclusionKind::OnlyDigit:
                return text + lead + "This cell can only hold " + Number(end.digit) + ".";
            case HintConclusionKind::OnlyCell:
                // Continues the last fact, whose digit "it" refers to: "every combination needs 7,
                // and only this cell can take it."
                if (needsJoined) return text + ", and only this cell can take it.";
                return text + lead + "Only this cell can take " + Number(end.digit) + ".";
            case HintConclusionKind::RemoveNotes:
                return text + lead + "You can remove " + HintDigitList(end.digits) +
                       " from this cell's notes.";
            case HintConclusionKind::KeepDigits:
                return text + lead + "This cell can only hold one of " + HintDigitList(end.digits) +
                       ".";
            case HintConclusionKind::Ruled:
                return text + lead + "So " + Number(reason.chain.digit) +
                       " does not go in this cell; it keeps " + HintDigitList(end.digits) + ".";
            // As in the Japanese writer, any kind not listed above is worded as RuledToLast.
            default:  // RuledToLast
                return text + lead + "So " + Number(reason.chain.digit) +
                       " does not go in this cell, and it can only hold " + Number(end.digit) + ".";
        }
    }

  private:
    static std::string RunName(const HintRunName& run) {
        std::string text =
            Arrow(run.direction) + " " + Number(run.sum) + " in " + Number(run.length) + " cells";
        if (run.placed != 0) text += " (holding " + HintDigitList(run.placed) + ")";
        return text;
    }

    // "(1, 2)", "(1, 2) and (1, 3)", "(1, 2), (1, 3) and (1, 4)".
    static std::string CellList(const std::vector<HintCell>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // The separator is chosen before each cell but the first: "and" ahead of the last one,
            // a comma ahead of the others.
            if (c > 0) text += c + 1 == cells.size() ? " and " : ", ";
            text += CellName(cells[c]);
        }
        return text;
    }

    static std::string Cells(const std::vector<HintCellDigits>& cells) {
        // The digits are dropped here so that CellList can do the joining for both kinds of cell
        // list.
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
                return run + (fact.run.placed != 0 ? "the others " : "") +
                       (fact.oneCombination ? "only " : "one of ") + HintDigitList(fact.digits);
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
                return run + "the other empty cells add up to at least " + Number(fact.low) +
                       " and at most " + Number(fact.high) + ", so this cell holds at least " +
                       Number(fact.from) + " and at most " + Number(fact.to);
            case HintFactKind::AbsentDigits:
                return run + "no cell can take " + HintDigitList(fact.digits) +
                       (fact.sets.size() == 1 ? ", so only the combination "
                                              : ", so only the combinations ") +
                       SetsText(fact.sets) + (fact.sets.size() == 1 ? " is left" : " are left");
            case HintFactKind::EveryCombinationNeeds:
                return run + "every combination needs " + Number(fact.digit);
            case HintFactKind::Notes:
                return "This cell's notes leave only " + HintDigitList(fact.digits);
            case HintFactKind::NakedSubset:
                return run + "the " + Number(static_cast<int>(fact.cells.size())) + " cells " +
                       Cells(fact.cells) + " take only " + HintDigitList(fact.digits) +
                       ", so no other cell takes any of them";
            case HintFactKind::HiddenSubset:
                return run + "every combination (" + SetsText(fact.sets) + ") needs " +
                       HintDigitList(fact.digits) + ", and only " + Cells(fact.cells) +
                       " can take them, so they hold nothing else";
            case HintFactKind::BlockedSets:
                return run + Blocked(fact.blocked) + ", so only " + SetsText(fact.sets) +
                       (fact.sets.size() == 1 ? " is left" : " are left");
            case HintFactKind::Crossing:
                return run + Others(fact.cells) + ", the run makes its sum only with " +
                       HintDigitList(fact.digits) + " in this cell";
            case HintFactKind::Region:
                return Region(fact);
        }
        return {};
    }

    static std::string Blocked(const std::vector<HintBlockedSet>& blocked) {
        std::string text;
        for (const BlockedGroup& group : GroupBlocked(blocked)) {
            const HintBlockedSet& set = *group.first;
            const bool one = group.sets.size() == 1;
            if (!text.empty()) text += "; ";
            // The noun is written for the first group only, while each group has its own verb:
            // "the combination 1358 does not fit, since no cell can take 3; 1259 1268 do not fit,
            // since 1, 2 fit only in (3, 4)".
            text += (text.empty() ? (one ? "the combination " : "the combinations ") : "") +
                    SetsText(group.sets) + (one ? " does not fit, since " : " do not fit, since ") +
                    (set.cells.empty()
                         ? "no cell can take " + HintDigitList(set.digits)
                         : HintDigitList(set.digits) + " fit only in " + CellList(set.cells));
        }
        return text;
    }

    static std::string Others(const std::vector<HintCellDigits>& cells) {
        std::string text = "with ";
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // With two cells: "with (1, 2) taking 1, 3 and (1, 3) taking 2". The caller goes on
            // after a comma.
            if (c > 0) text += c + 1 == cells.size() ? " and " : ", ";
            text += CellName(cells[c].cell) + " taking " + HintDigitList(cells[c].digits);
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
                           Total(fact.sums) + ". The " + Runs(cover) + " of " +
                           Total(fact.coverSums);
        if (!fact.inside.empty()) text += " leave out " + CellList(fact.inside) + " inside it";
        if (!fact.outside.empty()) {
            // The verb's form depends on whether the inside cells have already opened the sentence
            // about the crossing runs.
            text += fact.inside.empty() ? " take in " : " and take in ";
            text += CellList(fact.outside) + " outside it";
        }
        // Either ending starts a new sentence that the equation completes, and the equation brings
        // no full stop, so the text joins on like any other fact.
        text += fact.placedInside != 0 || fact.placedOutside != 0 ? ". Less the digits already in, "
                                                                  : ". So ";
        return text + Equation(fact);
    }

    static std::string Chain(const HintChain& chain) {
        std::string text = "Try " + Number(chain.digit) + " in this cell: then ";
        // Semicolons between the steps: a step's digits are a list of their own.
        for (const HintChainStep& step : chain.steps) {
            text += CellName(step.cell) + (DigitCount(step.digits) > 1 ? " is one of " : " is ") +
                    HintDigitList(step.digits) + "; ";
        }
        if (chain.omitted > 0) {
            text += Number(chain.omitted) +
                    (chain.omitted == 1 ? " more step follows; " : " more steps follow; ");
        }
        // With no step told or omitted, the run follows "then" directly; "and" would have nothing
        // to join.
        if (!chain.steps.empty() || chain.omitted > 0) text += "and ";
        return text + RunName(chain.endRun) + " can no longer make its sum.";
    }
};

}  // namespace

// Used by both writers and reachable from outside, so a change to the separator shows in both
// languages. The digits are in ascending order, and an empty set gives an empty text.
std::string HintDigitList(DigitSet digits) {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (!Contains(digits, d)) continue;
        if (!text.empty()) text += ", ";
        text += static_cast<char>('0' + d);
    }
    return text;
}

std::string FormatHintReason(const HintReason& reason, HintLanguage language) {
    // Any value other than English gets the Japanese text.
    return language == HintLanguage::English ? English::Write(reason) : Japanese::Write(reason);
}

}  // namespace tessarim
