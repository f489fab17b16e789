// The lobby's paying handlers in a small lobby: the rules, the shipped tables and the wallet. Each
// paying handler is tried one short of its price (nothing changes) and at exactly its price (the
// balance reaches 0, the thing bought changes, and the record holds both).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rules/support.hpp"
#include "enemies/lobby_zombie/enemy_in_game.hpp"
#include "engine/world.hpp"
#include "lobby/upgrades/upgrades.hpp"
#include "lobby/wallet/game_script_qvn.hpp"

namespace {

// Buys the lobby's upgrades, units, bases and rewards through GameScript_UI_Upgrade and checks
// what each one costs and changes. Money exists twice: as fields of the wallet GameScript_QVN,
// which the tests fill, and as a copy in the saved record, which PlayerData_Save writes. Levels,
// unlocks and switches are read from the record. The fixture prepares the record, then creates the
// wallet and the upgrade screen, and runs a frame so both have started before a handler is called.
// An unexpected error in the log fails the test at teardown.
class Upgrades : public rulestest::Rules {
  protected:
    GameScript_QVN* qvn = nullptr;
    GameScript_UI_Upgrade* up = nullptr;

    eng::World& world() { return game->world(); }
    void step() { world().frame(1.0 / 60); }

    void SetUp() override {
        Rules::SetUp();
        // Lets the tables and rules start before anything below depends on them.
        step();
        // These choices are in the record before the wallet is created, so its start finds worn
        // skins, a zombie and a base.
        data->Skin_Equiped = 1;
        data->Friend_Equiped.at(0) = 2;
        data->Friend_Equiped.at(1) = 3;
        data->Selected_Zombie_Attract = 1;
        data->Selected_Map_Number = 1;
        eng::Object& o = world().create("GameScript_QVN");
        qvn = &o.add<GameScript_QVN>();
        // Templates are indexed by zombie number: index 0 is a blank and index 1 matches the
        // zombie selected above.
        qvn->EnemyOb = {{}, {"zombie", [](eng::Object& z) { z.add<Enemy_InGame>(); }}};
        up = &world().create("GameScript_UI").add<GameScript_UI_Upgrade>();
        step();
    }

    void TearDown() override {
        // ADD_FAILURE does not end the function, so each error is reported and the game is still
        // torn down. The log has to be read before that.
        for (const auto& e : eng::log::unexpected_errors()) ADD_FAILURE() << e;
        qvn = nullptr;
        up = nullptr;
        Rules::TearDown();
    }

