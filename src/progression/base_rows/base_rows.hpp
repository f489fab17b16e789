#pragma once
// The base tab's rows: an attracted zombie kind, a base, a drone, a friend for hire and a robot.
// Each is a periodic row (progression/rows/row.hpp): it redraws from the record and the wallet, hides
// the buttons its state does not use, hands its number to the rest and dims what cannot be paid.
// The buttons call the lobby's handlers (lobby/upgrades/upgrades.hpp):
//
//   auto& row = cell.add<Btn_Drone_Buy>();
//   row.Numb = 3;
//   row.Btn_Buy = buy_button;           // bound to tobuy_drone
//   row.Sprite_BuyBtn = buy_button.get<ui::Image>();
#include <array>
#include <string>

#include "engine/ref.hpp"
#include "progression/rows/row.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

// A zombie kind 1..40 that can be attracted to the lobby. Until it is bought it stays unnamed and
// unseen; its price and its drops show.
class Btn_4_Ability_Zombie : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Image> Sprite_ZombieIcon;
    eng::Ref<ui::Label> Label_Name, Label_Lv, Label_BuyPrice, Label_UpgradePrice, Label_Value_HP,
        Label_Value_DROPGOLD, Label_InforText, Label_Unlock_infor;
    eng::Ref<ui::Image> Sprite_Upgrade, Sprite_Buy;
    eng::Ref<eng::Object> Btn_Buy, Btn_Upgrade, Btn_Max, Btn_Locked, Btn_Sel_on, Btn_Sel_off, Btn_Sel_locked,
        UI_UP_MATERIAL;
    int This_Lv = 0, Value_Need = 0, Value_Need_Buy = 0;
    long long Value_Now = 0, Value_Now_Buy = 0;
    std::array<eng::Ref<ui::Image>, 2> Sprite_Flame_1, Sprite_Flame_2;  // the frames of the two drops
    eng::Ref<ui::Image> Sprite_DropItem_Default, Sprite_DropItem;
    bool Bool_Locked = false;  // the zombie it needs is below its level
    std::string unlock_text_;
    int dropitem_1 = 0, dropitem_2 = 0;

    void SetUI() override;
    void CheckBtn();

  private:
    void hidden_look();
};

// A base (map) 1..10, bought once with gold or gems, then chosen for the lobby.
class Btn_Base : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Image> Sprite_MapIcon, Sprite_Gem_Gold;
    eng::Ref<ui::Label> Label_Name, Label_BuyPrice, Label_Value_Text, Label_Value_Value, Label_Unlock_infor;
    eng::Ref<ui::Image> Sprite_Buy;
    eng::Ref<eng::Object> Btn_Buy, Btn_Locked, Btn_Buyed, Btn_Sel_on, Btn_Sel_off, Btn_Sel_locked;
    int Value_Need_Buy = 0, Value_Data_Index = 0, Value_Data_Number = 0;
    long long Value_Now_Buy = 0;
    bool Bool_Locked = false;  // true when its stage-clear condition is met
    std::string unlock_text_;
    int buy_type = 0;  // 0 gold, 1 gems

    void SetUI() override;
    void CheckBtn();
};

// A drone 1..8: bought once, upgraded with a material, and one of them at a time switched on.
class Btn_Drone_Buy : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Label> Label_Lv, Label_Name, Label_UpgradePrice, Label_BuyPrice, Label_InforText,
        Label_Value;
    eng::Ref<ui::Image> Sprite_Drone, Sprite_BuyBtn, Sprite_Upgrade, Sprite_Active_On_Off,
        Sprite_Active_Checked;
    eng::Ref<eng::Object> Btn_Buy, Btn_Active_Drone, Btn_Upgrade, Btn_MaxLv;
    eng::Ref<ui::Image> Sprite_Buy_Icon, Sprite_Upgrade_Icon;
    int Value_Lv = 0, Value_next = 0, Value_Now = 0;
    int Value_buy_Need = 0, Value_upgrade_Need = 0;
    long long Value_buy_Now = 0, Value_upgrade_Now = 0;
    int buy_type = 0, upgrade_type = 0;

    void SetUI() override;
    void CheckBtn();
};

// Friend 0 or 1: hired once from its player level, then switched on and off. The portrait is the
// skin the friend wears.
class Btn_Mercenary_Hire : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Label> Label_BuyPrice, Label_Unlock_Text;
    eng::Ref<ui::Image> Sprite_Mercenary, Sprite_Hire, Sprite_Hired_On_Off;
    eng::Ref<eng::Object> Btn_Hire, Btn_Hired, Btn_Locked;
    int Value_Need = 0;
    long long Value_Now = 0;
    bool canbuy = false;

    void SetUI() override;
    void CheckBtn();
};

// Robot 0..4 (its table row is Numb + 1): crafted once from its player level, then upgraded with
// the upgrade stone of its grade and switched on and off.
class Btn_Robot_Craft : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Label> Label_Unlock_Text, Label_Lv, Label_Name, Label_UpgradePrice, Label_Damage,
        Label_Attackspeed;
    eng::Ref<ui::Image> Sprite_Robot, Sprite_CraftBtn, Sprite_Upgrade, Sprite_Active_On_Off;
    eng::Ref<eng::Object> Btn_Craft, Btn_Active_Robot, Btn_Upgrade, Btn_MaxLv, Btn_Locked;
    int Value_Lv = 0, Value_Need = 0, Value_Damage_Now = 0, Value_Damage_Next = 0;
    long long Value_Now = 0;
    float Value_Attack_Speed = 0;
    bool canbuy = false;

    void SetUI() override;
    void CheckBtn();
};
