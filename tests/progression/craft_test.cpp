// Crafting weapons and robots in the real lobby, the free weapon, and the faces of the craft tab:
// the grid cells, the craft card, the material recipes and the accessory cards and draw holders.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/allies/parts_tower.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "enemies/items/pickups.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/craft/accessory_rows.hpp"
#include "progression/craft/craft.hpp"
#include "progression/craft/craft_cards.hpp"
#include "progression/weapons/weapon_slot.hpp"
#include "real_lobby.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

using UI = GameScript_UI;

namespace {

constexpr int kWeapon = 7;  // a weapon with a three-material recipe
constexpr int kRobot = 1;

// Fixture for the craft tab. Its helpers set the wallet and the inventory outright, so a test can
// reuse them for several cases in one lobby.
class Craft : public lobbytest::RealLobby {
  protected:
    static GameScript_UI_Craft& crafter() { return *GameScript_UI_Craft::instance; }
    // Exactly what the recipe asks, then `shortfall` applied.
    static void hold(const craft::Recipe& r) {
        wallet().GOLD = r.gold;
        // Counts are assigned, not added, so this expects three different materials; a recipe
        // naming one twice would keep just the later count.
        for (std::size_t m = 0; m < 3; ++m)
            wallet().MATERIAL_HAVE.at(std::size_t(r.material[m])) = r.count[m];
    }
    static void fill_inventory(int weapons) {
        auto& rec = core::record();
        // Slots are numbered from 1, and the first ones are overwritten with weapon 1, whatever
        // they held.
        for (int s = 1; s <= weapons; ++s) weapons::WeaponSlot::inventory(rec, s).set({1, 0, 0, false});
    }
};

// One attempt at crafting: the exact recipe is held, adjust then takes something away, and crafts
// says whether the attempt must succeed.
struct Case {
    const char* name;
    std::function<void(const craft::Recipe&)> adjust;  // after holding the exact recipe
    int full_slots;                                    // weapons already in the inventory
    bool crafts;
};

// The cases run in one lobby, so each clears the inventory and the book entry before it starts.
TEST_F(Craft, WeaponCraftPaysExactlyOnceAndRefusesShortOrFull) {
    const craft::Recipe r = craft::weapon_recipe(kWeapon);
    // Gold and the third material must really be asked for, or taking one away would not make the
    // recipe short.
    ASSERT_GT(r.gold, 0);
    ASSERT_GT(r.count[2], 0);
    // The inventory has 49 slots. With 48 taken the weapon still goes into slot 49; with 49 taken
    // the craft is refused although the price is held.
    const Case cases[] = {
        {"exact price", [](const craft::Recipe&) {}, 0, true},
        {"one gold short", [](const craft::Recipe&) { wallet().GOLD -= 1; }, 0, false},
        {"first material one short",
         [](const craft::Recipe& x) { wallet().MATERIAL_HAVE.at(std::size_t(x.material[0])) -= 1; }, 0,
         false},
        {"third material one short",
         [](const craft::Recipe& x) { wallet().MATERIAL_HAVE.at(std::size_t(x.material[2])) -= 1; }, 0,
         false},
        {"inventory full", [](const craft::Recipe&) {}, 49, false},
        {"last slot free", [](const craft::Recipe&) {}, 48, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rec = core::record();
        // An empty weapon has key 0, so this removes what the previous case crafted or filled in.
        for (int s = 1; s <= 49; ++s) weapons::WeaponSlot::inventory(rec, s).set({});
        fill_inventory(c.full_slots);
        rec.Weapon_Book.at(kWeapon) = false;
        hold(r);
        c.adjust(r);
        // tocraft takes no argument: it crafts the weapon whose number the main UI holds as
        // chosen.
        UI::instance->Craft_Selected_Weapon_Number = kWeapon;
        const int gold = wallet().GOLD, dev = rec.Infor_Dev_Weapon;
        // A copy of all materials, so a refused craft can be shown to have changed none of them,
        // not just the three in the recipe.
        const auto mats = wallet().MATERIAL_HAVE;
        // Saves the starting state first. After a refusal the saved gold and book are compared
        // with this case's values, which an older save would not hold.
        wallet().PlayerData_Save();
        step();

        crafter().tocraft();
        step();
        // The first free slot after those filled: 0 filled gives slot 1 and 48 gives slot 49. With
        // 49 filled it gives 50, which does not exist.
        const int slot = c.full_slots + 1;
        if (c.crafts) {
            EXPECT_EQ(wallet().GOLD, gold - r.gold);
            for (std::size_t m = 0; m < 3; ++m)
                EXPECT_EQ(wallet().Now_Material(r.material[m]),
                          mats.at(std::size_t(r.material[m])) - r.count[m]);
            // A crafted weapon starts plain, with nothing but its number set.
            EXPECT_EQ(weapons::WeaponSlot::inventory(rec, slot).get(),
                      (weapons::Weapon{kWeapon, 0, 0, false}));
            EXPECT_TRUE(rec.Weapon_Book.at(kWeapon));
            EXPECT_EQ(rec.Infor_Dev_Weapon, dev + 1);
            const core::GameData kept = saved();
            EXPECT_EQ(kept.Weapon_Inven.at(std::size_t(slot)), kWeapon);
            EXPECT_EQ(kept.gold, wallet().GOLD);
            EXPECT_EQ(kept.Infor_Dev_Weapon, dev + 1);
        } else {
            EXPECT_EQ(wallet().GOLD, gold);
            EXPECT_EQ(wallet().MATERIAL_HAVE, mats);
            // Skips the full inventory, where slot would be 50 and past the end.
            if (slot <= 49) {
                EXPECT_EQ(weapons::WeaponSlot::inventory(rec, slot).key(), 0);
            }
            EXPECT_FALSE(rec.Weapon_Book.at(kWeapon));
            EXPECT_EQ(rec.Infor_Dev_Weapon, dev);
            EXPECT_FALSE(saved().Weapon_Book.at(kWeapon));
            EXPECT_EQ(saved().gold, gold);
        }
        // Lets the lobby run on a little before the next case starts over.
        run(0.2);
    }
}

// The counter counts crafts, not new kinds, so it rises even when the book entry was there before.
TEST_F(Craft, CraftingAWeaponAlreadyInTheBookStillCounts) {
    auto& rec = core::record();
    rec.Weapon_Book.at(kWeapon) = true;
    hold(craft::weapon_recipe(kWeapon));
    UI::instance->Craft_Selected_Weapon_Number = kWeapon;
    const int dev = rec.Infor_Dev_Weapon;
    crafter().tocraft();
    EXPECT_TRUE(rec.Weapon_Book.at(kWeapon));
    EXPECT_EQ(rec.Infor_Dev_Weapon, dev + 1);
}

TEST_F(Craft, RobotCraftOwnsAndActivatesTheRobot) {
    const craft::Recipe r = craft::robot_recipe(kRobot);
    // The robot table counts from 1 and the record from 0, so robot 1 of the record has its price
    // in table row 2.
    EXPECT_EQ(r.gold, DataTableManager::Instance().refRobot.at(kRobot + 1).W_CRAFT_PRICE);
    auto& rec = core::record();
    UI::instance->Craft_Selected_Robot_Number = kRobot;
    // The refused attempt comes first. The successful one must be last, because the check after
    // the loop looks for the robot it leaves standing.
    for (bool short_gold : {true, false}) {
        SCOPED_TRACE(short_gold ? "one gold short" : "exact price");
        rec.Robot_Unlock.at(kRobot) = rec.Robot_Active.at(kRobot) = false;
        hold(r);
        if (short_gold) wallet().GOLD -= 1;
        const int gold = wallet().GOLD;
        // Gives the refused attempt a save of its own to be compared with; its gold is what the
        // wallet still holds.
        wallet().PlayerData_Save();
        step();
        crafter().tocraft_robot();
        step();
        EXPECT_EQ(rec.Robot_Unlock.at(kRobot), !short_gold);
        EXPECT_EQ(rec.Robot_Active.at(kRobot), !short_gold);
        // Exactly the price was held, so a successful craft leaves 0 gold and 0 of each material,
        // and a refused one leaves the amounts as they were.
        EXPECT_EQ(wallet().GOLD, short_gold ? gold : 0);
        for (std::size_t m = 0; m < 3; ++m)
            EXPECT_EQ(wallet().Now_Material(r.material[m]), short_gold ? r.count[m] : 0);
        EXPECT_EQ(saved().Robot_Unlock.at(kRobot), !short_gold);
        EXPECT_EQ(saved().gold, wallet().GOLD);
    }
    // The new robot stands in the lobby at once.
    run(0.3);
    // The record alone would not show that the robot was placed, so the scene is searched for an
    // active tower with its number.
    bool shown = false;
    for (eng::Object* root : game->world().roots())
        root->each([&](eng::Object& o) {
            if (auto* t = o.get<Parts_Tower>(); t && t->Robot_Numb == kRobot && o.active()) shown = true;
        });
    EXPECT_TRUE(shown);
}

TEST_F(Craft, FreeWeaponFillsTheFirstGapAndNothingWhenFull) {
    auto& rec = core::record();
    for (int s = 1; s <= 49; ++s) weapons::WeaponSlot::inventory(rec, s).set({});
    fill_inventory(3);
    // Gives the number of the first empty slot, here 4 after three filled ones, and 0 when there
    // is none, which is no valid slot.
    EXPECT_EQ(GameScript_UI_Craft::Check_Weapon_Inven(), 4);
    const int gold = wallet().GOLD, dev = rec.Infor_Dev_Weapon;
    // A weapon pickup collected while a tab is open closes the tab under its popup.
    UI::instance->selectbot(UI::Weapon);
    ASSERT_TRUE(UI::instance->UI_1_STATE_BOOL);
    // Goes through the wallet interface of the pickups, the way a collected weapon arrives,
    // instead of calling the craft script directly.
    items::lobby_wallet().tocraft_free(12);
    EXPECT_FALSE(UI::instance->UI_1_STATE_BOOL);
    EXPECT_EQ(weapons::WeaponSlot::inventory(rec, 4).key(), 12);
    EXPECT_TRUE(rec.Weapon_Book.at(12));
    EXPECT_EQ(wallet().GOLD, gold);
    // A free weapon enters the book but is not counted as crafted, and it costs no gold.
    EXPECT_EQ(rec.Infor_Dev_Weapon, dev);
    run(0.3);
    fill_inventory(49);
    EXPECT_EQ(GameScript_UI_Craft::Check_Weapon_Inven(), 0);
    // With no slot left the weapon is not given, and the book must not record it either.
    rec.Weapon_Book.at(13) = false;
    crafter().tocraft_free(13);
    EXPECT_FALSE(rec.Weapon_Book.at(13));
}

// ---- faces ----

template <class T>
T& make(eng::World& w) {
    // A bare object with just the component under test. References that a test does not fill stay
    // unset, so the draw has to manage with those it is given.
    eng::Object& o = w.create("Probe");
    return o.add<T>();
}

TEST_F(Craft, GridCellLocksDimsAndMarksUntilCrafted) {
    auto& w = game->world();
    auto& rec = core::record();
    auto& cell = make<Lobby_GunCraft>(w);
    cell.Numb = kWeapon;
    cell.OB_ACTIVE = w.create("Active").ref();
    cell.OB_LOCKED = w.create("Locked").ref();
    cell.OB_RED = w.create("Red").ref();
    auto& frame = w.create("Frame").add<ui::Image>("ui_cell");
    cell.Sprite_Flame = &frame;

    // A locked weapon shows the locked face. Unlocking swaps the two faces, and the frame and the
    // red mark are looked at after that.
    rec.Unlock_Weapon.at(kWeapon) = false;
    cell.SetUI();
    EXPECT_FALSE(cell.OB_ACTIVE->active_self());
    EXPECT_TRUE(cell.OB_LOCKED->active_self());

    rec.Unlock_Weapon.at(kWeapon) = true;
    rec.Weapon_Book.at(kWeapon) = false;
    // The cell is tested against the counts in the record, not those in the wallet that the
    // crafting tests fill.
    for (int m = 0; m < 100; ++m) rec.Item_Material.at(std::size_t(m)) = 0;
    cell.SetUI();
    EXPECT_TRUE(cell.OB_ACTIVE->active_self());
    EXPECT_FLOAT_EQ(frame.color.a, 0.5f);
    EXPECT_FALSE(cell.OB_RED->active_self());

    const craft::Recipe r = craft::weapon_recipe(kWeapon);
    for (std::size_t m = 0; m < 3; ++m) rec.Item_Material.at(std::size_t(r.material[m])) = r.count[m];
    cell.SetUI();
    EXPECT_FLOAT_EQ(frame.color.a, 1.0f);
    EXPECT_TRUE(cell.OB_RED->active_self());
    // The materials are still there, so it is the book entry alone that takes the red mark away.
    rec.Weapon_Book.at(kWeapon) = true;  // crafted or found
    cell.SetUI();
    EXPECT_FALSE(cell.OB_RED->active_self());
}

// One missing unit of the second material has to show at that material and on the craft button,
// while the other parts keep their normal colours.
TEST_F(Craft, CraftCardShowsShortagesInRed) {
    auto& w = game->world();
    auto& card = make<Craft_Enable>(w);
    for (std::size_t m = 0; m < 3; ++m) {
        card.Label_Need_M[m] = &w.create("Need").add<ui::Label>();
        card.Sprite_M_Flame[m] = &w.create("Frame").add<ui::Image>("ui_cell");
    }
    card.Label_Price_Craft = &w.create("Price").add<ui::Label>();
    card.Sprite_CRAFT_BTN_Flame = &w.create("Btn").add<ui::Image>("ui_cell");
    card.Label_Name = &w.create("Name").add<ui::Label>();
    UI::instance->Craft_Selected_Weapon_Number = kWeapon;
    const craft::Recipe r = craft::weapon_recipe(kWeapon);
    hold(r);
    wallet().MATERIAL_HAVE.at(std::size_t(r.material[1])) -= 1;
    card.SetUI();
    EXPECT_FALSE(card.bool_CanBuy);
    // Reads as held over needed: if the recipe asked for 5, the text would be 4/5.
    EXPECT_EQ(card.Label_Need_M[1]->text, std::to_string(r.count[1] - 1) + "/" + std::to_string(r.count[1]));
    EXPECT_EQ(card.Label_Need_M[1]->color, eng::colors::red);
    EXPECT_FLOAT_EQ(card.Sprite_M_Flame[1]->color.a, 0.75f);
    EXPECT_EQ(card.Label_Need_M[0]->color, eng::colors::green);
    EXPECT_EQ(card.Label_Price_Craft->color, eng::colors::yellow);
    EXPECT_FLOAT_EQ(card.Sprite_CRAFT_BTN_Flame->color.a, 0.5f);
    EXPECT_EQ(card.Label_Name->text, DataBaseScript::instance->GetName_Weapons(kWeapon));

    // Holds the exact recipe again, which replaces the missing unit and lights the button.
    hold(r);
    card.SetUI();
    EXPECT_TRUE(card.bool_CanBuy);
    EXPECT_FLOAT_EQ(card.Sprite_CRAFT_BTN_Flame->color.a, 1.0f);
}

TEST_F(Craft, MaterialRowCountsAndDims) {
    auto& w = game->world();
    auto& row = make<Btn_Material_Craft>(w);
    row.Numb = 0;  // 10 of material 25 and 500 gold make one 26
    row.Label_Craft_Need_Mat = &w.create("Need").add<ui::Label>();
    row.Label_Craft_End_Mat = &w.create("End").add<ui::Label>();
    row.Label_Craft_Price = &w.create("Price").add<ui::Label>();
    row.Sprite_Btn_Craft = &w.create("Btn").add<ui::Image>("ui_cell");
    // The text colour follows the material alone and the button follows material and gold. With 10
    // held and 499 gold the text is green, yet the button stays dim.
    struct {
        int held, gold;
        const char* text;
        eng::Color colour;
        float alpha;
    } cases[] = {
        {9, 500, "10 (9)", eng::colors::red, 0.35f},
        {10, 499, "10 (10)", eng::colors::green, 0.35f},
        {10, 500, "10 (10)", eng::colors::green, 1.0f},
    };
    wallet().MATERIAL_HAVE.at(26) = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        wallet().MATERIAL_HAVE.at(25) = c.held;
        wallet().GOLD = c.gold;
        row.SetUI();
        EXPECT_EQ(row.Label_Craft_Need_Mat->text, c.text);
        EXPECT_EQ(row.Label_Craft_Need_Mat->color, c.colour);
        EXPECT_FLOAT_EQ(row.Sprite_Btn_Craft->color.a, c.alpha);
        // One is made and 3 are already held, in the same form as the line for the material
        // needed.
        EXPECT_EQ(row.Label_Craft_End_Mat->text, "1 (3)");
        EXPECT_EQ(row.Label_Craft_Price->text, "500");
    }
    row.Numb = 5;  // no such recipe: all zeros, nothing dimmed
    row.SetUI();
    // The empty recipe names material 0, so the amount held of that one appears in the brackets.
    EXPECT_EQ(row.Label_Craft_Need_Mat->text, "0 (" + std::to_string(wallet().Now_Material(0)) + ")");
    EXPECT_EQ(row.Label_Craft_Price->text, "0");
    EXPECT_FLOAT_EQ(row.Sprite_Btn_Craft->color.a, 1.0f);
}

TEST_F(Craft, AccessoryCardsAndDrawHolders) {
    auto& w = game->world();
    auto& rec = core::record();
    // Wires a card with the parts the checks read. The text "kept" is planted so that a draw that
    // leaves this label alone can be told from one that empties it.
    auto card_for = [&](Btn_Accessories& c, int numb) {
        c.Numb = numb;
        c.Btn_Locked = w.create("L").ref();
        c.Btn_Unlocked = w.create("U").ref();
        c.Label_Now_Have = &w.create("H").add<ui::Label>();
        c.Label_Now_Have_Max = &w.create("M").add<ui::Label>();
        c.Label_VALUE = &w.create("V").add<ui::Label>();
        c.Label_Now_Have_Max->text = "kept";
    };
    auto& normal = make<Btn_Accessories>(w);
    card_for(normal, 1);
    // Level 0 means not owned: the card is locked, the count is emptied and the value is grey.
    rec.Accessories_Lv.at(1) = 0;
    normal.SetUI();
    EXPECT_TRUE(normal.Btn_Locked->active_self());
    EXPECT_FALSE(normal.Btn_Unlocked->active_self());
    EXPECT_EQ(normal.Label_Now_Have->text, "");
    EXPECT_EQ(normal.Label_Now_Have_Max->text, "kept");
    EXPECT_EQ(normal.Label_VALUE->color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));

