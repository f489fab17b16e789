// Raid bosses, eggs and orbs: the art they name is baked, and their states answer the triggers.
#include "scenes/figures/raid_figure.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation.hpp"
#include "engine/atlas.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

// Steps in whole frames of 0.05 s, so run(w, 0.1) is two frames and a length between multiples
// rounds up. The sum in t is floating point and may add one frame more, so checks need some slack
// around the moment they sample.
void run(eng::World& w, double seconds) {
    for (double t = 0; t < seconds; t += 0.05) w.frame(0.05);
}

// The listed names and the built figures are checked apart, because a renderer could hold a sprite
// that the lists leave out.
TEST(RaidFigure, EverySpriteItShowsIsBaked) {
    const eng::Atlas atlas = eng::Atlas::load(LW_ASSET_DIR);
    std::vector<std::string> names;
    for (int b = 1; b <= scenes::kRaidBosses; ++b)
        for (auto& n : scenes::raid_figure_sprites(b)) names.push_back(n);
    for (int g = 1; g <= scenes::kEggGrades; ++g)
        for (bool orb : {false, true})
            for (auto& n : scenes::egg_figure_sprites(orb, g)) names.push_back(n);
    for (const auto& n : names) EXPECT_NE(atlas.find(n), nullptr) << n;

    eng::World w;
    eng::Object& root = w.create("root");
    for (int b = 1; b <= scenes::kRaidBosses; ++b) {
        eng::Object& fig = scenes::build_raid_figure(w, root, b);
        fig.each([&](eng::Object& o) {
            if (auto* s = o.get<eng::SpriteRenderer>()) {
                EXPECT_NE(atlas.find(s->sprite), nullptr) << s->sprite;
            }
        });
    }
    EXPECT_THROW(scenes::build_raid_figure(w, root, 0), std::out_of_range);
    // Grade 5 is built as an orb further down, so refusing 6 here fixes the top grade at 5.
    EXPECT_THROW(scenes::build_egg_figure(w, root, true, 6), std::out_of_range);
}

TEST(RaidFigure, FliesLandsStrikesAndDiesIntoItsCorpse) {
    eng::World w;
    eng::Object& fig = scenes::build_raid_figure(w, w.create("root"), 4);
    auto& anim = *fig.get<eng::Animator>();
    // Height is read on the rig, not on the figure's root. The dust, slash and corpse hang beside
    // the rig, so they neither rise with it nor vanish when it is switched off.
    eng::Object& rig = fig.need("rig");
    run(w, 0.1);
    EXPECT_EQ(anim.current_state(), "idle");

    anim.set_trigger("FLY");
    run(w, 1.0);
    EXPECT_EQ(anim.current_state(), "fly");
    EXPECT_GT(rig.local_position().y, 1.5f);

    anim.set_trigger("DOWN");
    // Half a second in, the landing still plays with its dust showing. After 0.6 s more it must
    // have reached idle by itself, with the rig back at height 0 and the dust hidden.
    run(w, 0.5);
    EXPECT_EQ(anim.current_state(), "land");
    EXPECT_TRUE(fig.need("dust").active_self());
    run(w, 0.6);
    EXPECT_EQ(anim.current_state(), "idle");
    EXPECT_FLOAT_EQ(rig.local_position().y, 0);
    EXPECT_FALSE(fig.need("dust").active_self());

    anim.set_trigger("ATTACK");
    // Samples the middle of the swing, while the slash is switched on; a much longer or shorter
    // run would miss it.
    run(w, 0.45);
    EXPECT_EQ(anim.current_state(), "attack");
    EXPECT_TRUE(fig.need("slash").active_self());
    run(w, 0.6);
    EXPECT_EQ(anim.current_state(), "idle");
    EXPECT_LT(std::abs(fig.need("rig/arm").local_rotation()), 5.f);  // back near rest, not mid-swing

    // The shield is put up just before the death. It is a child of the rig, so switching the rig
    // off takes it out of view too.
    scenes::set_raid_shield(fig, true);
    EXPECT_TRUE(fig.need("rig/shield").active_self());

    anim.set_trigger("DEATH");
    // By the end of the death the figure has swapped parts: the rig is inactive and the corpse
    // active in its place.
    run(w, 2.0);
    EXPECT_EQ(anim.current_state(), "death");
    EXPECT_FALSE(rig.active_self());
    EXPECT_TRUE(fig.need("corpse").active_self());
    anim.set_trigger("FLY");  // the dead stay down
    run(w, 0.5);
    EXPECT_EQ(anim.current_state(), "death");
}

TEST(RaidFigure, EggsCrackStageByStageAndWobbleWhenHit) {
    eng::World w;
    eng::Object& egg = scenes::build_egg_figure(w, w.create("root"), false, 3);
    // The reference is kept across the crack calls, so they must change the sprite on this same
    // renderer and not put a new one in its place.
    auto& shell = *egg.need("shell").get<eng::SpriteRenderer>();
    EXPECT_EQ(shell.sprite, "egg3_0");
    // Stage 2 changes the shell's sprite but leaves the loose bits hidden. They show at stage 3,
    // where 9 also ends up.
    scenes::set_egg_crack(egg, 2);
    EXPECT_EQ(shell.sprite, "egg3_2");
    EXPECT_FALSE(egg.need("bit_l").active_self());
    scenes::set_egg_crack(egg, 9);  // past broken stays broken
    EXPECT_EQ(shell.sprite, "egg3_3");
    EXPECT_TRUE(egg.need("bit_l").active_self());

    eng::Object& orb = scenes::build_egg_figure(w, w.create("root2"), true, 5);
    EXPECT_EQ(orb.need("shell").get<eng::SpriteRenderer>()->sprite, "orb5_0");
    auto& anim = *orb.get<eng::Animator>();
    run(w, 0.1);
    anim.set_trigger("HIT");
    // Sampled early in the wobble, while the shell is still tilted; 0.6 s later the state is idle
    // again.
    run(w, 0.1);
    EXPECT_EQ(anim.current_state(), "hit");
    EXPECT_NE(orb.need("shell").local_rotation(), 0);
    run(w, 0.6);
    EXPECT_EQ(anim.current_state(), "idle");

    // A bare object with no egg parts gives invalid_argument, unlike the out_of_range of a bad
    // grade.
    EXPECT_THROW(scenes::set_egg_crack(w.create("stone"), 1), std::invalid_argument);
}

}  // namespace
