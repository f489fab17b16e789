// Digit numbers and the skill-name label.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <climits>

#include "battle/fx/sound_players.hpp"
#include "battle/numbers/floating_numbers.hpp"
#include "engine/animation.hpp"
#include "engine/camera.hpp"
#include "scenes/battle/shots.hpp"
#include "shots_support.hpp"

namespace shotstest {
namespace {

// Turns whole numbers into digit sprites and a skill name into an interface label, and checks what
// ends up visible. A test builds a number object by hand or from a scene template, sends it a
// value as a message, then reads back which renderers or strip parts are shown. The units digit
// comes first, so 305 is expected as "503". Most tests send several values to one object, so they
// also check that nothing of the previous value stays visible.
class Numbers : public Field {
  protected:
    // Sprite names are "d" plus the digit, so the value can be read back from the name. The
    // renderers are children of the number object, and NumberRender only points at them.
    template <class T>
    T& digits(int renderers) {
        auto& o = world->create("number");
        auto& t = o.add<T>();
        for (int d = 0; d < 10; ++d) t.Sprite[std::size_t(d)] = fmt::format("d{}", d);
        for (int i = 0; i < renderers; ++i)
            t.NumberRender.push_back(
                &world->create(fmt::format("r{}", i), &o).template add<eng::SpriteRenderer>());
        return t;
    }
    // An active renderer without a sprite counts as "_", which tells it apart from a hidden one.
    // The empty check must come first, because substr(1) throws on an empty name.
    template <class T>
    static std::string shown(const T& t) {  // the shown digits, renderer 0 first
        std::string out;
        for (const auto& r : t.NumberRender)
            if (r->object().active_self()) out += r->sprite.empty() ? "_" : r->sprite.substr(1);
        return out;
    }
};

TEST_F(Numbers, ImgTextGrowsLeftAndCapsAtSixNines) {
    // The order matters because one object takes every value: 0 after 305 must hide two renderers
    // again, and 305 after 7 must bring them back. Negative values show a single 0.
    const std::vector<std::pair<int, std::string>> cases = {
        {7, "7"},  {305, "503"}, {0, "0"}, {999999, "999999"}, {1000000, "999999_"}, {INT_MAX, "999999_"},
        {-40, "0"}};
    auto& t = digits<Img_Text>(7);
    for (const auto& [n, expected] : cases) {
        t.object().send(msg::SetTextData, n);
        // A seventh renderer is shown for long values but gets no digit.
        EXPECT_EQ(shown(t), expected) << n;
    }
    // Past six digits every renderer shows, however many the template has.
    auto& wide = digits<Img_Text>(9);
    // Going from nine active renderers back to three checks that the extra ones are switched off
    // again.
    for (const auto& [n, expected] :
         std::vector<std::pair<int, std::string>>{{1000000, "999999___"}, {305, "503"}}) {
        wide.object().send(msg::SetTextData, n);
        EXPECT_EQ(shown(wide), expected) << n;
    }
}

TEST_F(Numbers, ImgTextOnAStripShowsTheSameDigitsAndKeepsTheIcon) {
    auto& o = world->instantiate(scenes::number_template(2), {0, 0}, 0);  // gold: digits and a coin
    auto& t = o.need<Img_Text>();
    // Digits is dereferenced on the next line, so the test has to stop here if the template has no
    // strip.
    ASSERT_TRUE(t.Digits);
    const auto& parts = t.Digits->parts();
    ASSERT_EQ(parts.size(), 7u);
    // Hides the fixture's helper of the same name. Only parts 0 to 5 are read, since part 6 is the
    // coin; a capped value therefore gives six nines with no "_" after them.
    auto shown = [&] {
        std::string out;
        for (std::size_t i = 0; i < 6; ++i)
            if (parts[i].shown) out += parts[i].sprite.back();
        return out;
    };
    for (const auto& [n, expected] :
         std::vector<std::pair<int, std::string>>{{7, "7"}, {305, "503"}, {1000000, "999999"}, {-40, "0"}}) {
        o.send(msg::SetTextData, n);
        EXPECT_EQ(shown(), expected) << n;
        EXPECT_TRUE(parts[6].shown) << "the icon after the digits is left alone";
    }
}

TEST_F(Numbers, ANumberAtTheViewsEdgeMovesInWhole) {
    world->create("camera").add<eng::Camera>();  // the field's view: x -4 .. 17.33
    struct Case {
        float x;
        int value;
        bool moves;
    };
    // A zombie entering at 18 is hit beyond the right edge; big numbers stick out furthest.
    for (const Case& c :
         {Case{18, 123456, true}, Case{16.9f, 7, true}, Case{-4.2f, 305, true}, Case{6, 123456, false}}) {
        auto& o = world->instantiate(scenes::number_template(1), {c.x, 2}, 0);  // critical, with a bang
        o.send(msg::SetTextData, c.value);
        const eng::SpriteStrip& strip = *o.need<Img_Text>().Digits;
        // Part offsets are relative to the strip, which has its own offset inside the number
        // object, so both are added before comparing with the view's edges.
        const float at = o.position().x + strip.object().local_position().x;
        for (const auto& p : strip.parts()) {
            // Hidden parts may lie outside the view without being seen, so they do not count.
            if (!p.shown) continue;
            EXPECT_GE(at + p.offset.x - p.size.x / 2, -4.f) << c.x << " " << c.value;
            EXPECT_LE(at + p.offset.x + p.size.x / 2, 17.34f) << c.x << " " << c.value;
        }
        // An exact comparison is intended: a number that already fits must keep its x untouched.
        EXPECT_EQ(o.position().x != c.x, c.moves) << c.x << " " << c.value;
    }
}

TEST_F(Numbers, TimerShowsTwoDigitsAndTurnsRedAtFive) {
    struct Case {
        int n;
        std::string shown;
        bool red;
    };
    // Only the lowest two digits have a renderer, so 123 shows 23, read back as "32". Each case
    // gets a new object because the red colour would carry over from an earlier one.
    for (const Case& c :
         {Case{12, "21", false}, Case{5, "5", true}, Case{0, "0", true}, Case{123, "32", false}}) {
        auto& t = digits<Img_Text_Timer>(2);
        t.object().send(msg::SetTextData, c.n);
        EXPECT_EQ(shown(t), c.shown) << c.n;
        EXPECT_EQ(t.NumberRender[0]->color == eng::colors::red, c.red) << c.n;
    }
    auto& t = digits<Img_Text_Timer>(2);
    t.SetTextData(3);
    t.SetTextData(40);
    EXPECT_EQ(t.NumberRender[0]->color, eng::colors::red) << "the red is never reset on one object";

    // Each value plays the object's animation again; without a clip named, its default one.
    auto& anim = t.object().add<eng::Animation>();
    anim.add(eng::Clip("tick", 0.5f, false));
    anim.default_clip = "tick";
    frames(40);
    // Nothing may be playing here, otherwise the check after the next value would pass without a
    // restart.
    ASSERT_FALSE(anim.is_playing());
    t.SetTextData(9);
    EXPECT_TRUE(anim.is_playing("tick"));
}

TEST_F(Numbers, SkillNameStandsOverTheFieldPointOnTheInterface) {
    auto& cam_ob = world->create("camera");
    auto& cam = cam_ob.add<eng::Camera>();
    // With the centre at zero the view's left edge is at -10.667 and its bottom at -6, the offsets
    // used in the sums below.
    cam.center = {0, 0};
    auto& fx = world->create("fx").add<EffectManager_GamePlay>();
    fx.Worldcam = &cam;
    auto& o = world->create("skill name");
    auto& label_ob = world->create("label", &o);
    auto& label = label_ob.add<ui::Label>();
    auto& t = o.add<UI_TEXT_Ingame>();
    t.Label_TEXT = &label;
    o.send(msg::SetUI_Text, std::string("Double Shot"));
    o.send(msg::SetPOS, eng::Vec2{-7, -3});
    EXPECT_EQ(label.text, "Double Shot");
    // x: (−7 + 10.667) / 21.333 of 1280 px; y: (−3 + 6) / 12 of 720 px.
    EXPECT_NEAR(label_ob.position().x, 220, 0.5);
    EXPECT_NEAR(label_ob.position().y, 180, 0.5);
    label_ob.set_position({0, 0});  // a layout pass that moves it this frame
    frames(1);
    EXPECT_NEAR(label_ob.position().x, 220, 0.5) << "put back at the end of the frame";
}

}  // namespace
}  // namespace shotstest
