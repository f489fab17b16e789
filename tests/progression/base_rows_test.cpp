// The base tab in the real lobby: its paying handlers take exactly the price or nothing and save,
// what is bought stands in the lobby at once, and the zombie, base, drone, friend and robot rows
// show the state the record gives them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/allies/parts_friends.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/stages/stage_play.hpp"
#include "lobby/upgrades/upgrades.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/base_rows/base_rows.hpp"
#include "real_lobby.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/scroll_list.hpp"

using UI = GameScript_UI;
using Up = GameScript_UI_Upgrade;

namespace {

// Fixture with the real lobby and a level 40 player. The helpers go through UI::instance without
// checking it, so the lobby has to be up before they are called.
class BaseTab : public lobbytest::RealLobby {
  protected:
    BaseTab() : RealLobby(11) {}
    void SetUp() override {
        RealLobby::SetUp();
        // The level is held both in the wallet and in the record. Both are set together so that a
        // gate reads 40 whichever it asks; the tests of level gates lower both again.
        wallet().LV = core::record().playerLevel = 40;
    }
    // The paying handlers sit on the same object as the main UI script, so the tests call them
    // exactly where the lobby has them.
    static Up& handlers() { return *UI::instance->object().get<Up>(); }
    // Runs until the lobby's zombie stands, so that a new choice replaces it.
    void until_zombie() {
        // Stops at the first frame with a zombie and gives up after 600. ASSERT leaves just this
        // helper when it fails; the calling test goes on and reports its own failures too.
        for (int i = 0; i < 600 && !game->world().find_with_tag("ENEMY"); ++i) step();
        ASSERT_NE(game->world().find_with_tag("ENEMY"), nullptr);
    }

