/*
 * Keeps a value between 0 and 1 for two widgets and draws it. A bar's set_value moves the fill at
 * once; on a drop, a second value stays behind and a routine lowers it on later frames, while draw
 * reads both. A slider's drags pass a canvas point through value_at to set_value, which clamps,
 * snaps, stores and, if asked, reports the result.
 */
#include "ui/bar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world.hpp"
#include "ui/image.hpp"

namespace ui {

void Bar::set_value(float v, bool instantly) {
    v = std::clamp(v, 0.f, 1.f);
    const bool dropped = v < value_;
    value_ = v;
    if (trail.empty() || instantly || !object().active()) {
        stop_routine("Trail");
        trail_ = v;
    } else if (!dropped) {
        trail_ = std::max(trail_, v);  // the trail never shows below the fill
    } else if (!routine_running("Trail")) {
        // One routine serves several drops: it reads value_ afresh on each pass, so a further drop
        // lengthens its way without a second delay.
        start_routine("Trail", follow());
    }
}

eng::Routine Bar::follow() {
    co_await eng::RealSeconds(trail_delay);
    while (trail_ > value_) {
        co_await eng::NextFrame();
        // Unscaled time keeps the trail moving at any game speed. With the default settings, a
        // drop from 1 to 0.4 waits 0.3 s, then takes 0.6 / 1.2 = 0.5 s.
        trail_ = std::max(value_, trail_ - trail_speed * float(world().time().unscaled_delta));
    }
}

Rect Bar::fill_rect() const {
    const Rect r = rect();
    return {r.x + padding, r.y + padding, std::max(0.f, r.w - 2 * padding), std::max(0.f, r.h - 2 * padding)};
}

void Bar::draw(eng::DrawList& out) {
    const float a = final_alpha();
    if (a <= 0) return;
    if (!back.empty()) draw_sliced(out, back, rect(), color.with_alpha(a));
    const Rect f = fill_rect();
    if (!trail.empty() && trail_ > value_)
        draw_filled(out, trail, f, trail_color.with_alpha(trail_color.a * a), FillMethod::Horizontal, trail_);
    if (!fill.empty())
        draw_filled(out, fill, f, fill_color.with_alpha(fill_color.a * a), FillMethod::Horizontal, value_);
}

Slider::Slider() {
    takes_pointer = true;
    size = {300, 48};
}

void Slider::set_value(float v, bool notify) {
    v = std::clamp(v, 0.f, 1.f);
    // Snapping comes before the comparison, so a drag within one step reports nothing. With 4
    // steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (steps > 0) v = std::round(v * float(steps)) / float(steps);
    if (v == value_) return;
    value_ = v;
    if (!notify) return;
    if (on_change) on_change(v);
    if (!message.empty()) (target ? *target : object()).send_named(message, eng::MessageArg(v));
}

float Slider::value_at(Vec2 p) const {
    const Rect r = rect();
    const float travel = r.w - knob_size.x;
    if (travel <= 0) return value_;
    // Measured at the knob's centre, as in draw: a width of 300 and a knob of 44 leave 256 of
    // travel, so 150 from the left gives (150 - 22) / 256 = 0.5.
    return std::clamp((p.x - r.x - knob_size.x / 2) / travel, 0.f, 1.f);
}

void Slider::draw(eng::DrawList& out) {
    const float a = final_alpha();
    if (a <= 0) return;
    const Rect r = rect();
    const Color c = color.with_alpha(a);
    const Rect track{r.x, r.y + (r.h - bar_height) / 2, r.w, bar_height};
    if (!back.empty()) draw_sliced(out, back, track, c);
    const float knob_x = r.x + knob_size.x / 2 + (r.w - knob_size.x) * value_;
    if (!fill.empty()) {
        const Rect inner{track.x + 3, track.y + 3, std::max(0.f, knob_x - track.x - 3), track.h - 6};
        if (inner.w > 0) draw_sliced(out, fill, inner, c);
    }
    if (!knob.empty())
        out.sprite(knob, {knob_x - knob_size.x / 2, r.y + (r.h - knob_size.y) / 2, knob_size.x, knob_size.y},
                   c);
}

}  // namespace ui
