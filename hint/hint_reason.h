// Why a hint says what it says, kept as its parts (the rule's facts, the runs and cells they
// name, the digits) and written out as sentences from templates (hint/hint_templates.h) in
// the language of the texts it is given. The facts are values taken when the hint was found,
// so a reason can be written again in another language without the board it was found on.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/cell.h"
#include "solver/digit_sets.h"

namespace tessarim {

// The rule a hint rests on. The numbers are those of the command-line names (HintRuleName).
enum class HintRule : int {
    WrongDigit = 0,             // a player digit differs from the answer
    SingleCombination = 1,      // the runs' combinations leave the cell one digit
    RequiredDigit = 2,          // every combination of a run needs the digit; one cell can take it
    Pair = 3,                   // two cells of a run hold the same two digits between them
    SumBounds = 4,              // the other cells' smallest and largest digits bound the cell
    LastCandidate = 5,          // after the exclusions so far, the cell has one digit left
    Trial = 6,                  // only a long chain from a tried digit decides
    WrongNote = 7,              // the player's notes of a cell leave out its digit
    ForcedDigit = 8,            // combinations whose digits cannot all be placed go
    NakedTriple = 9,            // three cells of a run hold three digits between them
    HiddenPair = 10,            // two digits every combination needs fit in two cells only
    HiddenTriple = 11,          // three such digits fit in three cells only
    CrossingCombinations = 12,  // the run's other cells leave this cell only some digits
    RegionSum = 13,             // an area's total from its runs both ways: innies, outies
    Chain = 14,                 // a digit tried leads in a few forced cells to a contradiction
};
inline constexpr int kHintRuleCount = 15;

// "wrong-digit", "single-combination", "required-digit", "pair", "sum-bounds",
// "last-candidate", "trial", "wrong-note", "forced-digit", "naked-triple", "hidden-pair",
// "hidden-triple", "crossing-combinations", "region-sum", "chain".
std::string_view HintRuleName(HintRule rule);

// The languages of the texts compiled in: Japanese, the game's own (the templates' source
// texts), and English (translations/tessarim_en.ts).
enum class HintLanguage : int { Japanese = 0, English = 1 };

// One template of a reason's sentences, as QT_TRANSLATE_NOOP3 gives it: its Japanese source
// text and its key, the catalogues' disambiguation. The context is kHintContext.
struct HintTemplate {
    const char* source = "";
    const char* key = "";
};
inline constexpr const char* kHintContext = "tessarim::Hint";

enum class HintTemplateId : int;

// The templates in one language. The window looks them up in its translations (Qt's
// translate with kHintContext); the tool takes a catalogue compiled in at build time from the
// same translation files, so both say the same.
class HintTexts {
  public:
    // A template's text in the language, in UTF-8.
    using Lookup = std::function<std::string(const HintTemplate&)>;

    // The texts compiled in: the source texts for Japanese, the English catalogue for English.
    HintTexts(HintLanguage language = HintLanguage::Japanese);  // NOLINT: a language is its texts
    explicit HintTexts(Lookup lookup);
    // The catalogue compiled from translations/tessarim_<language>.ts ("en"); the source texts
    // for "ja" and for a language without a catalogue. A template the catalogue has no text
    // for, or one for another source text, keeps its source text, as Qt's lookup does.
    static HintTexts Compiled(std::string_view language);
    // The languages compiled in besides Japanese, as their files name them.
    static std::vector<std::string_view> CompiledLanguages();

    std::string Text(HintTemplateId id) const;

  private:
    const std::vector<std::string>* compiled_ = nullptr;  // by HintTemplateId; null: the sources
    Lookup lookup_;
};

struct HintCell {
    int x = 0;  // column, from 1
    int y = 0;  // row, from 1

