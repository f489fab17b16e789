/*
 * Turns pointer events into a look, and a click into a message and a callback. The event methods
 * set the hover, press and selection flags; refresh then derives scale and colour from them and
 * from the base look that awake recorded, so repeated events do not add up. The sprite is handled
 * apart, by swap_sprite, when the button awakes or its interactable state changes.
 */
#include "ui/button.hpp"

#include "engine/world.hpp"
#include "ui/image.hpp"
#include "ui/pointer.hpp"
#include "ui/tween.hpp"

namespace ui {
namespace {
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
}  // namespace

void Button::awake() {
    graphic_ = object().get<Widget>();
    if (!graphic_) throw std::runtime_error("a button needs a widget on its object");
    graphic_->takes_pointer = true;
    // refresh scales and shades from the look found here, so a scale or colour set on the widget
    // later is lost at the next refresh, save for its alpha.
    base_scale_ = object().local_scale();
    base_color_ = graphic_->color;
    awoken_ = true;
    swap_sprite();
}

void Button::set_interactable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (!on) pressed_ = false;
    // Before awake there is no widget to change; awake applies the flag through swap_sprite.
    if (!awoken_) return;
    swap_sprite();
    refresh(false);
}

void Button::swap_sprite() {
    auto* image = dynamic_cast<Image*>(graphic_);
    if (!image || disabled_sprite.empty()) return;
    if (!interactable_ && image->sprite != disabled_sprite) {
        // Remembered at the moment of disabling, so a sprite changed while the button was enabled
        // is the one that comes back.
        enabled_sprite_ = image->sprite;
        image->sprite = disabled_sprite;
    } else if (interactable_ && image->sprite == disabled_sprite && !enabled_sprite_.empty()) {
        image->sprite = enabled_sprite_;
    }
}

void Button::on_enable() {
    // A panel refreshed by switching off and on keeps what the pointer is doing to it.
    const Pointer* p = world().find_service<Pointer>();
    hovered_ = p && p->scheme() == Scheme::Mouse && p->is_highlighted(object());
    pressed_ = interactable_ && p && p->pressed() == &object() && !p->dragging();
    refresh(false);
}

void Button::on_disable() {
    if (Tween* t = object().get<Tween>()) t->stop(Tween::Kind::Scale);
    object().set_local_scale(base_scale_);
}

void Button::on_hover(bool on) {
    hovered_ = on;
    refresh(true);
}

void Button::on_select(bool on) {
    selected_ = on;
    refresh(true);
}

void Button::on_press(bool down) {
    pressed_ = down && interactable_;
    refresh(!down);
}

void Button::on_click() {
    if (!interactable_) {
        if (refused) refused();
        return;
    }
    if (!message.empty()) {
        eng::Object& to = target ? *target : object();
        to.send_named(message, eng::MessageArg(num));
    }
    if (action) action();
}

void Button::refresh(bool animate) {
    if (!graphic_) return;
    const Pointer* p = world().find_service<Pointer>();
    const bool lit = hovered_ || (selected_ && p && p->scheme() == Scheme::Controller);
    float k = 1;
    Color c = base_color_;
    // Disabled beats pressed, and pressed beats lit. From a base scale of 1, a press on a hovered
    // button gives 0.95, not 1.04 * 0.95.
    if (!interactable_) {
        if (disabled_sprite.empty()) c = shade(base_color_, kDisabledShade);
    } else if (pressed_) {
        k = kPressScale;
        c = shade(base_color_, kPressShade);
    } else if (lit) {
        k = kHoverScale;
    }
    c.a = graphic_->color.a;  // alpha belongs to whoever fades the button
    graphic_->color = c;
    const Vec2 to = base_scale_ * k;
    if (animate && object().active()) {
        tween_scale(object(), to, kEaseBack, {.ease = Ease::Out});
    } else {
        if (Tween* t = object().get<Tween>()) t->stop(Tween::Kind::Scale);
        object().set_local_scale(to);
    }
}

}  // namespace ui
