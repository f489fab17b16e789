#include "ui/button_message.hpp"

#include <vector>

#include "engine/world.hpp"
#include "ui/pointer.hpp"
#include "ui/widget.hpp"

namespace ui {

void ButtonMessageBase::awake() {
    if (auto* w = object().get<Widget>()) w->takes_pointer = true;
}

void ButtonMessageBase::Send() {
    if (locked() || functionName.empty()) return;
    if (!target) target = object().ref();
    if (!includeChildren) {
        target->send_named(functionName, num);
        return;
    }
    // Gathered first: a receiver may switch objects on or off, and the list must not change under it.
    std::vector<eng::Ref<eng::Object>> to;
    eng::Object& root = *target;
    root.each([&](eng::Object& o) {
        if (&o == &root || o.active()) to.push_back(o.ref());
    });
    for (auto& o : to)
        if (o) o->send_named(functionName, num);
}

void ButtonMessageBase::fire(Trigger t) {
    if (trigger == t) Send();
}

void ButtonMessageBase::on_enable() {
    if (!mStarted) return;
    // Coming back under a resting pointer counts as the pointer arriving (or having left).
    const bool lit = world().service<Pointer>().is_highlighted(object());
    on_hover(lit);
}

void ButtonMessageBase::on_click() { fire(Trigger::OnClick); }
void ButtonMessageBase::on_double_click() { fire(Trigger::OnDoubleClick); }
void ButtonMessageBase::on_hover(bool over) { fire(over ? Trigger::OnMouseOver : Trigger::OnMouseOut); }
void ButtonMessageBase::on_press(bool pressed) { fire(pressed ? Trigger::OnPress : Trigger::OnRelease); }

void ButtonMessageBase::on_select(bool selected) {
    // A selection made by touch or mouse is not a hover; only a game pad's counts. Losing it always does.
    if (selected && world().service<Pointer>().scheme() != Scheme::Controller) return;
    on_hover(selected);
}

}  // namespace ui
