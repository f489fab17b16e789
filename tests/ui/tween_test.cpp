// Tweens reach their end values, on the clock they were given.
#include "ui/tween.hpp"

#include "support.hpp"

namespace uitest {
namespace {

class TweenTest : public UiTest {
  protected:
    eng::Object& widget(const std::string& name) {
        eng::Object& o = world.create(name, &root);
        o.add<ui::Image>("ui_dim");
        return o;
    }
};

// 45 frames are 0.75 s, past the longest tween here (0.5 s). The checks use exact equality, so a
// tween has to land on its target value, not merely come close.
TEST_F(TweenTest, EveryPropertyEndsExactlyOnItsValueAndDoneRunsOnce) {
    eng::Object& o = widget("o");
    int done = 0;
    float highest = 0;
    ui::tween_position(o, {100, 50}, 0.5f, {.ease = ui::Ease::OutBack, .done = [&] { ++done; }});
    ui::tween_scale(o, {2, 3}, 0.25f, {.ease = ui::Ease::In});
    ui::tween_alpha(o, 0.2f, 0.3f, {.ease = ui::Ease::Linear});
    // A second widget, because the colour tween also writes alpha and would clash with the alpha
    // tween on the first.
    eng::Object& p = widget("p");
    ui::tween_color(p, {0.5f, 0.25f, 1, 0.75f}, 0.2f);
    float counted = 0;
    ui::tween_value(p, 10, 20, 0.4f, [&](float v) { counted = v; }, {.ease = ui::Ease::Out});
    for (int i = 0; i < 45; ++i) {
        frame();
        highest = std::max(highest, o.local_position().x);
    }
    EXPECT_EQ(o.local_position(), (Vec2{100, 50}));
    EXPECT_EQ(o.local_scale(), (Vec2{2, 3}));
    EXPECT_EQ(o.need<ui::Image>().color.a, 0.2f);
    EXPECT_EQ(p.need<ui::Image>().color, (eng::Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(counted, 20);
    EXPECT_EQ(done, 1);
    EXPECT_GT(highest, 105);  // out-back overshoots on the way
    EXPECT_FALSE(o.need<ui::Tween>().running());
    EXPECT_FALSE(o.need<ui::Tween>().enabled());  // idle tweens cost nothing per frame
}

TEST_F(TweenTest, DelaysAndClocks) {
    eng::Object& o = widget("o");
    float real = 0, game = 0;
    ui::tween_value(o, 0, 1, 0.5f, [&](float v) { real = v; }, {.delay = 0.25f, .ease = ui::Ease::Linear});
    ui::tween_value(o, 0, 1, 0.5f, [&](float v) { game = v; }, {.ease = ui::Ease::Linear, .game_time = true});
    // Only the game clock stops; frame() still passes 1/60 s of real time.
    world.set_time_scale(0);  // paused: menus still move
    frames(6);
    EXPECT_EQ(real, 0);  // still waiting out its delay
    // 30 frames make 0.5 s; less the 0.25 s delay, that is half of the 0.5 s tween, so a linear
    // value reads 0.5.
    frames(24);
    EXPECT_NEAR(real, 0.5f, 0.01f);
    EXPECT_EQ(game, 0);
    frames(30);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    world.set_time_scale(1);
    // 0.5 s is 30 frames; the extra one absorbs rounding in the summed frame times.
    frames(31);
    EXPECT_EQ(game, 1);
}

TEST_F(TweenTest, ANewTweenOfAPropertyReplacesTheOldOne) {
    eng::Object& o = widget("o");
    bool first_done = false;
    ui::tween_scale(o, {2, 2}, 1, {.done = [&] { first_done = true; }});
    // Half of the first tween's one second.
    frames(30);
    ui::tween_scale(o, {0.5f, 0.5f}, 0.1f);
    ui::tween_position(o, {10, 10}, 0.1f);  // other properties run beside it
    // Runs to 1.5 s in all, beyond the first tween's end at 1 s, so if it had survived it would
    // have set the scale to 2 and called its done.
    frames(60);
    EXPECT_EQ(o.local_scale(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(o.local_position(), (Vec2{10, 10}));
    EXPECT_FALSE(first_done);
}

TEST_F(TweenTest, PopInSettlesAtFullSizeAndPopOutHandsOver) {
    eng::Object& o = widget("popup");
    ui::pop_in(o);
    // Checked before any frame runs: pop_in must apply its small, transparent start at once, or
    // the popup would flash at full size.
    EXPECT_LT(o.local_scale().x, 1);
    EXPECT_EQ(o.need<ui::Image>().color.a, 0);
    frames(30);
    EXPECT_EQ(o.local_scale(), (Vec2{1, 1}));
    EXPECT_EQ(o.need<ui::Image>().color.a, 1);
    // The callback does the hiding, so the inactive object below shows that it ran.
    ui::pop_out(o, [&] { o.set_active(false); });
    frames(30);
    EXPECT_FALSE(o.active_self());
    o.set_active(true);
    ui::pop_in(o);  // a second opening starts from small again
    frames(30);
    EXPECT_EQ(o.local_scale(), (Vec2{1, 1}));
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (ui::Ease e : {ui::Ease::Linear, ui::Ease::In, ui::Ease::Out, ui::Ease::InOut, ui::Ease::OutBack}) {
        EXPECT_NEAR(ui::ease(e, 0), 0, 1e-6f);
        EXPECT_NEAR(ui::ease(e, 1), 1, 1e-6f);
        // A time past the end must hold the final value, also on the curve that overshoots.
        EXPECT_NEAR(ui::ease(e, 2), 1, 1e-6f);  // clamped
    }
}

}  // namespace
}  // namespace uitest
