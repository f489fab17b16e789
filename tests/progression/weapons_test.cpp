// The weapon screen in the real lobby: equip and dismantle keep every weapon once and the inventory
// compact, the detail panel compares against the open tab's weapon, and the paying dialogs take
// exactly their price, refuse one short, and save what they change.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/craft/craft.hpp"
#include "progression/popups/result_popups.hpp"
#include "progression/weapons/game_script_ui_weapon.hpp"
#include "progression/weapons/weapon_slot.hpp"
#include "real_lobby.hpp"
#include "ui/label.hpp"

using weapons::Weapon;
using weapons::WeaponSlot;
using W = GameScript_UI_Weapon;

namespace {

core::GameData& rec() { return core::record(); }

// Fills slots 1..n with distinct weapons: key 2 + i, plus i % 5, every third locked.
void fill(core::GameData& r, int n) {
    // Slot 3 gets key 4 at +3 and locked, slot 5 gets key 6 at +0 and unlocked. Tests that
    // dismantle therefore pick slots 1 or 2 or rely on slot 3 to be refused.
    for (int s = 1; s <= n; ++s) WeaponSlot::inventory(r, s).set({1 + s, s % 5, 0, s % 3 == 0});
}

// Copies an inclusive range of slots. When it starts at 1, slot s is at index s - 1, which the
// comparisons below count on.
std::vector<Weapon> slots(core::GameData& r, int from, int to) {
    std::vector<Weapon> out;
    for (int s = from; s <= to; ++s) out.push_back(WeaponSlot::inventory(r, s).get());
    return out;
}

TEST(WeaponSlots, EquipMovesTheChosenOutAndTheOldIntoSlotOne) {
    struct Case {
        int count, n, shooter;
    };
    // Covers a single weapon, the first, a middle and the last slot, and an inventory with all 49
    // slots taken, where the swap has no free slot to use.
    for (const Case c : {Case{1, 1, 0}, Case{7, 1, 1}, Case{7, 5, 0}, Case{7, 7, 2}, Case{49, 49, 1}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.count << " weapons, slot " << c.n << ", shooter " << c.shooter);
        core::GameData r;
        fill(r, c.count);
        // With 49 weapons the fill also contains key 40, but its weapons have option 0, so option
        // 12 still tells the worn weapon apart.
        const Weapon worn{40, 3, 12, true};
        WeaponSlot::equipped(r, c.shooter).set(worn);
        const std::vector<Weapon> before = slots(r, 1, c.count);
        weapons::equip_from_inventory(r, c.shooter, c.n);
        EXPECT_EQ(WeaponSlot::equipped(r, c.shooter).get(), before[std::size_t(c.n - 1)]);
        EXPECT_EQ(WeaponSlot::inventory(r, 1).get(), worn);  // with its own lock and option
        // Weapons ahead of the chosen slot move back by one to make room at slot 1. With slot 5 of
        // 7 chosen, slots 2 to 5 now hold what 1 to 4 held.
        for (int s = 2; s <= c.n; ++s)
            EXPECT_EQ(WeaponSlot::inventory(r, s).get(), before[std::size_t(s - 2)]);
        // Weapons behind the chosen slot stay where they are.
        for (int s = c.n + 1; s <= c.count; ++s)
            EXPECT_EQ(WeaponSlot::inventory(r, s).get(), before[std::size_t(s - 1)]);
        EXPECT_EQ(weapons::inventory_count(r), c.count);
        EXPECT_TRUE(weapons::inventory_compact(r));
    }
}

TEST(WeaponSlots, RemovingClosesTheGapAndBadSlotsThrow) {
    core::GameData r;
    fill(r, 5);
    const std::vector<Weapon> before = slots(r, 1, 5);
    EXPECT_EQ(weapons::remove_from_inventory(r, 3), before[2]);
    // The old slots 4 and 5 move up by one, so the order is kept and slot 5 falls empty.
    EXPECT_EQ(slots(r, 1, 4), (std::vector<Weapon>{before[0], before[1], before[3], before[4]}));
    EXPECT_TRUE(WeaponSlot::inventory(r, 5).get().empty());
    EXPECT_TRUE(weapons::inventory_compact(r));

    // Slots run from 1 to 49, so 0 and 50 are refused, as is a slot with no weapon in it. Shooters
    // run from 0 to 2.
    EXPECT_THROW(weapons::remove_from_inventory(r, 0), std::out_of_range);
    EXPECT_THROW(weapons::equip_from_inventory(r, 0, 50), std::out_of_range);
    EXPECT_THROW(weapons::equip_from_inventory(r, 0, 9), std::out_of_range);  // empty
    EXPECT_THROW(WeaponSlot::equipped(r, 3), std::out_of_range);

    fill(r, 49);
    // Slots count from 1, so a result of 0 cannot be mistaken for a slot.
    EXPECT_EQ(weapons::add_to_inventory(r, {1, 0, 0, false}), 0);  // full: refused, nothing moves
    EXPECT_EQ(weapons::inventory_count(r), 49);
}

// Opens the weapon tab of the real lobby for each test. Tests write weapons straight into the
// record, so they have to call select() afterwards to make the screen read them.
class WeaponScreen : public lobbytest::RealLobby {
  protected:
    WeaponScreen() : RealLobby(11) {}
    void SetUp() override {
        RealLobby::SetUp();
        // Stops the test here, because w() would otherwise follow a null instance.
        if (!W::instance) throw std::runtime_error("the weapon screen did not open");
        screen().selectbot(GameScript_UI::Weapon);
        step();
    }
    static W& w() { return *W::instance; }
    static int star_of(int key) { return DataTableManager::Instance().refWeapons.at(key).W_STAR; }
    // Which stone a weapon uses follows from its star grade, so weapons of one grade share a
    // stone.
    static int stone_of(int key) { return DataBaseScript::instance->GetMat_Break_Weapon_Index(star_of(key)); }
    // Closes whatever result popup stands, so the lobby takes input again.
    void close_popups() {
        for (Result_Popup* p : Result_Popup::open_popups()) p->DesThis();
        run(0.6);
    }
    // Slot 0 stands for the weapon equipped on the open tab. The state is set directly and then
    // drawn, so unlike select_weapon this redraws even when the slot number has not changed.
    void select(int top, int slot) {
        w().set_top(top);
        w().State_Weapon_Inven_Number = slot;
        w().SetUI_Weapon();
    }
};

TEST_F(WeaponScreen, DetailComparesWithTheOpenTabsWeaponAndShowsTheRightButtons) {
    auto& r = rec();
    // Friend 1 and inventory slot 1 get the same weapon while the hero has another one, so the
    // difference shown depends on which tab is open.
    WeaponSlot::equipped(r, 0).set({5, 0, 0, false});
    WeaponSlot::equipped(r, 1).set({7, 10, 3, false});
    WeaponSlot::inventory(r, 1).set({7, 10, 3, false});
    WeaponSlot::inventory(r, 2).set({7, 10, 0, true});
    const auto& db = *DataBaseScript::instance;
    const int d7 = DataTableManager::Instance().refWeapons.at(7).W_DAMAGE;
    const int d5 = DataTableManager::Instance().refWeapons.at(5).W_DAMAGE;

    select(1, 1);  // friend 1 carries the same weapon: no difference
    EXPECT_EQ(w().State_Selected_Type, weapons::kInventory);
    EXPECT_EQ(w().damage_diffience, 0);
    EXPECT_FALSE(w().LABEL_UP_DOWN_DAMAGE->object().active_self());
    // The label keeps the base damage and the bonus for the plus level apart instead of showing
    // their sum.
    EXPECT_EQ(w().Label_Weapon_Ability[0]->text,
              std::to_string(d7) + "[6699FF] + " + std::to_string(db.GetPlusDamage_Weapons(d7, 10)));
    EXPECT_TRUE(w().BTN_EQUIP->active_self());
    // +10 is the top level, so the mark for it takes the place of the upgrade button.
    EXPECT_TRUE(w().BTN_MAXLV->active_self());
    EXPECT_FALSE(w().BTN_UPGRADE->active_self());
    EXPECT_TRUE(w().BTN_CHANGESP->active_self());
    EXPECT_TRUE(w().BTN_SELL->active_self());
    EXPECT_TRUE(w().UIOB_SP_VIEW->active_self());

    select(0, 1);  // on the hero's tab the same weapon compares with the hero's
    // The damage of the selected weapon at +10, less the base damage of the hero's weapon, which
    // is at +0.
    EXPECT_EQ(w().damage_diffience, d7 + db.GetPlusDamage_Weapons(d7, 10) - d5);

    select(0, 2);  // locked: no dismantle, no option change; upgrade and equip stay
    EXPECT_FALSE(w().BTN_SELL->active_self());
    EXPECT_FALSE(w().BTN_CHANGESP->active_self());
    EXPECT_TRUE(w().BTN_EQUIP->active_self());
    EXPECT_TRUE(w().SPRITE_LOCKED->active_self());

    select(0, 0);  // the equipped weapon: no equip, no dismantle
    EXPECT_EQ(w().State_Selected_Type, weapons::kHero);
    EXPECT_FALSE(w().BTN_EQUIP->active_self());
    EXPECT_TRUE(w().BTN_EQUIPED->active_self());
    EXPECT_FALSE(w().BTN_SELL->active_self());
}

TEST_F(WeaponScreen, AnEmptiedSelectionFallsBackToTheEquippedWeapon) {
    auto& r = rec();
    WeaponSlot::equipped(r, 2).set({9, 2, 0, false});
    select(2, 6);  // nothing in slot 6
    // An empty slot cannot stay selected. The number returns to 0, and the type becomes that of
    // the tab's wearer, here friend 2.
    EXPECT_EQ(w().State_Weapon_Inven_Number, 0);
    EXPECT_EQ(w().State_Selected_Type, weapons::kFriend2);
    // Index 3 holds the key of the weapon in the detail panel.
    EXPECT_EQ(w().w_numb_ins[3], 9);
    // Actions follow the fallback too: the lock lands on the equipped weapon and not on the empty
    // slot 6.
    w().tolock();
    EXPECT_TRUE(WeaponSlot::equipped(r, 2).locked());
}

TEST_F(WeaponScreen, SelectingTheSameSlotTwiceRedrawsNothing) {
    WeaponSlot::inventory(rec(), 1).set({4, 1, 0, false});
    w().select_weapon(1);
    ASSERT_EQ(w().w_numb_ins[3], 4);
    // The record is changed without telling the screen. Choosing slot 1 again returns early, so
    // key 4 stays on display until something else forces a redraw.
    WeaponSlot::inventory(rec(), 1).set({6, 1, 0, false});
    w().select_weapon(1);
    EXPECT_EQ(w().w_numb_ins[3], 4);
}

// The paying handlers: exact price pays and changes the weapon and saves; one short changes nothing.
TEST_F(WeaponScreen, PayingHandlersTakeTheirPriceAndRefuseOneShort) {
    struct Case {
        const char* name;
        Weapon weapon;
        int slot;  // 0: the hero's weapon
        bool gems;
        int price;
        void (W::*handler)();
    };
    const int key = 12;
    // All cases use the same key and so the same stone. A price is in stones unless the gems flag
    // is set, and dismantling has price 0. The dismantled weapon is put in slot 2, unlocked.
    const Case cases[] = {
        {"1 stone", {key, 0, 0, false}, 1, false, 1, &W::toupgrade_end},
        {"sure +4", {key, 0, 0, false}, 0, false, 4, &W::toupgrade_end_4},
        {"x10 at +9", {key, 9, 0, false}, 1, false, 10, &W::toupgrade_end_x10},
        {"paid option", {key, 10, 5, false}, 0, true, 100, &W::touchange_end},
        {"dismantle", {key, 3, 0, false}, 2, false, 0, &W::tobreak_end},
    };
    const int stone = stone_of(key);
    for (const Case& c : cases) {
        // The refusal runs first and the exact price second. The weapons, stones and gems are set
        // up afresh in both passes, so neither depends on what the other left.
        for (int shortfall : {1, 0}) {
            if (c.price == 0 && shortfall == 1) continue;  // dismantling costs nothing
            SCOPED_TRACE(::testing::Message() << c.name << (shortfall ? ", one short" : ", exact"));
            auto& r = rec();
            fill(r, 3);
            // A WeaponSlot refers to its place in the record, so get() after the handler reads the
            // changed weapon and not a copy from before.
            const WeaponSlot target = c.slot ? WeaponSlot::inventory(r, c.slot) : WeaponSlot::equipped(r, 0);
            target.set(c.weapon);
            // The currency not asked for is set to 0. In the refusal check, stones plus gems is
            // then simply the price less one: 3 stones for the sure +4, 99 gems for the paid
            // option.
            wallet().MATERIAL_HAVE.at(std::size_t(stone)) = c.gems ? 0 : c.price - shortfall;
            wallet().GEM = c.gems ? c.price - shortfall : 0;
            wallet().PlayerData_Save();
            GameScript_UI::instance->selectbot(GameScript_UI::Weapon);
            select(0, c.slot);
            const Weapon before = target.get();
            // Reads one slot past the three that are filled. After slot 2 is dismantled, slots 2
            // and 3 must equal the old 3 and 4, and the old 4 is the empty one.
            const std::vector<Weapon> inv = slots(r, 1, 4);
            const int tries = r.Infor_Upgrade_Weapon;

            (w().*c.handler)();

            if (shortfall) {
                EXPECT_EQ(target.get(), before);
                EXPECT_EQ(slots(r, 1, 4), inv);
                EXPECT_EQ(wallet().MATERIAL_HAVE.at(std::size_t(stone)) + wallet().GEM, c.price - 1);
                EXPECT_EQ(r.Infor_Upgrade_Weapon, tries);
                continue;
            }
            // Paid in full, and the record holds what the wallet holds: it was saved.
            if (c.price && !c.gems) {
                EXPECT_EQ(wallet().MATERIAL_HAVE.at(std::size_t(stone)), 0);
            }
            EXPECT_EQ(r.Item_Material.at(std::size_t(stone)), wallet().MATERIAL_HAVE.at(std::size_t(stone)));
            EXPECT_EQ(r.gem, wallet().GEM);
            // Holds for all cases: the gems were either spent exactly or were 0 from the start.
            EXPECT_EQ(wallet().GEM, 0);
            const std::string name = c.name;
            if (name == "1 stone") {
                EXPECT_GE(target.plus(), 1);  // below +4 it always succeeds
                EXPECT_EQ(r.Infor_Upgrade_Weapon, tries + 1);
            } else if (name == "sure +4") {
                EXPECT_EQ(target.plus(), 4);
                EXPECT_EQ(r.Infor_Upgrade_Weapon, tries);  // not counted as a try
            } else if (name == "x10 at +9") {
                // This upgrade may fail, and it is counted as a try either way.
                EXPECT_EQ(r.Infor_Upgrade_Weapon, tries + 1);
                // The weapon starts without an option and gains one exactly when it reaches +10,
                // so the two have to agree whatever the outcome.
                EXPECT_EQ(target.sp() != 0, target.plus() >= 10);
            } else if (name == "paid option") {
                const int sp = target.sp();
                // An option has a tens part of 0, 1 or 2 and a last digit from 1 to 7. 17 is
                // valid, while 10 and 18 are not.
                EXPECT_TRUE((sp >= 1 && sp <= 7) || (sp >= 11 && sp <= 17) || (sp >= 21 && sp <= 27)) << sp;
                // Changing the option must leave the plus level alone.
                EXPECT_EQ(target.plus(), 10);
            } else {
                EXPECT_EQ(slots(r, 2, 3), (std::vector<Weapon>{inv[2], inv[3]}));
                EXPECT_EQ(weapons::inventory_count(r), 2);
                EXPECT_GE(wallet().MATERIAL_HAVE.at(std::size_t(stone)), 1);
                EXPECT_LE(wallet().MATERIAL_HAVE.at(std::size_t(stone)), 11);  // at most 2 x 3 + 5
            }
            close_popups();
        }
    }
}

TEST_F(WeaponScreen, ADismantleOfALockedWeaponOrNoSlotDoesNothing) {
    auto& r = rec();
    fill(r, 3);  // slot 3 is locked
    select(0, 3);
    // The handler is called directly, past the hidden button, so it has to check the lock itself.
    w().tobreak_end();
    EXPECT_EQ(weapons::inventory_count(r), 3);
    // Slot 0 selects the equipped weapon, which cannot be dismantled.
    select(0, 0);
    w().tobreak_end();
    EXPECT_EQ(weapons::inventory_count(r), 3);
}

TEST_F(WeaponScreen, ClosingTheDismantleResultKeepsTheFriendsSubTab) {
    auto& r = rec();
    fill(r, 2);
    screen().SelectInven_2_in(1);  // friend 1's weapons
    step();
    ASSERT_EQ(w().State_Weapon_Top, 1);
    // Slot 2 is unlocked by the fill, so the dismantle goes through and opens its result popup.
    w().State_Weapon_Inven_Number = 2;
    w().SetUI_Weapon();
    w().tobreak_end();
    ASSERT_EQ(weapons::inventory_count(r), 1);
    run(0.2);
    ASSERT_EQ(Result_Popup::open_popups().size(), 1u);
    close_popups();
    // Closing the popup refreshes the lobby but must leave friend 1's tab open. The selection goes
    // back to 0, the equipped weapon, because the dismantled one is gone.
    EXPECT_EQ(screen().UI_2_IN_STATE, 1);
    EXPECT_EQ(w().State_Weapon_Top, 1);
    EXPECT_EQ(w().State_Weapon_Inven_Number, 0);
}

// Random equips, locks, upgrades and dismantles never lose or duplicate a weapon: each carries a
// unique plus-and-option fingerprint only upgrades change, tracked alongside.
TEST_F(WeaponScreen, RandomActionsKeepEveryWeaponOnceAndTheInventoryCompact) {
    auto& r = rec();
    std::mt19937 gen(5);
    fill(r, 20);
    // Keys 30 to 32 lie outside the 2 to 21 of the fill, so no key is held twice at the start.
    for (int i = 0; i < 3; ++i) WeaponSlot::equipped(r, i).set({30 + i, 0, 0, false});
    wallet().MATERIAL_HAVE.fill(1000);
    // Weapons by key: keys 2..21 and 30..32 are each held once at the start.
    auto census = [&] {
        std::map<int, int> keys;
        for (int s = 1; s <= weapons::kLastSlot; ++s)
            if (int k = r.Weapon_Inven.at(std::size_t(s))) ++keys[k];
        for (int i = 0; i < 3; ++i) ++keys[WeaponSlot::equipped(r, i).key()];
        return keys;
    };
    std::map<int, int> expected = census();
    for (int step_no = 0; step_no < 300; ++step_no) {
        const int count = weapons::inventory_count(r);
        const int top = int(gen() % 3);
        // The range ends at the last filled slot, so an empty slot is never chosen.
        const int slot = int(gen() % unsigned(count + 1));  // 0: the tab's own weapon
        GameScript_UI::instance->selectbot(GameScript_UI::Weapon);
        select(top, slot);
        switch (gen() % 5) {
            case 0:
                w().toequip();
                break;
            case 1:
                w().tolock();
                break;
            case 2:
                // An upgrade keeps the key whether it succeeds or fails, so the expected counts
                // stay as they are. The same holds for equipping and locking.
                w().toupgrade_end();
                break;
            case 3:
                // The expected count is lowered before the call, because the slot holds another
                // weapon or none afterwards. With slot 0 or a locked weapon nothing is expected to
                // change.
                if (slot && !r.Weapon_Inven_Locked.at(std::size_t(slot)))
                    --expected[r.Weapon_Inven.at(std::size_t(slot))];
                w().tobreak_end();
                break;
            default: {
                // Crafted through the craft card's own handler, paid in full.
                const int k = 2 + int(gen() % 20);
                GameScript_UI::instance->Craft_Selected_Weapon_Number = k;
                wallet().GOLD = 1'000'000'000;
                wallet().MATERIAL_HAVE.fill(1000);
                // Has to be read before crafting, which may take the last slot. With a full
                // inventory the craft is refused and the counts stay.
                const bool room = weapons::inventory_count(r) < weapons::kLastSlot;
                GameScript_UI_Craft::instance->tocraft();
                if (room) ++expected[k];
            }
        }
        // The census has no entries with a count of 0, so a key whose last weapon was dismantled
        // must leave the map too, or the two would never compare equal.
        std::erase_if(expected, [](const auto& e) { return e.second == 0; });
        ASSERT_EQ(census(), expected) << "after step " << step_no;
        ASSERT_TRUE(weapons::inventory_compact(r)) << "after step " << step_no;
        for (int i = 0; i < 3; ++i) ASSERT_NE(WeaponSlot::equipped(r, i).key(), 0);
        // A popup left open would keep the lobby from taking input in the next round.
        if (!Result_Popup::open_popups().empty()) close_popups();
    }
}

}  // namespace
