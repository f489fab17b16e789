// The lobby controller's wallet, level-ups and saves, the lobby zombie and the drones, in a small
// lobby: a record, the shipped tables with a zombie row of our own, the rules, and an item registry
// whose templates write down what they are sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/messages.hpp"
#include "core/rules/support.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "core/timers/lv_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "enemies/lobby_zombie/enemy_in_game.hpp"
#include "engine/camera.hpp"
#include "lobby/drones/drones.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "scenes/lobby/field.hpp"

namespace {

std::vector<std::string> g_log;

// Writes down what a pickup or drone is sent: "gold 100", "mat3 material 3", "drone weapon 2".
class Probe : public eng::Component {
  public:
    explicit Probe(std::string what) : what_(std::move(what)) {
        on(msg::Set_Gold, [this](int v) { note(" gold", v); });
        on(msg::Set_Gem, [this](int v) { note(" gem", v); });
        on(msg::Set_Material, [this](int v) { note(" material", v); });
        on(msg::Set_Mat_Index, [this](int v) { note(" index", v); });
        on(msg::Set_Mat_Number, [this](int v) { note(" count", v); });
        on(msg::SetTextData, [](int) {});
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
int count_prefix(const std::string& prefix) {
    return int(std::count_if(g_log.begin(), g_log.end(),
                             [&](const std::string& l) { return l.starts_with(prefix); }));
}

class Wallet : public rulestest::Rules {
  protected:
    GameScript_QVN* qvn = nullptr;
    ItemManager* items = nullptr;

    eng::World& world() { return game->world(); }
    void step() { world().frame(1.0 / 60); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }

    void SetUp() override {
        Rules::SetUp();
        g_log.clear();
        items = &world().create("items").add<ItemManager>();
        items->Item = {probe("gold"), probe("gem")};
        items->Item_Material = probes("mat", 40);
        items->Item_Chest = probes("chest", 4);
        items->Sprite_Number = probes("number", 13);
        items->Drone_Item_Weapon = probe("drone weapon");
        items->Drone_Item_Material = probe("drone");
        items->Item_Weapon = probe("weapon");
        step();  // tables, rules and registry start
        tables->refZombie.clear();
        RefZombie z;
        z.ITEM_HP = 1200;  // gold 1200 / 12 + 1200 / 120 = 110
        z.ITEM_DROP_ITEM_1 = 3;
        z.ITEM_DROP_PERSENT_1 = 1000;
        z.ITEM_DROP_ITEM_2 = 7;
        z.ITEM_DROP_PERSENT_2 = 500;
        add(tables->refZombie, 1, z);

        // The blank record as a first run has it: worn skins, the first zombie and base.
        data->Skin_Equiped = 1;
        data->Friend_Equiped.at(0) = 2;
        data->Friend_Equiped.at(1) = 3;
        data->Selected_Zombie_Attract = 1;
        data->Selected_Map_Number = 1;

        eng::Object& o = world().create("GameScript_QVN");
        eng::Object& pos = world().create("Enemy_Pos");
        pos.set_position({3, -3});
        qvn = &o.add<GameScript_QVN>();
        qvn->Enemy_Pos = pos;
        qvn->EnemyOb = {{}, {"zombie", [](eng::Object& z) {
                                 z.add<Enemy_InGame>();
                                 z.set_tag("ENEMY");
                             }}};
        step();
        // No bonuses: the figures below are the bare rules.
        qvn->ADDED_GOLD = qvn->ADDED_ITEMDROP = qvn->ADDED_EXP = 0;
        qvn->ADDED_GOLD_BASE = qvn->ADDED_ITEMDROP_BASE = qvn->ADDED_EXP_BASE = qvn->ADDED_CHEST_BASE = 0;
        qvn->ADDED_GOLD_LAB = qvn->ADDED_ITEMDROP_LAB = qvn->ADDED_EXP_LAB = qvn->ADDED_CHEST_LAB = 0;
    }

    void TearDown() override {
        for (const auto& e : eng::log::unexpected_errors()) ADD_FAILURE() << e;
        qvn = nullptr;
        Rules::TearDown();
    }

    std::vector<Enemy_InGame*> zombies() {
        std::vector<Enemy_InGame*> out;
        for (eng::Object* o : world().find_all_with_tag("ENEMY"))
            if (auto* z = o->get<Enemy_InGame>(); z && !o->destroyed()) out.push_back(z);
        return out;
    }
};

}  // namespace

TEST_F(Wallet, GoldIsCappedAndTheOverflowWithdrawn) {
    struct Case {
        int gold;
        double added;
        int gain;
        int want_gold;
        double want_added;
    };
    // A gain over the cap keeps the excess apart; a withdrawal fills up to the cap or empties it.
    for (const Case& c : {Case{999'999'990, 0, 25, 1'000'000'000, 15},
                          Case{999'000'000, 5'000'000, 0, 1'000'000'000, 4'000'000}, Case{10, 90, 0, 100, 0},
                          Case{1'000'000'000, 7, 0, 1'000'000'000, 7}}) {
        qvn->GOLD = c.gold;
        qvn->GOLD_ADDED = c.added;
        if (c.gain)
            qvn->GetGold(c.gain);
        else
            qvn->withdraw_gold();
        EXPECT_EQ(qvn->Now_Gold(), c.want_gold) << c.gold;
        EXPECT_DOUBLE_EQ(qvn->Now_Gold_Added(), c.want_added) << c.gold;
    }
    // The withdrawal is saved; a plain gain waits for the next save.
    EXPECT_EQ(data->gold, 100);
}

TEST_F(Wallet, PaymentsRaiseTheSpendingScoreByWholeHundredsOfGold) {
    qvn->GOLD = qvn->GEM = 1000;
    qvn->Minus_Gold(150);
    EXPECT_DOUBLE_EQ(qvn->Now_HVIRUS(), 1);
    qvn->Minus_Gold(99);
    qvn->Minus_Gold(50);
    qvn->Minus_Gold(50);
    EXPECT_DOUBLE_EQ(qvn->Now_HVIRUS(), 1);
    qvn->Minus_Gem(7);
    EXPECT_DOUBLE_EQ(qvn->Now_HVIRUS(), 8);
    EXPECT_DOUBLE_EQ(qvn->USED_GOLD, 349);
    EXPECT_DOUBLE_EQ(qvn->USED_GEM, 7);
}

TEST_F(Wallet, ALevelUpGivesOneLevelARewardFullTicketsAndASave) {
    qvn->OCCUPATION_TICKET = 0;
    qvn->RAIDTICKET = 7;  // above its maximum, from a purchase
    auto* timers = DataStreamManager::instance.get();
    const float raid_timer = timers ? timers->Time_raid_T : 0;
    qvn->GetExp(1000);
    EXPECT_EQ(qvn->LV, 1);
    EXPECT_EQ(qvn->EXP, 998);
    EXPECT_EQ(qvn->SP, 1);
    for (int w = 0; w < 8; ++w) EXPECT_TRUE(data->Unlock_Weapon.at(std::size_t(w))) << w;
    EXPECT_EQ(qvn->OCCUPATION_TICKET, db->Max_Occupation_Ticekt());
    EXPECT_EQ(qvn->RAIDTICKET, 7);
    if (timers) {
        EXPECT_EQ(timers->Time_raid_T, raid_timer);
    }
    EXPECT_EQ(data->playerLevel, 1);  // saved
    EXPECT_EQ(data->OccupationTicket, db->Max_Occupation_Ticekt());
    // The surplus brings the next level on the next kill, even one worth nothing; one at a time.
    qvn->GetExp(0);
    EXPECT_EQ(qvn->LV, 2);
    EXPECT_EQ(qvn->EXP, 998 - 12);
    EXPECT_TRUE(g_log.empty());  // levels 1 and 2 send no drone
    qvn->LV = 3;
    qvn->EXP = 0;
    qvn->GetExp(LV_Manager::Need_Exp(3));
    step();
    EXPECT_EQ(count("drone weapon material 2"), 1);  // level 4: weapon 2 by drone
    qvn->LV = 9;
    qvn->GetExp(LV_Manager::Need_Exp(9));
    step();
    EXPECT_EQ(count("drone index 25"), 1);
    EXPECT_EQ(count("drone count 5"), 1);
}

TEST_F(Wallet, MaterialsAboveFourteenAndBlueprintsSaveAtOnce) {
    qvn->GetMaterial(14);
    EXPECT_EQ(data->Item_Material.at(14), 0);
    qvn->GetMaterial(15);
    EXPECT_EQ(data->Item_Material.at(14), 1);
    EXPECT_EQ(data->Item_Material.at(15), 1);

    const int paper = db->Get_Material_Index_Blueprint_Star(tables->refWeapons.at(12).W_STAR);
    data->Unlock_Weapon.at(12) = true;
    qvn->GetWeapon_Scroll(12);
    EXPECT_EQ(data->Item_Material.at(std::size_t(paper)), 1);  // the white paper of its grade
    data->Unlock_Weapon.at(12) = false;
    qvn->GetWeapon_Scroll(12);
    EXPECT_TRUE(data->Unlock_Weapon.at(12));
    EXPECT_EQ(qvn->Now_Material(paper), 1);
}

TEST_F(Wallet, TheWalletOverwritesTheRecordUntilItIsLocked) {
    data->gem = 500;  // a change made in the record is lost at the next save
    qvn->GEM = 40;
    run(15.1);  // the autosave
    EXPECT_EQ(data->gem, 40);
    qvn->Lock_Save();  // a cloud load replaced the record
    qvn->GetGem(10);
    run(16);
    EXPECT_EQ(data->gem, 40);
}

TEST_F(Wallet, TheZombiePaysItsGoldAndAsksForTheNextOne) {
    run(0.2);
    ASSERT_EQ(zombies().size(), 1u);
    Enemy_InGame& z = *zombies()[0];
    EXPECT_EQ(z.MAX_HP, 1200);
    EXPECT_EQ(z.Gold, 110);  // not halved as a battle zombie's
    const int exp = z.EXP;
    qvn->LV = 50;  // far from the next level
    qvn->EXP = 0;
    random().script({9999, 9999});  // no item drops
    z.GetDamage(5000);
    z.GetDamage(5000);  // a second death pays nothing
    step();
    EXPECT_EQ(count("gold gold 110"), 1);
    EXPECT_EQ(qvn->EXP, exp);
    EXPECT_DOUBLE_EQ(qvn->KILL_ENEMY, 1);
    run(0.2);
    ASSERT_EQ(zombies().size(), 1u);

    // Replaced by another kind: no reward, and the next one comes all the same.
    zombies()[0]->GetDamage(100);
    zombies()[0]->object().send(msg::Des_Change);
    step();
    EXPECT_EQ(count_prefix("gold"), 1);
    EXPECT_DOUBLE_EQ(qvn->KILL_ENEMY, 1);
    run(0.2);
    EXPECT_EQ(zombies().size(), 1u);
}

TEST_F(Wallet, ItemChancesGrowWithTheZombiesLevel) {
    data->Zombie_Attract_Lv.at(1) = 9;
    run(0.2);
    ASSERT_EQ(zombies().size(), 1u);
    // Ten times the table's chances: 10000 and 5000. Rolls, then the two chest rolls (none).
    random().script({9999, 5000, 100, 100});
    zombies()[0]->GetDamage(1'000'000);
    step();
    EXPECT_EQ(count("mat3 material 3"), 1);
    EXPECT_EQ(count("mat7 material 7"), 1);
}

TEST_F(Wallet, AGemDroneCountsOneTapAndOneAnswer) {
    eng::Object& d = world().create("gem drone");
    d.set_position({5, 2});
    auto& gem = d.add<Drone_Ob_GEM>();
    gem.Drone_Object = d;
    eng::Object& tap = world().create("tap", &d);
    tap.add<Drone_In>().OB_DRONE = d;
    step();
    tap.send(msg::Click_Drone);
    tap.send(msg::Click_Drone);
    EXPECT_EQ(gem.State_This, Drone_Ob_GEM::Stopped);
    d.send(msg::GetGem_End_5x);
    d.send(msg::GetGem_End);
    step();
    EXPECT_EQ(count("gem gem 6"), 5);  // 30 gems in all
    run(2.1);
    EXPECT_EQ(gem.State_This, Drone_Ob_GEM::Leaving);
    run(6);
    EXPECT_EQ(world().find("gem drone"), nullptr);
}

TEST_F(Wallet, AMissedGemDroneLeavesWithNothing) {
    eng::Object& d = world().create("gem drone");
    d.set_position({-9, 2});
    auto& gem = d.add<Drone_Ob_GEM>();
    gem.Speed = 3;
    run(0.5);
    EXPECT_EQ(world().find("gem drone"), nullptr);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(Wallet, TheLobbysGemDroneLeavesOnlyOnceOffTheField) {
    eng::Object& d = world().instantiate(scenes::lobby::gem_drone_template());
    eng::Ref<Drone_Ob_GEM> gem = &d.need<Drone_Ob_GEM>();  // empty once the drone is gone
    const float field_left = -640.f / eng::Camera::kPixelsPerUnit, half_drone = 0.75f;
    EXPECT_GT(gem->Drone_Object->position().x, -field_left + half_drone);  // enters unseen
    float last_x = 0;
    for (int i = 0; i < 60 * 30 && gem; ++i) {
        last_x = gem->Drone_Object->position().x;
        step();
    }
    EXPECT_FALSE(gem);
    EXPECT_LT(last_x, field_left - half_drone);
}

TEST_F(Wallet, TheDebugGrantGoesPastTheCapAndIsSaved) {
    qvn->GOLD = 999'000'000;
    qvn->GEM = 10;
    qvn->MATERIAL_HAVE[99] = 1;
    qvn->ToTestGet();
    EXPECT_EQ(data->gold, 1'004'000'000);
    EXPECT_DOUBLE_EQ(qvn->Now_Gold_Added(), 0);
    EXPECT_EQ(data->gem, 5'000'010);
    EXPECT_EQ(data->Item_Material.at(99), 10'001);
    EXPECT_EQ(data->Maxstageclear.at(2), 100);
    EXPECT_EQ(data->Maxstageclear.at(3), 0);  // the event keeps its own
    qvn->GOLD = INT_MAX - 1;
    qvn->ToTestGet();
    EXPECT_EQ(qvn->Now_Gold(), INT_MAX);

    qvn->ToTestGet_Skin();
    EXPECT_TRUE(data->Skin_Bool.at(0));
    EXPECT_TRUE(data->Skin_Bool.at(27));
    EXPECT_FALSE(data->Skin_Bool.at(28));
}

TEST_F(Wallet, AMaterialDroneDropsItsPileAfterSevenSeconds) {
    eng::Object& d = world().create("supply");
    d.set_position({0, 1});
    auto& drone = d.add<Drone_Ob>();
    drone.Bool_Mat_Drop = true;
    d.send(msg::Set_Mat_Index, 25);
    d.send(msg::Set_Mat_Number, 5);
    run(6.9);
    EXPECT_TRUE(g_log.empty());
    run(0.2);
    EXPECT_EQ(count("mat25 material 25"), 5);
    for (eng::Object* o : world().roots())
        if (o->name() == "mat25") {
            EXPECT_LE(std::abs(o->position().x), 1.5f);
        }
    run(7);
    EXPECT_EQ(world().find("supply"), nullptr);
}
