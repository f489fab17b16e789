#pragma once
// Pieces the upgrade tabs (hero, weapon, base, craft) build their rows and cards from, so that the
// four screens stay alike: texts by id, bare layout nodes, left-aligned lines, star rows that answer
// "SetStar", priced buttons that send their row's number through a button-message widget, and the
// MAX plate that stands where an upgrade button was.
#include <string>

#include "engine/object.hpp"
#include "scenes/kit/kit.hpp"

namespace scenes::lobby::parts {

std::string words(int id);  // the language table's text
std::string info(int id);   // the information table's text

// An empty widget of `size` under `parent`, for laying things out.
eng::Object& node(eng::Object& parent, const std::string& name, kit::Vec2 size = {0, 0});

// A left-aligned label that shrinks to its box, placed at `at`.
ui::Label& left_text(eng::Object& parent, const std::string& s, float size, eng::Color c, kit::Vec2 box,
                     kit::Vec2 at);

// A star row that answers "SetStar"; with show_empty false the stars above the grade are left out.
eng::Object& stars(eng::Object& parent, float size, bool show_empty = true);

// Makes `button` send `handler`(its row's number) to `target`.
void bind(eng::Object& button, const std::string& handler, const eng::Ref<eng::Object>& target);

// A green price button with the icon `sprite`, bound as above; its row writes the price.
ui::Button& price_action(eng::Object& parent, const std::string& sprite, const std::string& handler,
                         const eng::Ref<eng::Object>& target, kit::Vec2 size);

// The MAX plate.
eng::Object& max_plate(eng::Object& parent, kit::Vec2 size);

}  // namespace scenes::lobby::parts
