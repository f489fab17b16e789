#pragma once
// Buttons that call no code themselves: on a pointer event they send a method name chosen by the
// screen, with one int, to a target object. Rows tell their buttons which item they stand for.
//
//   auto& b = button.add<BTN_MSG_INT>();
//   b.functionName = "tobuy_zombie";
//   b.target = screen.ref();
//   button.send(msg::SetNum, kind);  // at every redraw of the row
//
// A star row and a price button that dims itself while the wallet cannot pay live here too.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "ui/button_message.hpp"

namespace ui {
class Image;
}

// What the three button-message components share lives with the widgets.
using ui::BtnTrigger;
using ui::ButtonMessageBase;

// Takes its number by "SetNum"; "LockThis" silences it for the rest of its life.
class BTN_MSG_INT : public ButtonMessageBase {
  public:
    bool lock_bool = false;
    BTN_MSG_INT();
    void SetNum(int n) { num = n; }
    void LockThis() { lock_bool = true; }

  protected:
    bool locked() const override { return lock_bool; }
};

// Takes its number by "GetNumb_".
class BtnMsg : public ButtonMessageBase {
  public:
    BtnMsg();
    void GetNumb_(int n) { num = n; }
};

// Keeps the number the scene gave it.
class UIButtonMessageInt : public ButtonMessageBase {};

// Five stars for a grade: 1..5 fill with "star_full", 6..10 lay "star_full_2" over them from the left.
class Set_Star_Grade : public eng::Component {
  public:
    std::vector<eng::Ref<ui::Image>> Sprite_Star;  // the first five are drawn
    Set_Star_Grade();
    void SetStar(int grade);
};

// A price button that is fully opaque while the wallet holds the price and dimmed otherwise. Only
// the look changes: its handler still gets the click and makes its own test.
class Btn_Alpha_Gold : public eng::Component {
  public:
    enum class Type_State_ALPHA { GOLD = 0, GEM = 1, STONE = 2, GOLD_ADDED = 3 };
    static constexpr float kDimmed = 0.35f;

    Type_State_ALPHA TSA = Type_State_ALPHA::GOLD;
    bool StartBool = false;
    eng::Ref<ui::Image> Sprite_Btn;
    float Stream_Time = 0;
    float Time_Repeat = 1;
    double Value_Need = 0;
    double Value_Now = 0;  // a STONE button reads nothing and keeps what the scene set

    void start() override;
    void on_enable() override;
    void update() override;
    void SetUI();
    void CheckBtn();
};

// Navigation buttons.

// Loads another scene on a click.
class Button_ToScene : public eng::Component {
  public:
    std::string NEXTSCENE;
    void awake() override;
    void on_click() override;
};

// Loads another scene when the back key goes down.
class ToBackBtn : public eng::Component {
  public:
    std::string BackScene;
    void update() override;
};

// Opens the hero tab on its ability or skill page.
class Button_ToSelectBot : public eng::Component {
  public:
    enum class State_SB { ABILITY = 0, SKILL = 1, GEM = 2, FREE = 3, EVNET = 4 };
    State_SB STATE_IGAWDA = State_SB::ABILITY;
    void awake() override;
    void on_click() override;
};

// Opens the shop tab on one of its pages.
class Button_ToShop : public eng::Component {
  public:
    enum class State_Toshop { GOLD = 0, GEM = 1, FREE = 2, EVNET = 3 };
    State_Toshop STATE_IGAWDA = State_Toshop::GOLD;
    void awake() override;
    void on_click() override;
};

// Stores which upgrade page to show and loads the upgrade scene.
class Button_ToUpgrade : public eng::Component {
  public:
    enum class State_Toshop { MINE = 0, UP2 = 1, UP3 = 2, UP4 = 3 };
    static constexpr std::string_view kScene = "11_Upgrade";
    State_Toshop STATE_IGAWDA = State_Toshop::MINE;
    void awake() override;
    void on_click() override;
};
