/*
 * Turns a recipe from the tables into a purchase: check the wallet, grant the item, charge for it
 * and save the player data. Both crafts finish their checks before the first change, so a refusal
 * leaves the record and the wallet as they were. What is crafted comes from the screen's
 * selection, and the button messages reach the handlers through the constructor's bindings.
 * Sounds, popups and effects follow the save and are skipped when their objects are absent. The
 * free weapon is passed on to the wallet object.
 */
#include "progression/craft/craft.hpp"

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/upgrades/upgrades.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/weapons/weapon_slot.hpp"

namespace craft {

namespace {
// A template because weapon and robot rows are separate types that name their recipe columns
// alike.
template <class Row>
Recipe recipe_of(const Row& row) {
    return {row.W_CRAFT_PRICE,
            {row.W_M1_INDEX, row.W_M2_INDEX, row.W_M3_INDEX},
            {row.W_M1_NUMB, row.W_M2_NUMB, row.W_M3_NUMB}};
}
}  // namespace

Recipe weapon_recipe(int weapon_key) {
    return recipe_of(DataTableManager::Instance().refWeapons.at(weapon_key));
}
Recipe robot_recipe(int robot) { return recipe_of(DataTableManager::Instance().refRobot.at(robot + 1)); }

// Equal amounts pass: 5 held against 5 needed is enough, 4 is not.
bool affordable(const Recipe& r) {
    const GameScript_QVN& w = *GameScript_QVN::instance;
    if (w.Now_Gold() < r.gold) return false;
    for (std::size_t m = 0; m < 3; ++m)
        if (w.Now_Material(r.material[m]) < r.count[m]) return false;
    return true;
}

}  // namespace craft

namespace {

// Charges without checking, so a caller must have found the recipe payable first.
void pay(const craft::Recipe& r) {
    GameScript_QVN& w = *GameScript_QVN::instance;
    w.Minus_Gold(r.gold);
    for (std::size_t m = 0; m < 3; ++m) w.Minus_Material(r.material[m], r.count[m]);
}

void toclose() {
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->toclose();
}

// A new weapon at +0 without option in slot `slot`, and in the book from now on.
void put_weapon(int slot, int key) {
    auto& r = core::record();
    weapons::WeaponSlot::inventory(r, slot).set({key, 0, 0, false});
    r.Weapon_Book.at(std::size_t(key)) = true;
}

}  // namespace

GameScript_UI_Craft::GameScript_UI_Craft() {
    on(tocraft_msg, &GameScript_UI_Craft::tocraft);
    on(tocraft_robot_msg, &GameScript_UI_Craft::tocraft_robot);
}

void GameScript_UI_Craft::awake() { instance = this; }

void GameScript_UI_Craft::on_destroy() {
    // Clears only its own registration: if a newer instance has woken meanwhile, that one stays
    // reachable.
    if (instance.get() == this) instance = {};
}

int GameScript_UI_Craft::Check_Weapon_Inven() {
    const int slot = weapons::first_free_slot(core::record());
    // A free slot beyond the current limit counts as none: with a limit of 20, slot 20 is returned
    // but 21 becomes 0, which tocraft reads as a full bag.
    return slot > DataBaseScript::instance->Max_Weapon_Inven() ? 0 : slot;
}

void GameScript_UI_Craft::tocraft(int) {
    GameScript_UI& screen = *GameScript_UI::instance;
    GameScript_QVN& w = *GameScript_QVN::instance;
    weapon_index = screen.Craft_Selected_Weapon_Number;
    const craft::Recipe recipe = craft::weapon_recipe(weapon_index);
    star_this = DataTableManager::Instance().refWeapons.at(weapon_index).W_STAR;
    now_gold = w.Now_Gold();
    need_gold = recipe.gold;
    bool_CanBuy = true;
    // The same test as craft::affordable, but it does not stop at the first shortage, so the
    // fields hold all three materials even when the craft is refused.
    for (std::size_t m = 0; m < 3; ++m) {
        m_index[m] = recipe.material[m];
        now_m[m] = w.Now_Material(m_index[m]);
        need_now_m[m] = recipe.count[m];
        if (now_m[m] < need_now_m[m]) bool_CanBuy = false;
    }
    if (now_gold < need_gold) bool_CanBuy = false;
    if (!bool_CanBuy) return;

    // Looked up after the price check, so the full-bag message appears only for a weapon the
    // player could pay for, and before any change, because 0 is no slot to write to.
    const int slot = Check_Weapon_Inven();
    if (slot == 0) {
        if (EffectManager* fx = EffectManager::instance.get())
            fx->SystemMessage(DataTableManager::Instance().GetInfortextData(text::info::kWeaponBagFull),
                              EffectManager::kMessageRefused);
        return;
    }
    put_weapon(slot, weapon_index);
    pay(recipe);
    core::record().Infor_Dev_Weapon += 1;
    // Weapon, book entry, charge and counter are all in place by now, so one save covers them
    // together.
    w.PlayerData_Save();
    EffectManager* fx = EffectManager::instance.get();
    if (fx) fx->AudioPlay_Success(0);
    toclose();
    // weapon_index was copied from the selection at the start, so the popup names the crafted
    // weapon whatever closing the screen does to the selection.
    if (fx && fx->SystemMessageOb_Weapon)
        fx->Popup(fx->SystemMessageOb_Weapon).send(msg::GetNum_, weapon_index);
    if (UIEF_W_Script* ef = UIEF_W_Script::instance.get()) ef->Make_UI_Effect(1);
}

void GameScript_UI_Craft::tocraft_free(int w_numb) { GameScript_QVN::instance->tocraft_free(w_numb); }

void GameScript_UI_Craft::tocraft_robot(int) {
    // The 0-based number indexes the record as it is, while robot_recipe adds 1 for the table:
    // robot 2 sets Robot_Unlock[2] and pays by row 3.
    const int robot = GameScript_UI::instance->Craft_Selected_Robot_Number;
    const craft::Recipe recipe = craft::robot_recipe(robot);
    if (!craft::affordable(recipe)) return;
    pay(recipe);
    auto& r = core::record();
    r.Robot_Unlock.at(std::size_t(robot)) = true;
    r.Robot_Active.at(std::size_t(robot)) = true;
    GameScript_QVN::instance->PlayerData_Save();
    if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Success(0);
    toclose();
    GameScript_UI_Upgrade::SetRobot_Ob(world());
    if (UIEF_W_Script* ef = UIEF_W_Script::instance.get()) ef->Make_UI_Effect(1);
}
