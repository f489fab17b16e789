#pragma once
// Buttons: a look that answers the pointer, and a binding that sends a message when clicked.
//
//   auto& b = o.add<ui::Button>(msg::Upgrade_Click, slot);  // sends Upgrade_Click(slot) to o
//   b.target = screen.ref();                                // ...or to another object
#include <functional>
#include <string>
#include <string_view>

#include "engine/message.hpp"
#include "engine/ref.hpp"
#include "ui/widget.hpp"

namespace ui {

// The name a button sends: a message constant, so that a misspelt name does not compile, or plain
// text where the name is data.
struct Handler {
    std::string name;
    Handler(std::string n) : name(std::move(n)) {}
    Handler(const char* n) : name(n) {}
    Handler(const eng::Message<int>& m) : name(m.name) {}
    Handler(const eng::Message<>& m) : name(m.name) {}
};

// Anything clickable that names the handler it calls. The driver finds buttons through this.
class Bound {
  public:
    virtual ~Bound() = default;
    virtual std::string_view bound_handler() const = 0;
    virtual int bound_number() const = 0;
    virtual bool bound_enabled() const { return true; }
};

// Marks a button that switches a panel's tabs, so that tools can go through a panel's pages.
class TabMark : public eng::Component {};

// Lives beside the widget it animates (usually an Image) and makes it take the pointer.
// Hovered: a little bigger. Pressed: smaller and darker, easing back on release. Not interactable:
// greyed (or shows disabled_sprite) and sends nothing on a click (only `refused` is called).
class Button : public eng::Component, public Bound {
  public:
    static constexpr float kHoverScale = 1.04f, kPressScale = 0.95f;
    static constexpr float kPressShade = 0.8f, kDisabledShade = 0.55f;
    static constexpr float kEaseBack = 0.12f;  // seconds

    Button() = default;
    explicit Button(ui::Handler msg, int number = 0, eng::Ref<eng::Object> to = {})
        : message(std::move(msg.name)), num(number), target(std::move(to)) {}

    std::string message;  // sent on click with num as an int payload; empty sends nothing
    int num = 0;
    eng::Ref<eng::Object> target;   // empty: this button's own object
    std::function<void()> action;   // called on click after the message
    std::function<void()> refused;  // called on a click while not interactable, to say why
    std::string disabled_sprite;    // the image's sprite while not interactable; empty greys it

    bool interactable() const { return interactable_; }
    void set_interactable(bool on);

    std::string_view bound_handler() const override { return message; }
    int bound_number() const override { return num; }
    bool bound_enabled() const override { return interactable_; }

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_hover(bool on) override;
    void on_press(bool down) override;
    void on_select(bool on) override;
    void on_click() override;

    bool looks_pressed() const { return pressed_; }
    bool looks_hovered() const { return hovered_; }

  private:
    void refresh(bool animate);
    void swap_sprite();

    Widget* graphic_ = nullptr;
    Vec2 base_scale_{1, 1};
    Color base_color_ = eng::colors::white;
    std::string enabled_sprite_;
    bool interactable_ = true, hovered_ = false, pressed_ = false, selected_ = false, awoken_ = false;
};

}  // namespace ui
