#pragma once
// Pieces the side scenes share: a backdrop, holders, worded labels and buttons whose words come
// from the text tables.
#include "engine/object.hpp"
#include "scenes/kit/kit.hpp"

namespace scenes::side {

// The canvas of a side scene with the title picture, dimmed, behind it.
eng::Object& canvas_with_backdrop(eng::World& world, const char* name, float dim = 0.55f);
// A dark sheet over the whole canvas; `at` is the canvas's corner in the parent's space.
ui::Image& dimmer(eng::Object& parent, float alpha, eng::Vec2 at = {});
eng::Object& holder(eng::Object& parent, const char* name, eng::Vec2 at = {});
// A label with an interface text (ui) or an information text (info), wrapped to its box.
ui::Label& ui_text(eng::Object& parent, int id, float size, eng::Color color, eng::Vec2 box, eng::Vec2 at);
ui::Label& info_text(eng::Object& parent, int id, float size, eng::Color color, eng::Vec2 box, eng::Vec2 at);
// A kit button captioned with an interface text, sending handler(num) to `to`.
ui::Button& worded_button(eng::Object& parent, int id, kit::Style style, ui::Handler handler, eng::Object& to,
                          eng::Vec2 at, eng::Vec2 size = {240, kit::look::kButtonHeight}, int num = 0);
// A centred view: a dimmer that blocks what is below, a panel and its title.
eng::Object& dialog(eng::Object& canvas, const char* name, eng::Vec2 size, int title_id);

}  // namespace scenes::side
