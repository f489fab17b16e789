#pragma once
// Writes to the display objects a shooter is handed, whatever widget the scene put there, so the
// HUD may use interface widgets and the field world text or sprites. An empty reference is skipped.
#include <string>
#include <string_view>

#include "engine/object.hpp"

namespace battle::show {

// A ui::Label or an eng::WorldText on the object.
void text(const eng::Ref<eng::Object>& o, std::string_view t);
// A ui::Bar, a filled ui::Image, or else the object's x scale (0..1).
void fill(const eng::Ref<eng::Object>& o, float amount);
void shown(const eng::Ref<eng::Object>& o, bool on);
// The alpha of a ui::Widget or an eng::SpriteRenderer on the object.
void alpha(const eng::Ref<eng::Object>& o, float a);

}  // namespace battle::show
