// The templates against the formatters they replace: every reason of a walk over many
// puzzles, and random reasons of every shape the hints build, written both ways in both
// languages, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "generator/by_stars.h"
#include "generator/generator.h"
#include "hint/hint.h"
#include "hint_walk.h"
#include "old_hint_reason.h"
#include "support/clocks.h"

namespace tessarim {
namespace {

// Tally that one test passes by reference through every comparison, so its counts run over all of
// that test's puzzles or random reasons.
struct Compared {
    long texts = 0;
    long differ = 0;
};

void Compare(const std::string& before, const std::string& after, Compared& compared) {
    ++compared.texts;
    if (before == after) return;
    // The count goes up before the limit is tested, so differences past the twentieth print
    // nothing but still reach the final total.
    if (++compared.differ <= 20) ADD_FAILURE() << "before: " << before << "\nafter:  " << after;
}

// A reason without a chain gives two texts, one per language. A chain of three steps gives 2 * (1
// + 1 + 3) = 10.
void CompareReason(const HintReason& reason, Compared& compared) {
    for (const HintLanguage language : {HintLanguage::Japanese, HintLanguage::English}) {
        Compare(old::FormatHintReason(reason, language), FormatHintReason(reason, language),
                compared);
        if (!reason.hasChain) continue;
        // The default step is compared once per language for each chain, even one with no steps,
        // where the loop below adds nothing.
        Compare(old::FormatChainStep({}, reason.chain.digit, language),
                FormatChainStep({}, reason.chain.digit, language), compared);
        for (const HintChainStep& step : reason.chain.steps) {
            Compare(old::FormatChainStep(step, reason.chain.digit, language),
                    FormatChainStep(step, reason.chain.digit, language), compared);
        }
    }
}

// The state is taken by value, so the walk plays on its own copy, and the notes start empty for
// each puzzle.
void Walk(GameState state, Compared& compared, long& hints) {
    NoteMasks notes{};
    // The cap ends a walk whose hints keep coming without finishing the board.
    for (int step = 0; step < 1000; ++step) {
        const Hint hint = FindHint(state, &notes);
        if (hint.outcome != HintOutcome::Hint) return;
        ++hints;
        // Compared before the hint is applied, so a hint whose notes cannot be followed still
        // counts.
        CompareReason(hint.reason, compared);
        if (hint.placesDigit()) {
            // The digit goes in first, so the notes helper gets the board that already holds it.
            EnterHintDigit(state, hint);
            test::TakeNoteAlongRuns(state.board, notes, hint.x, hint.y, hint.digit);
        } else if (!FollowHintNotes(notes, hint)) {
            return;
        }
    }
}

TEST(HintTemplates, WriteEveryReasonOfAWalkAsTheFormattersDid) {
    // No generation ends by the time under this clock.
    const test::StillClock clock;
    Compared compared;
    long hints = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        GameState state;
        ResetGame(state, seed);
        GeneratePuzzle(state, clock);
        state.StatusCode = Status::None;
        Walk(state, compared, hints);
    }
    // Adds 2 * 40 = 80 walks to the 300 above, in the same tally.
    for (const int stars : {4, 5}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            GameState state;
            ResetGame(state, seed);
            GeneratePuzzleWithStars(state, clock, stars);
            state.StatusCode = Status::None;
            Walk(state, compared, hints);
        }
    }
    std::printf("walk: %ld hints, %ld texts compared, %ld differ\n", hints, compared.texts,
                compared.differ);
    EXPECT_EQ(compared.differ, 0);
}

// Random reasons of every kind the hints build, with the edge cases each formatter branched
// on: one or many cells, sets and groups, ranges of one, two and more numbers, runs with a
// start or digits placed, chains with and without steps and omitted steps.
class RandomReasons {
  public:
    explicit RandomReasons(std::uint32_t seed) : random_(seed) {}

    // All draws come from one engine, so adding, dropping or reordering a draw changes every
    // reason after it.
    HintReason Next() {
        HintReason reason;
        reason.hasChain = Odds(4);
        if (reason.hasChain) {
            reason.beyondRules = Odds(2);
            reason.chain.cell = Cell();
            reason.chain.digit = Digit();
            const int steps = Below(6);
            for (int s = 0; s < steps; ++s) {
                HintChainStep step;
                step.cell = Cell();
                step.digits = Digits();
                step.hasRun = !Odds(5);
                // The s > 0 test must come first: back() on the empty list of the first step would
                // be undefined.
                step.run = s > 0 && Odds(2) ? reason.chain.steps.back().run : Run();
                reason.chain.steps.push_back(step);
            }
            // Zero comes up in five of eight chains: half directly, plus a quarter of the other
            // half.
            reason.chain.omitted = Odds(2) ? 0 : Below(4);
            reason.chain.endRun = Run();
        } else {
            const int facts = Below(4);
            for (int f = 0; f < facts; ++f)
                reason.facts.push_back(Fact());
        }
        // Draws the values 0 to 8; the bound has to grow with the enum for a later kind to be
        // drawn.
        reason.conclusion.kind = static_cast<HintConclusionKind>(Below(9));
        reason.conclusion.digit = Digit();
        reason.conclusion.digits = Digits();
        return reason;
    }

