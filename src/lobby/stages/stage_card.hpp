#pragma once
// The hunting panel's stage cards and numbered stage buttons. Both redraw whenever they become
// active, so the panel shows the progress of `Maxstageclear` each time it opens.
#include <array>
#include <string>

#include "engine/object.hpp"
#include "ui/button_message.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace lobby {

// One stage card: map, bosses, the two drops, level, and enter or locked.
class Btn_Exploration : public eng::Component {
  public:
    int mode = 0;  // 0 hunting card, 1 boss raid card; other modes draw nothing
    int stage = 1;
    std::string stage_string;  // the last title shown
    eng::Ref<eng::Object> BTN_ENTER, BTN_LOCKED, BTN_GLOW;
    eng::Ref<ui::Label> Label_Stage, Label_Lv, Label_Numb_Get_Coin, LB_BP_INDEX;
    eng::Ref<ui::Image> Sprite_DropItem_1, Sprite_DropItem_2, Sprite_Map;
    std::array<eng::Ref<ui::Image>, 2> Sprite_DropItem_1_Flame, Sprite_DropItem_2_Flame;
    std::array<eng::Ref<ui::Image>, 3> Sprite_Boss;

    void on_enable() override;
    void SetUI();
};

// One numbered stage button; while unlocked, its trigger calls `functionName`(num) on the target.
class BTN_STAGE : public eng::Component {
  public:
    using Trigger = ui::BtnTrigger;

    int type_this = 0;  // whose progress it follows: 0 hunting, 1 boss raid, 2 base defense
    int num = 1;
    eng::Ref<ui::Label> Label_Stage;
    eng::Ref<eng::Object> BTN_ACTVIE, BTN_LOCKED, OB_FLAME_GLOW;
    bool Active_This = false;
    eng::Ref<eng::Object> target;  // empty: this button's own object
    std::string functionName;
    Trigger trigger = Trigger::OnClick;
    bool includeChildren = false;
    bool mStarted = false;

    void start() override;
    void on_enable() override;
    void on_click() override;
    void on_double_click() override;
    void on_hover(bool over) override;
    void on_press(bool down) override;
    void on_select(bool selected) override;

    void SetUI();
    void Send();

  private:
    void fire(Trigger t);
};

}  // namespace lobby
