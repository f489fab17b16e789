// Friends, robots and the shooter figures as the field builds them.
#include <gtest/gtest.h>

#include "battle/allies/parts_friends.hpp"
#include "battle/allies/parts_tower.hpp"
#include "battle/hero_support.hpp"
#include "engine/sprite.hpp"
#include "scenes/battle/shooters.hpp"

namespace {

using herotest::ShooterWorld;

// Two builders over ShooterWorld, which puts weapon 1 in both friends' hands, dresses slots 0 and
// 1 in skins 2 and 3 and logs each shot in `made`. Both builders run the set-up call themselves,
// after the slot is assigned, because the stats come from that slot's entry in the record.
class Allies : public ShooterWorld {
  protected:
    Parts_Friends& make_friend(int slot) {
        auto& f = world().create("Friend").add<Parts_Friends>();
        f.Friend_Numb = slot;
        f.SetPlayerSkinData();
        return f;
    }
    Parts_Tower& make_robot(int slot, std::vector<eng::Template> bands) {
        auto& t = world().create("Robot").add<Parts_Tower>();
        t.Robot_Numb = slot;
        t.Ob_Bim_All = std::move(bands);
        t.SetTurret();
        return t;
    }
};

TEST_F(Allies, FriendCriticalAddsTheWeaponsHeadDamageAndFifty) {
    auto& f = make_friend(0);
    EXPECT_EQ(f.PLAYER_SKIN, 2);
    EXPECT_EQ(f.CRI_PERSENT, 10);  // weapon 1's head-shot chance alone
    EXPECT_EQ(f.CRI_DAMAGE, 50 + 50);
    // A roll equal to CRI_PERSENT still counts: 10 is critical and gives 14 + 14 × 100 / 100 = 28,
    // while 11 leaves the plain 14. The 99 that follows fails the double shot, and the two zeros
    // are the bullet's offsets.
    for (auto [roll, damage, critical] : {std::tuple{10, 28, 1}, std::tuple{11, 14, 0}}) {
        made.clear();
        world().random().script({roll, 99, 0, 0});
        f.toslash();
        auto bullets = of("bullet");
        ASSERT_EQ(bullets.size(), 1u);
        EXPECT_EQ(bullets[0]->damage.at(0), (msg::DamagePayload{damage, 0, critical}));
        EXPECT_TRUE(bullets[0]->divided.empty());
        EXPECT_EQ(count("casing"), 0u);
    }
}

TEST_F(Allies, FriendSpecialBulletFollowsOnlyItsDoubleShots) {
    auto& f = make_friend(1);
    f.SP_INDEX = 2;
    f.SP_PERSENT = 200;  // every roll of 1..100
    // The double roll of 99 fails, so the special chance is not tried even though SP_PERSENT would
    // accept it.
    world().random().script({50, 99, 0, 0});
    f.toslash();
    EXPECT_EQ(count("special2"), 0u);
    // 50 is no critical, 0 passes the double roll, four zeros place two bullets, and 100 is the
    // special roll, within 200. `made` is not cleared between the shots, so the bullets add up to
    // 1 + 2 = 3.
    world().random().script({50, 0, 0, 0, 0, 0, 100});
    f.toslash();
    EXPECT_EQ(count("special2"), 1u);
    EXPECT_EQ(count("bullet"), 3u);
}

TEST_F(Allies, FriendFiresOnItsClockOnlyWhileActiveAndReloads) {
    auto& f = make_friend(0);
    frames(60);
    EXPECT_EQ(count("bullet"), 0u);
    f.Active_This(true);
    // Even a roll of 0 is above -1, which rules out double shots.
    f.DOUBLESHOT_PERSENT = -1;
    frames(60);  // 0.4 s a shot, a little faster with skin 2's rate
    EXPECT_GE(count("bullet"), 2u);
    f.BULLET_NOW = 0;
    frames(30);  // the next try meets the empty magazine and reloads
    EXPECT_TRUE(f.RELOADING);
    // Taken once the reload has begun, so that a bullet fired while reloading would show up in the
    // comparison below.
    const auto fired = count("bullet");
    int reloading = 0;
    // The limit of 600 frames, ten seconds, turns a reload that never ends into a failed check
    // instead of a hang. The two extra frames allowed below absorb rounding to whole frames.
    for (; f.RELOADING && reloading < 600; ++reloading) frames(1);
    EXPECT_LE(reloading, int(f.RELOAD_TIME * 60) + 2);
    EXPECT_EQ(count("bullet"), fired);
    EXPECT_EQ(f.BULLET_NOW, f.BULLET_MAX);
    frames(30);
    EXPECT_GT(count("bullet"), fired);
}

TEST_F(Allies, RobotBulletChangesEveryFiveLevelsAndKeepsTheLast) {
    std::vector<eng::Template> bands{probe("band0"), probe("band1"), probe("band2")};
    // The template index is level / 5, held at the last entry: 9 / 5 gives band 1, while 99 / 5
    // gives 19 and falls back to band 2.
    for (auto [level, band] :
         {std::pair{0, "band0"}, {4, "band0"}, {5, "band1"}, {9, "band1"}, {10, "band2"}, {99, "band2"}}) {
        data().Robot_Lv.at(0) = level;
        auto& t = make_robot(0, bands);
        t.Shot_Normal();
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.back()->kind, band) << level;
        EXPECT_EQ(made.back()->damage.at(0), (msg::DamagePayload{t.Damage, t.Pass, 0}));
    }
}