    // Opens the base panel on one of its pages: 0 support, 1 bases, 2 zombies, 3 drones.
    void open(int page, int support_page = 0) {
        // The base panel has to be selected before one of its pages. support_page counts for page
        // 0 alone: there 0 is the friends and 1 the robots.
        UI& s = *UI::instance;
        s.selectbot(UI::Base);
        s.SelectInven_4_in(page);
        if (page == 0) s.SelectInven_4_1_in(support_page);
        step();
    }
    template <class Row>
    Row& row(int numb) {
        // The tests keep the returned reference across steps and purchases, so they also rely on
        // the rows being redrawn in place and not rebuilt.
        return numbered<Row>(numb);
    }
    static std::string text(const eng::Ref<ui::Label>& l) { return l->text; }
};

// Each paying handler of the tab with its exact price and one short of it.
struct Purchase {
    const char* name;
    // Sets the balance and does not add to it, so a second call replaces what the first one gave.
    std::function<void(GameScript_QVN&, int)> give;  // holds `amount` of what it pays in
    // A function and not a number, because the price is asked when the case runs, after the
    // purchases of the cases before it.
    std::function<int()> price;
    std::function<void(Up&)> act;
    std::function<bool(const core::GameData&)> done;  // asked of the live and the saved record
};

// All cases share one lobby and run in order, so each starts from the record the earlier ones
// left. The gem drone, for example, is bought while the gold drone is the one switched on.
TEST_F(BaseTab, PayingHandlersTakeTheExactPriceOrNothingAndSave) {
    auto& r = core::record();
    const auto gold = [](GameScript_QVN& w, int n) { w.GOLD = n; };
    const auto gems = [](GameScript_QVN& w, int n) { w.GEM = n; };
    // Returns a setter for one material. The number m is captured by value because the setter
    // outlives this call inside the case table.
    const auto material = [](int m) { return [m](GameScript_QVN& w, int n) { w.MATERIAL_HAVE.at(m) = n; }; };
    const auto& t = DataTableManager::Instance();
    const auto& rules = *DataBaseScript::instance;
    // Zombie 3 opens when zombie 2 stands at level 5.
    r.Zombie_Attract_Bool.at(2) = true;
    // These lines meet every condition but the price: zombie 4 at level 9 is one upgrade short of
    // 10, and drone 2 and robot 2 are owned so that they can be upgraded.
    r.Zombie_Attract_Lv.at(2) = 5;
    r.Zombie_Attract_Bool.at(4) = true;
    r.Zombie_Attract_Lv.at(4) = 9;
    r.Artipact_Unlock.at(2) = true;
    r.Robot_Unlock.at(2) = true;
    until_zombie();
    // The parameter r of the done checks hides the outer r. That lets the same check be asked of
    // the live record and of the copy read back from the save.
    const std::vector<Purchase> cases{
        {"buy zombie", gold, [&] { return t.refZombie.at(3).ITEM_BUY_PRICE; },
         [](Up& u) { u.tobuy_zombie(3); },
         [](const core::GameData& r) { return r.Zombie_Attract_Bool.at(3) && r.Zombie_Book.at(3); }},
        {"upgrade zombie to 10", gold, [&] { return rules.GetData_Zombie_Upgrade_Price(4); },
         [](Up& u) { u.toupgrade_zombie(4); },
         [](const core::GameData& r) {
             // One upgrade takes zombie 4 from 9 to 10, and reaching 10 must also raise the
             // counter of level 10 zombies from 0 to 1.
             return r.Zombie_Attract_Lv.at(4) == 10 && r.Infor_ZombieAttract_LV10 == 1;
         }},
        {"hire friend 1", gold, [&] { return rules.GetPrice_Mercenary_Hire(1); }, [](Up& u) { u.tohire(1); },
         [](const core::GameData& r) { return r.Friend_Unlock.at(1) && r.Friend_Active.at(1); }},
        {"buy gold drone", gold, [&] { return t.refDrone.at(1).DR_BUY_PRICE; },
         [](Up& u) { u.tobuy_drone(1); },
         [](const core::GameData& r) { return r.Artipact_Unlock.at(1) && r.Artipact_Lv.at(0) == 1; }},
        {"buy gem drone", gems, [&] { return t.refDrone.at(3).DR_BUY_PRICE; },
         [](Up& u) { u.tobuy_drone(3); },
         [](const core::GameData& r) { return r.Artipact_Unlock.at(3) && r.Artipact_Lv.at(0) == 3; }},
        {"upgrade drone", material(t.refDrone.at(2).DR_UPGRADE_TYPE),
         [&] { return rules.Get_Price_Drone_Upgrade(2); }, [](Up& u) { u.todrone_upgrade(2); },
         [](const core::GameData& r) { return r.Artipact_Lv.at(2) == 1; }},
        {"upgrade robot 2", material(27), [&] { return rules.GetPrice_Robot_Upgrade(2); },
         [](Up& u) { u.torobot_upgrade(2); }, [](const core::GameData& r) { return r.Robot_Lv.at(2) == 1; }},
        {"buy gold base", gold, [&] { return t.refBase.at(2).BASE_BUY_VALUE; },
         [](Up& u) { u.tobuy_base(2); },
         [](const core::GameData& r) { return r.Map_Unlock.at(2) && r.Selected_Map_Number == 2; }},
    };
    // The material that pays for the drone upgrade comes from the table, so it has to be cleared
    // and counted along with the fixed material 27.
    const std::size_t drone_material = std::size_t(t.refDrone.at(2).DR_UPGRADE_TYPE);
    // The sum of what the cases pay in. Should the drone material be 27 as well, it is counted
    // twice, which still gives 0 once it is spent.
    const auto left = [&] {
        return wallet().GOLD + wallet().GEM + wallet().MATERIAL_HAVE.at(27) +
               wallet().MATERIAL_HAVE.at(drone_material);
    };
    for (const Purchase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties every balance the cases use, so that nothing left from the last case can pay for
        // this one and the sum after the purchase is 0.
        wallet().GOLD = wallet().GEM = wallet().MATERIAL_HAVE.at(27) =
            wallet().MATERIAL_HAVE.at(drone_material) = 0;
        const int price = c.price();
        // A price of 0 would make the short balance -1 and leave nothing to refuse, so the case
        // would prove nothing.
        ASSERT_GT(price, 0);
        // One short: nothing moves, nothing is saved.
        c.give(wallet(), price - 1);
        c.act(handlers());
        // This also shows that the condition was not already true before the purchase; otherwise
        // the checks after paying would pass without any change.
        EXPECT_FALSE(c.done(r));
        EXPECT_FALSE(c.done(saved()));
        // The price: all of it is paid, the record changes and is saved.
        c.give(wallet(), price);
        c.act(handlers());
        EXPECT_TRUE(c.done(r));
        EXPECT_TRUE(c.done(saved()));
        EXPECT_EQ(left(), 0);
        step();
    }
}

// The refusal has to come from the gems alone, so the unlock condition is met and gold is
// plentiful before the first attempt.
TEST_F(BaseTab, GemBaseIsPaidInGemsAndShowsTheGemPrice) {
    auto& r = core::record();
    // Takes the first base among 1 to 10 whose price is in gems. 0 means none was found, and the
    // loop ends as soon as it is set.
    int gem_base = 0;
    for (int b = 1; b <= 10 && !gem_base; ++b)
        if (DataTableManager::Instance().refBase.at(b).BASE_BUY_INDEX == 1) gem_base = b;
    ASSERT_GT(gem_base, 0) << "the table has a base priced in gems";
    const auto& base = DataTableManager::Instance().refBase.at(gem_base);
    // Puts the cleared stage at exactly the value the base asks for, the lowest that opens it.
    r.Maxstageclear.at(std::size_t(base.BASE_UNLOCK_INDEX)) = base.BASE_UNLOCK_VALUE;
    // Far more gold than needed: a row or handler that looked at gold by mistake would light up or
    // pay, and the gold check at the end would show it.
    wallet().GOLD = 1'000'000'000;
    wallet().GEM = base.BASE_BUY_VALUE - 1;
    open(1);
    // The rows redraw on a period of their own, and this wait is long enough for one redraw after
    // the balances changed.
    run(1.2);
    Btn_Base& gems = row<Btn_Base>(gem_base);
    EXPECT_EQ(gems.Sprite_Gem_Gold->sprite, "gem_icon_1");
    EXPECT_EQ(gems.Label_BuyPrice->color, (eng::Color{0, 1, 1, 1}));
    EXPECT_FLOAT_EQ(gems.Sprite_Buy->color.a, 0.4f);  // dimmed against gems, whatever the gold
    // Base 2 is priced in gold and serves as the contrast, so the gem icon is shown to follow the
    // table and not to be the same on all rows.
    Btn_Base& gold_row = row<Btn_Base>(2);
    EXPECT_EQ(gold_row.Sprite_Gem_Gold->sprite, "gold_icon_1");
    // One gem short, with everything else in order: the base must stay locked.
    handlers().tobuy_base(gem_base);
    EXPECT_FALSE(r.Map_Unlock.at(std::size_t(gem_base)));
    wallet().GEM = base.BASE_BUY_VALUE;
    handlers().tobuy_base(gem_base);
    EXPECT_TRUE(r.Map_Unlock.at(std::size_t(gem_base)));
    EXPECT_EQ(wallet().GEM, 0);
    EXPECT_EQ(wallet().GOLD, 1'000'000'000);
    // The lobby stands on the new base at once.
    ASSERT_GT(wallet().MapOb.size(), std::size_t(gem_base));
    // MapOb is indexed by base number with no bounds check here, which is why its size is asserted
    // first.
    EXPECT_TRUE(wallet().MapOb[std::size_t(gem_base)]->active_self());
}

// Follows one row, zombie 3, from locked through open and bought to the top level. The same
// reference is read at every stage.
TEST_F(BaseTab, ZombieRowsHideWhatIsNotBoughtAndNameTheirPrerequisite) {
    auto& r = core::record();
    r.Zombie_Attract_Bool.at(2) = true;
    r.Zombie_Attract_Lv.at(1) = 5;  // zombie 2 is open
    r.Zombie_Attract_Lv.at(2) = 4;  // zombie 3 needs zombie 2 at 5
    open(2);
    step();
    auto& three = row<Btn_4_Ability_Zombie>(3);
    EXPECT_TRUE(three.Bool_Locked);
    EXPECT_TRUE(shown(three.Btn_Locked));
    EXPECT_FALSE(shown(three.Btn_Buy));
    // The lock text names the zombie that is needed and the level it must reach. Text number 2 is
    // the name of zombie 2, as text 3 is that of zombie 3 below.
    EXPECT_EQ(text(three.Label_Unlock_infor), DataTableManager::Instance().GetDatatext(2) + " LV.5");
    EXPECT_EQ(text(three.Label_Name), "????");

    r.Zombie_Attract_Lv.at(2) = 5;
    run(1.2);  // within one period
    EXPECT_FALSE(three.Bool_Locked);
    EXPECT_TRUE(shown(three.Btn_Buy));
    // Open but not bought: the picture and the values stay hidden, while the item it drops can
    // already be seen before paying.
    EXPECT_EQ(three.Sprite_ZombieIcon->sprite, "z_question");
    EXPECT_EQ(text(three.Label_Value_HP), "???");
    EXPECT_EQ(three.Sprite_DropItem_Default->sprite,
              "m_" + std::to_string(DataTableManager::Instance().refZombie.at(3).ITEM_DROP_ITEM_1));

    // Bought: named, seen, with arrow values, and the lobby's zombie at once.
    until_zombie();
    wallet().GOLD = DataTableManager::Instance().refZombie.at(3).ITEM_BUY_PRICE;
    handlers().tobuy_zombie(3);
    run(1);  // the standing zombie makes way for the new kind
    EXPECT_EQ(wallet().MonsterNumb, 3);
    EXPECT_EQ(r.Selected_Zombie_Attract, 3);
    // The new-zombie popup stands over the closed panel; the rows draw as they will when it reopens.
    three.SetUI();
    row<Btn_4_Ability_Zombie>(2).SetUI();
    EXPECT_EQ(text(three.Label_Name), DataTableManager::Instance().GetDatatext(3));
    EXPECT_EQ(three.Sprite_ZombieIcon->sprite, "z3");
    // Below the top level the value reads as the present one, an arrow, then the next one in
    // green.
    EXPECT_NE(text(three.Label_Value_HP).find(" -> [99ff00]"), std::string::npos);
    EXPECT_TRUE(shown(three.Btn_Sel_on));
    auto& two = row<Btn_4_Ability_Zombie>(2);
    // Zombie 2 is still owned but no longer the chosen one, so its row offers the selection that
    // row 3 shows as made.
    EXPECT_TRUE(shown(two.Btn_Sel_off));

    // At the top level: MAX and the value alone.
    r.Zombie_Attract_Lv.at(3) = DataBaseScript::instance->MAX_ZOMBIE_LV;
    three.SetUI();
    EXPECT_TRUE(shown(three.Btn_Max));
    EXPECT_FALSE(shown(three.Btn_Upgrade));
    // rfind with position 0 matches at the very start only, so this asks whether the text begins
    // with the colour tag, with no present value in front of it.
    EXPECT_EQ(text(three.Label_Value_HP).rfind("[99ff00]", 0), 0u);
    EXPECT_EQ(text(three.Label_Value_HP).find("->"), std::string::npos);
}

// An upgrade redraws the list, and the player must not be thrown back to its top by it.
TEST_F(BaseTab, ZombieListKeepsItsPlaceThroughAPurchase) {
    auto& r = core::record();
    // With the first twenty owned, row 18 lies far enough down that the list has to scroll to
    // reach it.
    for (int z = 1; z <= 20; ++z) r.Zombie_Attract_Bool.at(std::size_t(z)) = true;
    open(2);
    run(0.1);
    auto& cell = row<Btn_4_Ability_Zombie>(18);
    ui::ScrollList* list = nullptr;
    // Climbs from the cell through its parents to the nearest scroll list, so the test does not
    // depend on how deep the cell is nested.
    for (eng::Object* p = &cell.object(); p && !list; p = p->parent()) list = p->get<ui::ScrollList>();
    ASSERT_NE(list, nullptr);
    list->scroll_to(cell.object());
    const eng::Vec2 at = list->offset();
    // A list still at its top would keep its place whatever happened, so the test needs a real
    // offset first.
    ASSERT_GT(at.y, 0);
    wallet().GOLD = 1'000'000'000;
    handlers().toupgrade_zombie(18);
    run(0.2);
    EXPECT_EQ(r.Zombie_Attract_Lv.at(18), 1);
    // Compared exactly: the offset must not be touched at all, not merely come back close to where
    // it was.
    EXPECT_EQ(list->offset().y, at.y);
}

// Artipact_Lv slot 0 is no level: it holds the number of the drone that is switched on, and 0 when
// none is.
TEST_F(BaseTab, DroneRowsShowTheOneSwitchedOn) {
    auto& r = core::record();
    open(3);
    step();
    auto& one = row<Btn_Drone_Buy>(1);
    EXPECT_TRUE(shown(one.Btn_Buy));
    EXPECT_FALSE(shown(one.Btn_Active_Drone));
    EXPECT_EQ(text(one.Label_Lv), "");
    EXPECT_EQ(one.Label_Value->color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));

    // Ownership is written straight into the record, without buying, so that the switch is tested
    // apart from the purchase.
    r.Artipact_Unlock.at(1) = r.Artipact_Unlock.at(2) = true;
    handlers().todrone_on(2);
    step();
    auto& two = row<Btn_Drone_Buy>(2);
    EXPECT_EQ(two.Sprite_Active_On_Off->sprite, "Btn_On");
    EXPECT_TRUE(two.Sprite_Active_Checked->object().active_self());
    EXPECT_EQ(one.Sprite_Active_On_Off->sprite, "Btn_Off");
    EXPECT_NE(text(two.Label_Value).find(" -> [99ff00]"), std::string::npos);
    // The same switch again leaves no drone on.
    handlers().todrone_on(2);
    step();
    EXPECT_EQ(r.Artipact_Lv.at(0), 0);
    EXPECT_EQ(two.Sprite_Active_On_Off->sprite, "Btn_Off");

    r.Artipact_Lv.at(1) = DataBaseScript::instance->MAX_DRONE_LV;
    one.SetUI();
    EXPECT_TRUE(shown(one.Btn_MaxLv));
    EXPECT_EQ(one.Label_Value->color, (eng::Color{0, 1, 0, 1}));
}

TEST_F(BaseTab, FriendsAreHiredFromTheirLevelAndStandInTheLobbyAtOnce) {
    auto& r = core::record();
    // Undoes the level 40 of SetUp so that friend 1 is below the level it asks for.
    wallet().LV = r.playerLevel = 1;
    open(0, 0);
    run(1.2);
    // Friend rows count from 0, so row 1 is the second friend.
    auto& second = row<Btn_Mercenary_Hire>(1);
    EXPECT_TRUE(shown(second.Btn_Locked));
    EXPECT_EQ(text(second.Label_Unlock_Text),
              "LV." + std::to_string(DataBaseScript::instance->Need_Level_Supporter(0, 1)));

    wallet().LV = r.playerLevel = 40;
    wallet().GOLD = DataBaseScript::instance->GetPrice_Mercenary_Hire(0);
    run(1.2);
    auto& first = row<Btn_Mercenary_Hire>(0);
    EXPECT_TRUE(shown(first.Btn_Hire));
    handlers().tohire(0);
    step();
    EXPECT_TRUE(shown(first.Btn_Hired));
    EXPECT_EQ(first.Sprite_Hired_On_Off->sprite, "Btn_On");
    // Counts instead of looking for one, since a friend placed twice would be as wrong as none.
    // Objects that are not active do not count.
    int standing = 0;
    for (eng::Object* root : game->world().roots())
        root->each([&](eng::Object& o) {
            if (auto* f = o.get<Parts_Friends>(); f && f->Friend_Numb == 0 && o.active()) ++standing;
        });
    EXPECT_EQ(standing, 1);

    // The portrait follows the skin the friend wears.
    r.Friend_Equiped.at(0) = 5;
    run(1.2);
    EXPECT_EQ(first.Sprite_Mercenary->sprite, "c_5");
}

TEST_F(BaseTab, RobotRowsGoFromLockedToCraftableToUpgradable) {
    auto& r = core::record();
    wallet().LV = r.playerLevel = 0;
    open(0, 1);
    run(1.2);
    auto& first = row<Btn_Robot_Craft>(0);
    EXPECT_TRUE(shown(first.Btn_Locked));
    EXPECT_FALSE(shown(first.Btn_Craft));

    wallet().LV = r.playerLevel = 40;
    run(1.2);
    EXPECT_TRUE(shown(first.Btn_Craft));
    EXPECT_EQ(text(first.Label_Damage), std::to_string(DataBaseScript::instance->GetDamage_Robot(1, 0)));

    // The crafting itself is skipped here by writing the record; this test is about what the row
    // draws in each state.
    r.Robot_Unlock.at(0) = r.Robot_Active.at(0) = true;
    wallet().MATERIAL_HAVE.at(25) = 3;
    run(1.2);
    EXPECT_TRUE(shown(first.Btn_Upgrade));
    EXPECT_EQ(first.Sprite_Active_On_Off->sprite, "Btn_On");
    // The price is followed by the amount held in brackets, here the 3 of material 25 that robot 0
    // is upgraded with.
    EXPECT_EQ(text(first.Label_UpgradePrice),
              std::to_string(DataBaseScript::instance->GetPrice_Robot_Upgrade(0)) + " (3)");
    EXPECT_NE(text(first.Label_Damage).find(" -> [99ff00]"), std::string::npos);
}

}  // namespace
