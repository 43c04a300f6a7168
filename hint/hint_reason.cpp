#include "hint/hint_reason.h"

#include <algorithm>
#include <span>
#include <utility>

#include "hint/hint_catalogues.h"
#include "hint/hint_templates.h"

namespace tessarim {

namespace {

using Id = HintTemplateId;

std::string Number(int n) {
    return std::to_string(n);
}

// The cells' names are the same in every language: the window finds them in the text to
// write them as the numbered marks it shows (NamedCells).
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

std::vector<std::string> Digits(DigitSet digits) {
    std::vector<std::string> list;
    for (int d = 1; d <= 9; ++d) {
        if (Contains(digits, d)) list.push_back(Number(d));
    }
    return list;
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

// Writes a reason with the templates of one language. Which facts are told, in what order,
// and which template tells each is the same for every language; the words are the texts'.
class Writer {
  public:
    explicit Writer(const HintTexts& texts) : texts_(texts) {}

    std::string Reason(const HintReason& reason) const {
        const HintConclusion& end = reason.conclusion;
        switch (end.kind) {
            case HintConclusionKind::WrongDigit:
                return Fill(Id::WrongDigit, {});
            case HintConclusionKind::WrongNote:
                return Fill(Id::WrongNote, {});
            case HintConclusionKind::Unsettled:
                return Fill(Id::Unsettled, {Number(end.digit)});
            default:
                break;
        }
        if (const HintFact* alone = OneFactDecides(reason)) {
            if (alone->kind == HintFactKind::Notes)
                return Fill(Id::AloneNotes, {Number(end.digit)});
            return Fill(Id::AloneLastCell, {RunName(alone->run), Number(end.digit)});
        }
        // The parts before the conclusion: whole sentences (the trial's note, the chain) and
        // clauses (the facts), each joined to what follows as its kind wants.
        std::string text;
        bool sentence = false;
        const auto add = [&](const std::string& part, bool wholeSentence) {
            text = text.empty() ? part : Join(text, sentence, part);
            sentence = wholeSentence;
        };
        if (reason.beyondRules) add(Fill(Id::BeyondRules, {}), true);
        if (reason.hasChain) add(Chain(reason.chain), true);
        for (const HintFact& fact : reason.facts)
            add(Fact(fact), false);
        const bool needsJoined = !reason.facts.empty() &&
                                 reason.facts.back().kind == HintFactKind::EveryCombinationNeeds;
        if (end.kind == HintConclusionKind::OnlyCell && needsJoined)
            return Fill(Id::OnlyCellJoined, {text});
        const std::string conclusion = Conclusion(reason);
        return text.empty() ? conclusion : Join(text, sentence, conclusion);
    }

    std::string ChainStep(const HintChainStep& step, int triedDigit) const {
        if (!step.hasRun) return Fill(Id::StepTry, {Number(triedDigit)});
        const std::vector<std::string> digits = Digits(step.digits);
        std::string choice;
        if (digits.size() > 1) {
            choice = Fill(Id::StepChoice, {AllButLast(digits), digits.back()});
        } else if (!digits.empty()) {
            choice = digits.front();
        }
        return Fill(Id::StepRun, {ShortRun(step.run), CellName(step.cell), choice});
    }

    // "1, 2, 3".
    std::string DigitList(DigitSet digits) const {
        return List(Digits(digits), Id::DigitsJoin, Id::DigitsJoin);
    }

  private:
    std::string Fill(Id id, std::initializer_list<std::string_view> args) const {
        return FillHintTemplate(texts_.Text(id), args);
    }

    std::string Join(const std::string& before, bool sentence, const std::string& after) const {
        return Fill(sentence ? Id::JoinAfterSentence : Id::JoinAfterClause, {before, after});
    }

    // The items one after the other: each joined to the list so far by `join`, the last one
    // by `last`.
    std::string List(const std::vector<std::string>& items, Id join, Id last) const {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i)
            text = i == 0 ? items[i] : Fill(i + 1 == items.size() ? last : join, {text, items[i]});
        return text;
    }

    std::string AllButLast(const std::vector<std::string>& digits) const {
        return List(std::vector<std::string>(digits.begin(), digits.end() - 1), Id::DigitsJoin,
                    Id::DigitsJoin);
    }

    std::string CellList(const std::vector<HintCell>& cells) const {
        std::vector<std::string> names;
        for (const HintCell& cell : cells)
            names.push_back(CellName(cell));
        return List(names, Id::CellsJoin, Id::CellsLast);
    }

    std::string CellList(const std::vector<HintCellDigits>& cells) const {
        std::vector<HintCell> plain;
        for (const HintCellDigits& cell : cells)
            plain.push_back(cell.cell);
        return CellList(plain);
    }

    // "479 56": the combinations of a run, as the player reads them.
    std::string Sets(const std::vector<DigitSet>& sets) const {
        std::vector<std::string> texts;
        for (const DigitSet set : sets)
            texts.push_back(SetText(set));
        return List(texts, Id::SetsJoin, Id::SetsJoin);
    }

    std::string RunName(const HintRunName& run) const {
        std::string text =
            Fill(Id::Run, {Arrow(run.direction), Number(run.sum), Number(run.length)});
        if (run.start.x != 0) text = Fill(Id::RunFrom, {CellName(run.start), text});
        if (run.placed != 0) text = Fill(Id::RunHolding, {text, DigitList(run.placed)});
        return text;
    }

    // "↓ 15": the run a chain's step rests on.
    std::string ShortRun(const HintRunName& run) const {
        return Fill(Id::RunShort, {Arrow(run.direction), Number(run.sum)});
    }

    // "5", "7 か 9", "1, 3, 5 のどれか": one digit of a few.
    std::string Choice(DigitSet digits) const {
        const std::vector<std::string> list = Digits(digits);
        if (list.size() == 2) return Fill(Id::ChoiceTwo, {list.front(), list.back()});
        if (list.size() > 2) return Fill(Id::ChoiceMany, {AllButLast(list), list.back()});
        return list.empty() ? std::string() : list.front();
    }

    // "7 以上 9 以下", "7 to 9", or one number when both are the same.
    std::string Range(int from, int to) const {
        if (from == to) return Fill(Id::RangeOne, {Number(from)});
        return Fill(to == from + 1 ? Id::RangeTwo : Id::RangeMany, {Number(from), Number(to)});
    }

    std::string Conclusion(const HintReason& reason) const {
        const HintConclusion& end = reason.conclusion;
        switch (end.kind) {
            case HintConclusionKind::OnlyDigit:
                return Fill(Id::OnlyDigit, {Number(end.digit)});
            case HintConclusionKind::OnlyCell:
                return Fill(Id::OnlyCell, {Number(end.digit)});
            case HintConclusionKind::RemoveNotes:
                return Fill(Id::RemoveNotes, {DigitList(end.digits)});
            case HintConclusionKind::KeepDigits:
                return Fill(Id::KeepDigits, {DigitList(end.digits)});
            case HintConclusionKind::Ruled:
                return Fill(Id::Ruled, {Number(reason.chain.digit), DigitList(end.digits)});
            default:  // RuledToLast
                return Fill(Id::RuledToLast, {Number(reason.chain.digit), Number(end.digit)});
        }
    }

    std::string Fact(const HintFact& fact) const {
        const std::string run = RunName(fact.run);
        const std::string digits = DigitList(fact.digits);
        const bool one = fact.sets.size() == 1;
        switch (fact.kind) {
            case HintFactKind::RunDigits:
                if (LastCell(fact.run)) return Fill(Id::FactLastCell, {run, digits});
                if (fact.run.placed != 0)
                    return Fill(fact.oneCombination ? Id::FactRestOnly : Id::FactRestOneOf,
                                {run, digits});
                return Fill(fact.oneCombination ? Id::FactOnly : Id::FactOneOf, {run, digits});
            case HintFactKind::Pair: {
                std::string pair;
                for (const std::string& digit : Digits(fact.digits))
                    pair = pair.empty() ? digit : Fill(Id::PairDigits, {pair, digit});
                return Fill(Id::FactPair, {run, CellList(fact.cells), pair});
            }
            case HintFactKind::SumBounds:
                return Fill(fact.cells.size() == 1 ? Id::FactBoundsOne : Id::FactBoundsMany,
                            {run, Range(fact.low, fact.high), Range(fact.from, fact.to)});
            case HintFactKind::AbsentDigits:
                return Fill(one ? Id::FactAbsentOne : Id::FactAbsentMany,
                            {run, digits, Sets(fact.sets)});
            case HintFactKind::EveryCombinationNeeds:
                return Fill(Id::FactEveryCombinationNeeds, {run, Number(fact.digit)});
            case HintFactKind::Notes:
                return Fill(Id::FactNotes, {digits});
            case HintFactKind::NakedSubset:
                return Fill(Id::FactNakedSubset, {run, Number(static_cast<int>(fact.cells.size())),
                                                  CellList(fact.cells), digits});
            case HintFactKind::HiddenSubset:
                return Fill(Id::FactHiddenSubset,
                            {run, Sets(fact.sets), digits, CellList(fact.cells)});
            case HintFactKind::BlockedSets:
                return Fill(one ? Id::FactBlockedOne : Id::FactBlockedMany,
                            {run, Blocked(fact.blocked), Sets(fact.sets)});
            case HintFactKind::Crossing:
                return Fill(Id::FactCrossing,
                            {run,
                             fact.cells.size() > kListedCells ? Fill(Id::CrossingUnlisted, {})
                                                              : Others(fact.cells),
                             digits});
            case HintFactKind::Region:
                return Region(fact);
        }
        return {};
    }

    // "6 が入るマスはなく、1, 3 が入るのは (2, 2) だけでそのうち 1 つしか入らず"
    std::string Blocked(const std::vector<HintBlockedSet>& blocked) const {
        const std::vector<CellsGroup> groups = GroupByCells(blocked);
        std::vector<std::string> parts;
        for (const CellsGroup& group : groups) {
            const std::string digits = DigitList(group.digits);
            const int cells = static_cast<int>(group.cells.size());
            if (cells == 0) {
                parts.push_back(Fill(Id::BlockedNone, {digits}));
            } else if (CountedGroups(groups) == 1) {
                // The count, said when one group has cells; with more the list is the
                // argument, and the words would not fit.
                parts.push_back(cells == 1
                                    ? Fill(Id::BlockedCountedOne, {digits, CellList(group.cells)})
                                    : Fill(Id::BlockedCountedMany,
                                           {digits, CellList(group.cells), Number(cells)}));
            } else {
                parts.push_back(Fill(&group == &groups.back() ? Id::BlockedFitLast : Id::BlockedFit,
                                     {digits, CellList(group.cells)}));
            }
        }
        return List(parts, Id::BlockedJoin, Id::BlockedJoin);
    }

    std::string Others(const std::vector<HintCellDigits>& cells) const {
        std::vector<std::string> parts;
        for (const HintCellDigits& cell : cells)
            parts.push_back(Fill(Id::CrossingCell, {CellName(cell.cell), DigitList(cell.digits)}));
        return Fill(Id::CrossingListed, {List(parts, Id::CrossingJoin, Id::CrossingLast)});
    }

    std::string Region(const HintFact& fact) const {
        std::string rest = Fill(
            fact.placedInside != 0 || fact.placedOutside != 0 ? Id::RegionLessPlaced : Id::RegionSo,
            {Equation(fact)});
        if (!fact.inside.empty() && !fact.outside.empty()) {
            rest = Fill(Id::RegionInsideOutside,
                        {CellList(fact.inside), CellList(fact.outside), rest});
        } else if (!fact.inside.empty()) {
            rest = Fill(Id::RegionInside, {CellList(fact.inside), rest});
        } else if (!fact.outside.empty()) {
            rest = Fill(Id::RegionOutside, {CellList(fact.outside), rest});
        }
        return Fill(fact.direction == Direction::Across ? Id::RegionAcross : Id::RegionDown,
                    {Total(fact.sums), Total(fact.coverSums), rest});
    }

    std::string Chain(const HintChain& chain) const {
        std::string rest = Fill(Id::ChainEnd, {RunName(chain.endRun)});
        if (chain.omitted > 0) {
            rest = Fill(chain.omitted == 1 ? Id::ChainOmittedOne : Id::ChainOmittedMany,
                        {Number(chain.omitted), rest});
        }
        // From the last step back: each step leads to the rest.
        for (std::size_t s = chain.steps.size(); s-- > 0;) {
            const HintChainStep& step = chain.steps[s];
            const std::string cell = CellName(step.cell);
            const std::string choice = Choice(step.digits);
            const std::string told =
                NewRun(chain, s) ? Fill(Id::ChainStepRun, {ShortRun(step.run), cell, choice})
                                 : Fill(Id::ChainStep, {cell, choice});
            Id join = Id::ChainThen;
            if (s + 1 == chain.steps.size() && chain.omitted == 0)
                join = DigitCount(step.digits) <= 2 ? Id::ChainLast : Id::ChainLastOneOf;
            rest = Fill(join, {told, rest});
        }
        return Fill(Id::ChainTry, {Number(chain.digit), rest});
    }

    const HintTexts& texts_;
};

// The compiled catalogues, each resolved once into a text per template.
const std::vector<std::string>* ResolvedCatalogue(std::string_view language) {
    static const std::vector<std::vector<std::string>> resolved = [] {
        std::vector<std::vector<std::string>> all;
        for (const HintCatalogue& catalogue : HintCatalogues()) {
            std::vector<std::string> texts;
            for (const HintTemplateEntry& entry : kHintTemplates) {
                std::string text = entry.text.source;
                // As Qt finds a translation: by the source text and the key both, so that a
                // catalogue whose source text is out of date gives the source, in the window too.
                for (const HintCatalogueEntry& message : catalogue.entries) {
                    if (message.key == entry.text.key && message.source == entry.text.source)
                        text = message.text;
                }
                texts.push_back(std::move(text));
            }
            all.push_back(std::move(texts));
        }
        return all;
    }();
    const std::span<const HintCatalogue> catalogues = HintCatalogues();
    for (std::size_t c = 0; c < catalogues.size(); ++c) {
        if (catalogues[c].language == language) return &resolved[c];
    }
    return nullptr;
}

}  // namespace

HintTexts::HintTexts(HintLanguage language)
    : compiled_(language == HintLanguage::English ? ResolvedCatalogue("en") : nullptr) {}

HintTexts::HintTexts(Lookup lookup) : lookup_(std::move(lookup)) {}

HintTexts HintTexts::Compiled(std::string_view language) {
    HintTexts texts;
    texts.compiled_ = ResolvedCatalogue(language);
    return texts;
}

std::vector<std::string_view> HintTexts::CompiledLanguages() {
    std::vector<std::string_view> languages;
    for (const HintCatalogue& catalogue : HintCatalogues())
        languages.push_back(catalogue.language);
    return languages;
}

std::string HintTexts::Text(HintTemplateId id) const {
    const auto index = static_cast<std::size_t>(id);
    if (index >= kHintTemplateCount) return {};
    if (compiled_ != nullptr) return (*compiled_)[index];
    if (lookup_) return lookup_(kHintTemplates[index].text);
    return kHintTemplates[index].text.source;
}

std::string FillHintTemplate(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n =
            i + 1 < text.size() && text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9'
                ? static_cast<std::size_t>(text[i + 1] - '1')
                : args.size();
        if (n < args.size()) {
            filled += *(args.begin() + n);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string HintDigitList(DigitSet digits, const HintTexts& texts) {
    return Writer(texts).DigitList(digits);
}

std::string FormatChainStep(const HintChainStep& step, int triedDigit, const HintTexts& texts) {
    return Writer(texts).ChainStep(step, triedDigit);
}

std::string FormatHintReason(const HintReason& reason, const HintTexts& texts) {
    return Writer(texts).Reason(reason);
}

}  // namespace tessarim
