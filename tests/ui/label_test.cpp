// Labels on a draw list that keeps textures: when they rasterise, and where they land.
#include <gtest/gtest.h>

#include <functional>

#include "engine/log.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"
#include "ui/label.hpp"

using eng::Rect;
using eng::Vec2;

namespace {

// Draws labels onto a draw list that makes no real textures but counts the requests and records
// where each accepted one lands. The count shows when a label rasterises, and the recorded rects
// and tints show its placement, scaling and fading. The fixture supplies one label in a world of
// its own. This texture carries only a size, so pixel content is never checked.
struct FakeTexture : eng::Texture {
    int w, h;
    FakeTexture(int w_, int h_) : w(w_), h(h_) {}
    int width() const override { return w; }
    int height() const override { return h; }
};

// Only the texture calls and the pixel scale do anything; the other overrides are there because
// the interface requires them.
struct Textures : eng::DrawList {
    float scale = 1;
    int made = 0;
    bool refuse_next = false;  // as after the device was replaced
    std::vector<std::pair<Rect, eng::Color>> drawn;

    void sprite(std::string_view, const Rect&, eng::Color, float, bool, bool) override {}
    void sprite_part(std::string_view, const Rect&, const Rect&, eng::Color) override {}
    void fill(const Rect&, eng::Color) override {}
    void push_clip(const Rect&) override {}
    void pop_clip() override {}
    const eng::SpriteInfo* info(std::string_view) const override { return nullptr; }
    float pixel_scale() const override { return scale; }
    // The pixels are dropped, but the size is kept so that the label can place the texture by it.
    std::shared_ptr<eng::Texture> make_texture(int w, int h, const std::uint8_t*) override {
        ++made;
        return std::make_shared<FakeTexture>(w, h);
    }
    bool texture(const eng::Texture&, const Rect& dst, eng::Color tint) override {
        // Reads and clears the flag in one step, so just one draw is refused and a retry goes
        // through. A refused draw is not recorded.
        if (std::exchange(refuse_next, false)) return false;
        drawn.push_back({dst, tint});
        return true;
    }
};

class LabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::log::set_echo(false);
        // Errors left by an earlier test would otherwise fail this one in TearDown.
        eng::log::reset_errors();
        // The skip returns from SetUp at once, so the lines below do not run and neither does the
        // test body; TearDown still does.
        if (!world.service<eng::Fonts>().available()) GTEST_SKIP() << "no fonts installed";
        obj.set_local_position({500, 300});
        label.size = {300, 100};
    }
    void TearDown() override {
        EXPECT_TRUE(eng::log::unexpected_errors().empty());
        eng::log::reset_errors();
    }
    // Clears the record first, so the result belongs to this call alone. An empty rect means
    // nothing was drawn.
    Rect draw() {
        out.drawn.clear();
        label.draw(out);
        return out.drawn.empty() ? Rect{} : out.drawn.back().first;
    }
    // Members are initialised in this order: the world has to exist before the object, and the
    // object before its label.
    eng::World world;
    eng::Object& obj = world.create("label");
    ui::Label& label = obj.add<ui::Label>("Wave 2/3", 32);
    Textures out;
};

}  // namespace

TEST_F(LabelTest, RasterisesAgainOnlyWhenWhatItShowsChanges) {
    struct Case {
        const char* what;
        std::function<void(ui::Label&, Textures&)> change;
        // Whether the change needs a new texture. Place, object scale and alpha can be applied
        // while drawing; glyphs, colour and resolution are in the pixels.
        bool again;
    };
    const std::vector<Case> cases{
        {"nothing", [](ui::Label&, Textures&) {}, false},
        {"fading", [](ui::Label& l, Textures&) { l.color.a = 0.4f; }, false},
        {"moving",
         [](ui::Label& l, Textures&) {
             l.object().set_local_position({10, 10});
         },
         false},
        {"scaling the object",
         [](ui::Label& l, Textures&) {
             l.object().set_local_scale({2, 2});
         },
         false},
        {"text", [](ui::Label& l, Textures&) { l.text = "Wave 3/3"; }, true},
        {"colour", [](ui::Label& l, Textures&) { l.color = eng::Color::hex(0xff0000); }, true},
        {"size", [](ui::Label& l, Textures&) { l.font_size = 40; }, true},
        {"outline", [](ui::Label& l, Textures&) { l.outline = 2; }, true},
        {"font", [](ui::Label& l, Textures&) { l.font = "title"; }, true},
        {"window scale", [](ui::Label&, Textures& t) { t.scale = 2; }, true},
        {"box, when wrapping",
         [](ui::Label& l, Textures&) {
             // With wrapping on, going from 300 to 60 wide moves the line breaks, so the picture
             // itself changes.
             l.wrap = true, l.size = {60, 100};
         },
         true},
    };
    for (const Case& c : cases) {
        // A fresh world and label for each case, so no change carries over into the next.
        eng::World w;
        auto& l = w.create("l").add<ui::Label>("Wave 2/3", 32);
        l.size = {300, 100};
        Textures t;
        l.draw(t);
        ASSERT_EQ(t.made, 1) << c.what;
        c.change(l, t);
        l.draw(t);
        // The second draw after the change shows that the new texture is kept: the count must stop
        // at 2, not reach 3.
        l.draw(t);
        EXPECT_EQ(t.made, c.again ? 2 : 1) << c.what;
        EXPECT_EQ(t.drawn.size(), 3u) << c.what;
    }
}

