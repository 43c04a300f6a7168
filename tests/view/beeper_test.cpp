#include "view/beeper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarim {
namespace {

// The desktop's sound service plays the theme's event sounds; the bell rings only when the
// service does not take one.
TEST(SystemBeeper, PlaysTheThemesEventSoundsAndFallsBackToTheBell) {
    const struct {
        Beep kind;
        bool serviceTakesIt;
        std::vector<std::string> asked;
        int bells;
    } cases[] = {
        {Beep::Refusal, true, {"dialog-warning"}, 0},
        {Beep::GameEnd, true, {"complete"}, 0},
        {Beep::Refusal, false, {"dialog-warning"}, 1},
        {Beep::GameEnd, false, {"complete"}, 1},
        {Beep::None, true, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.serviceTakesIt);
        std::vector<std::string> asked;
        int bells = 0;
        SystemBeeper beeper(
            [&](const char* id) {
                asked.emplace_back(id);
                return c.serviceTakesIt;
            },
            [&] { ++bells; });
        beeper.Sound(c.kind);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(bells, c.bells);
    }
}

}  // namespace
}  // namespace tessarim
