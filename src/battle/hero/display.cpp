/*
 * Looks up the component an object carries at each call and writes a text, a share, a visibility
 * or an alpha to it, so callers need not know which widget the scene chose.
 */
#include "battle/hero/display.hpp"

#include <algorithm>

#include "engine/sprite.hpp"
#include "engine/world_text.hpp"
#include "ui/bar.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace battle::show {

void text(const eng::Ref<eng::Object>& o, std::string_view t) {
    eng::Object* obj = o.get();
    if (!obj) return;
    if (auto* l = obj->get<ui::Label>()) {
        if (l->text != t) l->text = std::string(t);
    } else if (auto* w = obj->get<eng::WorldText>()) {
        if (w->text != t) w->text = std::string(t);
    }
}

void fill(const eng::Ref<eng::Object>& o, float amount) {
    eng::Object* obj = o.get();
    if (!obj) return;
    // Callers may overshoot: a reload at 3.02 of 3 seconds gives 1.007 and shows as 1.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (auto* b = obj->get<ui::Bar>()) {
        b->set_value(amount);
    } else if (auto* i = obj->get<ui::Image>(); i && i->type == ui::ImageType::Filled) {
        i->fill_amount = amount;
    } else {
        // An image that is not of the filled type ends here too; the y scale is kept.
        obj->set_local_scale({amount, obj->local_scale().y});
    }
}

void shown(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* obj = o.get(); obj && obj->active_self() != on) obj->set_active(on);
}

void alpha(const eng::Ref<eng::Object>& o, float a) {
    eng::Object* obj = o.get();
    if (!obj) return;
    if (auto* w = obj->get<ui::Widget>()) w->color.a = a;
    // Not an else: an object with both components gets both written.
    if (auto* s = obj->get<eng::SpriteRenderer>()) s->color.a = a;
}

}  // namespace battle::show
