#pragma once
// The skin screen (tab 2 of the lobby): every skin in a grid, the selected one with its stats and
// the equip button for the wearer being dressed (hero, friend 1, friend 2), and four mixes that turn
// spare copies of one grade into new skins. One instance in the lobby scene.
//
//   auto& s = *GameScript_UI_Skin::instance;
//   s.select_skin(14);
//   s.toequip_skin();            // onto State_Skin_Top; a skin another wearer has swaps over
//   s.toselect_mix_in_20();      // fill the 20-into-5 slots from the grade tab's spares
//   s.toselect_mix_20();         // mix them, only after a fill that filled every slot
//
// The screen's state is the selection and the filled slots; neither is saved. Mixing and equipping
// save at once.
#include <array>
#include <string>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "progression/skins/skin_mix.hpp"
#include "ui/button_message.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

class GameScript_UI_Skin : public eng::Component {
  public:
    inline static eng::Ref<GameScript_UI_Skin> instance;  // set when it wakes

    using M = eng::Message<>;
    static constexpr eng::Message<int> select_skin_msg{"select_skin"};
    static constexpr M toequip_skin_msg{"toequip_skin"};
    static constexpr M toselect_mix_in_msg{"toselect_mix_in"}, toselect_mix_in_20_msg{"toselect_mix_in_20"},
        toselect_mix_in_55_msg{"toselect_mix_in_55"}, toselect_mix_in_220_msg{"toselect_mix_in_220"};
    static constexpr M toselect_mix_msg{"toselect_mix"}, toselect_mix_20_msg{"toselect_mix_20"},
        toselect_mix_55_msg{"toselect_mix_55"}, toselect_mix_220_msg{"toselect_mix_220"};

    static constexpr int kSkins = 200;
    static constexpr int kStats = 7;
    static constexpr float kMixDimmed = 0.3f;

    // ---- state (not saved) ----
    int State_Skin_Inven_Number = 1;  // the selected skin
    int State_Skin_Top = 0;           // the wearer being dressed: 0 hero, 1 friend 1, 2 friend 2
    std::array<int, 3> Equiped_Skin{};
    std::array<int, kStats> Data_Skin{};
    int Now_Star = 1;  // the grade being mixed
    std::array<int, kSkins> Skin_Star_ins{}, Skin_Have_ins{};
    std::vector<int> Input_Skin = std::vector<int>(4), Input_Skin_20 = std::vector<int>(20),
                     Input_Skin_55 = std::vector<int>(44), Input_Skin_220 = std::vector<int>(220);
    bool Can_Mix_Skin = false, Can_Mix_Skin_20 = false, Can_Mix_Skin_55 = false, Can_Mix_Skin_220 = false;

    // ---- what the scene sets ----
    std::vector<eng::Ref<eng::Object>> PLAYER_OB;  // found in the scene when left empty
    eng::Ref<eng::Object> UI_INVEN;
    std::array<eng::Ref<ui::Image>, 2> Sprite_Skin_Frame;
    eng::Ref<eng::Object> OB_STAR;  // answers "SetStar"
    eng::Ref<eng::Object> BTN_EQUIP, BTN_EQUIPPED, BTN_LOCKED;
    eng::Ref<ui::Label> Label_Skin_Name;
    std::array<eng::Ref<ui::Label>, kStats> Label_Data_Skin;
    std::array<eng::Ref<ui::Image>, 4> Sprite_Skins;  // the three wearers, then the selection

    // What one mix kind shows. Kinds 4 and 20 have a picture, frame, star row and empty marker per
    // slot; kinds 44 and 220 one frame, one star row and the counter label.
    struct Mix_View {
        std::vector<eng::Ref<ui::Image>> Sprite_Mix_Skin, Sprite_Mix_Skin_Flame;
        std::vector<eng::Ref<eng::Object>> Ob_Mix_Star, Ob_None;
        eng::Ref<ui::Label> Label_mix;
        eng::Ref<ui::Image> Sprite_Btn_Mix;
    };
    std::array<Mix_View, skins::kMixKinds> Mix_Views;

    GameScript_UI_Skin();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void select_skin(int s_skin_numb_);
    void toequip_skin();
    void SetUI_Skin();
    void SetUI_ON_OFF_UI();
    // What the main screen calls when a wearer tab is chosen.
    void set_top(int top, int skin);

    void toselect_mix_in();
    void toselect_mix_in_20();
    void toselect_mix_in_55();
    void toselect_mix_in_220();
    void toselect_mix();
    void toselect_mix_20();
    void toselect_mix_55();
    void toselect_mix_220();
    void SetUI_Mix();
    void SetUI_Mix_20();
    void SetUI_Mix_55();
    void SetUI_Mix_220();
    void SetData_Mix_Data();
    void SetData_Mix_Data_20();
    void SetData_Mix_Data_55();
    void SetData_Mix_Data_220();
    void SetUI_Mix_Reset();
    void SetUI_Mix_Reset_20();
    void SetUI_Mix_Reset_55();
    void SetUI_Mix_Reset_220();
    void Reset_All_Mixes();

    std::vector<int>& inputs(skins::Mix m);
    bool& can_mix(skins::Mix m);

  private:
    void fill(skins::Mix m);
    void draw_mix(skins::Mix m);
    void reset(skins::Mix m);
    void mix(skins::Mix m);
    void click() const;
    void find_wearers();
};

// One cell of the skin grid. Redraws when it first starts and each time it becomes active; a click
// sends functionName(num) to target while ACTIVE_BUTTON is set, with the button-message rules.
class BTN_Skin_ : public ui::ButtonMessageBase {
  public:
    eng::Ref<eng::Object> StarOb;  // answers "SetStar"
    eng::Ref<ui::Image> Sprite_Item, Sprite_Color;
    eng::Ref<ui::Label> Label_Plus;
    eng::Ref<eng::Object> UIOB_LOCK, UIOB_EQUIPED, UIOB_EQUIPED_Other;
    bool ACTIVE_BUTTON = true;
    bool FirstRun = false;
    bool unlock_ = false;
    int Have_Skin = 0, Star_Skin = 0;

    BTN_Skin_() { functionName = std::string(GameScript_UI_Skin::select_skin_msg.name); }
    void start() override;
    void on_enable() override;
    void on_click() override;
    void SETUI();
};
