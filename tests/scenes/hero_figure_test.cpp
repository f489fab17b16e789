// The hero rig: its art exists for every skin, and its animator fires, falls and stays down.
#include "scenes/figures/hero_figure.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/animation.hpp"
#include "engine/atlas.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

// Skins count from 1 to kHeroSkins, and each name is looked up separately so a failure prints the
// sprite that is missing.
TEST(HeroFigure, EverySkinsPartsAndPortraitAreInTheAtlas) {
    const eng::Atlas atlas = eng::Atlas::load(LW_ASSET_DIR);
    for (int skin = 1; skin <= scenes::kHeroSkins; ++skin) {
        for (const std::string& name : scenes::hero_part_sprites(skin))
            EXPECT_NE(atlas.find(name), nullptr) << name;
        EXPECT_NE(atlas.find(scenes::hero_portrait(skin)), nullptr) << skin;
    }
    EXPECT_NE(atlas.find(scenes::kHeroPortraitUnknown), nullptr);
    // One end of the range is tried on each function: 0 for the parts, one past kHeroSkins for the
    // portrait.
    EXPECT_THROW(scenes::hero_part_sprites(0), std::out_of_range);
    EXPECT_THROW(scenes::hero_portrait(scenes::kHeroSkins + 1), std::out_of_range);
}

TEST(HeroFigure, AttackReturnsToIdleAndDeathHoldsWhateverComesAfter) {
    eng::World w;
    eng::Object& hero = w.create("hero");
    scenes::build_hero_figure(w, hero, 3);
    scenes::set_hero_gun(hero, 12);
    EXPECT_EQ(hero.need("arm_f/gun").need<eng::SpriteRenderer>().sprite, "g12");
    EXPECT_NE(hero.find("arm_f/gun/muzzle"), nullptr);
    EXPECT_NE(hero.find("arm_f/gun/casing"), nullptr);
    // The rig was built with skin 3, so the new head sprite proves that a skin can be changed in
    // place, without building again.
    scenes::set_hero_skin(hero, 26);
    EXPECT_EQ(hero.need("head").need<eng::SpriteRenderer>().sprite, "hero26_head");

    auto& anim = hero.need<eng::Animator>();
    w.frame(0.1);
    EXPECT_TRUE(anim.in_state("idle"));
    anim.set_trigger("attack");
    w.frame(0.1);
    EXPECT_TRUE(anim.in_state("attack"));
    // With the frame above, this makes 0.6 s since the trigger. The attack must have ended by then
    // and gone back to idle with no further trigger.
    for (int i = 0; i < 5; ++i) w.frame(0.1);
    EXPECT_TRUE(anim.in_state("idle"));

    anim.set_trigger("death");
    for (int i = 0; i < 20; ++i) w.frame(0.1);
    EXPECT_TRUE(anim.in_state("death"));
    EXPECT_NEAR(hero.local_rotation(), 90.f, 0.5f);
    anim.set_trigger("attack");  // the fallen do not get up to shoot
    // The angle is checked again after these frames as well as the state, since a pose could
    // change while the state's name stays the same.
    for (int i = 0; i < 5; ++i) w.frame(0.1);
    EXPECT_TRUE(anim.in_state("death"));
    EXPECT_NEAR(hero.local_rotation(), 90.f, 0.5f);
}

}  // namespace
