// The hunting zombie and the shared enemy pieces, in a small battle: a record, tables and rules, an
// item registry whose templates write down what they are sent, and stand-ins for the spawner and the
// battle state holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/mission/mission_manager.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/messages.hpp"
#include "core/rules/support.hpp"
#include "core/services.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "enemies/zombie/enemy_hunting.hpp"
#include "engine/physics.hpp"
#include "scenes/battle/shots.hpp"
#include "scenes/battle/zombies.hpp"

namespace {

std::vector<std::string> g_log;

// Writes down every message a drop, number or wall gets: "gold 12", "number10 0", "wall 1".
class Probe : public eng::Component {
  public:
    explicit Probe(std::string what) : what_(std::move(what)) {
        on(msg::SetTextData, [this](int v) { note("", v); });
        on(msg::Set_Gold, [this](int v) { note(" gold", v); });
        on(msg::Set_Material, [this](int v) { note(" material", v); });
        on(msg::Set_Material_Numb, [this](int v) { note(" count", v); });
        on(msg::getdamage, [this](int v) { note("", v); });
    }

  private:
    void note(const char* kind, int v) { g_log.push_back(what_ + kind + " " + std::to_string(v)); }
    std::string what_;
};

eng::Template probe(std::string what) {
    return {what, [what](eng::Object& o) { o.add<Probe>(what); }};
}

std::vector<eng::Template> probes(const std::string& what, int n) {
    std::vector<eng::Template> out;
    for (int i = 0; i < n; ++i) out.push_back(probe(what + std::to_string(i)));
    return out;
}

int count(const std::string& line) { return int(std::count(g_log.begin(), g_log.end(), line)); }

class Zombie : public rulestest::Rules {
  protected:
    Mission_Manager* mission = nullptr;
    GameScript_UI_Hunting* hud = nullptr;

    eng::World& world() { return game->world(); }

    void SetUp() override {
        Rules::SetUp();
        g_log.clear();
        auto& items = world().create("items").add<ItemManager>();
        items.Sprite_Number = probes("number", 13);
        items.Item_Hunting = probes("pickup", 1);
        items.Item_Material_Hunting = probes("mat", 40);
        items.Item_Scroll_Hunting = probes("scroll", 6);

        // The spawner and the state holder stand in without waking: only their fields are read.
        eng::Object& held = world().create("battle");
        held.set_active(false);
        mission = &held.add<Mission_Manager>();
        Mission_Manager::instance = mission;
        hud = &held.add<GameScript_UI_Hunting>();
        GameScript_UI_Hunting::instance = hud;
        hud->State_Game_Hunting = GameScript_UI_Hunting::Playing;
        mission->Max_Enemy = 1000;  // no clear midway
        step();                     // the tables load and the rules and the registry register when they start
        // Our own rows in place of the shipped ones, which the tables loaded when they started.
        tables->refZombie.clear();
        tables->refZombie_Boss.clear();
        RefZombie z;  // hit points 100 a level, 4 units a second, strikes every second
        z.ITEM_HP = 100;
        z.ITEM_MOVESPEED = 4;
        z.ITEM_ATSPEED = 1;
        z.ITEM_DROP_ITEM_1 = 3;
        z.ITEM_DROP_PERSENT_1 = 100;
        z.ITEM_DROP_ITEM_2 = 7;
        z.ITEM_DROP_PERSENT_2 = 50;
        add(tables->refZombie, 1, z);
        z.ITEM_HP = 40;  // bleeds for 0 a tick
        add(tables->refZombie, 2, z);
        RefZombie b = z;
        b.ITEM_HP = 1000;
        b.ITEM_DROP_ITEM_1 = 8;
        b.ITEM_DROP_PERSENT_1 = 3000;
        b.ITEM_DROP_ITEM_2 = 12;  // a weapon key: the boss drops its scroll
        b.ITEM_DROP_PERSENT_2 = 1500;
        add(tables->refZombie_Boss, 1, b);
        tables->refWeapons.clear();
        // Skins without bonuses, worn by the hero and both friends: the drops below are the bare rules.
        tables->refSkin.clear();
        for (int key = 1; key <= 3; ++key) skin(key, 1);
        core::record().Friend_Equiped.at(0) = 2;
        core::record().Friend_Equiped.at(1) = 3;
        weapon(12, 3);
    }

