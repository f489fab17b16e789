#pragma once
// The weapon screen (tab 1 of the lobby): the weapons of the hero and the two friends, the
// 49-slot inventory, the selected weapon's stats against the open tab's equipped one, equipping and
// locking, and the upgrade, special-option and dismantle dialogs. One instance in the lobby scene.
//
// Every action addresses the selected weapon through one WeaponSlot (weapon_slot.hpp), picked by
// State_Selected_Type and State_Weapon_Inven_Number at every redraw:
//
//   auto& w = *GameScript_UI_Weapon::instance;
//   w.select_weapon(4);   // inventory slot 4
//   w.toequip();          // onto the shooter whose tab is open
//
// The controller's state is the selection; it is never saved. Actions save at once.
#include <array>
#include <string>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "progression/weapons/weapon_slot.hpp"
#include "ui/button_message.hpp"

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace weapons {
// A lobby figure follows the record: friend i (0, 1) shows while hired and carries its skin, gun
// and switch; robot i (0..3) shows while owned and takes its level and switch.
void follow_friend(eng::Object& figure, int i);
void follow_robot(eng::Object& figure, int i);
}  // namespace weapons

class GameScript_UI_Weapon : public eng::Component {
  public:
    inline static eng::Ref<GameScript_UI_Weapon> instance;  // set when it wakes

    // The names its buttons bind.
    static constexpr eng::Message<int> select_weapon_msg{"select_weapon"};
    static constexpr eng::Message<> toequip_msg{"toequip"}, tolock_msg{"tolock"}, toupgrade_msg{"toupgrade"},
        tochangesp_msg{"tochangesp"}, tobreak_msg{"tobreak"}, toupgrade_end_msg{"toupgrade_end"},
        toupgrade_end_4_msg{"toupgrade_end_4"}, toupgrade_end_x10_msg{"toupgrade_end_x10"},
        touchange_end_msg{"touchange_end"}, touchange_end_bug_msg{"touchange_end_bug"},
        tobreak_end_msg{"tobreak_end"};

    static constexpr int kSpGemPrice = 100;
    static constexpr int kSpPlus = 10;  // the plus from which a special option can be rolled again
    static constexpr int kStones1 = 1, kStones4 = 4, kStones10 = 10;
    static constexpr int kSure4Plus = 4;
    static constexpr int kCloudSavePlus = 4;  // upgrades ending here or higher also save to the cloud

    // ---- selection (not saved) ----
    int State_Weapon_Top = 0;                       // 0 hero, 1 friend 1, 2 friend 2
    int State_Weapon_Inven_Number = 0;              // 0 the tab's equipped weapon, n inventory slot n
    int State_Selected_Type = 0;                    // 0..2 a shooter's equipped weapon, 3 an inventory slot
    std::array<int, 4> w_numb_ins{}, w_plus_ins{};  // hero, friend 1, friend 2, the selected weapon
    int w_star = 0, w_sp = 0;
    bool w_lock = false;
    int damage_ins_ = 0, ammo_ins_ = 0, damage_plus_ins_ = 0;
    float at_speed_ins_ = 0, reload_time_ins_ = 0;
    int dif_weapon_index_default = 0, dif_plus_default = 0, dif_damage_default = 0,
        dif_damage_plus_ins_default = 0, damage_diffience = 0;

    // ---- what the scene sets ----
    std::array<eng::Ref<eng::Object>, 2> Friend_Ob;  // found in the scene when left unset
    std::array<eng::Ref<eng::Object>, 4> Robot_Ob;
    eng::Ref<eng::Object> UI_INVEN;
    eng::Ref<eng::Object> UI_EQUIPED_SLOT;  // the open tab's own weapon, redrawn with the grid
    std::array<eng::Ref<ui::Image>, 4> Sprite_Weapon_Icon;
    std::array<eng::Ref<ui::Label>, 4> Label_Weapon_Plus;
    eng::Ref<eng::Object> StarOb;  // answers "SetStar"
    eng::Ref<ui::Label> Label_Weapon_Name;
    std::array<eng::Ref<ui::Label>, 5> Label_Weapon_Ability;  // damage, bullets, fire rate, reload, option
    eng::Ref<eng::Object> OB_UP_DAMAGE, OB_DOWN_DAMAGE;
    eng::Ref<ui::Label> LABEL_UP_DOWN_DAMAGE;
    std::array<eng::Ref<ui::Image>, 2> Sprite_Weapon_Frame;
    eng::Ref<eng::Object> BTN_EQUIP, BTN_EQUIPED, BTN_SELL, BTN_UPGRADE, BTN_MAXLV, BTN_CHANGESP;
    eng::Ref<eng::Object> SPRITE_LOCK_BTN, SPRITE_LOCKED, UIOB_SP_VIEW;

