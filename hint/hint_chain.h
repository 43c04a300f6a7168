// Chains for the hints: a digit tried in a cell, and what it forces step by step (each step a
// cell that one of its runs, given the cells so far, leaves fewer digits) until a run can no
// longer make its sum. Only the steps the contradiction rests on are kept, so the chain is
// the short story of why the digit is wrong.
#pragma once

#include <array>
#include <vector>

#include "hint/hint_rules.h"

namespace tessarim {

struct ChainFound {
    int cell = 0;  // board index of the tried cell
    int digit = 0;
    std::vector<HintChainStep> steps;     // every step the end rests on, in order
    int endRun = 0;                       // index of the run that cannot make its sum
    std::vector<HintCellDigits> endUses;  // its cells as the chain leaves them
};

// Whether `digit` in the open cell `cell` of `board` leads to a contradiction; `chain`
// receives it.
bool RefuteByChain(const RuleBoard& board, int cell, int digit, ChainFound& chain);

// The shortest chain over every candidate of every open cell of `board` that differs from
// the answer's digit there (`answer`, by board index): fewest steps first, then scan order.
// False when no candidate leads to a contradiction.
bool FindShortestChain(const RuleBoard& board, const std::vector<int>& answer, ChainFound& best);

}  // namespace tessarim