    void TearDown() override {
        for (const auto& e : eng::log::unexpected_errors()) ADD_FAILURE() << e;
        Mission_Manager::instance = nullptr;
        GameScript_UI_Hunting::instance = nullptr;
        Rules::TearDown();
    }

    void step() { world().frame(1.0 / 60); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }

    // A bare zombie far from the wall: a tinted sprite, markers, a bar, and the spawner's two sends.
    Enemy_Hunting& zombie(bool boss = false, int lv = 0, int key = 1) {
        eng::Object& o = world().create("zombie");
        o.set_position({8, -3});
        auto& z = o.add<Enemy_Hunting>();
        z.Boss_Bool = boss;
        z.Sprite_This.push_back(o.add<eng::SpriteRenderer>("z1"));
        for (int i = 1; i <= 7; ++i) {
            eng::Object& m = world().create("marker", &o);
            m.set_active(false);
            z.EF_STATE[std::size_t(i)] = m;
        }
        z.Hp_Bar = world().create("bar", &o);
        z.Hp_Bar_Slow = world().create("slow", &o);
        z.HPBAR_ACTIVE = world().create("holder", &o);
        o.send(msg::SET_NUMB, key);
        o.send(msg::SET_LV, lv);
        return z;
    }
    eng::Color tint(const Enemy_Hunting& z) { return enemies::flash_tint(*z.Sprite_This[0]); }
};

TEST_F(Zombie, TakesHitPointsGoldAndSpeedFromItsTableAndLevel) {
    world().random().script({1});  // the random extra speed: its top, a quarter of 4
    auto& z = zombie(false, 2);
    EXPECT_EQ(z.HP, 300);
    EXPECT_EQ(z.MAX_HP, 300);
    EXPECT_EQ(z.Gold, 13);  // 300 / 12 + 300 / 120 = 27 before halving
    EXPECT_FLOAT_EQ(z.Bar_Speed, 60);
    EXPECT_FLOAT_EQ(z.MoveSpeed_Default, 5);
    EXPECT_FLOAT_EQ(z.attack_speed, 1);
    EXPECT_EQ(z.Sliver, 0);

    auto& small_boss = zombie(true, 0);
    EXPECT_EQ(small_boss.HP, 1000);
    EXPECT_EQ(small_boss.Sliver, 1);  // 1000 / 1200 is raised to 1
    EXPECT_EQ(zombie(true, 2).Sliver, 2);
}

TEST_F(Zombie, ShieldTakesItsShareOfTheOwnersHitPointsAndShieldsNothingElse) {
    eng::Object& o = world().create("zombie");
    auto& z = o.add<Enemy_Hunting>();
    eng::Object& s = world().create("shield", &o);
    auto& shield = s.add<Enemy_Shield>();
    shield.Persent_Hp = 2;
    shield.Des_Ob = probe("shards");
    z.OB_SHILED = s;
    o.send(msg::SET_NUMB, 1);
    o.send(msg::SET_LV, 9);  // 1000 hit points
    EXPECT_EQ(shield.HP, 500);
    step();
    s.send(msg::GetDamage, 499);
    step();
    EXPECT_FALSE(s.destroyed());
    s.send(msg::GetDamage, 1);
    EXPECT_TRUE(shield.breaken_this);
    EXPECT_TRUE(s.destroyed());
    EXPECT_EQ(z.HP, 1000);
}

TEST_F(Zombie, BossShakesOffStunSlowIceAndKnockbackSooner) {
    struct Case {
        const eng::Message<float>* status;
        bool boss;
        double sent, lasts;
    };
    const Case cases[] = {
        {&msg::Stun, false, 5, 5}, {&msg::Stun, true, 5, 1},           {&msg::Slow, true, 10, 2},
        {&msg::Ice, true, 4, 0.8}, {&msg::KnockBack, true, 0.2, 0.02}, {&msg::Bloody, true, 10, 10},
        {&msg::Fire, true, 7, 7},  {&msg::Elect, true, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status->name) + (c.boss ? " on a boss" : ""));
        auto& z = zombie(c.boss, 5000);  // enough hit points to outlive the ticks
        step();
        z.object().send(*c.status, float(c.sent));
        auto on = [&] {
            const auto s = z.statuses();
            return std::count(s.begin(), s.end(), true) == 1;
        };
        run(c.lasts - 2.0 / 60);
        EXPECT_TRUE(on());
        run(4.0 / 60);
        EXPECT_FALSE(on());
        z.object().destroy();
    }
}

