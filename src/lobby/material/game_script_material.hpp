#pragma once
// The lobby's two material widgets: the information panel of the material the player picked (icon,
// coloured frames and name, and up to four places where it drops, each a jump to the panel where
// that place is played once the player's level opens it), and the drop bar with the two materials
// the walking lobby zombie can drop and the player's counts of both.
#include <array>
#include <functional>

#include "engine/object.hpp"

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace lobby {

// Where a material drops, as the material table codes it.
enum class DropPlace { None = 0, LobbyZombies, Hunting, BaseDefense, BossRaid, Event, Weapons, Shop };
inline constexpr int kDropPlaces = 8;

class GameScript_Material : public eng::Component {
  public:
    inline static eng::Ref<GameScript_Material> instance;  // set when it wakes

    // The box itself: shut at the start, shown by a pick (the main screen's `mat_btn`), shut again by
    // its close button or a jump.
    eng::Ref<eng::Object> Info_Box;
    std::array<eng::Ref<ui::Image>, 2> Flame_Mat;
    eng::Ref<ui::Image> Sprite_Mat;
    eng::Ref<ui::Label> Label_Name;
    std::array<eng::Ref<eng::Object>, 4> OB_drop_place;
    std::array<eng::Ref<ui::Label>, 4> Label_drop_text;
    std::array<int, 4> int_drop_place{};
    int now_selected = 0, now_selected_plus_1 = 1;

    eng::Ref<eng::Object> UI_NOWMAT_OPEN, UI_NOWMAT_CLOSE;
    std::array<eng::Ref<ui::Image>, 2> NOWMAT_M1_FLAME, NOWMAT_M2_FLAME;
    eng::Ref<ui::Image> NOWMAT_M1_ICON, NOWMAT_M2_ICON;
    // The two drop icons as buttons that pick their material (the main screen's `mat_btn`); each
    // carries the index it shows.
    std::array<eng::Ref<ui::Button>, 2> NOWMAT_BTN;
    eng::Ref<ui::Label> NOWMAT_M1_Number, NOWMAT_M2_Number;
    int Now_Have_M1_Index = 0, Now_Have_M2_Index = 0;

    // The player level each drop place needs (the scene copies the lobby's unlock levels in).
    std::array<int, kDropPlaces> Need_Lv{0, 2, 9, 11, 14, 12, 4, 6};
    // The material the main screen has selected.
    std::function<int()> Selected_Material;
    // Sets the page of a tab and opens the tab: (tab, sub-tab group value or -1 for none).
    std::function<void(int tab, int page)> Open_Tab;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    void SetUI_Material_Select();
    void Close_Info();
    void go_mat_place(int i);
    void go_there_(int code);
    void SetUI_NowMat_Zombie(int kind);
    void Btn_NowMat_Open_Close();
    void SetUI_NowMat_Open_Close();
    void SetUI_NowMat_Update();

  private:
    void draw_selected();
};

}  // namespace lobby