    auto& jewel = make<Btn_Accessories_Jewel>(w);
    card_for(jewel, 50);
    auto& stone = make<Btn_Accessories_Soulstone>(w);
    card_for(stone, 70);
    // SetUI is called through the base class, yet each kind must show its own top level: 20, 50 or
    // 100. The first pair is written out so that the list's type can be deduced.
    for (auto [c, max] : {std::pair<Btn_Accessories*, int>{&normal, 20}, {&jewel, 50}, {&stone, 100}}) {
        rec.Accessories_Lv.at(std::size_t(c->Numb)) = 1;
        c->SetUI();
        EXPECT_EQ(c->Label_Now_Have->text, "1");
        EXPECT_EQ(c->Label_Now_Have_Max->text, "1/" + std::to_string(max));
        EXPECT_EQ(c->Label_VALUE->color, eng::colors::green);
        EXPECT_FALSE(c->Btn_Locked->active_self());
    }

    auto& holder = make<Btn_Accessories_buy>(w);
    holder.Btn_Buy = w.create("Buy").ref();
    holder.Btn_Max = w.create("Max").ref();
    // All fifteen normal accessories have to be at 20 before drawing ends. Number 9 at 19 is
    // enough to keep the buy button.
    for (int n = 1; n <= 15; ++n) rec.Accessories_Lv.at(std::size_t(n)) = 20;
    rec.Accessories_Lv.at(9) = 19;
    holder.SetUI();
    EXPECT_TRUE(holder.Btn_Buy->active_self());
    EXPECT_FALSE(holder.Btn_Max->active_self());
    rec.Accessories_Lv.at(9) = 20;
    holder.SetUI();
    EXPECT_FALSE(holder.Btn_Buy->active_self());
    EXPECT_TRUE(holder.Btn_Max->active_self());
    // The flag turns the holder to the jewels, so the finished normal accessories no longer count
    // and buying is open again.
    holder.Manual_Bool = true;  // the jewels are not complete
    holder.SetUI();
    EXPECT_TRUE(holder.Btn_Buy->active_self());

    auto& soul = make<Btn_Soulstone_buy>(w);
    soul.Label_Warehouse_Gold = &w.create("Vault").add<ui::Label>();
    // An empty vault must read 0 and not stay blank.
    wallet().GOLD_ADDED = 0;
    soul.SetUI();
    EXPECT_EQ(soul.Label_Warehouse_Gold->text, "0");
    // Ten digits show the separator after each group of three, with a number that still fits a
    // 32-bit int.
    wallet().GOLD_ADDED = 1'234'567'890;
    soul.SetUI();
    EXPECT_EQ(soul.Label_Warehouse_Gold->text, "1,234,567,890");
}

}  // namespace
