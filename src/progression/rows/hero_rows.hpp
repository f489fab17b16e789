#pragma once
// The hero tab's rows: an ability, a skill's upgradable value, and a skill to learn. Each one is a
// periodic row (progression/rows/row.hpp) whose buttons call the lobby's paying handlers.
#include <string>

#include "engine/ref.hpp"
#include "progression/rows/row.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

// One hero ability 0..47, paid in the currency the rules name for it.
class Btn_1_Ability : public rows::PeriodicRow {
  public:
    bool bool_plus = false;  // dims by swapping the upgrade sprite instead of its alpha
    eng::Ref<ui::Label> Label_Name, Label_Lv, Label_UpgradePrice, Label_Value, Label_InforText;
    eng::Ref<ui::Image> Sprite_Upgrade;
    eng::Ref<ui::Image> Sprite_Currency;  // the price's currency icon, when the row shows one
    eng::Ref<eng::Object> Btn_Upgrade, Btn_Max, Btn_Locked;
    int This_Lv = 0, Value_Need = 0;
    long long Value_Now = 0;
    std::string f_string, b_string;
    float Now_Data = 0, Next_Data = 0;

    void SetUI() override;
    void CheckBtn();
};

// One upgradable value 0..7 of a skill 0..3; shut until the skill is learned.
class Btn_2_Ability_skillup : public rows::PeriodicRow {
  public:
    int Skill_Numb = 0;
    eng::Ref<ui::Label> Label_Lv, Label_UpgradePrice, Label_Value;
    eng::Ref<ui::Image> Sprite_Upgrade;
    eng::Ref<eng::Object> Btn_Upgrade, Btn_Max, Btn_Locked;
    int This_Lv = 0, Value_Need = 0;
    long long Value_Now = 0;
    float Value_Data_Now = 0, Value_Data_Next = 0;
    int Bomb_Default_Dam = 0;

    void SetUI() override;
    void CheckBtn();
};

// Learning one of the four skills, open from its player level.
class Btn_Skill_Learn : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Label> Label_BuyPrice, Label_Cost, Label_Duration, Label_NeedLv;
    eng::Ref<ui::Image> Sprite_Upgrade;
    eng::Ref<eng::Object> Btn_Learn, Btn_Learned, Btn_Locked;
    int Value_Need = 0;
    long long Value_Now = 0;
    bool canbuy = false;
    float Value_Cost = 0, Value_Duration = 0;

    void SetUI() override;
    void CheckBtn();
};
