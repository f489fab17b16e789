// Bars with a trailing value, and sliders under the pointer.
#include "ui/bar.hpp"

#include "support.hpp"

namespace uitest {
namespace {

// Bears the same name as the slider's message string below; that name joins the two.
inline constexpr eng::Message<float> Volume{"Volume_Change"};

class BarTest : public UiTest {};

// The bar starts full, so the first drop to 0.4 leaves the trail at 1. The trail is drawn between
// back and fill, which lets it show only where the fill has withdrawn.
TEST_F(BarTest, ADropLeavesATrailThatFollowsAfterAPause) {
    eng::Object& o = world.create("hp", &root);
    auto& bar = o.add<ui::Bar>("ui_bar_fill_red");
    bar.trail = "ui_bar_fill_yellow";
    bar.size = {200, 24};
    o.set_position({300, 300});
    bar.set_value(0.4f);
    EXPECT_EQ(bar.value(), 0.4f);
    EXPECT_EQ(bar.trail_value(), 1);
    Recording out;
    world.service<ui::Layer>().draw(out);
    EXPECT_EQ(out.names(),
              (std::vector<std::string>{"ui_bar_back", "ui_bar_fill_yellow", "ui_bar_fill_red"}));
    // The bar is centred on (300, 300), so its corner is (200, 288). A padding of 4 moves that to
    // (204, 292) and leaves 192 by 16 for the fill.
    EXPECT_EQ(out.calls[2].dst, (Rect{204, 292, 192 * 0.4f, 16}));  // inside the padding
    frames(12);
    EXPECT_EQ(bar.trail_value(), 1);  // waiting
    frames(60);
    EXPECT_EQ(bar.trail_value(), 0.4f);
    bar.set_value(0.9f);  // a rise shows at once
    EXPECT_EQ(bar.trail_value(), 0.9f);
    bar.set_value(-3);
    EXPECT_EQ(bar.value(), 0);
    // No frame has run since the drop to 0, so the trail still stands at 0.9. The second argument
    // brings it along at once.
    bar.set_value(0.5f, true);
    EXPECT_EQ(bar.trail_value(), 0.5f);
}

TEST_F(BarTest, ASliderFollowsTheHeldPointerAtOnceAndSnapsToSteps) {
    eng::Object& screen = world.create("Screen");
    std::vector<float> got;
    struct Listener : eng::Component {
        std::vector<float>* got;
        explicit Listener(std::vector<float>* g) : got(g) {
            on(Volume, [this](float v) { got->push_back(v); });
        }
    };
    screen.add<Listener>(&got);
    eng::Object& o = world.create("volume", &root);
    auto& s = o.add<ui::Slider>();
    s.size = {244, 48};  // the knob travels 200 px: 422..622 for its centre
    s.message = "Volume_Change";
    s.target = screen.ref();
    o.set_position({522, 300});
    input.pointer_down({422 + 50, 300}, true);
    frame();
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    input.pointer_move({422 + 150, 310}, true);
    frame();
    input.pointer_move({900, 310}, true);
    // Move and release fall into one frame, and the listener hears a single 1: the position past
    // the end is clamped.
    input.pointer_up({900, 310}, true);
    frame();
    EXPECT_FLOAT_EQ(s.value(), 1);
    EXPECT_EQ(got, (std::vector<float>{0.25f, 0.75f, 1}));
    s.steps = 4;
    // Four steps put the stops at quarters, and 0.3 lies nearest to 0.25.
    s.set_value(0.3f);
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    EXPECT_EQ(got.size(), 3u);  // set from code: no message
}

}  // namespace
}  // namespace uitest
