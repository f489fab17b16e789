// Button bindings and looks.
#include "ui/button.hpp"

#include "support.hpp"

namespace uitest {
namespace {

// The constant and the plain string "Buy_Click" used below must reach the same handler.
inline constexpr eng::Message<int> Buy{"Buy_Click"};

struct Shop : eng::Component {
    std::vector<int> got;
    Shop() {
        on(Buy, [this](int n) { got.push_back(n); });
    }
};

class ButtonTest : public UiTest {};

// The first button names a target, so its own object is passed over. The second names none and
// sends to the object it sits on. That is why each shop hears one number only.
TEST_F(ButtonTest, ClickSendsItsMessageAndNumberToItsTarget) {
    eng::Object& screen = world.create("Screen");
    auto& shop = screen.add<Shop>();
    eng::Object& far = box("far", {100, 100, 100, 60});
    auto& b = far.add<ui::Button>(Buy, 7, screen.ref());  // by constant, and below by name
    eng::Object& own = box("own", {300, 100, 100, 60});
    own.add<ui::Button>("Buy_Click", 3);
    auto& own_shop = own.add<Shop>();
    int actions = 0;
    // The action runs in addition to the message, not in its place.
    b.action = [&] { ++actions; };
    click({150, 130});
    click({350, 130});
    EXPECT_EQ(shop.got, (std::vector<int>{7}));
    EXPECT_EQ(own_shop.got, (std::vector<int>{3}));
    EXPECT_EQ(actions, 1);
    const ui::Bound& bound = b;
    EXPECT_EQ(bound.bound_handler(), "Buy_Click");
    EXPECT_EQ(bound.bound_number(), 7);
    EXPECT_TRUE(bound.bound_enabled());
}

// Both boxes fill the same rectangle. The disabled button cannot be reached, yet the click must
// not fall through to the box below it.
TEST_F(ButtonTest, ADisabledButtonLooksGreyTakesNoClickAndStillCovers) {
    eng::Object& screen = world.create("Screen");
    auto& shop = screen.add<Shop>();
    box("below", {100, 100, 100, 60});
    eng::Object& o = box("buy", {100, 100, 100, 60});
    auto& b = o.add<ui::Button>("Buy_Click", 1, screen.ref());
    b.disabled_sprite = "ui_button_grey";
    auto& image = o.need<ui::Image>();
    b.set_interactable(false);
    EXPECT_EQ(image.sprite, "ui_button_grey");
    EXPECT_FALSE(pointer.reachable(image));
    click({150, 130});
    EXPECT_TRUE(shop.got.empty());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "below.click"), 0);
    b.set_interactable(true);
    // Enabling brings back the sprite the image had before it was disabled.
    EXPECT_EQ(image.sprite, "ui_dim");
    click({150, 130});
    EXPECT_EQ(shop.got, (std::vector<int>{1}));
    // Without a disabled sprite it is shaded instead.
    b.disabled_sprite.clear();
    b.set_interactable(false);
    EXPECT_FLOAT_EQ(image.color.r, ui::Button::kDisabledShade);
}

// Hover and release ease over several frames, while a press takes its full scale in one.
TEST_F(ButtonTest, HoverGrowsPressShrinksAndReleaseEasesBack) {
    eng::Object& o = box("b", {100, 100, 100, 60});
    o.add<ui::Button>();
    auto& image = o.need<ui::Image>();
    input.pointer_move({150, 130});
    frames(20);
    EXPECT_FLOAT_EQ(o.local_scale().x, ui::Button::kHoverScale);
    input.pointer_down({150, 130});
    frame();
    EXPECT_FLOAT_EQ(o.local_scale().x, ui::Button::kPressScale);  // at once
    EXPECT_FLOAT_EQ(image.color.r, ui::Button::kPressShade);
    input.pointer_up({150, 130});
    frame();
    // One frame after the release the scale is still on its way up.
    EXPECT_LT(o.local_scale().x, ui::Button::kHoverScale);
    frames(20);
    // The pointer has not left the button, so it settles at the hover scale and not at 1.
    EXPECT_FLOAT_EQ(o.local_scale().x, ui::Button::kHoverScale);
    EXPECT_FLOAT_EQ(image.color.r, 1);
    input.pointer_move({600, 600});
    frames(20);
    EXPECT_FLOAT_EQ(o.local_scale().x, 1);
}

}  // namespace
}  // namespace uitest
