// The hero's stats, shot sequence, ammunition, clocks and skills, on the shipped weapon table.
#include <gtest/gtest.h>

#include "battle/hero/player_hero_lobby.hpp"
#include "battle/hero_support.hpp"
#include "engine/world_text.hpp"

namespace {

using herotest::ShooterWorld;

class Hero : public ShooterWorld {
  protected:
    Player_Hero_Lobby* hero = nullptr;
    eng::WorldText* ammo = nullptr;

    // Weapon 1: damage 14, magazine 12, 0.4 s, reload 1 s, head shot 10 % for +50 %, double 5 %.
    void make_hero(bool hunting = true) {
        eng::Object& o = world().create("Hero");
        hero = &o.add<Player_Hero_Lobby>();
        hero->Mode_Hunting = hunting;
        eng::Object& label = world().create("ammo");
        ammo = &label.add<eng::WorldText>();
        hero->Label_Bullet = label;
        frames(1);
    }
    // Rolls of one shot: critical, double, then the offsets of the bullets.
    void script_shot(int cri, int dbl, bool second) {
        std::vector<long long> rolls{cri, dbl, 0, 0};
        if (second) rolls.insert(rolls.end(), {0, 0});
        world().random().script(rolls);
    }
    void shoot() {
        hero->toattack();
        frames(1);
    }
};

TEST_F(Hero, StatsOfABlankRecordFollowTheWeaponRow) {
    make_hero();
    // Base critical chance 5 and critical bonus 50 come from the abilities at level 0.
    EXPECT_EQ(hero->DAMAGE, 14);
    EXPECT_EQ(hero->CRI_PERSENT, 10 + 5);
    EXPECT_EQ(hero->CRI_DAMAGE, 50 + 50);
    EXPECT_EQ(hero->DOUBLESHOT_PERSENT, 5);
    EXPECT_EQ(hero->BULLET_MAX, 12);
    EXPECT_EQ(hero->BULLET_NOW, 12);
    EXPECT_FLOAT_EQ(hero->ATTACK_SPEED, 0.4f);
    // Skin 1 shortens the reload by its percentage of the weapon's 1 s.
    EXPECT_FLOAT_EQ(hero->RELOAD_TIME,
                    1.0f - 1.0f * DataBaseScript::instance->GetData_Skin_Reload_Time(1) * 0.01f);
    EXPECT_FLOAT_EQ(hero->Bullet_Pos_x.x, 0.3f);
    EXPECT_FALSE(hero->TouchAttack_Buyed);

    // Plus 5 doubles the weapon's damage; touch fire is bought with ability 6.
    data().Weapon_Equiped.at(0) = 3;
    data().Weapon_Equiped_Plus.at(0) = 5;
    data().Ability_Lv.at(6) = 1;
    hero->SetPlayer_Gun();
    EXPECT_EQ(hero->DAMAGE, 14);  // weapon 3: 7 + 7 × 5 / 5
    EXPECT_EQ(hero->BULLET_MAX, 30);
    EXPECT_EQ(hero->PASS_NUM, 20);
    EXPECT_TRUE(hero->TouchAttack_Buyed);
}

TEST_F(Hero, CriticalAndDoubleRollsMeetTheirThresholdInclusively) {
    make_hero();
    struct Case {
        int cri, dbl;
        bool critical, twice;
    } cases[] = {{15, 5, true, true}, {16, 6, false, false}, {0, 99, true, false}, {99, 0, false, true}};
    for (const Case& c : cases) {
        made.clear();
        script_shot(c.cri, c.dbl, c.twice);
        shoot();
        auto bullets = of("bullet");
        ASSERT_EQ(bullets.size(), c.twice ? 2u : 1u) << c.cri << " " << c.dbl;
        const int damage = c.critical ? 28 : 14;
        for (auto* b : bullets) {
            ASSERT_EQ(b->damage.size(), 1u);
            EXPECT_EQ(b->damage[0], (msg::DamagePayload{damage, 0, c.critical ? 1 : 0}));
            EXPECT_FLOAT_EQ(b->obj->local_scale().x, c.critical ? 1.25f : 1.0f);
        }
        EXPECT_EQ(count("flash"), bullets.size());
        EXPECT_EQ(count("casing"), bullets.size());
    }
}

TEST_F(Hero, DividedDamageRidesOnTheFirstBulletOnlyAndCasingsFollowTheSetting) {
    make_hero();
    hero->DIVIVE_DAM = 33;
    core::prefs().set_int("effect2d_on", 1);
    script_shot(50, 0, true);
    shoot();
    auto bullets = of("bullet");
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets[0]->divided, std::vector<int>{33});
    EXPECT_TRUE(bullets[1]->divided.empty());
    EXPECT_EQ(count("casing"), 0u);
}