    // The wallet's balance and the record's copy of it, by the handlers' currencies.
    enum Purse { Sp, Gold, Gem, Material };
    // Returns a reference into the wallet, so a test can set a balance as well as read it. The
    // material number counts only for Material; the other currencies ignore it.
    int& balance(Purse p, int material) {
        switch (p) {
            case Sp:
                return qvn->SP;
            case Gold:
                return qvn->GOLD;
            case Gem:
                return qvn->GEM;
            default:
                return qvn->MATERIAL_HAVE.at(std::size_t(material));
        }
    }
    // Reads the same currency from the record, so a payment that was made but not saved shows as a
    // difference from balance().
    int saved(Purse p, int material) const {
        switch (p) {
            case Sp:
                return data->sp;
            case Gold:
                return data->gold;
            case Gem:
                return data->gem;
            default:
                return data->Item_Material.at(std::size_t(material));
        }
    }
};

struct Case {
    std::string name;
    // An int because Purse is a protected member of the fixture and cannot be named out here; the
    // test casts it back.
    int purse, material;  // Upgrades::Purse, and the material paid where it is one
    // A function, not a number, so the price is asked for when the case runs, after earlier cases
    // have raised levels.
    std::function<int(const DataBaseScript&)> price;
    std::function<void(GameScript_UI_Upgrade&)> pay;
    std::function<int(const core::GameData&)> bought;  // what the purchase raises
    // No case below sets it, so each purchase is expected to raise its value by exactly one.
    int raised_by = 1;
};

TEST_F(Upgrades, EveryPayingHandlerTakesExactlyItsPriceAndSaves) {
    // Starting levels above zero, and ownership of zombie 2, drone 3 and robot 2, whose upgrades
    // are bought below.
    data->Ability_Lv.at(0) = 4;
    data->Ability_Lv.at(7) = 3;
    data->Skill_Lv.at(5) = 12;
    data->Zombie_Attract_Bool.at(2) = true;
    data->Zombie_Attract_Lv.at(2) = 3;
    data->Artipact_Unlock.at(3) = true;
    data->Artipact_Lv.at(3) = 2;
    data->Robot_Unlock.at(2) = true;
    data->Robot_Lv.at(2) = 11;
    const auto ability = [](int ab) {
        return [ab](const core::GameData& r) { return r.Ability_Lv.at(std::size_t(ab)); };
    };
    const auto ability_price = [](int ab) {
        return [ab](const DataBaseScript& d) { return d.GetData_Ability_UpgradePrice(ab); };
    };
    // Which material drone 3 costs is taken from its table row, so the case follows the shipped
    // data.
    const int drone_material = tables->refDrone.at(3).DR_UPGRADE_TYPE;
    // Ability 9 appears twice, once for each gold handler; the second case pays whatever the price
    // is after the first has raised it. Hiring counts as 1 only if the friend is both unlocked and
    // active. Crafting 20 takes gold and material 15 together, so it has a case for each side.
    const std::vector<Case> cases{
        {"skill points", Upgrades::Sp, 0, ability_price(0), [](auto& u) { u.toupgrade_ability_LV(0); },
         ability(0)},
        {"gold without bonus", Upgrades::Gold, 0, ability_price(9), [](auto& u) { u.toupgrade_ability(9); },
         ability(9)},
        {"gold", Upgrades::Gold, 0, ability_price(9), [](auto& u) { u.toupgrade_ability_Gold(9); },
         ability(9)},
        {"gems", Upgrades::Gem, 0, ability_price(5), [](auto& u) { u.toupgrade_ability_Gem(5); }, ability(5)},
        {"material 3", Upgrades::Material, 3, ability_price(13),
         [](auto& u) { u.toupgrade_ability_Material(13); }, ability(13)},
        {"silver", Upgrades::Material, 35, ability_price(21), [](auto& u) { u.toupgrade_ability_Sliver(21); },
         ability(21)},
        {"purple", Upgrades::Material, 39, ability_price(42), [](auto& u) { u.toupgrade_ability_Pupple(42); },
         ability(42)},
        {"learn skill 2", Upgrades::Gold, 0, [](auto& d) { return d.GetPrice_Skill_Learn(2); },
         [](auto& u) { u.tolearn_skill(2); }, [](auto& r) { return int(r.Skill_Unlock.at(2)); }},
        {"skill value 5", Upgrades::Gold, 0, [](auto& d) { return d.GetPrice_Skill_Upgrade(5); },
         [](auto& u) { u.toupgrade_skill(5); }, [](auto& r) { return r.Skill_Lv.at(5); }},
        {"zombie 2", Upgrades::Gold, 0, [](auto& d) { return d.GetData_Zombie_Upgrade_Price(2); },
         [](auto& u) { u.toupgrade_zombie(2); }, [](auto& r) { return r.Zombie_Attract_Lv.at(2); }},
        {"hire friend 1", Upgrades::Gold, 0, [](auto& d) { return d.GetPrice_Mercenary_Hire(1); },
         [](auto& u) { u.tohire(1); },
         [](auto& r) { return int(r.Friend_Unlock.at(1) && r.Friend_Active.at(1)); }},
        {"drone 3", Upgrades::Material, drone_material, [](auto& d) { return d.Get_Price_Drone_Upgrade(3); },
         [](auto& u) { u.todrone_upgrade(3); }, [](auto& r) { return r.Artipact_Lv.at(3); }},
        {"robot 2 in material 27", Upgrades::Material, 27,
         [](auto& d) { return d.GetPrice_Robot_Upgrade(2); }, [](auto& u) { u.torobot_upgrade(2); },
         [](auto& r) { return r.Robot_Lv.at(2); }},
        {"craft 20 (gold side)", Upgrades::Gold, 0, [](auto&) { return 10'000'000; },
         [](auto& u) { u.tocraft_material(20); }, [](auto& r) { return r.Item_Material.at(20); }},
        {"craft 20 (material side)", Upgrades::Material, 15, [](auto&) { return 100; },
         [](auto& u) { u.tocraft_material(20); }, [](auto& r) { return r.Item_Material.at(20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto purse = Purse(c.purse);
        // Plenty of everything else, so only the currency under test can stop the purchase.
        qvn->GOLD = qvn->GEM = qvn->SP = 100'000'000;
        for (int& m : qvn->MATERIAL_HAVE) m = 100'000;
        const int price = c.price(*db);
        // A price of 0 would make the "one short" balance -1 and the test would prove nothing, so
        // it stops here.
        ASSERT_GT(price, 0);
        // Has to come after the lines that fill everything, or they would overwrite it. For the
        // gold side of crafting this leaves 9,999,999, one short of 10,000,000.
        balance(purse, c.material) = price - 1;
        // Brings the record level with the wallet before "before" is read. Crafting needs this:
        // what it raises is a material count, which the save has just set to 100,000.
        qvn->PlayerData_Save();
        const int before = c.bought(*data);
        c.pay(*up);
        EXPECT_EQ(balance(purse, c.material), price - 1) << "one short pays nothing";
        EXPECT_EQ(c.bought(*data), before);
        balance(purse, c.material) = price;
        c.pay(*up);
        // Starting from exactly the price, 0 means neither more nor less was taken.
        EXPECT_EQ(balance(purse, c.material), 0);
        EXPECT_EQ(saved(purse, c.material), 0) << "the payment is saved";
        EXPECT_EQ(c.bought(*data), before + c.raised_by);
    }
}

TEST_F(Upgrades, BoughtSkillPointsComeWithGoldAndGemAbilitiesOnly) {
    struct Row {
        int ability;
        // A pointer to a member function fits here: std::function calls it on the first argument
        // and passes the ability as the second.
        std::function<void(GameScript_UI_Upgrade&, int)> pay;
        int points;
    };
    // Both the ability and the handler decide: 7 by gold and 8 by gems bring a point, 9 by gold
    // brings none, and neither does 7 through the plain handler.
    for (const Row& r : std::vector<Row>{{7, &GameScript_UI_Upgrade::toupgrade_ability_Gold, 1},
                                         {8, &GameScript_UI_Upgrade::toupgrade_ability_Gem, 1},
                                         {9, &GameScript_UI_Upgrade::toupgrade_ability_Gold, 0},
                                         {7, &GameScript_UI_Upgrade::toupgrade_ability, 0}}) {
        qvn->GOLD = qvn->GEM = 100'000'000;
        // Emptied for each row, so the points found are from this purchase alone.
        qvn->SP = 0;
        r.pay(*up, r.ability);
        EXPECT_EQ(qvn->SP, r.points) << r.ability;
    }
}

TEST_F(Upgrades, ZombieUpgradesCountFromTheTenthLevel) {
    data->Zombie_Attract_Bool.at(2) = true;
    // The first number is the level before the upgrade: 8 to 9 does not count, 9 to 10 is the
    // first that does, and 10 to 11 counts too.
    for (const auto& [from, counted] : std::vector<std::pair<int, int>>{{8, 0}, {9, 1}, {10, 1}}) {
        data->Zombie_Attract_Lv.at(2) = from;
        data->Infor_ZombieAttract_LV10 = 0;
        qvn->GOLD = 100'000'000;
        up->toupgrade_zombie(2);
        EXPECT_EQ(data->Infor_ZombieAttract_LV10, counted) << from;
    }
}

TEST_F(Upgrades, DronesSwitchOneAtATimeAndABoughtOneComesOn) {
    RefDrone gem_drone;
    // Type 1 is paid in gems: the 90 held go down to 0 and the 1000 gold stay.
    gem_drone.DR_BUY_TYPE = 1;
    gem_drone.DR_BUY_PRICE = 90;
    tables->refDrone.add(9, gem_drone);
    qvn->GOLD = 1000;
    qvn->GEM = 90;
    up->tobuy_drone(9);
    EXPECT_EQ(qvn->GEM, 0);
    EXPECT_EQ(qvn->GOLD, 1000);
    EXPECT_TRUE(data->Artipact_Unlock.at(9));
    // Entry 0 is not a level: it holds the number of the drone that is on, or 0 for none. Buying a
    // drone writes its number there.
    EXPECT_EQ(data->Artipact_Lv.at(0), 9);
    up->todrone_on(9);
    EXPECT_EQ(data->Artipact_Lv.at(0), 0) << "the drone that is on goes off";
    up->todrone_on(3);
    up->todrone_on(9);
    EXPECT_EQ(data->Artipact_Lv.at(0), 9) << "another drone takes its place";
}

TEST_F(Upgrades, BasesPayInTheCurrencyTheirRowNames) {
    RefBase by_gold, by_gems;
    // 0 names gold and 1 names gems. Each balance equals its base's price, so a purchase from the
    // wrong purse would show at once.
    by_gold.BASE_BUY_INDEX = 0;
    by_gold.BASE_BUY_VALUE = 700;
    by_gems.BASE_BUY_INDEX = 1;
    by_gems.BASE_BUY_VALUE = 40;
    tables->refBase.add(48, by_gold);
    tables->refBase.add(49, by_gems);
    qvn->GOLD = 700;
    qvn->GEM = 40;
    up->tobuy_base(48);
    EXPECT_EQ(qvn->GOLD, 0);
    EXPECT_EQ(qvn->GEM, 40);
    // A base that has just been bought also becomes the selected one; the purchase of 49 below
    // moves the selection again.
    EXPECT_EQ(data->Selected_Map_Number, 48);
    up->tobuy_base(49);
    EXPECT_EQ(qvn->GEM, 0);
    EXPECT_TRUE(data->Map_Unlock.at(48) && data->Map_Unlock.at(49));
    EXPECT_EQ(data->Selected_Map_Number, 49);
    // Going back to a base already owned changes the selection without another purchase.
    up->toselect_base(48);
    EXPECT_EQ(data->Selected_Map_Number, 48);
}

TEST_F(Upgrades, ABookRewardIsPaidOnce) {
    RefSkin four_star;
    four_star.S_STAR = 4;
    tables->refSkin.add(150, four_star);
    qvn->GEM = 0;
    up->skin_book_getgem(150);
    // A four-star skin pays 40 gems, and the record holds them at once, without a separate save.
    EXPECT_EQ(qvn->GEM, 40);
    EXPECT_EQ(data->gem, 40);
    up->skin_book_getgem(150);
    EXPECT_EQ(qvn->GEM, 40);
    up->zombie_book_getgem(5);
    // The zombie book pays 10 for entry 5, on top of the 40 already there.
    EXPECT_EQ(qvn->GEM, 50);
}

TEST_F(Upgrades, SwitchesFlipWithoutPaying) {
    data->Friend_Unlock.at(0) = data->Friend_Active.at(0) = true;
    data->Robot_Unlock.at(1) = true;
    qvn->GOLD = 5;
    // The same kind of call works in both directions: the active friend goes off and the robot
    // goes on, while the 5 gold stay untouched.
    up->tohire_on(0);
    up->torobot_on(1);
    EXPECT_FALSE(data->Friend_Active.at(0));
    EXPECT_TRUE(data->Robot_Active.at(1));
    EXPECT_EQ(qvn->GOLD, 5);
}

}  // namespace
