// Clips, the clip player, the state machine and the hit flash.
#include "engine/animation.hpp"

#include <gtest/gtest.h>

#include "engine/clean_log.hpp"

#include "engine/hit_flash.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

using namespace eng;

namespace {

constexpr double kFrame = 0.1;  // coarse frames keep the clip times readable

void run(World& w, int frames, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) w.frame(dt);
}

inline constexpr Message<> Step{"Step"};

struct StepCounter : Component {
    int steps = 0;
    StepCounter() {
        on(Step, [this] { ++steps; });
    }
};

class AnimationTest : public engtest::CleanLog {
  protected:
    World w;
};

TEST_F(AnimationTest, FlipBookShowsTheFrameForTheTimeSincePlayAndLoops) {
    Object& o = w.create("zombie");
    auto& sprite = o.add<SpriteRenderer>("walk_0");
    auto& anim = o.add<Animation>();
    anim.add(Clip("walk", 0.8f).flip_book("", {"walk_0", "walk_1", "walk_2", "walk_3"}, 0.2f));
    anim.play("walk");
    struct Want {
        int frames;
        const char* sprite;
    };
    // 0.1 s frames land inside each 0.2 s frame; 0.9 wraps around to the first.
    for (Want want : {Want{1, "walk_0"}, {2, "walk_1"}, {2, "walk_2"}, {2, "walk_3"}, {2, "walk_0"}}) {
        run(w, want.frames);
        EXPECT_EQ(sprite.sprite, want.sprite) << "at " << anim.time();
    }
    EXPECT_TRUE(anim.is_playing("walk"));
    EXPECT_EQ(Clip("walk", 0.8f).flip_book("", {"a", "b", "a"}, 0.2f).sprite_names(),
              (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnimationTest, TracksInterpolateLinearlyOrHoldAndStopAtTheEndOfAOnceClip) {
    Object& o = w.create("coin");
    Object& shine = w.create("shine", &o);
    auto& sprite = shine.add<SpriteRenderer>("shine");
    float alpha = -1;
    auto& anim = o.add<Animation>();
    anim.add(Clip("bounce", 1.f, false)
                 .position("", {{0, {0, 0}}, {0.5f, {0, 1}}, {1, {0, 0}}})
                 .rotation("shine", {{0, 0.f}, {1, 90.f}}, Interp::Step)
                 .color("shine", {{0, colors::white}, {1, colors::white.with_alpha(0)}})
                 .active("shine", {{0, true}, {0.8f, false}})
                 .value("", [&](Object&, float v) { alpha = v; }, {{0, 0.f}, {1, 1.f}}));
    anim.play("bounce");
    run(w, 3);  // 0.3 s
    EXPECT_NEAR(o.local_position().y, 0.6f, 1e-4f);
    EXPECT_EQ(shine.local_rotation(), 0.f);  // held until its next key
    EXPECT_NEAR(sprite.color.a, 0.7f, 1e-4f);
    EXPECT_NEAR(alpha, 0.3f, 1e-4f);
    EXPECT_TRUE(shine.active_self());
    run(w, 6);  // 0.9 s
    EXPECT_FALSE(shine.active_self());
    run(w, 3);  // past the end: holds the last pose
    EXPECT_FALSE(anim.is_playing());
    EXPECT_NEAR(o.local_position().y, 0, 1e-4f);
    EXPECT_EQ(shine.local_rotation(), 90.f);
    EXPECT_NEAR(alpha, 1, 1e-4f);
}

TEST_F(AnimationTest, AnEventIsSentOncePerPass) {
    Object& o = w.create("zombie");
    auto& counter = o.add<StepCounter>();
    auto& anim = o.add<Animation>();
    anim.add(Clip("walk", 0.4f).event(0, Step).event(0.2f, Step));
    anim.add(Clip("attack", 0.5f, false).event(0.5f, Step));  // at the very end of a once clip
    anim.play("walk");
    run(w, 10);  // 1 s: passes begin at 0, 0.4 and 0.8, halves at 0.2 and 0.6
    EXPECT_EQ(counter.steps, 5);
    counter.steps = 0;
    w.set_time_scale(0);
    run(w, 5);
    EXPECT_EQ(counter.steps, 0);
    w.set_time_scale(1);
    run(w, 2, 0.3);  // a long frame spans two events
    EXPECT_EQ(counter.steps, 3);
    counter.steps = 0;
    anim.play("attack");
    run(w, 10);
    EXPECT_EQ(counter.steps, 1);
    // An event exactly where a frame ends belongs to the next frame only (quarters are exact).
    counter.steps = 0;
    anim.add(Clip("march", 1).event(0.5f, Step));
    anim.play("march");
    run(w, 8, 0.25);
    EXPECT_EQ(counter.steps, 2);
}

// A handler that restarts playback stops the events of the pass that was running.
struct Restarter : Component {
    std::vector<std::string> heard;
    Restarter() {
        on(Message<>{"A"}, [this] {
            heard.push_back("A");
            object().need<Animation>().play("other");
        });
        on(Message<>{"B"}, [this] { heard.push_back("B"); });
    }
};

TEST_F(AnimationTest, AHandlerThatPlaysAnotherClipEndsTheOldOnesEvents) {
    Object& o = w.create("o");
    auto& r = o.add<Restarter>();
    auto& anim = o.add<Animation>();
    anim.add(Clip("first", 1).event(0.1f, "A").event(0.15f, "B"));
    anim.add(Clip("other", 1).event(0.05f, "B"));
    anim.play("first");
    run(w, 2);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(anim.is_playing("other"));
    run(w, 1);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"A", "B"}));  // other's own event
}

