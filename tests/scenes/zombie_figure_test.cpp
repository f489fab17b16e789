// The zombie rig: its art exists for every key, and its animator strikes, flinches and dies for good.
#include "scenes/figures/zombie_figure.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/animation.hpp"
#include "engine/atlas.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

// Passing true asks for the boss gear along with the ordinary parts, so one list per key covers
// both builds.
TEST(ZombieFigure, EveryKeysPartsBossGearAndPortraitAreInTheAtlas) {
    const eng::Atlas atlas = eng::Atlas::load(LW_ASSET_DIR);
    for (int key = 1; key <= scenes::kZombieKinds; ++key) {
        for (const std::string& name : scenes::zombie_part_sprites(key, true))
            EXPECT_NE(atlas.find(name), nullptr) << name;
        EXPECT_NE(atlas.find(scenes::zombie_portrait(key)), nullptr) << key;
    }
    EXPECT_NE(atlas.find(scenes::kZombiePortraitUnknown), nullptr);
    EXPECT_THROW(scenes::zombie_part_sprites(0, false), std::out_of_range);
    EXPECT_THROW(scenes::zombie_portrait(scenes::kZombieKinds + 1), std::out_of_range);
}

// Counts the strike messages that reach its own object, so it has to be added to the same object
// as the zombie's rig.
struct StrikeCounter : eng::Component {
    int strikes = 0;
    StrikeCounter() {
        on(eng::Message<>{scenes::kZombieStrike}, [this] { ++strikes; });
    }
};

TEST(ZombieFigure, AttackStrikesOnceHitFlinchesAndDeathHoldsFaded) {
    struct Case {
        int key;
        bool boss;
        const char* extra;  // a part only this build has, or null
    };
    // Key 1 is the plain build and key 4 the one without legs. The two bosses carry different gear
    // at different depths: 15 a shield on the root, 40 a crown under the head.
    for (const Case c : {Case{1, false, nullptr}, Case{4, false, nullptr}, Case{15, true, "shield"},
                         Case{40, true, "head/crown"}}) {
        SCOPED_TRACE(c.key);
        // A new world for each case keeps animator state and strike counts from carrying over.
        eng::World w;
        eng::Object& z = w.create("zombie");
        scenes::build_zombie_figure(w, z, c.key, c.boss);
        if (c.extra) {
            EXPECT_NE(z.find(c.extra), nullptr);
        }
        // Comparing two bools checks both directions: key 4 must lack the leg, and keys 1, 15 and
        // 40 must have it.
        EXPECT_EQ(z.find("leg_f") == nullptr, c.key == 4);  // crawlers have no legs
        const float size = c.boss ? scenes::kZombieBossScale : 1.f;
        EXPECT_FLOAT_EQ(z.need("head").local_scale().x, size);
        auto& strikes = z.add<StrikeCounter>();
        auto& anim = z.need<eng::Animator>();

        w.frame(0.1);
        EXPECT_TRUE(anim.in_state("walk"));
        anim.set_trigger("attack");
        // At 0.4 s the attack is still playing and has struck once. At 0.8 s it is back to walking
        // and the count is still 1, so one attack gives one blow, in its first half.
        for (int i = 0; i < 4; ++i) w.frame(0.1);
        EXPECT_TRUE(anim.in_state("attack"));
        EXPECT_EQ(strikes.strikes, 1);
        for (int i = 0; i < 4; ++i) w.frame(0.1);
        EXPECT_TRUE(anim.in_state("walk"));
        EXPECT_EQ(strikes.strikes, 1);

        anim.set_trigger("hit");
        w.frame(0.1);
        EXPECT_TRUE(anim.in_state("hit"));
        // The flinch is over within 0.5 s of its trigger and leads back to walk, not to idle or
        // attack.
        for (int i = 0; i < 4; ++i) w.frame(0.1);
        EXPECT_TRUE(anim.in_state("walk"));

        anim.set_trigger("death");
        // Lets 1.6 s of the death play before the late attack trigger. The strike count checked
        // afterwards must still be 1, so a dead zombie deals no blow.
        for (int i = 0; i < 16; ++i) w.frame(0.1);
        anim.set_trigger("attack");  // the dead do not get up
        for (int i = 0; i < 5; ++i) w.frame(0.1);
        EXPECT_TRUE(anim.in_state("death"));
        EXPECT_EQ(strikes.strikes, 1);
        EXPECT_FLOAT_EQ(z.need("body").need<eng::SpriteRenderer>().color.a, 0.f);
        if (c.boss) {
            // The plates have a renderer of their own, so the body's zero alpha does not prove
            // that they faded too.
            EXPECT_FLOAT_EQ(z.need("body/plates").need<eng::SpriteRenderer>().color.a, 0.f);
        }
    }
}

}  // namespace
