// The solver tests' data folders, tests/solver/data/<folder>.
#pragma once

#include <string>

#include "support/test_data.h"

namespace tessarim::test {

inline std::filesystem::path SolverData(const char* folder) {
    return TestData(std::string("solver/data/") + folder);
}

inline std::vector<std::filesystem::path> DataFiles(const char* folder) {
    return DataFiles(std::string("solver/data/") + folder);
}

}  // namespace tessarim::test