TEST_F(LabelTest, AlignsItsTextInItsRect) {
    // The rect is 350..650 across and 250..350 up.
    struct Case {
        ui::HAlign h;
        ui::VAlign v;
        std::function<bool(const Rect&)> where;
    };
    // y grows upwards, so the top edge is y + h. Edges must match exactly, while the centre may be
    // off by 0.01 because halving the spare space can round.
    const std::vector<Case> cases{
        {ui::HAlign::Left, ui::VAlign::Top, [](const Rect& r) { return r.x == 350 && r.y + r.h == 350; }},
        {ui::HAlign::Right, ui::VAlign::Bottom, [](const Rect& r) { return r.x + r.w == 650 && r.y == 250; }},
        {ui::HAlign::Center, ui::VAlign::Middle,
         [](const Rect& r) {
             return std::abs(r.center().x - 500) < 0.01f && std::abs(r.center().y - 300) < 0.01f;
         }},
    };
    for (const Case& c : cases) {
        label.align = c.h;
        label.valign = c.v;
        const Rect r = draw();
        EXPECT_TRUE(c.where(r)) << int(c.h) << int(c.v) << ": " << r.x << " " << r.y << " " << r.w << " "
                                << r.h;
    }
    // The outline reaches past the rect's edge rather than pushing the text in.
    label.align = ui::HAlign::Left;
    label.outline = 3;
    // 350 - 3: the text stays at the rect's left edge and the outline lies outside it.
    EXPECT_FLOAT_EQ(draw().x, 347);
}

TEST_F(LabelTest, KeepsItsCanvasSizeAtAnyWindowScale) {
    const Rect at1 = draw();
    out.scale = 2;
    const Rect at2 = draw();
    // Text rasterised at twice the resolution rounds differently, so the sizes agree only within a
    // few units. A label that forgot to divide by the scale would come out twice as large.
    EXPECT_NEAR(at2.w, at1.w, 3);
    EXPECT_NEAR(at2.h, at1.h, 3);
    // The object's scale (a popup's pop) scales the drawing; fading goes to the tint.
    obj.set_local_scale({0.5f, 0.5f});
    label.color.a = 0.25f;
    const Rect half = draw();
    // Compared with at2 because both are drawn at window scale 2, which allows a tighter margin.
    EXPECT_NEAR(half.w, at2.w / 2, 1);
    EXPECT_FLOAT_EQ(out.drawn.back().second.a, 0.25f);
    // Only alpha travels in the tint. The colour is already in the texture, and tinting with it
    // again would apply it twice.
    EXPECT_EQ(out.drawn.back().second.r, 1);
}

TEST_F(LabelTest, ShrinksToItsBoxAndMeasuresWithoutMarks) {
    label.text = "A much longer caption than fits";
    const Vec2 wide = label.text_size();
    // Makes sure the caption is too wide at full size, or the shrinking below would prove nothing.
    EXPECT_GT(wide.x, label.size.x);
    label.shrink_to_fit = true;
    const Vec2 fitted = label.text_size();
    EXPECT_LE(fitted.x, label.size.x);
    EXPECT_LE(fitted.y, label.size.y);

    // Shrinking would change the font size and spoil the comparison of the two widths.
    label.shrink_to_fit = false;
    label.text = "[ffd84a]1840[-] gold";
    const Vec2 marked = label.text_size();
    label.text = "1840 gold";
    // Within a pixel: each colour is measured on its own, so no kerning across the change.
    EXPECT_NEAR(label.text_size().x, marked.x, 1.5);
    // Marks add no line and no height, so this one is exact.
    EXPECT_EQ(label.text_size().y, marked.y);
}

TEST_F(LabelTest, MakesItsTextureAgainForANewDevice) {
    draw();
    out.refuse_next = true;
    draw();
    // The refused draw must make a second texture and try again within the same call.
    EXPECT_EQ(out.made, 2);
    // draw() emptied the record and the refusal added nothing, so the one entry is the retry.
    EXPECT_EQ(out.drawn.size(), 1u);
}
