#pragma once
// The intro comic's players. Comic_Script is turned by the player (next, previous, end);
// Comic_Script2 turns its pages on a timer, fades to black after the last and has a skip. Both
// load NextScene once, however often their end is pressed. Buttons: msg::toright, msg::toleft,
// msg::toend.
#include <string>
#include <vector>

#include "engine/animation.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Label;
}

// Pages turned by the player, one shown at a time, with a counter "( 2 / 4 )" and the buttons
// that make sense on the page: next before the last, previous after the first, end on the last.
class Page_Book : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Object>> UI_INVEN_TUTORIAL;  // the pages, in order
    int State_TutorialNumber = 0;                          // the page shown, from 0
    eng::Ref<ui::Label> Label_Number;
    eng::Ref<eng::Object> BTN_RIGHT, BTN_LEFT, BTN_END;

    Page_Book();
    void SetUI();
    void Right();
    void Left();
    virtual void End() = 0;
};

class Comic_Script : public Page_Book {
  public:
    std::string NextScene;
    bool boolscene = true;  // the next scene is still to be requested
    void End() override;
};

class Comic_Script2 : public eng::Component {
  public:
    static constexpr const char* kDarkTrigger = "TODARK";

    std::string NextScene;
    bool boolscene = true;
    std::vector<eng::Ref<eng::Object>> UI_INVEN_TUTORIAL;
    int State_TutorialNumber = 0;
    eng::Ref<eng::Object> BTN_END;
    // Seconds each page stays, and after them the wait once the screen is black. A missing entry
    // counts as 0, so a short list still reaches the end.
    std::vector<float> WaitNextTime;
    eng::Ref<eng::Animator> Black_Ani;

    Comic_Script2();
    void start() override;
    void End();

  private:
    float wait_of(int index) const;
    eng::Routine Play();
};
