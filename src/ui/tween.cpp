/*
 * Moves an object's properties to end values through a list of tracks on its Tween component. The
 * tween functions fill in a track, find or create the component, and pass the track to add, which
 * enables updates. Each update counts down delays, lets begin read a start value once, and has
 * apply write the blend. Finished tracks leave the list, and the component disables itself when
 * the list is empty. Done callbacks run after the list is settled, since they may change it.
 */
#include "ui/tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world.hpp"

namespace ui {

float ease(Ease e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t * t;
        case Ease::Out: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOut:
            // Two cubic halves that meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::OutBack: {
            // Overshoots by about a tenth before settling.
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            // u runs from -1 to 0. At -1 the sum is 1 - c3 + c1, which is 0 because c3 is c1 + 1.
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

bool Tween::running(Kind k) const {
    return std::any_of(tracks_.begin(), tracks_.end(), [k](const Track& t) { return t.kind == k; });
}

void Tween::stop(Kind k) {
    std::erase_if(tracks_, [k](const Track& t) { return t.kind == k; });
    if (tracks_.empty()) set_enabled(false);
}

void Tween::stop_all() {
    tracks_.clear();
    set_enabled(false);
}

void Tween::finish_all() {
    // The tracks are moved out first, so a callback that adds a tween fills a fresh list and not
    // the one being walked. Two loops put every end value in place before the first callback runs.
    auto done = std::move(tracks_);
    tracks_.clear();
    set_enabled(false);
    for (Track& t : done) {
        if (!t.begun) begin(t);
        apply(t, 1);
    }
    for (Track& t : done)
        if (t.options.done) eng::guarded("tween done", this, [&] { t.options.done(); });
}

void Tween::add(Track t) {
    // Value tracks share no property, so several may run side by side. For the other kinds the
    // older track is dropped where it stands, and its done is not called.
    if (t.kind != Kind::Value) std::erase_if(tracks_, [&](const Track& x) { return x.kind == t.kind; });
    tracks_.push_back(std::move(t));
    set_enabled(true);
}

void Tween::begin(Track& t) {
    t.begun = true;
    eng::Object& o = object();
    Widget* w = o.get<Widget>();
    switch (t.kind) {
        case Kind::Position:
            t.from[0] = o.local_position().x, t.from[1] = o.local_position().y;
            break;
        case Kind::Scale:
            t.from[0] = o.local_scale().x, t.from[1] = o.local_scale().y;
            break;
        case Kind::Alpha:
            t.from[0] = w ? w->color.a : 1;
            break;
        case Kind::Color:
            if (w)
                t.from[0] = w->color.r, t.from[1] = w->color.g, t.from[2] = w->color.b,
                t.from[3] = w->color.a;
            break;
        case Kind::Value:
            break;
    }
}

void Tween::apply(const Track& t, float p) {
    const float e = p >= 1 ? 1 : ease(t.options.ease, p);
    // The end value is returned as given, so no rounding from the blend is left in the property.
    auto at = [&](int i) { return p >= 1 ? t.to[i] : eng::lerp(t.from[i], t.to[i], e); };
    eng::Object& o = object();
    Widget* w = o.get<Widget>();
    switch (t.kind) {
        case Kind::Position:
            o.set_local_position({at(0), at(1)});
            break;
        case Kind::Scale:
            o.set_local_scale({at(0), at(1)});
            break;
        case Kind::Alpha:
            if (w) w->color.a = at(0);
            break;
        case Kind::Color:
            if (w) w->color = {at(0), at(1), at(2), at(3)};
            break;
        case Kind::Value:
            if (t.value) t.value(at(0));
            break;
    }
}

void Tween::update() {
    const eng::Time& time = world().time();
    std::vector<std::function<void()>> finished;
    for (std::size_t i = 0; i < tracks_.size();) {
        Track& t = tracks_[i];
        float dt = float(t.options.game_time ? time.delta : time.unscaled_delta);
        if (t.options.delay > 0) {
            t.options.delay -= dt;
            if (t.options.delay > 0) {
                ++i;
                continue;
            }
            // Time past the end of the delay counts towards the tween: with 0.01 s of delay left
            // and a frame of 0.03 s, it starts 0.02 s in.
            dt = -t.options.delay;
        }
        if (!t.begun) begin(t);
        t.elapsed += dt;
        // A tween of zero seconds goes straight to its end on the first update after its delay.
        const float p = t.seconds > 0 ? t.elapsed / t.seconds : 1;
        apply(t, p);
        if (p >= 1) {
            // Moved out before the erase destroys the track. The index then stays, because the
            // next track slides into this place.
            if (t.options.done) finished.push_back(std::move(t.options.done));
            tracks_.erase(tracks_.begin() + long(i));
        } else {
            ++i;
        }
    }
    // Must come before the callbacks: a tween added by one enables the component again, and
    // disabling it afterwards would leave that tween standing.
    if (tracks_.empty()) set_enabled(false);
    // Callbacks last: they may start tweens of their own.
    for (auto& f : finished) eng::guarded("tween done", this, [&] { f(); });
}

namespace {

Tween& tweener(eng::Object& o) {
    if (Tween* t = o.get<Tween>()) return *t;
    return o.add<Tween>();
}

void add(eng::Object& o, Tween::Kind kind, std::initializer_list<float> to, float seconds,
         TweenOptions options) {
    Tween::Track t{kind};
    std::copy(to.begin(), to.end(), t.to);
    t.seconds = seconds;
    t.options = std::move(options);
    tweener(o).add(std::move(t));
}

}  // namespace

void tween_position(eng::Object& o, Vec2 to, float seconds, TweenOptions options) {
    add(o, Tween::Kind::Position, {to.x, to.y}, seconds, std::move(options));
}
void tween_scale(eng::Object& o, Vec2 to, float seconds, TweenOptions options) {
    add(o, Tween::Kind::Scale, {to.x, to.y}, seconds, std::move(options));
}
void tween_alpha(eng::Object& o, float to, float seconds, TweenOptions options) {
    add(o, Tween::Kind::Alpha, {to}, seconds, std::move(options));
}
void tween_color(eng::Object& o, Color to, float seconds, TweenOptions options) {
    add(o, Tween::Kind::Color, {to.r, to.g, to.b, to.a}, seconds, std::move(options));
}

void tween_value(eng::Object& o, float from, float to, float seconds, std::function<void(float)> apply,
                 TweenOptions options) {
    Tween::Track t{Tween::Kind::Value};
    t.from[0] = from;
    t.to[0] = to;
    t.seconds = seconds;
    t.options = std::move(options);
    t.value = std::move(apply);
    // The caller gave the start value, so there is nothing to read from the object later.
    t.begun = true;
    tweener(o).add(std::move(t));
}

void pop_in(eng::Object& o) {
    // Set at once, because the tweens below read their start values in a later update, and until
    // then the popup would show at its old size and alpha.
    o.set_local_scale({0.7f, 0.7f});
    if (Widget* w = o.get<Widget>()) w->color.a = 0;
    tween_scale(o, {1, 1}, 0.28f, {.ease = Ease::OutBack});
    tween_alpha(o, 1, 0.14f, {.ease = Ease::Out});
}

void pop_out(eng::Object& o, std::function<void()> done) {
    tween_scale(o, {0.85f, 0.85f}, 0.14f, {.ease = Ease::In});
    // done hangs on the fade alone so that it runs once; the shrink takes the same 0.14 s and ends
    // in the same update. A pop_in before then replaces the fade, and done is not called.
    tween_alpha(o, 0, 0.14f, {.ease = Ease::In, .done = std::move(done)});
}

}  // namespace ui