TEST_F(Hero, SpecialShotFiresOnRollsUpToItsChance) {
    make_hero();
    hero->SP_INDEX = 3;
    hero->SP_PERSENT = 200;
    for (long long roll : {1LL, 200LL, 201LL, 10000LL}) {
        made.clear();
        world().random().script({50, 50, 0, 0, roll});
        shoot();
        EXPECT_EQ(count("special3"), roll <= 200 ? 1u : 0u) << roll;
        EXPECT_TRUE(of("special3").empty() || of("special3")[0]->damage.empty());
    }
}

TEST_F(Hero, EmptyMagazineReloadsAndHandShotsShortenTheReload) {
    make_hero();
    hero->BULLET_NOW = 0;
    shoot();  // a click on an empty magazine starts the reload
    EXPECT_TRUE(hero->RELOADING);
    EXPECT_EQ(count("bullet"), 0u);
    const float before = hero->RELOAD_TIME_Stream;
    hero->toattack();  // a second one takes half a second off
    EXPECT_FLOAT_EQ(hero->RELOAD_TIME_Stream, before + 0.5f);
    // Automatic attempts do not shorten it.
    core::prefs().set_int("autooff", 1);
    const float now = hero->RELOAD_TIME_Stream;
    hero->ATTACK_SPEED_Stream = hero->ATTACK_SPEED;
    frames(1);
    EXPECT_NEAR(hero->RELOAD_TIME_Stream, now + 1.0f / 60, 1e-4);
    frames(40);
    EXPECT_FALSE(hero->RELOADING);
    EXPECT_GT(hero->BULLET_NOW, 0);
    EXPECT_EQ(ammo->text, fmt::format("{} / 12", hero->BULLET_NOW));
}

TEST_F(Hero, UnlimitedAmmunitionKeepsAnEmptyMagazineFiring) {
    make_hero();
    hero->ULT_Stream[2] = hero->ULT_MAX[2];
    hero->toskill_ult(2);
    ASSERT_TRUE(hero->POWERUP_MODE[2]);
    hero->BULLET_NOW = 0;
    for (int i = 0; i < 3; ++i) shoot();
    EXPECT_EQ(count("bullet") >= 3, true);
    EXPECT_EQ(hero->BULLET_NOW, 0);
    EXPECT_FALSE(hero->RELOADING);
    EXPECT_EQ(ammo->text, "UNLIMIT");
}

TEST_F(Hero, ClicksCountFifteenPerSecondWindow) {
    make_hero();
    hero->BULLET_NOW = 100;
    hero->DOUBLESHOT_PERSENT = -1;  // one bullet a shot
    for (int i = 0; i < 16; ++i) hero->toclick_attack();
    frames(1);
    EXPECT_EQ(hero->BULLET_NOW, 85);
    EXPECT_EQ(count("bullet"), 15u);
    EXPECT_EQ(hero->AutoMouse_Stream, 15);
    frames(60);  // the window restarts whether or not anyone clicked
    EXPECT_EQ(hero->AutoMouse_Stream, 0);
    hero->toclick_attack();
    EXPECT_EQ(hero->BULLET_NOW, 84);
}

TEST_F(Hero, TouchFireBeforeAndAfterItIsBought) {
    make_hero();
    hero->Touching = true;
    // Touching_Speed 2 before buying: every ATTACK_SPEED / 2 = 0.2 s, i.e. about 5 a second.
    frames(60);
    const int before = 12 - hero->BULLET_NOW;
    EXPECT_GE(before, 4);
    EXPECT_LE(before, 5);
    data().Ability_Lv.at(6) = 1;
    hero->SetPlayer_Gun();
    frames(30);  // every 0.1 s
    EXPECT_GE(12 - hero->BULLET_NOW, 4);
    EXPECT_LE(12 - hero->BULLET_NOW, 5);
    hero->Touching = false;
    const int left = hero->BULLET_NOW;
    frames(30);
    EXPECT_EQ(hero->BULLET_NOW, left);
}

