// The sentences of the hints' reasons, as templates with numbered placeholders (%1, %2, ...)
// in the translation catalogues: the Japanese here is each template's source text, the
// translations live in translations/tessarim_<language>.ts under the context
// "tessarim::Hint", found by the template's key (the catalogue's disambiguation). The reasons
// (hint_reason.cpp) choose the templates and fill them; what a template says, and in which
// order it takes its parts, is the language's. Lists are templates too: a list of n items is
// the first item joined to the next by the "join" template, the last by the "last" one.
//
// lupdate reads this file (translations/translated_sources.cmake), so a template added here
// shows up in the catalogues with `cmake --build build --target update_translations`.
#pragma once

#include <cstddef>
#include <iterator>

#include "hint/hint_reason.h"

// Qt's own definition, for the Qt-free hints; lupdate looks for this name.
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) \
    { x, comment }
#endif

namespace tessarim {

enum class HintTemplateId : int {
    WrongDigit,
    WrongNote,
    Unsettled,
    AloneNotes,
    AloneLastCell,
    BeyondRules,
    OnlyDigit,
    OnlyCell,
    OnlyCellJoined,
    RemoveNotes,
    KeepDigits,
    Ruled,
    RuledToLast,
    JoinAfterClause,
    JoinAfterSentence,
    Run,
    RunFrom,
    RunHolding,
    RunShort,
    DigitsJoin,
    CellsJoin,
    CellsLast,
    ChoiceTwo,
    ChoiceMany,
    PairDigits,
    SetsJoin,
    RangeOne,
    RangeTwo,
    RangeMany,
    FactLastCell,
    FactRestOnly,
    FactRestOneOf,
    FactOnly,
    FactOneOf,
    FactPair,
    FactBoundsOne,
    FactBoundsMany,
    FactAbsentOne,
    FactAbsentMany,
    FactEveryCombinationNeeds,
    FactNotes,
    FactNakedSubset,
    FactHiddenSubset,
    FactBlockedOne,
    FactBlockedMany,
    BlockedNone,
    BlockedCountedOne,
    BlockedCountedMany,
    BlockedFit,
    BlockedFitLast,
    BlockedJoin,
    FactCrossing,
    CrossingUnlisted,
    CrossingListed,
    CrossingCell,
    CrossingJoin,
    CrossingLast,
    RegionAcross,
    RegionDown,
    RegionInside,
    RegionInsideOutside,
    RegionOutside,
    RegionLessPlaced,
    RegionSo,
    ChainTry,
    ChainStep,
    ChainStepRun,
    ChainThen,
    ChainLast,
    ChainLastOneOf,
    ChainOmittedOne,
    ChainOmittedMany,
    ChainEnd,
    StepTry,
    StepRun,
    StepChoice,
    Count,
};

inline constexpr std::size_t kHintTemplateCount = static_cast<std::size_t>(HintTemplateId::Count);

struct HintTemplateEntry {
    HintTemplateId id;
    HintTemplate text;
};

// In the order of HintTemplateId. The comments (//:) are the translators' notes: what each
// placeholder stands for. A run's name (%1 of most facts) is "→ 合計 23 の 3 マス" itself.
inline constexpr HintTemplateEntry kHintTemplates[] = {
    // The reasons that are a sentence or two of their own.
    {HintTemplateId::WrongDigit,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスの数字が違います。", "wrong-digit")},
    {HintTemplateId::WrongNote,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスのメモには、入るはずの数字がありません。",
                        "wrong-note")},
    //: %1 the cell's digit
    {HintTemplateId::Unsettled,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "規則でも試行錯誤でも決まりません。このマスは %1 です。",
                        "unsettled")},
    //: %1 the one digit left in the notes
    {HintTemplateId::AloneNotes,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスのメモに残っているのは %1 だけです。",
                        "alone-notes")},
    //: %1 the run, %2 the digit of its last empty cell
    {HintTemplateId::AloneLastCell,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: 残る 1 マスなので、このマスに入るのは %2 だけです。",
                        "alone-last-cell")},
    // What the hint concludes, the last sentence.
    {HintTemplateId::BeyondRules,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "規則では決まりません。", "beyond-rules")},
    //: %1 the digit
    {HintTemplateId::OnlyDigit,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスに入るのは %1 だけです。", "only-digit")},
    //: %1 the digit
    {HintTemplateId::OnlyCell,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 が入るのはこのマスだけです。", "only-cell")},
    //: %1 the reason so far, which ends in "every combination needs the digit"
    {HintTemplateId::OnlyCellJoined,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1、入るのはこのマスだけです。", "only-cell-joined")},
    //: %1 the digits
    {HintTemplateId::RemoveNotes,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスのメモから %1 を消せます。", "remove-notes")},
    //: %1 the digits
    {HintTemplateId::KeepDigits,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスに入るのは %1 のどれかです。", "keep-digits")},
    //: %1 the digit tried, %2 the digits the cell keeps
    {HintTemplateId::Ruled,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスに %1 は入らず、残るのは %2 です。", "ruled")},
    //: %1 the digit tried, %2 the one digit left
    {HintTemplateId::RuledToLast,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスに %1 は入らないので、入るのは %2 だけです。",
                        "ruled-to-last")},
    // How the parts of a reason follow each other.
    //: %1 a clause with no full stop of its own, %2 what follows it
    {HintTemplateId::JoinAfterClause,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1。%2", "join-after-clause")},
    //: %1 a whole sentence, %2 what follows it
    {HintTemplateId::JoinAfterSentence,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1%2", "join-after-sentence")},
    // A run's name.
    //: %1 the arrow (→ across, ↓ down), %2 the run's sum, %3 its cells
    {HintTemplateId::Run, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 合計 %2 の %3 マス", "run")},
    //: %1 the run's first cell, %2 the run; where another run has the same name
    {HintTemplateId::RunFrom, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 からの %2", "run-from")},
    //: %1 the run, %2 the digits already in it
    {HintTemplateId::RunHolding,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1（%2 は入っている）", "run-holding")},
    //: %1 the arrow, %2 the run's sum: a run in a chain's step
    {HintTemplateId::RunShort, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 %2", "run-short")},
    // Lists.
    //: a list of digits: %1 the digits so far, %2 the next
    {HintTemplateId::DigitsJoin, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1, %2", "digits-join")},
    //: a list of cells: %1 the cells so far, %2 the next but the last
    {HintTemplateId::CellsJoin, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 と %2", "cells-join")},
    //: a list of cells: %1 the cells so far, %2 the last
    {HintTemplateId::CellsLast, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 と %2", "cells-last")},
    //: one of two digits: %1 and %2
    {HintTemplateId::ChoiceTwo, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 か %2", "choice-two")},
    //: one of three digits or more: %1 the list of all but the last, %2 the last
    {HintTemplateId::ChoiceMany,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1, %2 のどれか", "choice-many")},
    //: the two digits of a pair, %1 and %2
    {HintTemplateId::PairDigits, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 と %2", "pair-digits")},
    //: a list of combinations ("479 56"): %1 those so far, %2 the next
    {HintTemplateId::SetsJoin, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 %2", "sets-join")},
    //: a range that is one number, %1
    {HintTemplateId::RangeOne, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 ", "range-one")},
    //: a range of two numbers in a row, %1 and %2
    {HintTemplateId::RangeTwo,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 以上 %2 以下", "range-two")},
    //: a range from %1 to %2
    {HintTemplateId::RangeMany,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 以上 %2 以下", "range-many")},
    // The facts a reason tells, each a clause; %1 the run it is about.
    //: %2 the digit of the run's last empty cell
    {HintTemplateId::FactLastCell,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: 残る 1 マスは %2", "fact-last-cell")},
    //: %2 the digits its empty cells take, one combination's
    {HintTemplateId::FactRestOnly,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: 残りは %2 だけ", "fact-rest-only")},
    //: %2 the digits its empty cells take, each one of them
    {HintTemplateId::FactRestOneOf,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: 残りは %2 のどれか", "fact-rest-one-of")},
    //: %2 the digits of the run's one combination
    {HintTemplateId::FactOnly, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: %2 だけ", "fact-only")},
    //: %2 the digits the run's cells take, each one of them
    {HintTemplateId::FactOneOf,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: %2 のどれか", "fact-one-of")},
    //: %2 the two cells, %3 the two digits
    {HintTemplateId::FactPair,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: %2 には %3 が入るので、ほかのマスには入りません",
                        "fact-pair")},
    //: %2 the range of the one other empty cell, %3 the range of this cell
    {HintTemplateId::FactBoundsOne,
     QT_TRANSLATE_NOOP3("tessarim::Hint",
                        "%1: もう 1 つの空いているマスは %2なので、このマスは %3です",
                        "fact-bounds-one")},
    //: %2 the range of the other empty cells' total, %3 the range of this cell
    {HintTemplateId::FactBoundsMany,
     QT_TRANSLATE_NOOP3("tessarim::Hint",
                        "%1: ほかの空いているマスの合計は %2なので、このマスは %3です",
                        "fact-bounds-many")},
    //: %2 the digits no cell takes, %3 the one combination left
    {HintTemplateId::FactAbsentOne,
     QT_TRANSLATE_NOOP3("tessarim::Hint",
                        "%1: どのマスにも %2 は入らないので、組み合わせは %3 だけ",
                        "fact-absent-one")},
    //: %2 the digits no cell takes, %3 the combinations left
    {HintTemplateId::FactAbsentMany,
     QT_TRANSLATE_NOOP3("tessarim::Hint",
                        "%1: どのマスにも %2 は入らないので、組み合わせは %3 だけ",
                        "fact-absent-many")},
    //: %2 the digit; the conclusion that only this cell takes it may follow (only-cell-joined)
    {HintTemplateId::FactEveryCombinationNeeds,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: どの組み合わせにも %2 が入り",
                        "fact-every-combination-needs")},
    //: %1 the digits left in the notes (no run)
    {HintTemplateId::FactNotes,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスのメモに残っているのは %1 だけ", "fact-notes")},
    //: %2 how many cells, %3 the cells, %4 the digits they take
    {HintTemplateId::FactNakedSubset,
     QT_TRANSLATE_NOOP3("tessarim::Hint",
                        "%1: %2 マス %3 に入るのは %4 だけなので、ほかのマスにはどれも入りません",
                        "fact-naked-subset")},
    //: %2 the combinations, %3 the digits they all need, %4 the cells that take them
    {HintTemplateId::FactHiddenSubset,
     QT_TRANSLATE_NOOP3(
         "tessarim::Hint",
         "%1: どの組み合わせ（%2）にも %3 が入り、入るのは %4 だけなので、ほかの数字は入りません",
         "fact-hidden-subset")},
    //: %2 why some combinations cannot be placed (the blocked- templates), %3 the one left
    {HintTemplateId::FactBlockedOne,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: %2、残る組み合わせは %3 だけ", "fact-blocked-one")},
    //: %2 why some combinations cannot be placed (the blocked- templates), %3 those left
    {HintTemplateId::FactBlockedMany,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: %2、残る組み合わせは %3 だけ", "fact-blocked-many")},
    //: %1 digits no cell of the run takes
    {HintTemplateId::BlockedNone,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 が入るマスはなく", "blocked-none")},
    //: %1 digits, %2 the one cell that takes them
    {HintTemplateId::BlockedCountedOne,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 が入るのは %2 だけでそのうち 1 つしか入らず",
                        "blocked-counted-one")},
    //: %1 digits, %2 the cells that take them, %3 how many cells
    {HintTemplateId::BlockedCountedMany,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 が入るのは %2 だけでそのうち %3 つしか入らず",
                        "blocked-counted-many")},
    //: %1 digits, %2 the cells that take them; more follows
    {HintTemplateId::BlockedFit,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 は %2 だけ", "blocked-fit")},
    //: %1 digits, %2 the cells that take them; the last of the list
    {HintTemplateId::BlockedFitLast,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 は %2 だけなので", "blocked-fit-last")},
    //: %1 the blocked- parts so far, %2 the next
    {HintTemplateId::BlockedJoin, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1、%2", "blocked-join")},
    //: %2 the other cells (crossing-listed or crossing-unlisted), %3 the digits of this cell
    {HintTemplateId::FactCrossing,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1: %2合計になるのはこのマスが %3 のときだけ",
                        "fact-crossing")},
    {HintTemplateId::CrossingUnlisted,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "ほかのマスの数字では、", "crossing-unlisted")},
    //: %1 the list of the other cells (crossing-cell)
    {HintTemplateId::CrossingListed,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "ほかの空いているマスは %1 なので、", "crossing-listed")},
    //: %1 a cell, %2 its digits
    {HintTemplateId::CrossingCell,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 が %2", "crossing-cell")},
    //: %1 the cells so far, %2 the next but the last
    {HintTemplateId::CrossingJoin,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 で、%2", "crossing-join")},
    //: %1 the cells so far, %2 the last
    {HintTemplateId::CrossingLast,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 で、%2", "crossing-last")},
    // A region sum.
    //: %1 the across runs' clues added up, %2 the down runs', %3 the cells left out or taken in
    {HintTemplateId::RegionAcross,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "囲んだ部分の → の列の合計は %1。↓ の列の合計 %2 は%3",
                        "region-across")},
    //: %1 the down runs' clues added up, %2 the across runs', %3 the cells left out or taken in
    {HintTemplateId::RegionDown,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "囲んだ部分の ↓ の列の合計は %1。→ の列の合計 %2 は%3",
                        "region-down")},
    //: %1 the cells inside the area, %2 the equation (region-less-placed or region-so)
    {HintTemplateId::RegionInside,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "囲みの中の %1 を含みません。%2", "region-inside")},
    //: %1 the cells inside, %2 those outside, %3 the equation
    {HintTemplateId::RegionInsideOutside,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "囲みの中の %1 を含まず、囲みの外の %2 を含みます。%3",
                        "region-inside-outside")},
    //: %1 the cells outside the area, %2 the equation
    {HintTemplateId::RegionOutside,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "囲みの外の %1 を含みます。%2", "region-outside")},
    //: %1 the equation over the empty cells, the placed digits taken off
    {HintTemplateId::RegionLessPlaced,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "入っている数字を引くと、%1", "region-less-placed")},
    //: %1 the equation over the cells
    {HintTemplateId::RegionSo, QT_TRANSLATE_NOOP3("tessarim::Hint", "なので、%1", "region-so")},
    // A chain from a digit tried.
    //: %1 the digit tried, %2 its steps and end
    {HintTemplateId::ChainTry,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスを %1 とすると、%2", "chain-try")},
    //: %1 a cell, %2 what it is left (choice-)
    {HintTemplateId::ChainStep, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 は %2", "chain-step")},
    //: %1 the run that forces it (run-short), %2 a cell, %3 what it is left
    {HintTemplateId::ChainStepRun,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 で %2 は %3", "chain-step-run")},
    //: %1 a step, %2 the steps after it and the end
    {HintTemplateId::ChainThen, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1、%2", "chain-then")},
    //: %1 the last step, ending in a digit, %2 the end
    {HintTemplateId::ChainLast,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 となり、%2", "chain-last")},
    //: %1 the last step, ending in one of three digits or more, %2 the end
    {HintTemplateId::ChainLastOneOf,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1となり、%2", "chain-last-one-of")},
    //: %1 one step left out, %2 the end
    {HintTemplateId::ChainOmittedOne,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "さらに %1 手進むと、%2", "chain-omitted-one")},
    //: %1 how many steps are left out, %2 the end
    {HintTemplateId::ChainOmittedMany,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "さらに %1 手進むと、%2", "chain-omitted-many")},
    //: %1 the run that cannot make its sum
    {HintTemplateId::ChainEnd,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1が合計になりません。", "chain-end")},
    // A chain's steps, each a sentence of its own (the tool's --json).
    //: %1 the digit tried
    {HintTemplateId::StepTry,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "このマスを %1 とします。", "step-try")},
    //: %1 the run (run-short), %2 the cell, %3 the digits it is left (step-choice)
    {HintTemplateId::StepRun, QT_TRANSLATE_NOOP3("tessarim::Hint", "%1 で %2 は %3。", "step-run")},
    //: one of two digits or more: %1 the list of all but the last, %2 the last
    {HintTemplateId::StepChoice,
     QT_TRANSLATE_NOOP3("tessarim::Hint", "%1, %2 のどれか", "step-choice")},
};

static_assert(std::size(kHintTemplates) == kHintTemplateCount);
static_assert(
    [] {
        for (std::size_t i = 0; i < kHintTemplateCount; ++i) {
            if (kHintTemplates[i].id != static_cast<HintTemplateId>(i)) return false;
        }
        return true;
    }(),
    "kHintTemplates is in the order of HintTemplateId");

}  // namespace tessarim
