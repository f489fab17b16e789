// The size the game's window opens at on screens of different sizes.
#include <gtest/gtest.h>

#include "app/window.hpp"

namespace {

struct Case {
    const char* screen;
    int usable_w, usable_h;
    app::WindowSize expected;
};

TEST(WindowSize, FitsTheScreenWithItsTitleBarAndGrowsOnLargeOnes) {
    const Case cases[] = {
        // The whole window, title bar included, stays on a screen of the canvas's own size.
        {"1280 x 720", 1280, 720, {1195, 672}},
        // A desktop with a panel: two thirds of the height is less than the canvas, which fits.
        {"1920 x 1080, panel", 1920, 1050, {1280, 720}},
        {"2560 x 1440", 2560, 1440, {1707, 960}},
        {"3840 x 2160", 3840, 2160, {2560, 1440}},
        // Narrow: the width sets the size.
        {"800 x 1000", 800, 1000, {800, 450}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::fit_to_screen({1280, 720}, c.usable_w, c.usable_h), c.expected) << c.screen;
}

TEST(WindowSize, AScreenThatReportsNothingLeavesTheAskedSize) {
    EXPECT_EQ(app::fit_to_screen({1280, 720}, 0, 0), (app::WindowSize{1280, 720}));
    EXPECT_EQ(app::fit_to_screen({1280, 720}, 1280, 40), (app::WindowSize{1280, 720}));
}

}  // namespace
