/*
 * Holds the player levels that gate the lobby's buttons and answers lookups by button number.
 * Set_Game_Levels writes the shipped values into the fields, while Bottom_Level and Tab_Level
 * build their tables from those fields on every call, so a changed level counts at once. awake
 * publishes the object both as instance and as UnlockLevels::current, and on_destroy withdraws
 * both.
 */
#include "lobby/gates/unlock_lv_manager.hpp"

#include <array>
#include <stdexcept>
#include <string>

void Unlock_Lv_Manager::Set_Game_Levels() {
    LV_OPTION_BTN = 0;
    LV_OSTREL_BTN = 1;
    LV_BASE_BTN = 2;
    LV_ZOMBIEATTRACT_TAP = 2;
    LV_BOOK_BTN = 2;
    LV_QUEST_BTN = 2;
    LV_WEAPON_BTN = 4;
    LV_CRAFT_BTN = 4;
    LV_SKILL_TAP = 5;
    LV_SKILL_1 = 5;
    LV_SKILL_2 = 10;
    LV_SKILL_3 = 15;
    LV_SKILL_4 = 20;
    LV_SHOP_BTN = 6;
    LV_SKIN_BTN = 6;
    LV_SUPPORT_TAP = 8;
    LV_FRIEND_1 = 8;
    LV_FRIEND_2 = 19;
    LV_HUNTING_BTN = 9;
    LV_BASE_TAP = 9;
    LV_HUNTING_3_TAP_BASEDEFENSE = 11;
    LV_HUNTING_4_TAP_EVENT = 12;
    LV_HUNTING_2_TAP_BOSS = 14;
    LV_ROBOT_1 = 16;
    LV_ROBOT_2 = 25;
    LV_ROBOT_3 = 30;
    LV_ROBOT_4 = 35;
}

// Entry n must stay in step with GameScript_UI::Panel, which numbers the same buttons: n = 5 is
// Hunting, so with the shipped levels the answer is 9. Any n outside 0..9 throws.
int Unlock_Lv_Manager::Bottom_Level(int n) const {
    const std::array<int, 10> lv{LV_OSTREL_BTN,  LV_WEAPON_BTN, LV_SKIN_BTN,  LV_BASE_BTN,   LV_SHOP_BTN,
                                 LV_HUNTING_BTN, LV_BOOK_BTN,   LV_QUEST_BTN, LV_OPTION_BTN, LV_CRAFT_BTN};
    if (n < 0 || n >= int(lv.size())) throw std::out_of_range("no bottom button " + std::to_string(n));
    return lv[std::size_t(n)];
}

int Unlock_Lv_Manager::Tab_Level(int n) const {
    // Sub-tab buttons 3 and 9 are both the boss raid, 4 and 8 both base defense, 7 the shop.
    const std::array<int, 10> lv{LV_SKILL_TAP,
                                 LV_ZOMBIEATTRACT_TAP,
                                 LV_BASE_TAP,
                                 LV_HUNTING_2_TAP_BOSS,
                                 LV_HUNTING_3_TAP_BASEDEFENSE,
                                 LV_HUNTING_4_TAP_EVENT,
                                 LV_SUPPORT_TAP,
                                 LV_SHOP_BTN,
                                 LV_HUNTING_3_TAP_BASEDEFENSE,
                                 LV_HUNTING_2_TAP_BOSS};
    if (n < 0 || n >= int(lv.size())) throw std::out_of_range("no gated tab " + std::to_string(n));
    return lv[std::size_t(n)];
}

void Unlock_Lv_Manager::awake() {
    instance = this;
    UnlockLevels::current = this;
}

void Unlock_Lv_Manager::on_destroy() {
    // Each pointer is cleared only while it still names this object, so a successor that woke
    // earlier keeps its place.
    if (instance.get() == this) instance.reset();
    if (UnlockLevels::current == this) UnlockLevels::current = nullptr;
}