TEST_F(AnimationTest, DefaultClipPlaysWhenEnabledAndUnscaledTimeIgnoresThePause) {
    Object& menu = w.create("menu");
    float shown = 0;
    auto& anim = menu.add<Animation>();
    anim.unscaled_time = true;
    anim.default_clip = "pop";
    anim.add(
        Clip("pop", 0.5f, false).value("", [&](Object&, float v) { shown = v; }, {{0, 0.f}, {0.5f, 1.f}}));
    menu.set_active(false);
    menu.set_active(true);
    w.set_time_scale(0);
    run(w, 2);
    EXPECT_NEAR(shown, 0.4f, 1e-4f);
    EXPECT_THROW(anim.play("missing"), std::runtime_error);
}

// Players come and go while others play: one switched off by an earlier one's event misses that
// step, one switched on waits for the next, and the rest keep their pace as the list closes up.
TEST_F(AnimationTest, PlayersSwitchedOnAndOffMidStepKeepEveryOtherPlayersPace) {
    std::vector<float> at(4, -1);
    std::vector<Animation*> anims;
    for (int i = 0; i < 4; ++i) {
        Object& o = w.create("p" + std::to_string(i));
        auto& a = o.add<Animation>();
        a.default_clip = "t";
        a.add(Clip("t", 10, false)
                  .value("", [&at, i](Object&, float v) { at[std::size_t(i)] = v; }, {{0, 0.f}, {10, 10.f}}));
        anims.push_back(&a);
    }
    // The first player's pose switches the third off, then on again, a step later.
    int poses = 0;
    anims[0]->add(Clip("switch", 10, false)
                      .value("",
                             [&](Object&, float) {
                                 if (++poses == 2) anims[2]->object().set_active(false);
                                 if (poses == 3) anims[2]->object().set_active(true);
                             },
                             {{0, 0.f}, {10, 0.f}}));
    run(w, 1);  // all at 0.1
    anims[0]->play("switch");
    run(w, 1);  // 0 poses (1), the rest at 0.2
    run(w, 1);  // 0 poses (2) and switches 2 off: 1 and 3 at 0.3, 2 stays at 0.2
    EXPECT_NEAR(at[1], 0.3f, 1e-4f);
    EXPECT_NEAR(at[2], 0.2f, 1e-4f);
    EXPECT_NEAR(at[3], 0.3f, 1e-4f);
    anims[1]->object().destroy();
    run(w, 1);  // 2 is switched on again and waits; 1 is gone at the end of this frame
    run(w, 2);  // 2 starts over: 0.1, then 0.2
    EXPECT_NEAR(at[2], 0.2f, 1e-4f);
    EXPECT_NEAR(at[3], 0.6f, 1e-4f);
    anims[3]->set_enabled(false);
    run(w, 1);
    EXPECT_NEAR(at[2], 0.3f, 1e-4f);
    EXPECT_NEAR(at[3], 0.6f, 1e-4f);
}

