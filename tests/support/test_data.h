// Where the tests find their data, and the one switch that rewrites golden files.
//
// Every data file lives under tests/<area>/data/ in the source tree; the tests' support
// library is compiled with the tests folder's path, so a test program finds its data the
// same way whether CTest runs it or a developer starts it by hand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tessarim::test {

// tests/<relative>, for example TestData("solver/data/golden").
inline std::filesystem::path TestData(std::string_view relative) {
    return std::filesystem::path(TESSARIM_TESTS_DIR) / relative;
}

// The .txt files of a data folder, in name order.
inline std::vector<std::filesystem::path> DataFiles(std::string_view relative) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(TestData(relative), error)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// TESSARIM_UPDATE_GOLDEN=1, and only that value: the golden tests then write what the code
// gives now instead of comparing. Only after a change of results that was meant; check the
// diff before committing it.
inline bool UpdatingGolden() {
    const char* update = std::getenv("TESSARIM_UPDATE_GOLDEN");
    return update != nullptr && std::string_view(update) == "1";
}

}  // namespace tessarim::test
