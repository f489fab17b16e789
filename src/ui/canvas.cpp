/*
 * Walks the object tree under the active canvases, laying it out and handing its widgets over in
 * draw order. Canvases enter and leave the layer's list as they awake and are destroyed. One
 * recursive walk serves two ends through a sink: draw gives it one that paints and pushes clips,
 * visit one that collects a list. Both therefore see the same order, clipping and layout. The
 * walk's levels share one stack of children.
 */
#include "ui/canvas.hpp"

#include <algorithm>

#include "engine/renderer.hpp"
#include "engine/world.hpp"
#include "ui/layout.hpp"
#include "ui/pointer.hpp"

namespace ui {

Canvas::Canvas() {
    size = kCanvasSize;
    pivot = {0, 0};
}

void Canvas::awake() {
    world().service<Layer>().canvases_.push_back(this);
    world().service<Pointer>();
}

void Canvas::on_destroy() {
    // Looked up without making one, since the layer may already be gone when its canvases are torn
    // down.
    if (auto* layer = world().find_service<Layer>()) std::erase(layer->canvases_, this);
}

struct Layer::Sink {
    virtual ~Sink() = default;
    virtual void widget(const Visit& v) = 0;
    virtual void push(const Rect&) {}
    virtual void pop() {}
};

Layer::Layer(eng::World& world) : world_(world) {
    attach_renderer();
    // The renderer may come up after the first canvas.
    hook_ = world_.on_phase(eng::Phase::Input, [this] {
        // Tried again at each input phase until a renderer is found; attached_ keeps the layer
        // from being added twice.
        if (!attached_) attach_renderer();
    });
}

// The renderer's layer is not removed: both live as long as the world, and no frame is drawn while
// it is torn down.
Layer::~Layer() { world_.remove_hook(hook_); }

void Layer::attach_renderer() {
    // Without a renderer (unit tests) a host calls draw() itself.
    auto* renderer = world_.find_service<eng::Renderer>();
    if (!renderer) return;
    renderer->add_layer(kRenderOrder, [this](eng::DrawList& out) { draw(out); });
    attached_ = true;
}

std::vector<Canvas*> Layer::canvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->active_and_enabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->order < b->order; });
    return out;
}

void Layer::walk(eng::Object& o, const Visit& outer, Sink& sink) {
    if (!o.active_self() || o.destroyed()) return;
    const auto& comps = o.components();
    bool modal = false;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        eng::Component* c = comps[i].get();
        if (!c->enabled()) continue;
        // Layouts run before the widgets are handed over and the children listed, so what they
        // arrange counts in this same pass. The modal flag is complete by then too, wherever Modal
        // stands among the components.
        if (auto* l = dynamic_cast<Layout*>(c)) eng::guarded("arrange", c, [&] { l->arrange(); });
        if (dynamic_cast<Modal*>(c)) modal = true;
    }
    Visit inner = outer;
    int pushed = 0;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        auto* w = dynamic_cast<Widget*>(comps[i].get());
        if (!w || !w->enabled()) continue;
        sink.widget({w, outer.clip, outer.clipped, modal});
        if (w->clips_children) {
            const Rect r = w->clip_rect();
            // Nested clips narrow: a clip spanning x 50 to 200 inside one spanning 0 to 100 leaves
            // 50 to 100 for the children.
            inner.clip = inner.clipped ? inner.clip.intersect(r) : r;
            inner.clipped = true;
            sink.push(r);
            ++pushed;
        }
    }
    // Copied, so that what a child's layout or drawing does to the tree does not upset this walk.
    // Most siblings share one depth and are in order already.
    const std::size_t base = kids_.size();
    // This level owns kids_ from base up. With 3 children at base 0, the walk into one of them
    // starts at base 3 and shrinks the stack back to 3 before it returns.
    for (eng::Object* c : o.children()) {
        const Widget* w = c->get<Widget>();
        kids_.push_back({w ? w->depth : 0, c});
    }
    const std::size_t end = kids_.size();
    auto by_depth = [](const auto& a, const auto& b) { return a.first < b.first; };
    const auto first = kids_.begin() + std::ptrdiff_t(base), last = kids_.begin() + std::ptrdiff_t(end);
    // The sort must be stable: depths 2, 0, 2 draw as 0, 2, 2, with the equal ones still in child
    // order.
    if (!std::is_sorted(first, last, by_depth)) std::stable_sort(first, last, by_depth);
    // Read by index, because a deeper walk may grow kids_ and move its storage, which would leave
    // first and last dangling.
    for (std::size_t i = base; i < end; ++i) walk(*kids_[i].second, inner, sink);
    kids_.resize(base);
    while (pushed-- > 0) sink.pop();
}

void Layer::draw(eng::DrawList& out) {
    struct Draw : Sink {
        eng::DrawList& out;
        explicit Draw(eng::DrawList& o) : out(o) {}
        void widget(const Visit& v) override {
            eng::guarded("draw", v.widget, [&] { v.widget->draw(out); });
        }
        void push(const Rect& r) override { out.push_clip(r); }
        void pop() override { out.pop_clip(); }
    } sink(out);
    for (Canvas* c : canvases()) walk(c->object(), {}, sink);
}

// Runs the layouts itself, so the list does not depend on a frame having been drawn since the tree
// changed.
std::vector<Visit> Layer::visit() {
    struct List : Sink {
        std::vector<Visit> all;
        void widget(const Visit& v) override { all.push_back(v); }
    } sink;
    for (Canvas* c : canvases()) walk(c->object(), {}, sink);
    return std::move(sink.all);
}

}  // namespace ui
