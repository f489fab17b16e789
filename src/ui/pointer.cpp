/*
 * Turns each frame's input events into widget hooks, drags and selection. Targets come from the
 * layer's list of visits, which is fetched anew for every lookup because hooks may change the
 * tree. A press is remembered until its release and ends either as a click or, once it has
 * travelled, as a drag. The input device in use sets the scheme, which decides whether hover,
 * press or selection counts as the highlight. Hooks can destroy objects at any step, so the code
 * checks for that between deliveries.
 */
#include "ui/pointer.hpp"

#include <cmath>
#include <limits>

#include "engine/input.hpp"
#include "engine/world.hpp"
#include "ui/button.hpp"
#include "ui/canvas.hpp"

namespace ui {
namespace {

// Calls f on every enabled component of o; stops if a hook destroys the object.
template <class F>
void deliver(eng::Object& o, const char* where, bool only_if_active, F f) {
    if (o.destroyed() || (only_if_active && !o.active())) return;
    // The list is copied first because a hook may add components while it is being walked; those
    // added miss this event.
    std::vector<eng::Component*> comps;
    comps.reserve(o.components().size());
    for (auto& c : o.components()) comps.push_back(c.get());
    for (eng::Component* c : comps) {
        if (o.destroyed()) break;
        if (c->enabled()) eng::guarded(where, c, [&] { f(*c); });
    }
}

struct Found {
    Draggable* drag = nullptr;
    eng::Object* owner = nullptr;
};

Found draggable_above(eng::Object& o) {
    // The search starts at the object itself, so a widget that is its own Draggable wins over a
    // list around it. The owner is returned too, so that the caller can notice when it is gone.
    for (eng::Object* p = &o; p; p = p->parent())
        for (auto& c : p->components())
            if (auto* d = dynamic_cast<Draggable*>(c.get()); d && c->enabled()) return {d, p};
    return {};
}

eng::Component* as_component(Draggable* d) { return dynamic_cast<eng::Component*>(d); }

std::vector<Visit> visits(eng::World& w) {
    auto* layer = w.find_service<Layer>();
    return layer ? layer->visit() : std::vector<Visit>{};
}

Widget* target_in(const std::vector<Visit>& v, Vec2 p) {
    // Later visits lie on top, so the search runs backwards and stops at the last modal. With five
    // visits and a modal at index 2, only 4, 3 and 2 are tried, and a miss there finds nothing
    // beneath.
    std::size_t floor = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].modal) floor = i;
    for (std::size_t i = v.size(); i-- > floor;) {
        Widget* w = v[i].widget;
        if (!w->takes_pointer) continue;
        if (v[i].clipped && !v[i].clip.contains(p)) continue;
        if (w->rect().contains(p)) return w;
    }
    return nullptr;
}

bool reachable_in(const std::vector<Visit>& v, const Widget& w) {
    const Visit* seen = nullptr;
    for (const Visit& x : v)
        if (x.widget == &w) seen = &x;
    if (!seen) return false;
    // One enabled Bound that reports itself off is enough to make the widget unreachable.
    for (auto& c : w.object().components())
        if (auto* b = dynamic_cast<const Bound*>(c.get()); b && c->enabled() && !b->bound_enabled())
            return false;
    const Vec2 at = w.rect().center();
    if (!Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.contains(at)) return false;
    if (seen->clipped && !seen->clip.contains(at)) return false;
    Widget* top = target_in(v, at);
    // Being covered by its own descendant, such as a caption on a button, does not count as
    // covered.
    return top && top->object().is_under(w.object());
}

}  // namespace

Pointer::Pointer(eng::World& world) : world_(world), input_(world.service<eng::Input>()) {
    // Input was made first, so its hook has taken this frame's events when this one runs.
    hook_ = world_.on_phase(eng::Phase::Input, [this] { frame(); });
}

Pointer::~Pointer() { world_.remove_hook(hook_); }

void Pointer::set_scheme(Scheme s) {
    if (s == scheme_) return;
    scheme_ = s;
    // Other schemes do not track hover, so the widget under the mouse gets its on_hover(false)
    // now.
    if (s != Scheme::Mouse) set_hovered(nullptr);
}

eng::Object* Pointer::hovered() const {
    switch (scheme_) {
        case Scheme::Mouse:
            return hovered_.get();
        case Scheme::Touch:
            // A touch stops highlighting its widget as soon as it turns into a drag.
            return dragging_ ? nullptr : pressed_.get();
        case Scheme::Controller:
            return selected_.get();
    }
    return nullptr;
}

