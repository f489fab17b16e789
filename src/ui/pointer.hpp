#pragma once
// The pointer: each frame it reads the input events and delivers the Component pointer hooks
// (on_press, on_click, on_double_click, on_hover, on_select) to every component of the topmost
// widget under it that takes the pointer.
//
// A press that travels more than kDragDistance becomes a drag, handed to the nearest Draggable
// above the pressed widget (a scroll list), and is then never a click. A press outlives its
// widget being switched off and on: the release still reaches it.
#include <vector>

#include "engine/ref.hpp"
#include "ui/widget.hpp"

namespace eng {
class World;
class Input;
}  // namespace eng

namespace ui {

enum class Scheme { Mouse, Touch, Controller };

// A widget that follows a held pointer. Scroll lists take over once a press travels; sliders
// (drags_at_once) from the press itself.
class Draggable {
  public:
    virtual ~Draggable() = default;
    virtual bool drags_at_once() const { return false; }
    virtual void drag_begin(Vec2 at) = 0;
    virtual void drag_move(Vec2 at) = 0;
    virtual void drag_end(Vec2 at) = 0;
    // Wheel lines over it; false when it does not scroll.
    virtual bool wheel(float) { return false; }
};

class Pointer {
  public:
    static constexpr float kDragDistance = 12;        // canvas pixels
    static constexpr double kDoubleClickTime = 0.35;  // real seconds between the two clicks

    explicit Pointer(eng::World& world);
    ~Pointer();
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    Scheme scheme() const { return scheme_; }
    void set_scheme(Scheme s);

    // The highlighted object: under the mouse, held by a touch, or selected with a controller.
    eng::Object* hovered() const;
    bool is_highlighted(const eng::Object& o) const;
    eng::Object* pressed() const { return pressed_.get(); }
    eng::Object* selected() const { return selected_.get(); }
    bool dragging() const { return dragging_; }
    // Moves the selection, sending on_select(false) and on_select(true).
    void select(eng::Object* o);

    // The topmost widget that takes the pointer at p, respecting clips and modals.
    Widget* target_at(Vec2 p);
    // Shown, enabled, inside every clip and on the canvas, and not covered at its centre.
    bool reachable(const Widget& w);

  private:
    void frame();
    void hover_at(Vec2 p);
    void set_hovered(eng::Object* o);
    void press_at(Vec2 p);
    void move_to(Vec2 p);
    void release_at(Vec2 p);
    void wheel_at(Vec2 p, float lines);
    void click(eng::Object& o);
    void navigate(Vec2 direction);
    void note_device(bool touch);

    eng::World& world_;
    eng::Input& input_;
    int hook_ = 0;
    Scheme scheme_ = Scheme::Mouse;
    eng::Ref<eng::Object> hovered_, pressed_, selected_, last_click_, drag_object_;
    Draggable* drag_ = nullptr;
    Vec2 press_at_{};
    bool dragging_ = false, press_open_ = false, seen_pointer_ = false;
    double last_click_time_ = -1;
};

}  // namespace ui