TEST_F(Zombie, StatusIsRefusedWhileItRunsAndOnSuperArmour) {
    auto& z = zombie();
    step();
    z.object().send(msg::Stun, 1.f);
    run(0.5);
    z.object().send(msg::Stun, 5.f);  // neither lengthens nor restarts the running stun
    run(0.55);
    EXPECT_FALSE(z.S_Stun);
    z.SuperArmor = true;
    for (int s = 1; s <= 7; ++s) z.object().send(*msg::kStatus[std::size_t(s)], 3.f);
    EXPECT_EQ(z.statuses(), (std::array<bool, 8>{}));
}

TEST_F(Zombie, LaterSpeedRulesWinAndMarkersFollowTheFlags) {
    world().random().script({0});
    auto& z = zombie();
    step();
    const float x0 = z.object().position().x;
    z.object().send(msg::Stun, 10.f);
    z.object().send(msg::Slow, 10.f);
    step();
    EXPECT_FLOAT_EQ(z.MoveSpeed, 2);  // stunned and slowed walks at half speed
    EXPECT_TRUE(z.EF_STATE[1]->active_self());
    EXPECT_TRUE(z.EF_STATE[2]->active_self());
    EXPECT_FALSE(z.EF_STATE[6]->active_self());
    z.object().send(msg::KnockBack, 10.f);
    step();
    EXPECT_FLOAT_EQ(z.MoveSpeed, -10);
    EXPECT_GT(z.object().position().x, x0);  // pushed back toward the right
    z.object().send(msg::Ice, 10.f);
    step();
    EXPECT_FLOAT_EQ(z.MoveSpeed, 0);  // frozen outranks knockback
}

TEST_F(Zombie, ElectricAndIceFollowUpsShowTheirOwnNumbers) {
    auto& z = zombie(false, 9);  // 1000 hit points
    step();
    z.object().send(msg::Elect, 10.f);
    z.object().send(msg::GetDamage, 4);
    EXPECT_EQ(count("number11 0"), 1);  // 4 / 5 is 0, and 0 is shown
    z.object().send(msg::Ice, 10.f);
    g_log.clear();
    z.object().send(msg::GetDamage, 10);
    EXPECT_EQ(g_log, (std::vector<std::string>{"number11 2", "number9 1"}));
    EXPECT_EQ(z.HP, 1000 - 4 - 10 - 2 - 1);
    EXPECT_TRUE(z.HPBAR_ACTIVE->active_self());
    EXPECT_EQ(tint(z), eng::colors::cyan);  // the latest flash shows
}

TEST_F(Zombie, KillingHitHasNoFlashAndNoFollowUp) {
    auto& z = zombie();
    step();
    z.object().send(msg::Elect, 10.f);
    z.object().send(msg::GetDamage, 100);
    EXPECT_EQ(count("number11 20"), 0);
    EXPECT_EQ(tint(z), eng::colors::white);
    EXPECT_FALSE(z.Alive);
    EXPECT_TRUE(z.object().destroyed());
    z.object().send(msg::GetDamage, 100);  // the dead take nothing, and die once
    EXPECT_EQ(mission->Killed_Enemy, 1);
}