bool Pointer::is_highlighted(const eng::Object& o) const { return hovered() == &o; }

void Pointer::select(eng::Object* o) {
    if (selected_.get() == o) return;
    eng::Object* old = selected_.get();
    // The new selection is stored before the hooks run, so a hook that asks for it gets the new
    // one.
    selected_ = o;
    if (old) deliver(*old, "on_select", true, [](eng::Component& c) { c.on_select(false); });
    if (o) deliver(*o, "on_select", true, [](eng::Component& c) { c.on_select(true); });
}

Widget* Pointer::target_at(Vec2 p) { return target_in(visits(world_), p); }

bool Pointer::reachable(const Widget& w) { return reachable_in(visits(world_), w); }

void Pointer::frame() {
    // Hooks run inside the loop, so it walks a copy of the events.
    const std::vector<eng::InputEvent> events = input_.events();
    for (const auto& e : events) {
        switch (e.kind) {
            case eng::InputEvent::PointerMove:
                note_device(e.touch);
                move_to(e.position);
                if (scheme_ == Scheme::Mouse) hover_at(e.position);
                break;
            case eng::InputEvent::PointerDown:
                note_device(e.touch);
                if (scheme_ == Scheme::Mouse) hover_at(e.position);
                press_at(e.position);
                break;
            case eng::InputEvent::PointerUp:
                release_at(e.position);
                break;
            case eng::InputEvent::Wheel:
                wheel_at(e.position, e.wheel);
                break;
            case eng::InputEvent::KeyDown:
                if (e.key == eng::Key::Up) navigate({0, 1});
                if (e.key == eng::Key::Down) navigate({0, -1});
                if (e.key == eng::Key::Left) navigate({-1, 0});
                if (e.key == eng::Key::Right) navigate({1, 0});
                if (e.key == eng::Key::Enter && scheme_ == Scheme::Controller && selected_ &&
                    selected_->active()) {
                    eng::Object& o = *selected_;
                    // Enter has no held state: press, release and click all happen within this one
                    // event.
                    deliver(o, "on_press", true, [](eng::Component& c) { c.on_press(true); });
                    deliver(o, "on_press", true, [](eng::Component& c) { c.on_press(false); });
                    click(o);
                }
                break;
            default:
                break;
        }
    }
    // Widgets come and go under a still mouse.
    if (scheme_ == Scheme::Mouse && seen_pointer_) hover_at(input_.pointer());
}

void Pointer::note_device(bool touch) {
    seen_pointer_ = true;
    set_scheme(touch ? Scheme::Touch : Scheme::Mouse);
}

void Pointer::set_hovered(eng::Object* o) {
    if (hovered_.get() == o) return;
    eng::Object* old = hovered_.get();
    hovered_ = o;
    if (old) deliver(*old, "on_hover", true, [](eng::Component& c) { c.on_hover(false); });
    if (o) deliver(*o, "on_hover", true, [](eng::Component& c) { c.on_hover(true); });
}

void Pointer::hover_at(Vec2 p) {
    Widget* t = target_at(p);
    set_hovered(t ? &t->object() : nullptr);
}

void Pointer::press_at(Vec2 p) {
    if (pressed_) release_at(p);  // a second down without an up ends the first press
    Widget* t = target_at(p);
    press_at_ = p;
    // A press on nothing leaves pressed_ empty, so later moves and the release have no effect.
    if (!t) return;
    eng::Object& o = t->object();
    pressed_ = &o;
    press_open_ = true;
    deliver(o, "on_press", true, [](eng::Component& c) { c.on_press(true); });
    if (o.destroyed()) return;
    // The press stays open here, so on_press(false) comes with the release, unlike a drag that
    // starts by travelling. Since dragging_ is set, no click follows either way.
    if (Found f = draggable_above(o); f.drag && f.drag->drags_at_once()) {
        dragging_ = true;
        drag_ = f.drag;
        drag_object_ = f.owner;
        eng::guarded("drag", as_component(drag_), [&] { drag_->drag_begin(p); });
    }
}

