// Some tests need what not every machine has: root to mount a small file system, the fonts
// the artwork is drawn with. Such a test skips where that is missing, except where every test
// must run (TESSARIM_REQUIRE_ALL=1, as CI sets it): there the gap is a failure, so that a
// poorer machine cannot pass by testing less.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace tessarim::test {

inline bool EveryTestMustRun() {
    const char* value = std::getenv("TESSARIM_REQUIRE_ALL");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace tessarim::test

// A statement that ends the test: skipped, or failed where every test must run. The message
// is streamed: TESSARIM_SKIP_OR_FAIL(family << " is not installed");
#define TESSARIM_SKIP_OR_FAIL(message)                                                        \
    do {                                                                                      \
        if (::tessarim::test::EveryTestMustRun()) {                                           \
            GTEST_FAIL() << message << " (every test must run here: TESSARIM_REQUIRE_ALL=1)"; \
        }                                                                                     \
        GTEST_SKIP() << message;                                                              \
    } while (false)
