// Golden puzzles: a puzzle in the text form with everything a solve leaves behind, so that a
// change to the solver that alters any result is caught.
//
//   note: what the puzzle shows
//   puzzle:            then ten lines of the text form
//   outcome: 3         StatusCode
//   trials: 2          TrialCount
//   unplaced: 0        UnplacedCount
//   flag: 0            ContradictionFlag
//   mask: 9000000011   CombinationMask
//   board:             then ten lines: the text form of the board afterwards
//   bytes:             then 121 lines of 22 hex digits, the cells in storage order
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/board_text.h"
#include "model/game_state.h"

namespace tessarim::test {

struct Golden {
    std::string note;
    std::string puzzle;  // text form
    int outcome = 0;
    int trials = 0;
    int unplaced = 0;
    int flag = 0;
    std::string mask;
    std::string board;  // text form
    std::vector<std::string> bytes;
};

inline std::string CellHex(const Cell& cell) {
    std::string hex;
    char pair[3];
    for (auto byte : cell.bytes) {
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(byte));
        hex += pair;
    }
    return hex;
}

// What a solve of the golden's puzzle left in the state, in the golden's terms.
inline Golden Record(const std::string& note, const std::string& puzzle, const GameState& after) {
    Golden golden;
    golden.note = note;
    golden.puzzle = puzzle;
    golden.outcome = static_cast<int>(after.StatusCode);
    golden.trials = after.TrialCount;
    golden.unplaced = after.UnplacedCount;
    golden.flag = after.ContradictionFlag;
    golden.mask.assign(after.CombinationMask.begin(), after.CombinationMask.end());
    golden.board = FormatBoard(after.board);
    for (const Cell& cell : after.board.cells())
        golden.bytes.push_back(CellHex(cell));
    return golden;
}

inline std::string FormatGolden(const Golden& g) {
    std::ostringstream out;
    out << "note: " << g.note << "\npuzzle:\n"
        << g.puzzle << "outcome: " << g.outcome << "\ntrials: " << g.trials
        << "\nunplaced: " << g.unplaced << "\nflag: " << g.flag << "\nmask: " << g.mask
        << "\nboard:\n"
        << g.board << "bytes:\n";
    for (const std::string& line : g.bytes)
        out << line << '\n';
    return out.str();
}

// False when the text is not a golden file.
inline bool ParseGolden(const std::string& text, Golden& g) {
    std::istringstream in(text);
    std::string line;
    auto lines = [&](int count) {
        std::string block;
        for (int i = 0; i < count && std::getline(in, line); ++i)
            block += line + '\n';
        return block;
    };
    auto value = [&](const char* key, std::string& out) {
        if (!std::getline(in, line) || line.rfind(key, 0) != 0) return false;
        out = line.substr(std::string(key).size());
        return true;
    };
    std::string field;
    if (!value("note: ", g.note) || !value("puzzle:", field)) return false;
    g.puzzle = lines(10);
    if (!value("outcome: ", field)) return false;
    g.outcome = std::stoi(field);
    if (!value("trials: ", field)) return false;
    g.trials = std::stoi(field);
    if (!value("unplaced: ", field)) return false;
    g.unplaced = std::stoi(field);
    if (!value("flag: ", field)) return false;
    g.flag = std::stoi(field);
    if (!value("mask: ", g.mask) || !value("board:", field)) return false;
    g.board = lines(10);
    if (!value("bytes:", field)) return false;
    while (std::getline(in, line)) {
        if (!line.empty()) g.bytes.push_back(line);
    }
    return g.bytes.size() == static_cast<std::size_t>(kClassicCellCount);
}

}  // namespace tessarim::test