TEST_F(Zombie, BleedsEverySecondOnlyWhileTheBattleRuns) {
    auto& z = zombie(false, 0, 2);  // 40 hit points: 40 / 50 is a tick of 0
    step();
    z.object().send(msg::Bloody, 10.f);
    run(1.02);
    EXPECT_EQ(count("number10 0"), 1);
    EXPECT_EQ(tint(z), eng::colors::green);
    hud->State_Game_Hunting = GameScript_UI_Hunting::Paused;
    run(3);
    EXPECT_EQ(count("number10 0"), 1);
    hud->State_Game_Hunting = GameScript_UI_Hunting::Playing;
    run(1.05);
    EXPECT_EQ(count("number10 0"), 2);
    core::prefs().set_int("texton1", 1);  // numbers off: the tick still bleeds
    run(1.05);
    EXPECT_EQ(count("number10 0"), 2);
}

TEST_F(Zombie, HuntingKillPaysGoldAndRollsBothDropsWithTheLevel) {
    mission->MODE = Mission_Manager::Mode_Hunting;
    // Level 4: the first chance 100 grows to 300; the second stays 50.
    struct Case {
        int r1, r2;
        std::vector<std::string> drops;
    };
    const Case cases[] = {
        {300, 50, {"pickup0 gold 22", "mat3 material 3", "mat7 material 7"}},
        {301, 51, {"pickup0 gold 22"}},
    };
    for (const Case& c : cases) {
        g_log.clear();
        world().random().script({0});
        auto& z = zombie(false, 4);  // 500 hit points, gold 45 / 2 = 22
        step();
        world().random().script({c.r1, c.r2});
        z.object().send(msg::GetDamage, 500);
        EXPECT_EQ(g_log, c.drops);
    }
}

TEST_F(Zombie, BossDropsTheScrollOfItsWeaponsStar) {
    mission->MODE = Mission_Manager::Mode_Hunting;
    auto& z = zombie(true);
    step();
    world().random().script({3000, 0});  // the boss's first chance does not grow with the level
    z.object().send(msg::GetDamage, 1000);
    EXPECT_EQ(g_log, (std::vector<std::string>{"pickup0 gold 45", "mat8 material 8", "scroll3 material 12"}));
}

TEST_F(Zombie, BonusesAndTheGoldBuffRaiseGoldAndChances) {
    mission->MODE = Mission_Manager::Mode_Hunting;
    RefSkin lucky;
    lucky.S_STAR = 1;
    lucky.S_DROPGOLD = 10;
    lucky.S_DROPITEM = 50;
    tables->refSkin.clear();
    for (int key = 1; key <= 3; ++key) add(tables->refSkin, key, key == 1 ? lucky : RefSkin{});
    eng::Object& timers = world().create("timers");
    timers.set_active(false);
    auto& streams = timers.add<DataStreamManager>();
    DataStreamManager::instance = &streams;
    streams.BuffBool[0] = true;
    world().random().script({0});
    auto& z = zombie(false, 4);  // gold 22, first chance 300
    step();
    world().random().script({450, 76});  // 300 + 150, and 50 + 25
    z.object().send(msg::GetDamage, 500);
    // 22 + 22 * 10 / 100 + 22 / 2
    EXPECT_EQ(g_log, (std::vector<std::string>{"pickup0 gold 35", "mat3 material 3"}));
    DataStreamManager::instance = nullptr;
}

TEST_F(Zombie, BaseDefensePaysAQuarterOfTheTableGoldAndBossSilver) {
    mission->MODE = Mission_Manager::Mode_Defense;
    auto& z = zombie(false, 9);  // gold 83 + 8 = 91, a quarter 22
    step();
    z.object().send(msg::GetDamage, 1000);
    auto& boss = zombie(true, 2);  // 3000 hit points: silver 2; gold from the normal table, 27 / 4
    step();
    boss.object().send(msg::GetDamage, 3000);
    EXPECT_EQ(g_log, (std::vector<std::string>{"pickup0 gold 22", "pickup0 gold 6", "mat35 material 35",
                                               "mat35 count 2"}));
    EXPECT_EQ(mission->Killed_Enemy, 2);
}