    // Upgrade dialog.
    eng::Ref<ui::Image> SP_UU_Weapon_1, SP_UU_Weapon_2;
    eng::Ref<eng::Object> OB_UU_Weapon_Star_1, OB_UU_Weapon_Star_2;
    eng::Ref<ui::Label> Label_UU_Weapon_Plus_1, Label_UU_Weapon_Plus_2, Label_UU_Weapon_Name, Label_UU_Dam,
        Label_UU_Ammo, Label_UU_FireRate, Label_UU_Reload;
    eng::Ref<ui::Image> SP_UU_MAT, SP_UU_MAT_4, SP_UU_MAT_x10;
    eng::Ref<ui::Label> Label_UU_MAT_NUMB, Label_UU_MAT_NUMB_4, Label_UU_MAT_NUMB_x10;
    eng::Ref<ui::Image> SP_UU_UPGRADE_BTN, SP_UU_UPGRADE_BTN_4, SP_UU_UPGRADE_BTN_x10;
    eng::Ref<eng::Object> BTN_UU_UPGRADE, BTN_UU_UPGRADE_4, BTN_UU_UPGRADE_x10;
    eng::Ref<ui::Label> Label_Upgrade_Persent, Label_Upgrade_Persent_10x;
    eng::Ref<eng::Object> UIOB_SP_VIEW_UPGRADE;
    // Special-option dialog.
    std::array<eng::Ref<ui::Image>, 2> SP_SP_FLAME_CHANGE_Weapon;
    eng::Ref<ui::Image> SP_SP_CHANGE_Weapon;
    eng::Ref<eng::Object> OB_SP_CHANGE_Weapon_Star;
    eng::Ref<ui::Label> Label_SP_CHANGE_Weapon_Plus, Label_SP_CHANGE_Weapon_Name,
        Label_SP_CHANGE_Weapon_NOWSP;
    eng::Ref<eng::Object> BTN_SP_CHANGE_END, BTN_SP_CHANGE_END_BUG;
    // Dismantle dialog.
    eng::Ref<ui::Image> SP_BU_Weapon;
    eng::Ref<eng::Object> OB_BU_Weapon_Star;
    eng::Ref<ui::Label> Label_BU_Weapon_Plus, Label_BU_Weapon_Name;
    eng::Ref<ui::Image> SP_BU_WB_M1, SP_BU_WB_M2;
    eng::Ref<ui::Label> Label_BU_WB_M1_NUMB, Label_BU_WB_M2_NUMB;

    GameScript_UI_Weapon();
    void awake() override;
    void start() override;
    void on_destroy() override;

    // ---- inventory, equip, lock (game_script_ui_weapon.cpp) ----
    void select_weapon(int invennumb_);
    void SetUI_Weapon();
    void SetUI_ON_OFF_UI();
    void toequip();
    void tolock();
    void SetFriend_Ob();
    void SetRobot_Ob();
    // What the main screen calls when a shooter's tab is chosen.
    void set_top(int top);

    // The selected weapon's place in the record, as the last redraw found it.
    weapons::WeaponSlot selected() const;

    // ---- dialogs (weapon_dialogs.cpp) ----
    void toupgrade();
    void tochangesp();
    void tobreak();
    void SetUI_Weapon_Upgrade();
    void SetUI_Weapon_ChangeSp();
    void SetUI_Weapon_Break();
    void toupgrade_end();
    void toupgrade_end_4();
    void toupgrade_end_x10();
    void touchange_end();
    void touchange_end_bug();
    void tobreak_end();

    // The upgrade chance shown, in hundredths of a percent, with every bonus added.
    int upgrade_chance(int star, int plus) const;

  private:
    void click() const;
    void reload_shooter() const;
    void upgrade_with(int stones, bool tenfold);
    void roll_sp();
    void find_allies();
};

// A slot of the inventory grid, or with Selected_NO_0 the open tab's equipped weapon. Redraws itself
// each time it becomes active; while it shows a weapon its button sends functionName(num) to target.
class BTN_Weapon_ : public eng::Component {
  public:
    using Trigger = ui::BtnTrigger;

    bool Selected_NO_0 = false;
    int num = 0;
    eng::Ref<eng::Object> StarOb;  // answers "SetStar"
    eng::Ref<ui::Image> Sprite_Item, Sprite_Color;
    eng::Ref<ui::Label> Label_Plus;
    eng::Ref<eng::Object> UIOB_LOCK, UIOB_EQUIPED;
    eng::Ref<ui::Button> Button;  // the pointer's way in; its message is functionName while a weapon shows
    bool ACTIVE_BUTTON = false;
    bool FirstRun = false;
    int weaponnum_ = 0, weaponlv_ = 0, weaponstar_ = 0;
    bool weaponlocked_ = false;
    eng::Ref<eng::Object> target;
    std::string functionName = "select_weapon";
    Trigger trigger = Trigger::OnClick;

    void start() override;
    void on_enable() override;
    void SETUI();

    // The frame: its sprite while the slot is selected and otherwise, and its tint when empty.
    std::string Frame_Normal = "ui_cell", Frame_Selected = "ui_cell_selected";
    static const eng::Color kEmpty;
};