void Pointer::move_to(Vec2 p) {
    if (dragging_) {
        // drag_ is a plain pointer, so the reference to its owner is checked before it is used.
        if (drag_object_) eng::guarded("drag", as_component(drag_), [&] { drag_->drag_move(p); });
        return;
    }
    if (!pressed_) return;
    const Vec2 d = p - press_at_;
    // Travel is measured straight from the press point: (6, 8) is 10 and still a press, (12, 5) is
    // 13 and a drag.
    if (d.length() <= kDragDistance) return;
    // Set even when no Draggable is found, so a press that wandered off cannot become a click.
    dragging_ = true;
    eng::Object& o = *pressed_;
    if (press_open_) {
        press_open_ = false;
        // Sent even to an inactive object, so a widget switched off while held is not left looking
        // pressed.
        deliver(o, "on_press", false, [](eng::Component& c) { c.on_press(false); });
    }
    if (o.destroyed()) return;
    if (Found f = draggable_above(o); f.drag) {
        drag_ = f.drag;
        drag_object_ = f.owner;
        eng::guarded("drag", as_component(drag_), [&] {
            // The drag begins at the press point and then moves to p, so the distance already
            // travelled is not lost.
            drag_->drag_begin(press_at_);
            drag_->drag_move(p);
        });
    }
}

void Pointer::release_at(Vec2 p) {
    // The press is copied and cleared before the release and click hooks run, so they see a
    // pointer that holds nothing and may start something new. Only drag_end runs while the old
    // state still stands.
    const eng::Ref<eng::Object> was = pressed_;
    const bool dragged = dragging_, open = press_open_;
    if (dragging_ && drag_object_) eng::guarded("drag", as_component(drag_), [&] { drag_->drag_end(p); });
    pressed_.reset();
    drag_object_.reset();
    drag_ = nullptr;
    dragging_ = press_open_ = false;
    if (!was) return;
    eng::Object& o = *was;
    if (open) deliver(o, "on_press", false, [](eng::Component& c) { c.on_press(false); });
    if (dragged || o.destroyed() || !o.active()) return;
    Widget* t = target_at(p);
    // The release must land on the pressed widget or something inside it; sliding off before
    // letting go cancels the click.
    if (t && t->object().is_under(o)) click(o);
}

void Pointer::click(eng::Object& o) {
    select(&o);
    deliver(o, "on_click", true, [](eng::Component& c) { c.on_click(); });
    const double now = world_.time().unscaled_time;
    // Unscaled time keeps the interval the same when game time is slowed. Clicks at 0, 0.3 and 0.5
    // seconds give one double click, at 0.3.
    if (last_click_.get() == &o && now - last_click_time_ <= kDoubleClickTime) {
        last_click_.reset();  // a third click starts a new pair
        deliver(o, "on_double_click", true, [](eng::Component& c) { c.on_double_click(); });
    } else {
        last_click_ = &o;
        last_click_time_ = now;
    }
}

void Pointer::wheel_at(Vec2 p, float lines) {
    Widget* t = target_at(p);
    // A Draggable that returns false passes the wheel on, so an inner list that does not scroll
    // lets the one around it try.
    for (eng::Object* o = t ? &t->object() : nullptr; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* d = dynamic_cast<Draggable*>(c.get()); d && c->enabled() && d->wheel(lines)) return;
}

void Pointer::navigate(Vec2 dir) {
    set_scheme(Scheme::Controller);
    const auto v = visits(world_);
    eng::Object* from = selected_.get();
    // An inactive selection counts as none, and the search starts over from the top left.
    const Widget* from_w = from && from->active() ? from->get<Widget>() : nullptr;
    Widget* best = nullptr;
    float best_score = std::numeric_limits<float>::max();
    for (const Visit& x : v) {
        Widget* w = x.widget;
        if (!w->takes_pointer || &w->object() == from || !reachable_in(v, *w)) continue;
        const Vec2 c = w->rect().center();
        float score;
        if (from_w) {
            const Vec2 d = c - from_w->rect().center();
            const float along = d.x * dir.x + d.y * dir.y;
            // Skips widgets behind, or level with, the current one in this direction.
            if (along <= 1) continue;
            // Sideways distance costs double, which favours widgets straight ahead. Going right,
            // one at (100, 10) from here scores 120 and beats one at (60, 40), which scores 140.
            score = along + 2 * std::abs(d.x * dir.y - d.y * dir.x);
        } else {
            score = c.x - 2 * c.y;  // nothing selected yet: start at the top left
        }
        if (score < best_score) best_score = score, best = w;
    }
    if (best) select(&best->object());
}

}  // namespace ui