TEST_F(Allies, RobotWarmsUpAgainOnEveryActivation) {
    data().Robot_Lv.at(1) = 1;
    auto& t = make_robot(1, {probe("rb")});
    ASSERT_GT(t.at_speed, 0);
    t.Active_This(true);
    frames(30);
    // Without a restart the warm-up would count from the first activation, 88 frames before the
    // check for no shot instead of 58.
    t.Active_This(true);  // restarts the warm-up
    frames(58);
    EXPECT_EQ(count("rb"), 0u);
    // Covers the rest of the warm-up and one firing interval, at_speed / Default_AS seconds turned
    // into frames. The count must be exactly one, so the window has to stay shorter than two
    // intervals.
    frames(4 + int(t.at_speed * 60 / t.Default_AS));
    EXPECT_EQ(count("rb"), 1u);
    t.Active_This(false);
    frames(200);
    EXPECT_EQ(count("rb"), 1u);
}

TEST_F(Allies, RobotClockRunsOnTheFrameItsWarmUpEnds) {
    auto& t = make_robot(0, {probe("rb")});
    // Two frames make 0.033 s and three make 0.05 s, so 0.04 s falls between them. Both values are
    // set after SetTurret has run, so the set-up cannot replace them.
    t.time_active = 0.04f;  // reached on the third frame
    t.at_speed = 0.001f;    // shorter than a frame
    t.Active_This(true);
    frames(2);
    EXPECT_EQ(count("rb"), 0u);
    frames(1);
    EXPECT_EQ(count("rb"), 1u);
}

TEST_F(Allies, ShooterFiguresAnswerSkinAndGunBySpriteName) {
    eng::Object& field = world().create("field");
    scenes::Shooters s = scenes::add_shooters(world(), field, true);
    frames(1);
    ASSERT_TRUE(s.hero);
    eng::Object& hero = s.hero->object();
    hero.send(msg::SetSkin, 5);
    EXPECT_EQ(hero.need("head").need<eng::SpriteRenderer>().sprite, "hero5_head");
    EXPECT_EQ(hero.need("leg_b").need<eng::SpriteRenderer>().sprite, "hero5_leg_b");
    s.hero->Gun_Ob->send(msg::SetGun, 12);
    EXPECT_EQ(hero.need("arm_f/gun").need<eng::SpriteRenderer>().sprite, "g12");
    // The controller shows a friend and sets it up; it dresses in its slot's skin.
    eng::Object& f = s.friends[1]->object();
    f.set_active(true);
    f.send(msg::SetPlayerSkinData);
    // Slot 1 takes skin 3 from Friend_Equiped and gun 1 from Weapon_Friend_Equiped, as filled in
    // by the fixture. The hero's skin 5 and gun 12 must not carry over.
    EXPECT_EQ(f.need("body").need<eng::SpriteRenderer>().sprite, "hero3_body");
    EXPECT_EQ(f.need("arm_f/gun").need<eng::SpriteRenderer>().sprite, "g1");
    // Shots leave level from the muzzle, ahead of the shooter.
    EXPECT_GT(s.hero->Pos_Slash->position().x, hero.position().x);
    EXPECT_FLOAT_EQ(s.hero->Pos_Slash->rotation(), 0);
}

}  // namespace
