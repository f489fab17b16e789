#pragma once
// The craft tab's faces: the weapon craft card, the robot craft card and one cell of the craft grid
// (which also serves the weapon collection). Each redraws from the live state when first shown and
// whenever it is shown again (progression/rows/row.hpp); the cards show what the screen selected.
#include <array>

#include "engine/ref.hpp"
#include "progression/rows/row.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

// The weapon of GameScript_UI::Craft_Selected_Weapon_Number: its stats, the three materials held
// against needed, the price, and a craft button dimmed while the wallet is short.
class Craft_Enable : public rows::Row {
  public:
    eng::Ref<eng::Object> OB_STAR;  // answers "SetStar"
    eng::Ref<ui::Image> Sprite_Weapon;
    std::array<eng::Ref<ui::Image>, 2> Sprite_Weapon_Flame;
    std::array<eng::Ref<ui::Image>, 3> Sprite_M, Sprite_M_Flame, Sprite_M_Flame_bg;
    eng::Ref<ui::Image> Sprite_CRAFT_BTN_Flame;
    eng::Ref<ui::Label> Label_Name, Label_Damage, Label_Bullet, Label_ReloadTime, Label_Pass,
        Label_Headshot_Per, Label_Headshot_Dam, Label_Doubleshot_Per, Label_Price_Craft, Label_AT_Speed;
    std::array<eng::Ref<ui::Label>, 3> Label_Need_M;

    // What the last redraw read.
    int weapon_index = 0, star_this = 0, now_gold = 0, need_gold = 0;
    std::array<int, 3> m_index{}, now_m{}, need_now_m{};
    int damage = 0, bullet = 0, pass = 0, headshot_persent = 0, headshot_damage = 0, doubleshot_persent = 0;
    float reload_time = 0, attack_speed = 0;
    bool bool_CanBuy = true;

    void SetUI() override;
};

// The robot of GameScript_UI::Craft_Selected_Robot_Number, or of `Fixed_Robot` when that is set.
class Craft_Enable_Robot : public rows::Row {
  public:
    int Fixed_Robot = -1;
    eng::Ref<eng::Object> OB_STAR;
    eng::Ref<ui::Image> Sprite_Weapon;
    std::array<eng::Ref<ui::Image>, 3> Sprite_M, Sprite_M_Flame;
    eng::Ref<ui::Image> Sprite_CRAFT_BTN_Flame;
    eng::Ref<ui::Label> Label_Name, Label_Damage, Label_Pass, Label_Headshot_Per, Label_Headshot_Dam,
        Label_Doubleshot_Per, Label_Price_Craft, Label_AT_Speed;
    std::array<eng::Ref<ui::Label>, 3> Label_Need_M;

    int robot = 0, star_this = 0, now_gold = 0, need_gold = 0;
    std::array<int, 3> m_index{}, now_m{}, need_now_m{};
    int damage = 0, pass = 0, headshot_persent = 0, headshot_damage = 0, doubleshot_persent = 0;
    float attack_speed = 0;
    bool bool_CanBuy = true;

    void SetUI() override;
};

// One weapon of the craft grid (Numb is its key): locked until its blueprint is found, dimmed while
// its materials are short, marked while it was never owned. With Book set it stands in the weapon
// collection instead: shown once the weapon was ever owned, its button silenced.
class Lobby_GunCraft : public rows::Row {
  public:
    bool Active = true, Book = false, Can_Craft = false;
    eng::Ref<ui::Image> Sprite_Weapon, Sprite_Flame;
    eng::Ref<ui::Label> Label_No_Numb;
    eng::Ref<eng::Object> OB_STAR, OB_ACTIVE, OB_LOCKED, OB_RED;

    void SetUI() override;
    void SetUI_Img() { SetUI(); }
};
