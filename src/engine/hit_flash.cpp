#include "engine/hit_flash.hpp"

#include "engine/sprite.hpp"

namespace eng {

void HitFlash::flash(double delay, double duration, Color look) {
    stop_routine("flash");
    show(colors::clear);
    if (!active_and_enabled() || !(duration > 0)) return;
    start_routine("flash", run(delay, duration, look));
}

Routine HitFlash::run(double delay, double duration, Color look) {
    if (delay > 0) co_await Seconds(delay);
    show(look);
    co_await Seconds(duration);
    show(colors::clear);
}

void HitFlash::show(Color c) {
    // Inactive children too, so that none is left flashing when it comes back.
    for (SpriteRenderer* s : object().get_all_in_children<SpriteRenderer>(true)) s->flash = c;
    on_ = c.a > 0;
}

// The routine ends with the object; the sprites must not keep the look.
void HitFlash::on_disable() {
    if (on_) show(colors::clear);
}

}  // namespace eng
