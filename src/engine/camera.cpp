/*
 * Maps points between world, viewport and canvas through the view's rectangle, and keeps a list of
 * enabled cameras for each world, whose front is the main one.
 */
#include "engine/camera.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/world.hpp"

namespace eng {

namespace {

// The enabled cameras of one world, oldest first.
struct Cameras {
    explicit Cameras(World&) {}
    std::vector<Camera*> live;
    long long next = 1;
};

}  // namespace

Vec2 CameraView::world_to_viewport(Vec2 p) const {
    const Rect r = rect();
    return {(p.x - r.x) / r.w, (p.y - r.y) / r.h};
}

Vec2 CameraView::viewport_to_world(Vec2 v) const {
    const Rect r = rect();
    return {r.x + v.x * r.w, r.y + v.y * r.h};
}

Vec2 CameraView::world_to_canvas(Vec2 p) const {
    // With the default view the world origin is 4 units right of and 3.5 above the rectangle's
    // corner, so it lands on canvas (240, 210).
    const Vec2 v = world_to_viewport(p);
    return {v.x * kCanvasWidth, v.y * kCanvasHeight};
}

Vec2 CameraView::canvas_to_world(Vec2 c) const {
    return viewport_to_world({c.x / kCanvasWidth, c.y / kCanvasHeight});
}

CameraView Camera::view() const {
    return {center + object().position() + object().draw_offset(), half_height};
}

void Camera::on_enable() {
    auto& cams = world().service<Cameras>();
    // Numbered at the first enabling only, so a camera switched off and on again regains its old
    // place: 2 goes back between 1 and 3.
    if (made_ == 0) made_ = cams.next++;
    auto at = std::lower_bound(cams.live.begin(), cams.live.end(), made_,
                               [](const Camera* c, long long m) { return c->made_ < m; });
    cams.live.insert(at, this);
}

void Camera::on_disable() {
    if (auto* cams = world().find_service<Cameras>()) std::erase(cams->live, this);
}

Camera* Camera::find_main(World& world) {
    auto* cams = world.find_service<Cameras>();
    return cams && !cams->live.empty() ? cams->live.front() : nullptr;
}

Camera& Camera::main(World& world) {
    if (Camera* c = find_main(world)) return *c;
    throw std::runtime_error("no active camera");
}

}  // namespace eng