  private:
    // Gives 0 to n - 1, and n must be above zero. Plain modulo on mt19937 repeats the same
    // sequence with any standard library, which the standard distributions do not promise.
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    bool Odds(int n) { return Below(n) == 0; }
    int Digit() { return 1 + Below(9); }
    HintCell Cell() { return {1 + Below(9), 1 + Below(9)}; }
    // Repeated draws merge, so 4, 4, 7 gives a set of two digits. At least one digit is drawn, so
    // the set is not empty.
    DigitSet Digits() {
        DigitSet digits = 0;
        const int count = 1 + Below(Odds(3) ? 9 : 3);
        for (int i = 0; i < count; ++i)
            digits |= DigitBit(Digit());
        return digits;
    }
    // The list may be empty and may name a cell twice.
    std::vector<HintCell> Cells(int most) {
        std::vector<HintCell> cells;
        const int count = Below(most + 1);
        for (int i = 0; i < count; ++i)
            cells.push_back(Cell());
        return cells;
    }
    std::vector<HintCellDigits> CellDigits(int fewest, int most) {
        std::vector<HintCellDigits> cells;
        const int count = fewest + Below(most - fewest + 1);
        for (int i = 0; i < count; ++i)
            cells.push_back({Cell(), Digits()});
        return cells;
    }
    std::vector<DigitSet> Sets() {
        std::vector<DigitSet> sets;
        const int count = 1 + Below(4);
        for (int i = 0; i < count; ++i)
            sets.push_back(Digits());
        return sets;
    }
    // Sum (3 to 45) and length (2 to 9) are drawn apart, so a run may be impossible, such as 45 in
    // 2 cells. Only the wording is under test.
    HintRunName Run() {
        HintRunName run;
        run.direction = Odds(2) ? Direction::Across : Direction::Down;
        run.sum = 3 + Below(43);
        run.length = 2 + Below(8);
        if (Odds(2)) {
            run.placed = Digits();
            // With 2, 5 and 8 placed the length becomes 4.
            if (Odds(2)) run.length = DigitCount(run.placed) + 1;  // one cell left
        }
        if (Odds(4)) run.start = Cell();
        return run;
    }
    // Fields are filled whatever the kind, so each kind meets varied values in whatever it reads.
    HintFact Fact() {
        HintFact fact;
        fact.kind = static_cast<HintFactKind>(Below(11));
        fact.run = Run();
        fact.oneCombination = Odds(2);
        fact.digit = Digit();
        fact.digits = Digits();
        fact.cells = CellDigits(fact.kind == HintFactKind::Crossing ? 1 : 1, 5);
        fact.sets = Sets();
        const int groups = 1 + Below(3);  // a blocked fact has a blocked combination
        // Drawn once so that several blocked combinations can carry the same cell list, which
        // separate draws would seldom give.
        std::vector<HintCell> shared = Cells(3);
        for (int g = 0; g < groups; ++g)
            fact.blocked.push_back({Digits(), Digits(), Odds(2) ? shared : Cells(3)});
        fact.low = 1 + Below(30);
        // With low at 7, high is 7, 8 or 9, and equal to low in five of nine facts.
        fact.high = fact.low + (Odds(3) ? 0 : Below(3));
        fact.from = 1 + Below(9);
        fact.to = fact.from + (Odds(3) ? 0 : Below(3));
        fact.direction = Odds(2) ? Direction::Across : Direction::Down;
        // Counting down draws the length once; a draw in the loop condition would be repeated on
        // each turn.
        for (int i = 1 + Below(5); i > 0; --i)
            fact.sums.push_back(3 + Below(43));
        for (int i = 1 + Below(5); i > 0; --i)
            fact.coverSums.push_back(3 + Below(43));
        fact.inside = Cells(3);
        fact.outside = Cells(3);
        fact.placedInside = Odds(2) ? 0 : Below(20);
        fact.placedOutside = Odds(2) ? 0 : Below(20);
        // Runs from -10 to 19, so negative, zero and positive differences all occur.
        fact.difference = Below(30) - 10;
        return fact;
    }

    std::mt19937 random_;
};

TEST(HintTemplates, WriteRandomReasonsAsTheFormattersDid) {
    RandomReasons reasons(1);
    Compared compared;
    // One generator serves the whole loop, so repeating a late reason means drawing all those
    // before it.
    for (int r = 0; r < 200000; ++r)
        CompareReason(reasons.Next(), compared);
    std::printf("random: %ld texts compared, %ld differ\n", compared.texts, compared.differ);
    EXPECT_EQ(compared.differ, 0);
}

}  // namespace
}  // namespace tessarim
