/*
 * Turns skin and gun numbers into what is shown, either by naming a sprite or by activating one
 * object of a list. SetSkin_HR only relays the number, and the other receivers apply it to their
 * own objects.
 */
#include "battle/allies/skin_display.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "core/messages.hpp"
#include "engine/sprite.hpp"

SetSkin_HR::SetSkin_HR() { on(msg::SetSkin, &SetSkin_HR::SetSkin); }

void SetSkin_HR::SetSkin(int skin) {
    for (const auto* part : {&OB_HEAD, &OB_BODY, &OB_L_ARM, &OB_R_ARM})
        if (eng::Object* o = part->get()) o->send(msg::SetSkin, skin);
    for (const auto& leg : OB_LEGS)
        if (eng::Object* o = leg.get()) o->send(msg::SetSkin, skin);
}

Skin_Part::Skin_Part(std::string part_name) : part(std::move(part_name)) {
    on(msg::SetSkin, &Skin_Part::SetSkin);
}

void Skin_Part::SetSkin(int skin) {
    // Skin numbers start at 1 here; skin 3 on part "head" selects "hero3_head".
    if (skin < 1) throw std::out_of_range("no hero skin " + std::to_string(skin));
    object().need<eng::SpriteRenderer>().sprite = "hero" + std::to_string(skin) + "_" + part;
}

SetSkin_num::SetSkin_num() { on(msg::SetSkin, &SetSkin_num::SetSkin); }

void SetSkin_num::SetSkin(int skin) {
    // Checked before anything is hidden, so a bad number leaves the current look in place.
    if (skin < 0 || skin >= int(SkinOb.size()))
        throw std::out_of_range("no skin object " + std::to_string(skin));
    for (auto& o : SkinOb)
        if (o) o->set_active(false);
    // An empty entry is allowed and leaves nothing in the list shown.
    if (SkinOb[std::size_t(skin)]) SkinOb[std::size_t(skin)]->set_active(true);
}

Gun_Select_Object::Gun_Select_Object() { on(msg::SetGun, &Gun_Select_Object::SetGun); }

void Gun_Select_Object::SetGun(int weapon) {
    Gunnumb_ = weapon;
    // With no models the single sprite is renamed: weapon 7 gives "g7", while 0 or less clears the
    // name.
    if (GUN_OB.empty()) {
        if (eng::Object* g = Gun_Sprite.get())
            g->need<eng::SpriteRenderer>().sprite = weapon > 0 ? fmt::format("g{}", weapon) : std::string();
        return;
    }
    if (weapon < 0 || weapon >= int(GUN_OB.size()))
        throw std::out_of_range("no gun model " + std::to_string(weapon));
    for (auto& o : GUN_OB)
        if (o) o->set_active(false);
    if (GUN_OB[std::size_t(weapon)]) GUN_OB[std::size_t(weapon)]->set_active(true);
}
