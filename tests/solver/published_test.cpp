// Example grids published with their solutions in puzzle references, entered by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "data_files.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

struct Published {
    std::string puzzle;
    std::string solution;
};

// "note: ...", "puzzle:" and ten lines, "solution:" and ten lines.
Published ReadPublished(const std::filesystem::path& path) {
    std::istringstream in(test::ReadFileBytes(path));
    std::string line;
    Published grid;
    std::string* target = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("note:", 0) == 0) continue;
        if (line == "puzzle:")
            target = &grid.puzzle;
        else if (line == "solution:")
            target = &grid.solution;
        else if (target != nullptr && !line.empty())
            *target += line + '\n';
    }
    return grid;
}

TEST(PublishedGrids, SolveToTheirPublishedSolutions) {
    const auto files = test::DataFiles("published");
    ASSERT_GE(files.size(), 2u);
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        const Published grid = ReadPublished(path);
        GameState state = test::StateWithBoard(grid.puzzle);
        SolvePuzzle(state);
        EXPECT_EQ(state.StatusCode, Status::Solved);
        EXPECT_EQ(FormatBoard(state.board), grid.solution);
        EXPECT_EQ(test::CountSolutions(test::BoardFromText(grid.puzzle), 2), 1);
    }
}

}  // namespace
}  // namespace tessarim
