// The battle controller: the wall's hits, the allies' switches, the tallies and the result written
// into the record once, the doubled reward once, and the last kill's loot counted.
#include "battle/flow_support.hpp"
#include "engine/hit_flash.hpp"
#include "engine/sprite.hpp"

namespace flowtest {
namespace {

// A pickup that credits gold once, when collected, and then is gone.
class GoldPickup : public eng::Component {
  public:
    int gold = 300;
    void awake() override { on(msg::GetItem, &GoldPickup::collect); }
    void collect() {
        GameScript_Hunting::instance->GetGold(gold);
        object().destroy();
    }
};

// Notes the ally messages it gets: "Active_This 1", "Death_Player".
class AllyEar : public eng::Component {
  public:
    std::vector<std::string> heard;
    void awake() override {
        on(msg::Active_This, [this](bool on) { heard.push_back(on ? "Active_This 1" : "Active_This 0"); });
        on(msg::Death_Player, [this] { heard.push_back("Death_Player"); });
        on(msg::SetTurret, [this] { heard.push_back("SetTurret"); });
        on(msg::SetPlayerSkinData, [this] { heard.push_back("SetPlayerSkinData"); });
    }
};

class Results : public Battle {
  protected:
    Wall_Ob* wall = nullptr;
    int fx_die = 0, misses = 0;

    void hunting(int stage = 5) {
        RefStage s;
        s.STAGE_TERM = 1;
        s.STAGE_M1_NUM = 3;
        s.STAGE_M1_INDEX = 1;
        Battle::stage(stage, s);
        prefs(Mission_Manager::Mode_Hunting, stage);
    }
    void with_wall() {
        eng::World& w = game->world();
        auto& o = w.create("wall");
        o.set_tag("WALL");
        o.set_active(false);
        auto& sprite = o.add<eng::SpriteRenderer>("wall");
        wall = &o.add<Wall_Ob>();
        wall->WallOb.emplace_back(&sprite);
        wall->FX_DIE = {"fx_die", [this](eng::Object&) { ++fx_die; }};
        o.set_active(true);
        mission->EF_MISS = {"miss", [this](eng::Object&) { ++misses; }};
        w.frame(1.0 / 60);
    }
    void hit(int d) { game->world().find_with_tag("WALL")->send(msg::getdamage, d); }
    void drop_pickup(int gold) { game->world().create("pickup").add<GoldPickup>().gold = gold; }
};

TEST_F(Results, WallTakesOneHitASecondAndOnlyInPlay) {
    hunting();
    build();
    with_wall();
    EXPECT_EQ(battle->Max_Hp, 10);
    hud->State_Game_Hunting = GameScript_UI_Hunting::Paused;
    hit(3);
    EXPECT_EQ(battle->Player_Hp, 10);
    EXPECT_FALSE(wall->Invincibility);  // an ignored hit opens no window
    play();
    hit(3);
    run(0.5);
    hit(3);
    hit(3);
    EXPECT_EQ(battle->Player_Hp, 7);
    EXPECT_TRUE(wall->damageEffectScript.at(0)->flashing());
    run(0.6);
    EXPECT_FALSE(wall->Invincibility);
    hit(3);
    EXPECT_EQ(battle->Player_Hp, 4);
    EXPECT_EQ(wall->WallOb[0]->sprite, "wall_damaged_1");
}

TEST_F(Results, DodgedHitMissesButOpensTheWindow) {
    hunting();
    build();
    with_wall();
    mission->Drone_Dodge_Persent = 100;
    play();
    hit(5);
    EXPECT_EQ(battle->Player_Hp, 10);
    EXPECT_EQ(misses, 1);
    EXPECT_TRUE(wall->Invincibility);
    // On the edge: a roll equal to the chance misses, one above it lands.
    run(1.1);
    mission->Drone_Dodge_Persent = 40;
    random().script({40});
    hit(5);
    run(1.1);
    random().script({41});
    hit(5);
    EXPECT_EQ(battle->Player_Hp, 5);
    EXPECT_EQ(misses, 2);
}

TEST_F(Results, HitBeyondTheHitPointsEndsTheBattleOnceWithOneDestruction) {
    hunting();
    build();
    with_wall();
    play();
    hit(15);
    EXPECT_EQ(battle->Player_Hp, -5);
    EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Over);
    EXPECT_EQ(fx_die, 1);
    EXPECT_TRUE(wall->Game_End);
    // The clear that follows in the same frame is ignored; one result, once.
    mission->Killed_Enemy = 2;
    mission->Die_Monster();
    EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Over);
    run(4.2);
    EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Over_End);
    EXPECT_TRUE(battle->Result_Saved());
    EXPECT_EQ(fx_die, 1);
}