TEST_F(Hero, InactiveHeroDoesNotFireButStillReloads) {
    make_hero();
    core::prefs().set_int("autooff", 1);
    hero->Active_This(false);
    hero->toreload();
    frames(90);
    EXPECT_EQ(count("bullet"), 0u);
    EXPECT_FALSE(hero->RELOADING);
    hero->Active_This(true);
    frames(30);
    EXPECT_GE(count("bullet"), 1u);
}

TEST_F(Hero, SkillChargesLightsCastsAndEnds) {
    make_hero();
    const float need = hero->ULT_MAX[0];
    ASSERT_GE(need, 1);
    hero->toskill_ult(0);  // not charged: nothing
    EXPECT_FALSE(hero->POWERUP_MODE[0]);
    for (int i = 0; i < int(need); ++i) hero->Stream_ULT();
    EXPECT_FLOAT_EQ(hero->ULT_Stream[0], need);
    EXPECT_FALSE(hero->Ult_On[0]);  // lit on the next step
    hero->Stream_ULT();
    EXPECT_TRUE(hero->Ult_On[0]);
    hero->toskill_ult(0);
    EXPECT_TRUE(hero->POWERUP_MODE[0]);
    EXPECT_FLOAT_EQ(hero->ULT_Stream[0], 0);
    // A running double-shot skill doubles every shot.
    script_shot(99, 99, true);
    shoot();
    EXPECT_EQ(count("bullet"), 2u);
    // A running skill does not charge; SetPlayerData ends it and keeps the charges.
    const float c1 = hero->ULT_Stream[1];
    hero->SetPlayerData();
    EXPECT_FALSE(hero->POWERUP_MODE[0]);
    EXPECT_FLOAT_EQ(hero->ULT_Stream[1], c1);
    EXPECT_THROW(hero->toskill_ult(4), std::out_of_range);
}

// With cool-down bonuses past the whole base value the fight uses the same floored charge as the
// panel: one shot, so the bar and button keep working.
TEST_F(Hero, OverboughtCoolDownStillNeedsOneShotToCharge) {
    data().Skill_Lv.at(0) = 50;
    data().Accessories_Lv.at(11) = 70;
    make_hero();
    EXPECT_FLOAT_EQ(hero->ULT_MAX[0], 1);
    hero->ULT_Stream[0] = 1;
    hero->toskill_ult(0);
    ASSERT_TRUE(hero->POWERUP_MODE[0]);
    EXPECT_FLOAT_EQ(hero->ULT_Stream[0], 0);
}

TEST_F(Hero, SkillRunsOutAfterItsTime) {
    make_hero();
    hero->ULT_Stream[1] = hero->ULT_MAX[1];
    hero->toskill_ult(1);
    const int frames_left = int(hero->POWERUP_TIME[1] * 60) + 2;
    frames(frames_left);
    EXPECT_FALSE(hero->POWERUP_MODE[1]);
}

TEST_F(Hero, BombCarriesItsShareOfTheLastShot) {
    make_hero();
    int bombs = 0;
    msg::DamagePayload got{};
    hero->Bomb_Ob = {{"bomb", [&](eng::Object& o) {
                          ++bombs;
                          o.add<herotest::Probe>().on(msg::SET_DAMAGE,
                                                      [&](const msg::DamagePayload& d) { got = d; });
                      }}};
    hero->ULT_Stream[3] = hero->ULT_MAX[3];
    hero->toskill_ult(3);  // before any shot: no damage
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(got[0], 0);
    script_shot(0, 99, false);  // a critical shot of 28
    shoot();
    hero->ULT_Stream[3] = hero->ULT_MAX[3];
    hero->toskill_ult(3);
    EXPECT_EQ(bombs, 2);
    EXPECT_EQ(got, (msg::DamagePayload{28 * DataBaseScript::instance->GetDamage_Skill_Bomb() / 100, 0, 1}));
}

TEST_F(Hero, ChargesComeFromThePreferencesAndTheLobbyCastsOnlyWithTheBuff) {
    core::prefs().set_float("SKILL_CT_1", 3);
    core::prefs().set_float("SKILL_CT_4", 500);
    make_hero(false);
    EXPECT_FLOAT_EQ(hero->ULT_Stream[0], 3);
    // Without the automatic-skill buff nothing casts by itself, even when full and learned.
    data().Skill_Unlock.at(3) = true;
    frames(2);
    EXPECT_FALSE(hero->POWERUP_MODE[3]);
}

}  // namespace
