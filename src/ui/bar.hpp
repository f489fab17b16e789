#pragma once
// Progress bars and sliders, drawn from a back sprite and a fill sprite (both nine-slices).
#include <functional>
#include <string>

#include "engine/ref.hpp"
#include "ui/pointer.hpp"
#include "ui/widget.hpp"

namespace ui {

// value 0..1 fills from the left. With a trail sprite, a drop leaves the old value showing behind
// the fill for a moment before it follows (damage taken, time spent).
class Bar : public Widget {
  public:
    Bar() = default;
    explicit Bar(std::string fill_sprite) : fill(std::move(fill_sprite)) {}

    std::string back = "ui_bar_back";
    std::string fill = "ui_bar_fill_green";
    std::string trail;  // empty: no trail
    Color fill_color = eng::colors::white;
    Color trail_color = eng::colors::white;
    float padding = 4;         // the fill's inset inside the back
    float trail_delay = 0.3f;  // seconds the trail waits after a drop
    float trail_speed = 1.2f;  // of the whole bar per second

    float value() const { return value_; }
    float trail_value() const { return trail_; }
    void set_value(float v, bool instantly = false);

    Rect fill_rect() const;  // the rect a full fill takes
    void draw(eng::DrawList& out) override;
    void on_disable() override { trail_ = value_; }

  private:
    eng::Routine follow();
    float value_ = 1, trail_ = 1;
};

// A bar with a knob that the pointer drags. Reports each change to on_change, and to `message`
// on `target` (own object when empty) with the value as a float payload.
class Slider : public Widget, public Draggable {
  public:
    Slider();

    std::string back = "ui_bar_back";
    std::string fill = "ui_bar_fill_blue";
    std::string knob = "ui_slider_knob";
    float bar_height = 20;
    Vec2 knob_size{44, 44};
    int steps = 0;  // 0: any value; otherwise it snaps to 0, 1/steps, ..., 1
    std::string message;
    eng::Ref<eng::Object> target;
    std::function<void(float)> on_change;

    float value() const { return value_; }
    void set_value(float v, bool notify = false);
    // The value the pointer at canvas point p stands for.
    float value_at(Vec2 p) const;

    void draw(eng::DrawList& out) override;
    bool drags_at_once() const override { return true; }
    void drag_begin(Vec2 at) override { set_value(value_at(at), true); }
    void drag_move(Vec2 at) override { set_value(value_at(at), true); }
    void drag_end(Vec2 at) override { set_value(value_at(at), true); }

  private:
    float value_ = 0;
};

}  // namespace ui
