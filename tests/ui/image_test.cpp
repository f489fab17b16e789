// Nine-slices, fills, and the order and alpha of drawing.
#include "ui/image.hpp"

#include "support.hpp"
#include "ui/canvas.hpp"

namespace uitest {
namespace {

// Compares with a small tolerance, since fractions such as 0.2 and 0.7 have no exact float value.
bool near(const Rect& a, const Rect& b) {
    auto eq = [](float x, float y) { return std::abs(x - y) < 1e-4f; };
    return eq(a.x, b.x) && eq(a.y, b.y) && eq(a.w, b.w) && eq(a.h, b.h);
}

// A 40x20 sprite with borders left 10, bottom 4, right 10, top 6.
const eng::SpriteInfo kButton{{40, 20}, {10, 4, 10, 6}};

// Pieces run row by row from the bottom left, so 0 is the first corner, 4 the middle and 8 the
// last corner. Source rectangles are fractions of the sprite: a border of 10 in a width of 40 is
// 0.25, and 4 in a height of 20 is 0.2.
TEST(Slice, NineRectanglesKeepTheBordersAndStretchTheMiddle) {
    const auto p = ui::slice(kButton, {100, 50, 200, 60});
    ASSERT_EQ(p.size(), 9u);
    // Bottom-left corner, the middle, and the top-right corner.
    EXPECT_TRUE(near(p[0].dst, {100, 50, 10, 4}));
    EXPECT_TRUE(near(p[0].src, {0, 0, 0.25f, 0.2f}));
    EXPECT_TRUE(near(p[4].dst, {110, 54, 180, 50}));
    EXPECT_TRUE(near(p[4].src, {0.25f, 0.2f, 0.5f, 0.5f}));
    EXPECT_TRUE(near(p[8].dst, {290, 104, 10, 6}));
    EXPECT_TRUE(near(p[8].src, {0.75f, 0.7f, 0.25f, 0.3f}));
    // Pieces tile the destination exactly.
    float area = 0;
    // The areas must add up to 200 * 60 = 12000; a lone gap or overlap would change the sum.
    for (auto& x : p) area += x.dst.w * x.dst.h;
    EXPECT_FLOAT_EQ(area, 200 * 60);
}

// At scale 2 the side borders want 40 of a width of 10, so each shrinks to 5. Bottom and top want
// 8 + 12 = 20 of 30 and fit, so the bottom keeps its 8: each axis shrinks on its own. Two columns
// by three rows make six pieces.
TEST(Slice, BordersShrinkTogetherWhenTheRectIsTooSmall) {
    const auto p = ui::slice(kButton, {0, 0, 10, 30}, 2);  // borders would be 20 + 20 wide
    ASSERT_EQ(p.size(), 6u);                               // no middle column left
    EXPECT_TRUE(near(p[0].dst, {0, 0, 5, 8}));
    EXPECT_TRUE(near(p[1].dst, {5, 0, 5, 8}));
    EXPECT_EQ(ui::slice({{40, 20}, {}}, {0, 0, 5, 5}).size(), 1u);  // no borders: one piece
}

// Source and destination of a plain sprite are cut by the same share, so the picture is uncovered
// and not squashed. A quarter of 200 is 50, which from the far end starts at 100 + 150 = 250.
// Amounts above 1 count as 1.
TEST(Fill, CutsPlainSpritesAndKeepsTheEndsOfBorderedOnes) {
    const eng::SpriteInfo plain{{40, 20}, {}};
    struct Case {
        ui::FillMethod method;
        float amount;
        bool from_end;
        Rect src, dst;
    };
    const Rect r{100, 100, 200, 40};
    for (const Case& c : {
             Case{ui::FillMethod::Horizontal, 0.25f, false, {0, 0, 0.25f, 1}, {100, 100, 50, 40}},
             Case{ui::FillMethod::Horizontal, 0.25f, true, {0.75f, 0, 0.25f, 1}, {250, 100, 50, 40}},
             Case{ui::FillMethod::Vertical, 0.5f, false, {0, 0, 1, 0.5f}, {100, 100, 200, 20}},
             Case{ui::FillMethod::Horizontal, 3.f, false, {0, 0, 1, 1}, {100, 100, 200, 40}},
         }) {
        const auto p = ui::fill_pieces(&plain, r, c.method, c.amount, c.from_end);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_TRUE(near(p[0].src, c.src)) << c.amount;
        EXPECT_TRUE(near(p[0].dst, c.dst)) << c.amount;
    }
    // Nothing to fill gives no pieces at all, not one of zero width, and a negative amount counts
    // as zero.
    EXPECT_TRUE(ui::fill_pieces(&plain, r, ui::FillMethod::Horizontal, 0).empty());
    EXPECT_TRUE(ui::fill_pieces(&plain, r, ui::FillMethod::Horizontal, -1).empty());
    // A bordered bar at 10%: 20 px wide, its 10 px ends squeezed to 10 px each, its whole sprite shown.
    const auto b = ui::fill_pieces(&kButton, r, ui::FillMethod::Horizontal, 0.1f);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_TRUE(near(b.front().dst, {100, 100, 10, 4}));
    EXPECT_TRUE(near(b.back().dst, {110, 134, 10, 6}));
    // The right end of the sprite is still shown at 10%; a plain sprite would have been cut off at
    // 0.1.
    EXPECT_FLOAT_EQ(b.back().src.x + b.back().src.w, 1);
}

class DrawTest : public UiTest {
  protected:
    Recording out;
    // The name serves as both object and sprite name, so the recorded sprite names tell which
    // widget was drawn. Every image is centred on (640, 360).
    ui::Image& image(const std::string& name, eng::Object* parent = nullptr) {
        eng::Object& o = world.create(name, parent ? parent : &root);
        auto& i = o.add<ui::Image>(name);
        o.set_position({640, 360});
        return i;
    }
};

// Depth orders siblings only: a2 at -1 comes before a1 but still after its parent. An inactive
// object takes its children with it, while a disabled widget merely skips itself and its child is
// drawn.
TEST_F(DrawTest, ParentsBeforeChildrenSiblingsByDepthAlphaMultipliedDown) {
    auto& a = image("a");
    auto& b = image("b");
    auto& a1 = image("a1", &a.object());
    image("a2", &a.object()).depth = -1;
    image("hidden", &a.object()).object().set_active(false);
    auto& off = image("not drawn", &b.object());
    off.set_enabled(false);
    image("child of a disabled widget", &off.object());
    a.color.a = 0.5f;
    a1.color.a = 0.5f;
    world.service<ui::Layer>().draw(out);
    EXPECT_EQ(out.names(), (std::vector<std::string>{"a", "a2", "a1", "b", "child of a disabled widget"}));
    // Call 2 is a1: its own 0.5 times its parent's 0.5.
    EXPECT_FLOAT_EQ(out.calls[2].tint.a, 0.25f);
    b.depth = -1;  // reorders b before a
    out.calls.clear();
    world.service<ui::Layer>().draw(out);
    EXPECT_EQ(out.names().front(), "b");
    root.set_active(false);  // an inactive canvas draws nothing
    out.calls.clear();
    world.service<ui::Layer>().draw(out);
    EXPECT_TRUE(out.calls.empty());
}

// The clipping widget draws itself before the push, so the clip holds for its children alone, and
// the pop comes before its next sibling.
TEST_F(DrawTest, ClippingWidgetsPushAroundTheirChildren) {
    auto& a = image("a");
    a.size = {200, 100};
    a.clips_children = true;
    image("inside", &a.object());
    image("after");
    world.service<ui::Layer>().draw(out);
    using K = Recording::Call;
    std::vector<K::Kind> kinds;
    for (auto& c : out.calls) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<K::Kind>{K::Sprite, K::Push, K::Sprite, K::Pop, K::Sprite}));
    // The clip is the widget's own rectangle: 200 by 100 around (640, 360) starts at (540, 310).
    EXPECT_EQ(out.calls[1].dst, (Rect{540, 310, 200, 100}));
}

TEST_F(DrawTest, SlicedAndFilledImagesDrawTheirPieces) {
    // The borders come from the atlas entry, so it must be there before the draw.
    out.atlas["panel"] = kButton;
    auto& p = image("panel");
    p.type = ui::ImageType::Sliced;
    p.size = {200, 60};
    auto& f = image("fill");
    f.type = ui::ImageType::Filled;
    f.size = {200, 60};
    f.fill_amount = 0.5f;
    world.service<ui::Layer>().draw(out);
    // Nine pieces of the panel and one of the fill. The fill's calls therefore start at index 9.
    ASSERT_EQ(out.calls.size(), 10u);
    EXPECT_EQ(out.calls[4].dst, (Rect{550, 334, 180, 50}));  // the panel's middle
    EXPECT_EQ(out.calls[9].dst, (Rect{540, 330, 100, 60}));  // half the unbordered fill
    EXPECT_EQ(out.calls[9].src, (Rect{0, 0, 0.5f, 1}));
}

}  // namespace
}  // namespace uitest