TEST_F(Zombie, OtherModesDropNothingButStillReportTheKill) {
    mission->MODE = Mission_Manager::Mode_BossRaid;
    auto& z = zombie();
    z.FX_DIE = probe("fx");
    step();
    z.object().send(msg::GetDamage, 100);
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(world().find("fx"));
    EXPECT_TRUE(z.object().destroyed());
}

TEST_F(Zombie, DropTheRegistryLacksIsLoggedAndTheKillStillCounts) {
    mission->MODE = Mission_Manager::Mode_Hunting;
    RefZombie odd = tables->refZombie.at(1);
    odd.ITEM_DROP_ITEM_1 = 77;  // no such pickup
    add(tables->refZombie, 3, odd);
    eng::log::allow("has no entry 77");
    auto& z = zombie(false, 0, 3);
    z.FX_DIE = probe("fx");
    step();
    world().random().script({0, 9999});
    z.object().send(msg::GetDamage, 100);
    EXPECT_EQ(mission->Killed_Enemy, 1);
    EXPECT_TRUE(world().find("fx"));
    EXPECT_TRUE(z.object().destroyed());
}

TEST_F(Zombie, TickThatKillsPaysLikeAHit) {
    mission->MODE = Mission_Manager::Mode_Hunting;
    auto& z = zombie(false, 0, 2);
    z.HP = 1;
    z.MAX_HP = 100;  // a tick of 3 from burning
    step();
    world().random().script({9999, 9999});
    z.object().send(msg::Fire, 7.f);
    run(1.02);
    EXPECT_EQ(g_log, (std::vector<std::string>{"number8 3", "pickup0 gold 1"}));
}

TEST_F(Zombie, StrikesTheWallInItsRhythmEvenWhenStunned) {
    eng::Object& wall = world().create("wall");
    wall.set_tag("WALL");
    wall.set_position({-5.2f, -2});
    wall.add<eng::BoxCollider>(eng::Vec2{1, 6});
    wall.add<Probe>("wall");
    eng::Object& o = world().instantiate(scenes::zombie_template(1, false), {-4.3f, -3});
    auto& z = o.need<Enemy_Hunting>();
    o.send(msg::SET_NUMB, 1);
    o.send(msg::SET_LV, 0);
    step();
    z.object().send(msg::Stun, 100.f);
    run(0.9);
    EXPECT_EQ(count("wall 1"), 0);
    run(0.2);  // the first blow, attack_speed after arriving
    EXPECT_EQ(count("wall 1"), 1);
    run(2.8);
    EXPECT_EQ(count("wall 1"), 1);
    run(0.3);  // then every three
    EXPECT_EQ(count("wall 1"), 2);
}

TEST_F(Zombie, EveryTemplateHasItsPartsAndMeetsEveryShotHeight) {
    for (bool boss : {false, true})
        for (int key = 1; key <= scenes::kZombieKinds; ++key) {
            SCOPED_TRACE((boss ? "boss " : "zombie ") + std::to_string(key));
            eng::Object& o = world().instantiate(scenes::zombie_template(key, boss), {6, -3});
            auto& z = o.need<Enemy_Hunting>();
            EXPECT_EQ(o.tag(), "ENEMY");
            EXPECT_EQ(z.Boss_Bool, boss);
            EXPECT_TRUE(z.AniThis && z.ThisCollider && z.Hp_Bar && z.HPBAR_ACTIVE && z.Ob_Attack && z.FX_DIE);
            for (int i = 1; i <= 7; ++i) EXPECT_TRUE(z.EF_STATE[std::size_t(i)]);
            step();  // past the grace's start: the body collider is off until 0.5 s
            EXPECT_FALSE(z.ThisCollider->enabled());
            run(0.6);
            auto& physics = world().service<eng::Physics>();
            // Muzzles stand between y -2.6 and -1.4; the zombie's feet here at -3 are mid-lane. The
            // shield, when there is one, is met first from the left.
            for (float y : {-2.6f, -2.0f, -1.4f}) {
                auto hit = physics.ray_cast({-4, y}, {1, 0}, 20);
                ASSERT_TRUE(hit);
                EXPECT_TRUE(hit->collider->object().tag().starts_with("ENEMY"))
                    << hit->collider->object().name();
                EXPECT_EQ(hit->collider->object().tag() != "ENEMY", bool(z.OB_SHILED));
            }
            o.destroy();
            step();
        }
}