TEST_F(Results, GoldIsCappedInTheTallyAndInTheRecordAndDoubledOnce) {
    hunting();
    build();
    battle->GetGold(499'999'900);
    battle->GetGold(300);
    EXPECT_EQ(battle->GET_GOLD, 500'000'000);
    battle->GET_GOLD = 5000;
    data->gold = 999'999'000;
    data->Added_Gold = 0;
    battle->Clear_Save();
    EXPECT_EQ(data->gold, 1'000'000'000);
    EXPECT_DOUBLE_EQ(data->Added_Gold, 4000);
    battle->Save_Result_Data_2x();
    EXPECT_DOUBLE_EQ(data->Added_Gold, 9000);
    // Neither the result nor the doubling comes twice, whatever calls them again.
    eng::log::allow("after the result was written");
    battle->Clear_Save();
    battle->Over_Save();
    battle->Save_Result_Data_2x();
    EXPECT_EQ(data->gold, 1'000'000'000);
    EXPECT_DOUBLE_EQ(data->Added_Gold, 9000);
}

TEST_F(Results, DoublingBeforeTheResultIsRefused) {
    hunting();
    build();
    battle->GetMaterial(3, 4);
    battle->Save_Result_Data_2x();
    EXPECT_EQ(data->Item_Material.at(3), 0);
    battle->Clear_Save();
    EXPECT_EQ(data->Item_Material.at(3), 4);
    battle->Save_Result_Data_2x();
    EXPECT_EQ(data->Item_Material.at(3), 8);
}

TEST_F(Results, LastKillsLootIsCountedBeforeTheResultAndLateLootOnce) {
    hunting();
    build();
    play();
    battle->GetGold(100);
    drop_pickup(300);  // still flying when the clear is saved
    mission->Killed_Enemy = 2;
    mission->Die_Monster();
    run(4.2);  // banner, then the result panel saves
    ASSERT_TRUE(battle->Result_Saved());
    EXPECT_EQ(data->gold, 400);
    EXPECT_EQ(battle->GET_GOLD, 400);
    run(1);  // the collected pickup is gone and credits nothing more
    EXPECT_EQ(data->gold, 400);
    // A pickup that lands after the result still reaches the record, once.
    drop_pickup(50);
    game->world().find("pickup")->send(msg::GetItem);
    run(0.1);
    EXPECT_EQ(data->gold, 450);
    // The doubling then adds the whole tally once more.
    battle->Save_Result_Data_2x();
    EXPECT_EQ(data->gold, 900);
}

TEST_F(Results, ScrollsUnlockTheirWeaponOnceAndTheDoublingGivesBlueprints) {
    tables->refWeapons.clear();
    weapon(12, 3);
    weapon(7, 2);
    weapon(20, 4);
    data->Unlock_Weapon.at(20) = true;
    hunting();
    build();
    for (int i = 0; i < 3; ++i) battle->GetWeapon_Scroll(12);
    battle->GetWeapon_Scroll(7);
    battle->GetWeapon_Scroll(20);  // already unlocked: a blueprint of its star at once
    EXPECT_EQ(battle->GET_MATERIAL.at(33), 1);
    EXPECT_EQ(battle->GET_WEAPONSCROLL.at(12), 3);
    battle->Over_Save();
    EXPECT_TRUE(data->Unlock_Weapon.at(12));
    EXPECT_TRUE(data->Unlock_Weapon.at(7));
    EXPECT_EQ(data->Item_Material.at(32), 0);  // the other two scrolls add nothing
    EXPECT_EQ(data->Item_Material.at(33), 1);
    battle->Save_Result_Data_2x();
    EXPECT_EQ(data->Item_Material.at(32), 3);
    EXPECT_EQ(data->Item_Material.at(31), 1);
    EXPECT_EQ(data->Item_Material.at(33), 2);
}

TEST_F(Results, OnlyTheLastWeaponWonBeforeTheResultIsStored) {
    hunting();
    build();
    battle->GetWeapon(5);
    battle->GetWeapon(9);
    battle->Clear_Save();
    battle->GetWeapon(7);  // after the result: a battle stores one weapon at most
    EXPECT_EQ(battle->getweapon_index, 9);
    int held = 0;
    for (int slot = 1; slot < 50; ++slot)
        if (data->Weapon_Inven.at(std::size_t(slot)) != 0) {
            ++held;
            EXPECT_EQ(data->Weapon_Inven.at(std::size_t(slot)), 9);
        }
    EXPECT_EQ(held, 1);
    EXPECT_TRUE(data->Weapon_Book.at(9));
    EXPECT_FALSE(data->Weapon_Book.at(5));
}

TEST_F(Results, ModeExtrasOfClearAndGameOver) {
    struct Case {
        int mode;
        bool clear;
        int best_before, kills;
        int raid_tickets, best_after, max_clear;
    };
    const Case cases[] = {
        {Mission_Manager::Mode_BossRaid, false, 0, 0, 3, 0, 0},    // a lost raid gives its ticket back
        {Mission_Manager::Mode_BossRaid, true, 0, 0, 2, 0, 6},     // a cleared one does not
        {Mission_Manager::Mode_Defense, false, 50, 30, 2, 50, 0},  // fewer kills than the best: it stays
        {Mission_Manager::Mode_Defense, false, 50, 80, 2, 80, 0},
        {Mission_Manager::Mode_Hunting, true, 0, 0, 2, 0, 6},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        RefStage_BR r;
        r.STAGE_BOSS_INDEX = 1;
        add(tables->refStage_B, 6, r);
        RefStage s;
        s.STAGE_TERM = 1;
        add(tables->refStage, 6, s);
        prefs(c.mode, 6);
        data->RaidTicket = 2;
        data->Score_BaseDefense = c.best_before;
        data->Maxstageclear.at(std::size_t(c.mode)) = c.clear ? 4 : 0;
        build();
        mission->Killed_Enemy = c.kills;
        c.clear ? battle->Clear_Save() : battle->Over_Save();
        EXPECT_EQ(data->RaidTicket, c.raid_tickets) << c.mode;
        EXPECT_EQ(data->Score_BaseDefense, c.best_after) << c.mode;
        EXPECT_EQ(data->Maxstageclear.at(std::size_t(c.mode)), c.max_clear) << c.mode;
    }
}

TEST_F(Results, AlliesAreSwitchedOnlyWhenUnlocked) {
    data->Friend_Unlock.at(1) = true;
    data->Robot_Unlock.at(0) = true;
    data->Robot_Unlock.at(2) = true;
    data->Robot_Active.at(2) = true;
    hunting();
    eng::World& w = game->world();
    std::vector<AllyEar*> friends, robots;
    AllyEar* hero = &w.create("hero").add<AllyEar>();
    for (int i = 0; i < 2; ++i) friends.push_back(&w.create("friend").add<AllyEar>());
    for (int i = 0; i < 4; ++i) robots.push_back(&w.create("robot").add<AllyEar>());
    build([&](Mission_Manager&) {
        auto* c = GameScript_Hunting::instance.get();
        (void)c;
    });
    // The controller was built without its allies; hand them over and set them up again.
    battle->Player_Ob = &hero->object();
    for (int i = 0; i < 2; ++i) battle->Friend_Ob[std::size_t(i)] = &friends[std::size_t(i)]->object();
    for (int i = 0; i < 4; ++i) battle->Robot_Ob[std::size_t(i)] = &robots[std::size_t(i)]->object();
    battle->SetFriend_Ob_First();
    battle->SetRobot_Ob_First();
    EXPECT_FALSE(friends[0]->object().active_self());
    EXPECT_EQ(friends[1]->heard, (std::vector<std::string>{"SetPlayerSkinData", "Active_This 0"}));
    EXPECT_FALSE(robots[1]->object().active_self());
    EXPECT_EQ(robots[2]->heard, (std::vector<std::string>{"SetTurret", "Active_This 0"}));
    battle->SetRobot_Ob();
    EXPECT_EQ(robots[2]->heard.back(), "Active_This 1");
    EXPECT_EQ(robots[0]->heard.back(), "Active_This 0");
    for (auto* e : {hero, friends[1], robots[0], robots[2]}) e->heard.clear();
    battle->Start_Active_F_R(true);
    EXPECT_EQ(hero->heard, (std::vector<std::string>{"Active_This 1"}));
    EXPECT_EQ(robots[0]->heard, (std::vector<std::string>{"Active_This 1"}));
    EXPECT_TRUE(robots[3]->heard.empty());
    battle->Death_All();
    EXPECT_EQ(hero->heard.back(), "Death_Player");
    EXPECT_EQ(friends[1]->heard.back(), "Death_Player");
    EXPECT_EQ(robots[2]->heard.back(), "Active_This 0");
}

}  // namespace
}  // namespace flowtest
