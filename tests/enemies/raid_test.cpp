// The raid boss: level scaling, the phase clocks and their shots, the grace and the shield, statuses,
// death with its drops and clear request, and the boss's shots.
#include <gtest/gtest.h>

#include "enemies/raid/enemy_bossraid.hpp"
#include "engine/physics.hpp"
#include "raid_support.hpp"
#include "scenes/battle/raid.hpp"

namespace {

using namespace raidtest;

class Raid : public Battle {
  protected:
    // A bare boss: a sprite to tint, two colliders, markers and bars, shot and flash probes.
    Enemy_BossRaid& boss(int hp = 20000, int lv = 0, int shield = 500) {
        eng::Object& o = world().create("boss");
        o.set_position({8, -3});
        o.add<eng::Body>(eng::BodyType::Kinematic).gravity_scale = 0;
        auto& box = o.add<eng::BoxCollider>(eng::Vec2{2, 3});
        box.is_trigger = true;
        auto& b = o.add<Enemy_BossRaid>();
        b.Boss_Collider = box;
        eng::Object& sh = world().create("shield", &o);
        auto& sbox = sh.add<eng::BoxCollider>(eng::Vec2{2, 3});
        sbox.is_trigger = true;
        sbox.set_enabled(false);
        sh.add<Boss_Shield>().Parent_Ob = o;
        b.Shield_Collider = sbox;
        b.Sprite_Boss.push_back(o.add<eng::SpriteRenderer>("raid1_body"));
        for (int i = 1; i <= 7; ++i) {
            eng::Object& m = world().create("marker", &o);
            m.set_active(false);
            b.EF_STATE[std::size_t(i)] = m;
        }
        b.HPBAR_ACTIVE = world().create("hp", &o);
        b.SDBAR_ACTIVE = world().create("sd", &o);
        b.OB_DEATH = world().create("corpse", &o);
        b.OB_DEATH->set_active(false);
        b.HP = hp;
        b.SHIELD = shield;
        b.PHASE_WAIT_TIME = {1, 2, 2};
        b.AS_AT = {0.5f, 0.4f, 1};
        b.Ob_Attack = {probe("shot1"), probe("shot2"), marker("blow")};
        b.FX_DIE = marker("fx_die");
        b.FX_DIE_SD = marker("fx_shield");
        o.send(msg::SET_LV, lv);
        return b;
    }
};

TEST_F(Raid, LevelScalesHitPointsButNotTheShieldAndCopiesTheStageDrops) {
    mission->Mat_Index = 12;
    mission->WP_Index = 30;
    mission->Get_Alien = 25;
    mission->ETC_Persent = 7;
    auto& b = boss(20000, 4, 800);
    EXPECT_EQ(b.HP, 100000);
    EXPECT_EQ(b.MAX_HP, 100000);
    EXPECT_FLOAT_EQ(b.Bar_Speed, 20000);
    EXPECT_EQ(b.SHIELD, 800);
    EXPECT_EQ(b.MAX_SHIELD, 800);
    EXPECT_EQ(b.Mat_Index, 12);
    EXPECT_EQ(b.Weapon_Index, 30);
    EXPECT_EQ(b.Alien_Num, 25);
    EXPECT_EQ(b.Etc_Persent, 7);
}

TEST_F(Raid, PhasesRunOnTheirClocksFireTheirShotsAndSpeedUpWithTheBattle) {
    auto& b = boss();
    run(0.5);
    EXPECT_EQ(b.PHASE_BOSS, Enemy_BossRaid::Phase_Wait);
    run(0.55);
    ASSERT_EQ(b.PHASE_BOSS, Enemy_BossRaid::Phase_Fly);
    run(1.95);  // shots at 0.5, 1.0, 1.5 of the 2 s flight
    EXPECT_EQ(count_prefix("shot1 hp "), 3);
    EXPECT_EQ(count("shot1 hp 20000"), 3);  // each shot is told the boss's full hit points
    b.stream_time = 1.999f;                 // the frame that ends the flight fires no shot, due or not
    b.stream_attack = 0.499f;
    step();
    EXPECT_EQ(b.PHASE_BOSS, Enemy_BossRaid::Phase_Landed);
    EXPECT_EQ(count_prefix("shot1 hp "), 3);
    EXPECT_EQ(b.stream_attack, 0);
    mission->Player_X_Speed = 4;  // landed for 2 s of clock: half a second at speed 4
    run(0.55);
    EXPECT_EQ(b.PHASE_BOSS, Enemy_BossRaid::Phase_Walk);
    EXPECT_EQ(count_prefix("shot2 hp "), 4);  // shot periods shrink with it: 0.4 s of clock is 0.1 s
}

TEST_F(Raid, StatusesSetTheSpeedFactorTheLaterCheckWinning) {
    auto& b = boss();
    struct Case {
        std::vector<const eng::Message<float>*> sent;
        float factor;
    };
    const std::vector<Case> cases{{{&msg::Stun}, 0},
                                  {{&msg::Stun, &msg::Slow}, 0.5f},
                                  {{&msg::Slow, &msg::Ice}, 0},
                                  {{&msg::Slow, &msg::KnockBack}, 0},
                                  {{&msg::Bloody}, 1}};
    for (const Case& c : cases) {
        for (auto* m : c.sent) b.object().send(*m, 0.5f);
        step();
        EXPECT_FLOAT_EQ(b.Speed_State, c.factor) << c.sent.size();
        run(0.6);  // all over again
    }
    const float before = b.object().position().x;
    b.PHASE_BOSS = Enemy_BossRaid::Phase_Walk;
    b.object().send(msg::KnockBack, 1.f);
    run(0.5);
    EXPECT_FLOAT_EQ(b.object().position().x, before);  // held in place, never pushed back
}

TEST_F(Raid, DamageOverTimeIsCappedPerTick) {
    struct Case {
        int max_hp, bleed, burn;
    };
    for (const Case c :
         {Case{1000000, 10000, 10000}, Case{500049, 10000, 10000}, Case{49, 0, 1}, Case{5000, 100, 151}}) {
        g_log.clear();
        auto& b = boss(c.max_hp);
        b.object().send(msg::Bloody, 1.5f);
        b.object().send(msg::Fire, 1.5f);
        run(1.05);
        EXPECT_EQ(count("number10 " + std::to_string(c.bleed)), 1) << c.max_hp;
        EXPECT_EQ(count("number8 " + std::to_string(c.burn)), 1) << c.max_hp;
        EXPECT_EQ(b.HP, c.max_hp - c.bleed - c.burn);
        b.object().destroy();
        step();
    }
}

TEST_F(Raid, AfterItsGraceTheShieldMustBreakBeforeTheBodyTakesHits) {
    auto& b = boss(20000, 0, 500);
    Enemy_BossRaid* raw = &b;
    run(4.9);
    EXPECT_TRUE(b.Boss_Collider->enabled());  // the template decides the first five seconds
    EXPECT_FALSE(b.Shield_Collider->enabled());
    run(0.2);
    EXPECT_FALSE(b.Boss_Collider->enabled());
    EXPECT_TRUE(b.Shield_Collider->enabled());

    eng::Object& shield = b.Shield_Collider->object();
    shield.send(msg::GetDamage, 300);
    EXPECT_EQ(b.SHIELD, 200);
    EXPECT_EQ(b.HP, 20000);
    EXPECT_TRUE(b.SDBAR_ACTIVE->active_self());
    shield.send(msg::GetDamage, 200);
    shield.send(msg::GetDamage, 50);  // the same frame: the shield breaks once
    step();
    EXPECT_EQ(count("fx_shield"), 1);
    EXPECT_FALSE(shield.active_self());
    EXPECT_FALSE(raw->SDBAR_ACTIVE->active_self());
    EXPECT_TRUE(raw->Boss_Collider->enabled());
}

TEST_F(Raid, ElectricThenIceFollowADirectHit) {
    auto& b = boss(10000);
    b.object().send(msg::Elect, 5.f);
    b.object().send(msg::Ice, 5.f);
    b.object().send(msg::GetDamage, 100);
    EXPECT_EQ(b.HP, 10000 - 130);
    EXPECT_EQ(g_log, (std::vector<std::string>{"number11 20", "number9 10"}));
    EXPECT_TRUE(b.HPBAR_ACTIVE->active_self());
}

TEST_F(Raid, DeathDropsOnceAsksForTheClearAndLeavesTheCorpse) {
    mission->MODE = Mission_Manager::Mode_Defense;  // counts the reports, where a raid asks for the clear
    mission->Mat_Index = 12;
    mission->Mat_Persent = 0;  // drops on a roll of 0 only
    mission->WP_Index = 30;
    mission->WP_Persent = 500;
    mission->Get_Alien = 25;
    auto& b = boss(1000);
    world().random().script({0, 501});
    b.object().send(msg::GetDamage, 1000);
    b.object().send(msg::GetDamage, 5);  // the same frame: changes nothing
    step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"mat12 material 12", "mat39 material 39", "mat39 count 25",
                                               "fx_die"}));
    EXPECT_EQ(b.PHASE_BOSS, Enemy_BossRaid::Phase_Dead);
    EXPECT_FALSE(b.Alive);
    EXPECT_EQ(mission->Killed_Enemy, 1);
    EXPECT_FALSE(b.object().destroyed());
    EXPECT_TRUE(b.OB_DEATH->active_self());
    EXPECT_FALSE(b.HPBAR_ACTIVE->active_self());
    EXPECT_FALSE(b.Boss_Collider->enabled());
}