    friend bool operator==(const HintCell&, const HintCell&) = default;
};

// A run as a sentence names it: "→ 合計 23 の 3 マス（1 は入っている）".
struct HintRunName {
    Direction direction = Direction::Across;
    int sum = 0;
    int length = 0;
    DigitSet placed = 0;  // the digits already in it
    // Its first cell, where the rest of the name fits another run too; (0, 0) otherwise.
    HintCell start;
};

// A cell and digits that belong to it in a fact: its candidates, or the digits it keeps.
struct HintCellDigits {
    HintCell cell;
    DigitSet digits = 0;
};

// A combination that cannot be placed, with the digits that prove it: they need more cells
// than the few (`cells`, maybe none) that can take any of them.
struct HintBlockedSet {
    DigitSet set = 0;
    DigitSet digits = 0;
    std::vector<HintCell> cells;
};

enum class HintFactKind : int {
    // The run's empty cells take only `digits` (`oneCombination`) or one of them.
    RunDigits,
    // Cells `cells[0]` and `cells[1]` of the run take the two `digits` between them, so no
    // other cell of the run takes them.
    Pair,
    // The run's other empty cells add up to `low` .. `high`, so this cell holds `from` .. `to`.
    SumBounds,
    // No cell of the run takes `digits`, so only the combinations `sets` are left.
    AbsentDigits,
    // Every combination of the run needs `digit` (the run has several).
    EveryCombinationNeeds,
    // The player's notes leave this cell `digits`.
    Notes,
    // The `cells` of the run take only the `digits` between them, as many digits as cells,
    // so no other cell of the run takes them.
    NakedSubset,
    // Every combination left (`sets`) needs the `digits`, and only the `cells` take them, as
    // many cells as digits: those cells hold nothing else.
    HiddenSubset,
    // The combinations `blocked` cannot be placed in the run's cells; `sets` are left.
    BlockedSets,
    // With what the run's other empty cells take (`cells`), this cell can only hold `digits`
    // and still let the run make its sum.
    Crossing,
    // An outlined area: the `direction` runs that fill it have the clues `sums`; the runs
    // across them that the fact counts have the clues `coverSums`, and leave out the `inside`
    // cells of the area and take in the `outside` cells. With the digits already in those
    // cells (`placedInside`, `placedOutside`), the empty inside cells minus the empty outside
    // cells add up to `difference`.
    Region,
};

struct HintFact {
    HintFactKind kind = HintFactKind::RunDigits;
    HintRunName run;
    bool oneCombination = false;
    int digit = 0;
    DigitSet digits = 0;
    std::vector<HintCellDigits> cells;
    std::vector<DigitSet> sets;
    std::vector<HintBlockedSet> blocked;
    int low = 0;
    int high = 0;
    int from = 0;
    int to = 0;
    // Region sums.
    Direction direction = Direction::Across;
    std::vector<int> sums;
    std::vector<int> coverSums;
    std::vector<HintCell> inside;
    std::vector<HintCell> outside;
    int placedInside = 0;
    int placedOutside = 0;
    int difference = 0;
};

// A digit tried in a cell, and what it forces one step after the other, each step a cell
// that its runs leave fewer digits (one digit: the cell is decided), until a run can no
// longer make its sum.
struct HintChainStep {
    HintCell cell;
    DigitSet digits = 0;  // what the cell is left
    bool hasRun = false;
    HintRunName run;                   // the run that leaves it that
    std::vector<HintCellDigits> uses;  // that run's cells as the step reads them
};

struct HintChain {
    HintCell cell;
    int digit = 0;
    std::vector<HintChainStep> steps;  // the ones shown, in order
    int omitted = 0;                   // steps between the shown ones and the end
    HintRunName endRun;                // the run that cannot make its sum
};

enum class HintConclusionKind : int {
    WrongDigit,   // the digit in the cell is not the puzzle's
    WrongNote,    // the cell's notes leave out the digit it needs
    OnlyDigit,    // the cell can only hold `digit`
    OnlyCell,     // `digit` fits in this cell alone of the run
    RemoveNotes,  // `digits` can go from the cell's notes
    KeepDigits,   // the cell, which has no notes, can only hold `digits`
    Ruled,        // the tried `digit` does not go in the cell; it keeps `digits`
    RuledToLast,  // the tried digit does not go in the cell, which keeps only `digit`
    Unsettled,    // neither the rules nor one trial decide; the cell holds `digit`
};

struct HintConclusion {
    HintConclusionKind kind = HintConclusionKind::WrongDigit;
    int digit = 0;
    DigitSet digits = 0;
};

struct HintReason {
    std::vector<HintFact> facts;  // in the order they are told
    bool hasChain = false;
    bool beyondRules = false;  // the chain's steps go beyond what the rules show
    HintChain chain;
    HintConclusion conclusion;
};

// The reason as one or a few sentences in UTF-8.
std::string FormatHintReason(const HintReason& reason, const HintTexts& texts);

// One step of a chain as a sentence of its own: "→ 35 leaves (2, 2) 7 or 9."; the trial
// itself for a step with no run: "Try 8 in this cell."
std::string FormatChainStep(const HintChainStep& step, int triedDigit, const HintTexts& texts);

// "1, 2, 3": a list of digits as the reasons write it.
std::string HintDigitList(DigitSet digits, const HintTexts& texts = {});

// A template with its placeholders %1 .. %9 replaced by `args` in one pass (a "%" that is not
// followed by the number of an argument stays as it is).
std::string FillHintTemplate(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace tessarim
