#pragma once
// The view onto the field. The canvas (1280 x 720) shows a window of the world; at the default
// half height of 6 units, a unit is 60 canvas pixels and the view spans x -4..17.33, y -3.5..8.5.
#include "engine/object.hpp"

namespace eng {

// A view rectangle and the mappings it gives; a Camera hands out its current one.
struct CameraView {
    static constexpr float kCanvasWidth = 1280, kCanvasHeight = 720;
    Vec2 center{20.f / 3, 2.5f};
    float half_height = 6;

    float half_width() const { return half_height * kCanvasWidth / kCanvasHeight; }
    float pixels_per_unit() const { return kCanvasHeight / (2 * half_height); }
    Rect rect() const {
        return {center.x - half_width(), center.y - half_height, 2 * half_width(), 2 * half_height};
    }
    // Viewport coordinates run 0..1 across the view, y up; canvas coordinates are pixels, y up.
    Vec2 world_to_viewport(Vec2 p) const;
    Vec2 viewport_to_world(Vec2 v) const;
    Vec2 world_to_canvas(Vec2 p) const;
    Vec2 canvas_to_world(Vec2 c) const;
};

class Camera : public Component {
  public:
    static constexpr float kPixelsPerUnit = 60;  // at the default half height

    // The object's position (and draw offset) moves the view from `center`, so shaking the
    // camera's object shakes the view, and a camera on an object at the origin shows the field.
    Vec2 center{20.f / 3, 2.5f};
    float half_height = 6;  // world units from the centre to the top edge

    CameraView view() const;
    Vec2 world_to_viewport(Vec2 p) const { return view().world_to_viewport(p); }
    Vec2 viewport_to_world(Vec2 v) const { return view().viewport_to_world(v); }
    Vec2 world_to_canvas(Vec2 p) const { return view().world_to_canvas(p); }
    Vec2 canvas_to_world(Vec2 c) const { return view().canvas_to_world(c); }

    // The first active, enabled camera made; main() throws when there is none.
    static Camera& main(World& world);
    static Camera* find_main(World& world);

    void on_enable() override;
    void on_disable() override;

  private:
    long long made_ = 0;
};

}  // namespace eng