TEST_F(AnimationTest, MissingPartIsNamedOnceAndTheRestStillMoves) {
    Object& o = w.create("hero");
    auto& anim = o.add<Animation>();
    anim.add(Clip("idle", 1).position("", {{0, {0, 0}}, {1, {1, 0}}}).position("arm", {{0, {0, 0}}}));
    anim.play("idle");
    ASSERT_EQ(log::unexpected_errors().size(), 1u);
    EXPECT_NE(log::unexpected_errors()[0].find("'arm'"), std::string::npos);
    log::reset_errors();
    run(w, 5);
    EXPECT_NEAR(o.local_position().x, 0.5f, 1e-4f);
}

// The zombie's machine: walk while "walk" is set, idle otherwise, a hit flinch from anywhere.
Animator& zombie_machine(Object& o) {
    auto& a = o.add<Animator>();
    a.add(Clip("idle", 1).flip_book("", {"idle"}, 1))
        .add(Clip("walk", 0.4f).flip_book("", {"walk_0", "walk_1"}, 0.2f))
        .add(Clip("hit", 0.3f, false).flip_book("", {"hit"}, 1));
    a.state("idle").state("walk").state("hit");
    a.on_bool("idle", "walk", true, "walk").on_bool("walk", "walk", false, "idle");
    a.on_trigger(Animator::kAny, "hit", "hit");
    return a;
}

TEST_F(AnimationTest, PartsThatLeaveTheAnimatedObjectStopMovingEvenMidPose) {
    Object& o = w.create("zombie");
    Object& gone = w.create("gone", &o);
    Object& moved = w.create("moved", &o);
    Object& late = w.create("late", &o);
    Object& kept = w.create("kept", &o);
    Object& other = w.create("other");
    bool take_late = false;
    auto& anim = o.add<Animation>();
    // The value track runs code between poses: taking "late" away there must stop its pose too.
    anim.add(Clip("sway", 1.f)
                 .position("gone", {{0, {0, 0}}, {1, {1, 0}}})
                 .position("moved", {{0, {0, 0}}, {1, {1, 0}}})
                 .value("",
                        [&](Object&, float) {
                            if (take_late) late.set_parent(&other, false);
                        },
                        {{0, 0.f}, {1, 1.f}})
                 .position("late", {{0, {0, 0}}, {1, {1, 0}}})
                 .position("kept", {{0, {0, 0}}, {1, {1, 0}}}));
    anim.play("sway");
    run(w, 2);
    gone.destroy();
    moved.set_parent(&other, false);
    moved.set_local_position({5, 5});
    take_late = true;
    late.set_local_position({7, 7});
    run(w, 1);  // "late" leaves before its own track in this frame's pose
    EXPECT_EQ(late.parent(), &other);
    EXPECT_EQ(late.local_position(), (Vec2{7, 7}));
    run(w, 2);  // "gone" was freed at the end of the frame it was destroyed in
    EXPECT_EQ(moved.local_position(), (Vec2{5, 5}));
    EXPECT_EQ(late.local_position(), (Vec2{7, 7}));
    EXPECT_NEAR(kept.local_position().x, 0.5f, 1e-4f);
}

