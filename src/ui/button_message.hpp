#pragma once
// A button that calls no code itself: on a pointer event it sends a method name chosen by the
// screen, with one int, to a target object. The game's button kinds derive from it.
//
//   auto& b = button.add<Cell>();  // a ui::ButtonMessageBase
//   b.functionName = "select_skin";
//   b.num = 14;
//   b.target = screen.ref();       // a click sends select_skin(14) to screen
#include <string>
#include <string_view>

#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "ui/button.hpp"

namespace ui {

// The pointer event that sends; the values are a stored scene format.
enum class BtnTrigger {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    OnDoubleClick = 5
};

// Makes its object's widget take the pointer.
class ButtonMessageBase : public eng::Component, public Bound {
  public:
    using Trigger = BtnTrigger;

    int num = 0;
    eng::Ref<eng::Object> target;  // empty at the first send: the button's own object
    std::string functionName;      // empty: the button is inert
    Trigger trigger = Trigger::OnClick;
    bool includeChildren = false;  // also every active object below the target, depth first
    bool mStarted = false;

    void Send();

    void awake() override;
    void start() override { mStarted = true; }
    void on_enable() override;
    void on_click() override;
    void on_double_click() override;
    void on_hover(bool over) override;
    void on_press(bool pressed) override;
    void on_select(bool selected) override;

    std::string_view bound_handler() const override { return functionName; }
    int bound_number() const override { return num; }
    bool bound_enabled() const override { return !locked(); }

  protected:
    virtual bool locked() const { return false; }

  private:
    void fire(Trigger t);
};

}  // namespace ui