TEST_F(Zombie, HerosBulletsMeetZombiesInEveryLane) {
    scenes::add_shot_registry(world(), world().create("field"));
    for (float feet : {-3.6f, -2.8f, -2.0f})
        for (float muzzle : {-2.6f, -1.4f}) {
            SCOPED_TRACE("feet " + std::to_string(feet) + ", muzzle " + std::to_string(muzzle));
            eng::Object& o = world().instantiate(scenes::zombie_template(1, false), {6, feet});
            o.send(msg::SET_NUMB, 1);
            o.send(msg::SET_LV, 0);
            run(0.6);  // past the grace
            world().instantiate(scenes::bullet_template(0), {-6, muzzle}).send(msg::SET_DAMAGE, {5, 0, 0});
            run(0.8);
            EXPECT_EQ(o.need<Enemy_Hunting>().HP, 95);
            o.destroy();
            step();
        }
}

TEST_F(Zombie, FlashShowsOnEveryPartOfTheFigureGearIncludedThroughItsClips) {
    // Boss 15 wears a crown, plates and a shield of its own.
    eng::Object& o = world().instantiate(scenes::zombie_template(15, true), {8, -3});
    o.send(msg::SET_NUMB, 1);
    o.send(msg::SET_LV, 9);
    run(0.6);
    const auto parts = o.need("figure").get_all_in_children<eng::SpriteRenderer>(true);
    auto unflashed = [&] {
        std::vector<std::string> out;
        for (auto* r : parts)
            if (enemies::flash_tint(*r) == eng::colors::white) out.push_back(r->object().name());
        return out;
    };
    o.send(msg::GetDamage, 1);
    step();  // the clips have posed the figure since
    EXPECT_EQ(unflashed(), std::vector<std::string>{});
    for (auto* r : parts) EXPECT_EQ(enemies::flash_tint(*r), eng::colors::red);
    run(0.15);
    EXPECT_EQ(unflashed().size(), parts.size());
}

TEST_F(Zombie, FigureStandsWheneverItTakesNoStep) {
    eng::Object& o = world().instantiate(scenes::zombie_template(1, false), {8, -3});
    auto& z = o.need<Enemy_Hunting>();
    o.send(msg::SET_NUMB, 1);
    o.send(msg::SET_LV, 0);
    run(0.2);
    const eng::Animator& anim = *z.AniThis;
    EXPECT_EQ(anim.current_state(), "walk");
    struct Case {
        const eng::Message<float>* status;
        const char* shown;
    };
    const Case cases[] = {
        {&msg::Stun, "stand"}, {&msg::Ice, "stand"}, {&msg::KnockBack, "stand"}, {&msg::Slow, "walk"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status->name);
        o.send(*c.status, 0.5f);
        run(0.1);
        EXPECT_EQ(anim.current_state(), c.shown);
        run(0.6);  // the status is over: on its way again
        EXPECT_EQ(anim.current_state(), "walk");
    }
    hud->State_Game_Hunting = GameScript_UI_Hunting::Paused;
    run(0.1);
    EXPECT_EQ(anim.current_state(), "stand");
    hud->State_Game_Hunting = GameScript_UI_Hunting::Playing;
    // At the wall it swings at each blow and stands between them.
    o.set_position({z.attack_range + 2.3f, -3});
    run(0.9);
    EXPECT_EQ(anim.current_state(), "attack");
    run(0.8);
    EXPECT_EQ(anim.current_state(), "stand");
    o.send(msg::GetDamage, 1);
    run(0.1);
    EXPECT_EQ(anim.current_state(), "hit");
    run(0.4);
    EXPECT_EQ(anim.current_state(), "stand");
}

}  // namespace
