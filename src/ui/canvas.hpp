#pragma once
// Interface trees and the service that lays them out, draws them and lists them for the pointer.
//
//   auto& root = world.create("Lobby UI");
//   root.add<ui::Canvas>().order = 10;
//   auto& panel = world.create("Panel", &root);
//   panel.add<ui::Image>("ui_panel", ui::ImageType::Sliced).size = {600, 400};
#include <utility>
#include <vector>

#include "ui/widget.hpp"

namespace eng {
class World;
}

namespace ui {

inline constexpr Vec2 kCanvasSize{1280, 720};

// The root of an interface tree: the whole canvas, from its lower-left corner. Canvases draw in
// `order`, ties in the order they were made; the pointer tries the last drawn first.
class Canvas : public Widget {
  public:
    Canvas();
    int order = 0;
    void awake() override;
    void on_destroy() override;
};

// On a full-canvas widget: while it is active, everything drawn before it outside its own subtree
// is out of the pointer's reach.
class Modal : public eng::Component {};

// A widget as the walk met it, in draw order.
struct Visit {
    Widget* widget = nullptr;
    Rect clip{};           // the intersection of every clipping ancestor's rect
    bool clipped = false;  // whether any ancestor clips
    bool modal = false;    // its object carries an enabled Modal
};

// The world's interface service, made by the first canvas.
class Layer {
  public:
    static constexpr int kRenderOrder = 100;  // the renderer's layer, above the field (0)

    explicit Layer(eng::World& world);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // Lays out and draws every active canvas: parents before children, siblings by depth.
    void draw(eng::DrawList& out);
    // Lays out and lists every drawn widget in draw order.
    std::vector<Visit> visit();
    // The active canvases, in draw order.
    std::vector<Canvas*> canvases() const;

  private:
    friend class Canvas;
    struct Sink;
    void walk(eng::Object& o, const Visit& clip, Sink& sink);
    void attach_renderer();

    eng::World& world_;
    std::vector<Canvas*> canvases_;
    // Each object's children by depth, for the walk: one stack for every level of it, and for a walk
    // begun inside another; each level uses the stretch above its caller's and gives it back.
    std::vector<std::pair<int, eng::Object*>> kids_;
    int hook_ = 0;
    bool attached_ = false;
};

}  // namespace ui
