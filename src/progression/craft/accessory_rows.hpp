#pragma once
// The accessory collection's cards, the two holders of the accessory draw buttons, and the rows of
// the material recipes. All follow the rows' refresh cycle (progression/rows/row.hpp): a card and a
// holder redraw when shown, a material row also every Time_Repeat seconds while shown.
#include "engine/ref.hpp"
#include "progression/rows/row.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

// One accessory (Numb: normal 1..15, jewel 50..59, soulstone 70..81): owned or locked, its level
// against its family's maximum, and the bonus it gives. Never updates while it stays on screen.
class Btn_Accessories : public rows::Row {
  public:
    eng::Ref<ui::Image> Sprite_Icon;
    eng::Ref<eng::Object> Btn_Locked, Btn_Unlocked;
    eng::Ref<ui::Label> Label_Now_Have, Label_Now_Have_Max, Label_Name, Label_INDEX, Label_VALUE;
    int Lv_this = 0, Max_Lv = 0, Data_Value = 0;

    void SetUI() override;

  protected:
    virtual int family_limit() const;
};
class Btn_Accessories_Jewel : public Btn_Accessories {
  protected:
    int family_limit() const override;
};
class Btn_Accessories_Soulstone : public Btn_Accessories {
  protected:
    int family_limit() const override;
};

// Holds the draw button of the normal accessories (of the jewels with Manual_Bool) and swaps it for
// the max sign once every member is at its limit.
class Btn_Accessories_buy : public rows::Row {
  public:
    bool Manual_Bool = false;
    eng::Ref<eng::Object> Btn_Buy, Btn_Max;
    bool BOOL_MAX_ACCESS = false;

    void SetUI() override;
};

// The soulstone draw's holder; it also shows the overflow gold that the draw spends.
class Btn_Soulstone_buy : public rows::Row {
  public:
    eng::Ref<eng::Object> Btn_Buy, Btn_Max;
    eng::Ref<ui::Label> Label_Warehouse_Gold;
    bool BOOL_MAX_ACCESS = false;

    void SetUI() override;
};

// One material recipe (Numb, the rules' recipe number): what it takes, what it makes, and a craft
// button that hands the recipe to tocraft_material, dimmed while the wallet is short.
class Btn_Material_Craft : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Image> Sprite_Need_Mat, Sprite_End_Mat, Sprite_Btn_Craft;
    eng::Ref<ui::Label> Label_Craft_Price, Label_Craft_Need_Mat, Label_Craft_End_Mat;
    eng::Ref<eng::Object> Btn_Craft;
    int Value_Need = 0, Value_Now = 0, Value_End_Now = 0, Value_Need_Gold = 0, Value_Now_Gold = 0;
    int Need_Mat_Index = 0, End_Mat_Index = 0;
    bool canbuy = false;

    void SetUI() override;
};
class Btn_Material_Craft_All : public Btn_Material_Craft {};