TEST_F(AnimationTest, AlphaFadesEverySpriteAndStripBelowItsPartAndForgetsWhatLeft) {
    Object& o = w.create("number");
    Object& body = w.create("body", &o);
    auto& strip = body.add<SpriteStrip>();
    strip.set_parts({{"d0", {}, {1, 1}}, {"d1", {}, {1, 1}}});
    Object& bang = w.create("bang", &body);
    auto& bang_sprite = bang.add<SpriteRenderer>("bang");
    bang.set_active(false);  // switched off, it still fades, to show faded if switched on
    Object& gone = w.create("gone", &body);
    gone.add<SpriteRenderer>("gone");
    Object& moved = w.create("moved", &body);
    auto& moved_sprite = moved.add<SpriteRenderer>("moved");
    Object& other = w.create("other");
    auto& own = o.add<SpriteRenderer>("own");  // above the faded part: left alone
    auto& anim = o.add<Animation>();
    anim.add(Clip("pop", 1.f, false).alpha("body", {{0, 1.f}, {1, 0.f}}));
    anim.play("pop");
    run(w, 2);
    EXPECT_NEAR(strip.parts()[0].color.a, 0.8f, 1e-4f);
    EXPECT_NEAR(strip.parts()[1].color.a, 0.8f, 1e-4f);
    EXPECT_NEAR(bang_sprite.color.a, 0.8f, 1e-4f);
    EXPECT_EQ(own.color.a, 1.f);
    gone.destroy();
    moved.set_parent(&other, false);
    moved_sprite.color.a = 1;
    run(w, 3);  // "gone" is freed at the end of its frame; the fade goes on without it
    EXPECT_NEAR(strip.parts()[0].color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(bang_sprite.color.a, 0.5f, 1e-4f);
    EXPECT_EQ(moved_sprite.color.a, 1.f);
    // A lone sample fades the same parts.
    anim.stop();
    Clip("pop", 1.f, false).alpha("body", {{0, 1.f}, {1, 0.f}}).sample(o, 0.25f);
    EXPECT_NEAR(strip.parts()[1].color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(bang_sprite.color.a, 0.75f, 1e-4f);
}

// A strip's fade is written into its parts only when they are next read or changed: a part
// tinted or added after the fade, or parts replaced, keep their own colours and the rest the fade.
TEST_F(AnimationTest, AStripsFadeReachesItsPartsWhenTheyAreReadOrChanged) {
    auto& strip = w.create("row").add<SpriteStrip>();
    strip.set_parts({{"d0", {}, {1, 1}}, {"d1", {}, {1, 1}}});
    strip.set_alpha(0.5f);
    strip.set_color(0, colors::black);
    EXPECT_EQ(strip.parts()[0].color, colors::black);
    EXPECT_EQ(strip.parts()[1].color.a, 0.5f);
    strip.set_alpha(0.25f);
    strip.add({"d2", {}, {1, 1}});
    ASSERT_EQ(strip.parts().size(), 3u);
    EXPECT_EQ(strip.parts()[0].color.a, 0.25f);
    EXPECT_EQ(strip.parts()[1].color.a, 0.25f);
    EXPECT_EQ(strip.parts()[2].color.a, 1.f);
    strip.set_alpha(0.1f);
    strip.set_parts({{"d3", {}, {1, 1}}});
    EXPECT_EQ(strip.parts()[0].color.a, 1.f);
}

// A fade that holds its value sets it once: an alpha set by other code in between stands, and the
// held value reaches the parts again when the clip starts over or its parts are found again.
TEST_F(AnimationTest, AHeldFadeSetsItsValueOnceUntilItRestartsOrItsPartsChange) {
    Object& o = w.create("pop");
    Object& body = w.create("body", &o);
    auto& sprite = body.add<SpriteRenderer>("spark");
    auto& anim = o.add<Animation>();
    anim.add(Clip("hold", 1.f, false).alpha("body", {{0, 0.5f}, {1, 0.5f}}));
    anim.play("hold");
    run(w, 1);
    EXPECT_EQ(sprite.color.a, 0.5f);
    sprite.color.a = 1;
    run(w, 1);
    EXPECT_EQ(sprite.color.a, 1.f);
    anim.play("hold");
    run(w, 1);
    EXPECT_EQ(sprite.color.a, 0.5f);
    // A sprite that joins later is found when another part leaves, and gets the held value.
    Object& late = w.create("late", &body);
    auto& late_sprite = late.add<SpriteRenderer>("late");
    sprite.color.a = 1;
    w.create("leaves", &body).destroy();
    run(w, 2);
    EXPECT_EQ(late_sprite.color.a, 0.5f);
    EXPECT_EQ(sprite.color.a, 0.5f);
}

// A player keeps a short clip's parts and first fade beside its playhead and the rest apart: a
// long clip with two fades poses every part, and the next clip fades only what it names.
TEST_F(AnimationTest, ALongClipWithTwoFadesPosesEveryPartAndTheNextClipFadesOnlyItsOwn) {
    Object& o = w.create("rig");
    std::vector<Object*> limbs;
    for (const char* n : {"a", "b", "c", "d"}) limbs.push_back(&w.create(n, &o));
    auto& a = limbs[0]->add<SpriteRenderer>("a");
    auto& b = limbs[1]->add<SpriteRenderer>("b");
    auto& anim = o.add<Animation>();
    Clip fade("fade", 1.f, false);
    fade.position("c", {{0, {0, 0}}, {1, {1, 0}}})
        .alpha("a", {{0, 1.f}, {1, 0.f}})
        .position("d", {{0, {0, 0}}, {1, {2, 0}}})
        .alpha("b", {{0, 1.f}, {1, 0.5f}})
        .position("a", {{0, {0, 0}}, {1, {3, 0}}});
    anim.add(fade).add(Clip("still", 1.f).position("b", {{0, {0, 1}}}).alpha("b", {{0, 0.25f}}));
    anim.play("fade");
    run(w, 4);
    EXPECT_NEAR(a.color.a, 0.6f, 1e-4f);
    EXPECT_NEAR(b.color.a, 0.8f, 1e-4f);
    EXPECT_NEAR(limbs[2]->local_position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(limbs[3]->local_position().x, 0.8f, 1e-4f);
    EXPECT_NEAR(limbs[0]->local_position().x, 1.2f, 1e-4f);
    anim.play("still");
    a.color.a = b.color.a = 1;
    run(w, 2);
    EXPECT_EQ(a.color.a, 1.f);
    EXPECT_EQ(b.color.a, 0.25f);
    EXPECT_EQ(limbs[1]->local_position(), (Vec2{0, 1}));
}

TEST_F(AnimationTest, AnimatorFollowsFlagsAndTriggersAndReturnsWhenAOnceClipEnds) {
    Object& o = w.create("zombie");
    auto& sprite = o.add<SpriteRenderer>();
    auto& a = zombie_machine(o);
    run(w, 1);
    EXPECT_EQ(a.current_state(), "idle");
    EXPECT_EQ(sprite.sprite, "idle");

    a.set_bool("walk", true);
    run(w, 1);
    EXPECT_EQ(a.current_state(), "walk");
    run(w, 2);  // 0.3 s into the loop
    EXPECT_EQ(sprite.sprite, "walk_1");
    run(w, 2);  // 0.5 s: round again
    EXPECT_EQ(sprite.sprite, "walk_0");

    a.set_trigger("hit");
    run(w, 1);
    EXPECT_EQ(a.current_state(), "hit");
    EXPECT_EQ(sprite.sprite, "hit");
    run(w, 1);
    a.set_trigger("hit");  // a second hit restarts the flinch
    run(w, 2);
    EXPECT_EQ(a.current_state(), "hit");
    run(w, 2);  // the once clip ends: back to the default state, where the flag moves it on
    EXPECT_EQ(a.current_state(), "idle");
    EXPECT_EQ(sprite.sprite, "idle");
    run(w, 1);
    EXPECT_EQ(a.current_state(), "walk");

    a.set_bool("walk", false);
    run(w, 1);
    EXPECT_EQ(a.current_state(), "idle");

    // A flag from any state leads there once and lets the state run on.
    a.add(Clip("dead", 1, false));
    a.state("dead");
    a.on_bool(Animator::kAny, "dead", true, "dead");
    a.set_bool("dead", true);
    run(w, 3);
    EXPECT_EQ(a.current_state(), "dead");
    EXPECT_NEAR(a.state_time(), 0.3, 1e-6);
}

TEST_F(AnimationTest, ATriggerWaitsUntilATransitionUsesIt) {
    Object& o = w.create("hero");
    o.add<SpriteRenderer>();
    auto& a = o.add<Animator>();
    a.add(Clip("aim", 1)).add(Clip("idle", 1)).add(Clip("shoot", 0.2f, false));
    a.state("idle").state("aim").state("shoot");
    a.on_trigger("aim", "fire", "shoot").on_bool("idle", "aiming", true, "aim");
    a.on_end("shoot", "aim");
    a.set_trigger("fire");  // not usable from idle
    run(w, 2);
    EXPECT_EQ(a.current_state(), "idle");
    a.set_bool("aiming", true);
    run(w, 1);
    EXPECT_EQ(a.current_state(), "aim");
    run(w, 1);
    EXPECT_EQ(a.current_state(), "shoot");  // the kept trigger, used now
    run(w, 3);
    EXPECT_EQ(a.current_state(), "aim");  // on_end, not the default
    run(w, 3);
    EXPECT_EQ(a.current_state(), "aim");  // used up
    EXPECT_THROW(a.play("swim"), std::runtime_error);
}

TEST_F(AnimationTest, HitFlashCoversEverySpriteForItsDurationAfterItsDelay) {
    Object& o = w.create("zombie");
    auto& body = o.add<SpriteRenderer>("body");
    Object& arm = w.create("arm", &o);
    auto& arm_sprite = arm.add<SpriteRenderer>("arm");
    Object& hat = w.create("hat", &o);
    auto& hat_sprite = hat.add<SpriteRenderer>("hat");
    hat.set_active(false);
    auto& flash = o.add<HitFlash>();
    const Color red = colors::red;

    flash.flash(0.15, 0.3, red);
    run(w, 1);
    EXPECT_EQ(body.flash, colors::clear);
    run(w, 1);  // 0.2 s
    EXPECT_EQ(body.flash, red);
    EXPECT_EQ(arm_sprite.flash, red);
    EXPECT_EQ(hat_sprite.flash, red);
    w.set_time_scale(0);  // game time: a pause holds it
    run(w, 10);
    EXPECT_EQ(body.flash, red);
    w.set_time_scale(1);
    run(w, 4);  // 0.6 s
    EXPECT_FALSE(flash.flashing());
    EXPECT_EQ(body.flash, colors::clear);
    EXPECT_EQ(hat_sprite.flash, colors::clear);

    flash.flash(0, 0.3);
    EXPECT_EQ(body.flash, colors::white);  // without a delay: at once
    run(w, 2);
    flash.flash(0, 0.3);  // restarts: lasts 0.3 s from here
    run(w, 2);
    EXPECT_EQ(body.flash, colors::white);
    run(w, 2);
    EXPECT_EQ(body.flash, colors::clear);

    flash.flash(0, 1);
    o.set_active(false);  // switched off mid-flash: nothing is left lit
    EXPECT_EQ(arm_sprite.flash, colors::clear);
}

}  // namespace
