#pragma once
// The base of everything on the interface canvas. A widget's object position is its pivot point in
// the parent's space, in canvas pixels; the UI root sits at the canvas's lower-left corner.
#include "engine/draw.hpp"
#include "engine/object.hpp"

namespace ui {

using eng::Color;
using eng::Rect;
using eng::Vec2;

class Widget : public eng::Component {
  public:
    Vec2 size{100, 100};               // canvas pixels, before the object's scale
    Vec2 pivot{0.5f, 0.5f};            // 0..1 of the size
    Color color = eng::colors::white;  // tint; alpha multiplies down the tree
    int depth = 0;                     // among siblings, higher draws later; ties keep hierarchy order
    bool takes_pointer = false;        // a target for the pointer (buttons, scroll lists, blockers)
    bool clips_children = false;       // children are drawn and hit only inside this widget's rect

    // The rectangle on the canvas, after every parent's position and scale.
    Rect rect() const;
    // The alpha this widget draws with: its own times every widget's above it.
    float final_alpha() const;
    virtual void draw(eng::DrawList&) {}
    // Where children are cut when clips_children is set.
    virtual Rect clip_rect() const { return rect(); }
};

}  // namespace ui
