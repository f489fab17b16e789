#pragma once
// The player levels that open the lobby's features, one scene object. A gate is open when the player
// level is at least its value. The levels are scene data; Set_Game_Levels fills the ones the game
// ships with, which are also the levels the level-up popup announces.
#include "core/rules/lobby_facts.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

class Unlock_Lv_Manager : public eng::Component, public core::UnlockLevels {
  public:
    inline static eng::Ref<Unlock_Lv_Manager> instance;  // set when the object is made

    // Bottom buttons 0..9.
    int LV_OSTREL_BTN = 0, LV_WEAPON_BTN = 0, LV_SKIN_BTN = 0, LV_BASE_BTN = 0, LV_SHOP_BTN = 0,
        LV_HUNTING_BTN = 0, LV_BOOK_BTN = 0, LV_QUEST_BTN = 0, LV_OPTION_BTN = 0, LV_CRAFT_BTN = 0;
    // Sub-tab buttons (LV_ZOMBIEATTRACT_TAP and the skill, friend and robot levels are inherited).
    int LV_SKILL_TAP = 0, LV_BASE_TAP = 0, LV_HUNTING_2_TAP_BOSS = 0, LV_HUNTING_3_TAP_BASEDEFENSE = 0,
        LV_HUNTING_4_TAP_EVENT = 0, LV_SUPPORT_TAP = 0;

    void Set_Game_Levels();
    // The level of bottom button n (0..9), and of gated sub-tab button n (0..9).
    int Bottom_Level(int n) const;
    int Tab_Level(int n) const;

    void awake() override;
    void on_destroy() override;
};
