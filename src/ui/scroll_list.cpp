/*
 * Keeps a scroll offset and turns it into the local position of a content object. Dragging, the
 * wheel, the glide, scroll_to and arrange all end in set_offset, which clamps to the measured
 * content and then moves it. A drag collects timed pointer samples; its end turns them into a
 * velocity that a routine spends frame by frame. A new drag, the wheel and scroll_to stop that
 * routine before they set an offset. The thumb stores no scroll state and reads its parent list
 * when it draws.
 */
#include "ui/scroll_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world.hpp"
#include "ui/image.hpp"

namespace ui {
namespace {
constexpr double kSampleWindow = 0.1;  // seconds of movement that set the glide speed
constexpr float kMinGlide = 20;        // canvas pixels a second
}  // namespace

ScrollList::ScrollList() {
    takes_pointer = true;  // drags on the gaps between rows scroll too
    clips_children = true;
    size = {400, 400};
}

eng::Object& ScrollList::content() {
    if (content_) return *content_;
    eng::Object* c = object().child("Content");
    if (!c) {
        c = &world().create("Content", &object());
        auto& w = c->add<Widget>();
        // With this pivot the object's position is its top-left corner, the point that
        // place_content lines up with the viewport.
        w.pivot = {0, 1};
        w.size = {view_size().x, 0};
    }
    content_ = c;
    return *c;
}

Vec2 ScrollList::content_size() {
    eng::Object& c = content();
    Vec2 extent{};
    if (const Widget* w = c.get<Widget>()) extent = w->size;
    for (eng::Object* k : c.children()) {
        const Widget* w = k->get<Widget>();
        if (!w || !k->active_self() || k->destroyed()) continue;
        const Vec2 p = k->local_position(), s = k->local_scale();
        const Vec2 sz{w->size.x * std::abs(s.x), w->size.y * std::abs(s.y)};
        extent.x = std::max(extent.x, p.x + (1 - w->pivot.x) * sz.x);
        // Y grows upwards from the content's top, so a row's lower edge is negative: 40 high at y
        // = -100 with pivot 0.5, it ends at -120 and needs an extent of 120.
        extent.y = std::max(extent.y, -(p.y - w->pivot.y * sz.y));
    }
    return extent;
}

Vec2 ScrollList::max_offset() {
    const Vec2 c = content_size();
    const Vec2 v = view_size();
    // Short content gives 0, not a negative limit, which std::clamp in clamped needs.
    return {horizontal ? std::max(0.f, c.x - v.x) : 0.f, vertical ? std::max(0.f, c.y - v.y) : 0.f};
}

Vec2 ScrollList::clamped(Vec2 o) {
    const Vec2 m = max_offset();
    return {std::clamp(o.x, 0.f, m.x), std::clamp(o.y, 0.f, m.y)};
}

void ScrollList::set_offset(Vec2 o) {
    offset_ = clamped(o);
    place_content();
}

void ScrollList::place_content() {
    // The origin is this widget's pivot, so this is the viewport's top-left corner moved by the
    // offset. Size 400 x 400, pivot 0.5, no inset and a y offset of 50 give (-200, 250).
    content().set_local_position(
        {-pivot.x * size.x + inset - offset_.x, (1 - pivot.y) * size.y - inset + offset_.y});
}

void ScrollList::arrange() {
    eng::Object& c = content();
    if (auto* w = c.get<Widget>()) {
        if (!horizontal) w->size.x = view_size().x;
        if (!vertical) w->size.y = view_size().y;
    }
    // The rows are placed first so that rebuilt rows do not clamp the offset away.
    for (auto& comp : c.components())
        if (auto* l = dynamic_cast<Layout*>(comp.get()); l && comp->enabled()) l->arrange();
    set_offset(offset_);
}

void ScrollList::scroll_to(const eng::Object& child) {
    if (!child.is_under(content()))
        throw std::runtime_error("scroll_to: '" + child.name() + "' is not in the list");
    // The rects below come from object positions, so the layout must be current before they are
    // read.
    arrange();
    refresh_layout(content());
    const Widget* w = child.get<Widget>();
    const Vec2 at = child.position();
    const Rect r = w ? w->rect() : Rect{at.x, at.y, 0, 0};
    const Rect v = clip_rect();
    const Vec2 s = object().lossy_scale();
    Vec2 o = offset_;
    if (vertical && s.y != 0) {
        // The rects are in canvas pixels and the offset is in the list's own units, hence the
        // division: at scale 2, a top edge 30 pixels above the viewport lowers the offset by 15.
        if (r.y + r.h > v.y + v.h)
            o.y -= (r.y + r.h - v.y - v.h) / s.y;
        else if (r.y < v.y)
            o.y += (v.y - r.y) / s.y;
    }
    if (horizontal && s.x != 0) {
        if (r.x < v.x)
            o.x -= (v.x - r.x) / s.x;
        else if (r.x + r.w > v.x + v.w)
            o.x += (r.x + r.w - v.x - v.w) / s.x;
    }
    // A glide left running would carry the child away again.
    stop_routine("Glide");
    velocity_ = {};
    set_offset(o);
}

Rect ScrollList::clip_rect() const {
    const Rect r = rect();
    const Vec2 s = object().lossy_scale();
    const float ix = inset * std::abs(s.x), iy = inset * std::abs(s.y);
    return {r.x + ix, r.y + iy, std::max(0.f, r.w - 2 * ix), std::max(0.f, r.h - 2 * iy)};
}

void ScrollList::draw(eng::DrawList& out) {
    if (!back.empty()) draw_sliced(out, back, rect(), color.with_alpha(final_alpha()));
}

void ScrollList::drag_begin(Vec2 at) {
    stop_routine("Glide");
    velocity_ = {};
    last_ = at;
    samples_.assign(1, {world().time().unscaled_time, at});
}

void ScrollList::drag_move(Vec2 at) {
    const Vec2 s = object().lossy_scale();
    const Vec2 d = at - last_;
    // Updated even when the offset is clamped, so a drag past an end moves the content as soon as
    // it turns back.
    last_ = at;
    Vec2 o = offset_;
    if (horizontal && s.x != 0) o.x -= d.x / s.x;
    if (vertical && s.y != 0) o.y += d.y / s.y;
    set_offset(o);
    const double now = world().time().unscaled_time;
    samples_.push_back({now, at});
    std::erase_if(samples_, [&](auto& x) { return now - x.first > kSampleWindow; });
}

void ScrollList::drag_end(Vec2 at) {
    drag_move(at);
    // After a pause longer than the sample window, drag_move has dropped the older samples and one
    // is left, so the list stays put.
    if (samples_.size() < 2) return;
    const double span = samples_.back().first - samples_.front().first;
    if (span < 1e-3) return;
    const Vec2 v = (samples_.back().second - samples_.front().second) / float(span);
    const Vec2 s = object().lossy_scale();
    velocity_ = {horizontal && s.x != 0 ? -v.x / s.x : 0, vertical && s.y != 0 ? v.y / s.y : 0};
    if (velocity_.length() > kMinGlide && object().active()) start_routine("Glide", glide());
}

eng::Routine ScrollList::glide() {
    while (velocity_.length() > kMinGlide) {
        co_await eng::NextFrame();
        const float dt = float(world().time().unscaled_delta);
        const Vec2 want = offset_ + velocity_ * dt;
        set_offset(want);
        if (offset_.x != want.x) velocity_.x = 0;  // stopped by an end
        if (offset_.y != want.y) velocity_.y = 0;
        // Raising to dt makes the slowdown independent of frame rate: at the default, 500 pixels a
        // second falls to 67.5 after one second. It never reaches zero, so kMinGlide ends the
        // loop.
        velocity_ = velocity_ * std::pow(deceleration, dt);
    }
    velocity_ = {};
}

bool ScrollList::wheel(float lines) {
    if (!vertical && !horizontal) return false;
    stop_routine("Glide");
    velocity_ = {};
    Vec2 o = offset_;
    if (vertical)
        o.y += lines * wheel_step;
    else
        o.x += lines * wheel_step;
    set_offset(o);
    return true;
}

void ScrollThumb::draw(eng::DrawList& out) {
    auto* list = object().parent() ? object().parent()->get<ScrollList>() : nullptr;
    if (!list || sprite.empty()) return;
    const Vec2 content = list->content_size();
    const Rect v = list->clip_rect();
    const Vec2 s = list->object().lossy_scale();
    const float view = list->view_size().y;
    if (content.y <= view || content.y <= 0) return;
    const float track = v.h - 2 * inset * s.y;
    // The thumb covers the visible share of the track: a track of 388 with a view of 400 over 1600
    // gives 97, unless min_length is larger.
    const float length = std::max(min_length * s.y, track * view / content.y);
    const float m = list->max_offset().y;
    const float t = m > 0 ? list->offset().y / m : 0;
    const Rect r{v.x + v.w - (inset + width) * s.x, v.y + v.h - inset * s.y - length - (track - length) * t,
                 width * s.x, length};
    draw_sliced(out, sprite, r, color.with_alpha(final_alpha()));
}

}  // namespace ui