TEST_F(Raid, ShotsCarryAShareOfTheBossHitPointsAndStrikeTheWallOnce) {
    struct Case {
        int persent, max_hp, hp;
    };
    for (const Case c : {Case{3, 123456, 3702}, Case{5, 99, 0}, Case{0, 50000, 0}}) {
        eng::Object& o = world().create("shot");
        auto& s = o.add<Bim_Trigger_BR>();
        s.get_persent = c.persent;
        o.send(msg::SETHP, c.max_hp);
        EXPECT_EQ(s.HP_BIM, c.hp) << c.max_hp;
    }

    // A falling shot levels out in the shooters' band and flies left into the wall.
    eng::Object& wall = world().create("wall");
    wall.set_tag("WALL");
    wall.set_position({-5, -2});
    wall.add<eng::BoxCollider>(eng::Vec2{1, 6});
    int struck = 0;
    struct Wall : eng::Component {
        int* n;
        explicit Wall(int* c) : n(c) {
            on(msg::getdamage, [this](int d) { *n += d; });
        }
    };
    wall.add<Wall>(&struck);
    eng::Object& o = world().instantiate(scenes::raid_attack_template(1, 0), {-2, 3});
    auto& shot = o.need<Bim_Trigger_BR>();
    o.send(msg::SETHP, 100000);
    EXPECT_EQ(shot.HP_BIM, 2000);
    const int damage = shot.Damage;
    const float base = shot.Pos_Y_Base;
    const float fall_step = Bim_Trigger_BR::kFallFactor * shot.Speed / 60;
    eng::Ref<eng::Object> alive = o;
    run(0.6);
    ASSERT_TRUE(alive);
    EXPECT_GE(o.position().y, base - fall_step);  // the last step down may pass the turning height
    EXPECT_LE(o.position().y, base + 1.1f);
    EXPECT_LT(o.position().x, -2);
    run(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(struck, damage);
}

TEST_F(Raid, AFallingShotDropsAWholeStepThenFliesLeft) {
    eng::Object& o = world().create("shot");
    o.set_position({0, 1});
    auto& s = o.add<Bim_Trigger_BR>();
    s.DownBim = true;
    s.Speed = 6;
    step();  // draws its turning height
    s.Pos_Y = 0.99f;
    o.set_position({0, 1});
    step();
    EXPECT_FLOAT_EQ(o.position().y, 1 - 7 * 6.f / 60);  // not held at 0.99
    EXPECT_FLOAT_EQ(o.position().x, 0);
    step();
    EXPECT_FLOAT_EQ(o.position().x, -6.f / 60);
}

// Shots meet the boss where it is drawn: in the air its body rises over the muzzles and its
// shield's bubble with it; landed, the body is back in every lane.
TEST_F(Raid, HitAreasRiseWithTheFlyingBoss) {
    eng::Object& o = world().instantiate(scenes::raid_boss_template(1), {8.5f, -3});
    o.send(msg::SET_LV, 0);
    auto& b = o.need<Enemy_BossRaid>();
    auto& physics = world().service<eng::Physics>();
    auto meets = [&](eng::Vec2 p, const eng::Collider* c) {
        const auto found = physics.overlap_point(p);
        return std::find(found.begin(), found.end(), c) != found.end();
    };
    const eng::Object& rig = o.need("figure/Raid1/rig");
    const eng::Object& bubble = o.need("figure/Raid1/rig/shield");
    const eng::Vec2 lane = o.position() + eng::Vec2{-1.2f, 0.9f};  // the hero's muzzle height, standing body

    run(5.3);  // flying since 3 s, shield up since 5 s
    ASSERT_EQ(b.PHASE_BOSS, Enemy_BossRaid::Phase_Fly);
    ASSERT_GT(rig.local_position().y, 1.5f);
    const eng::Vec2 centre = bubble.position();
    EXPECT_TRUE(meets(centre + eng::Vec2{0, -2.95f}, b.Shield_Collider.get()));
    EXPECT_FALSE(meets(centre + eng::Vec2{0, -3.25f}, b.Shield_Collider.get()));

    b.Shield_Collider->object().send(msg::GetDamage, 100000);
    step();
    ASSERT_TRUE(b.Boss_Collider->enabled());
    EXPECT_TRUE(meets(rig.position() + eng::Vec2{0, 1.7f}, b.Boss_Collider.get()));
    EXPECT_FALSE(meets(lane, b.Boss_Collider.get()));

    run(4.2);  // landed at 9 s
    ASSERT_EQ(b.PHASE_BOSS, Enemy_BossRaid::Phase_Landed);
    EXPECT_TRUE(meets(lane, b.Boss_Collider.get()));
}

}  // namespace
