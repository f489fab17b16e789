#pragma once
// Pieces the lobby's tabs (hero, weapon, base, craft, skin, book) build their rows and cards from, so
// that the screens stay alike: texts by id, bare layout nodes, labels, framed pictures, star rows that answer
// "SetStar", priced buttons that send their row's number through a button-message widget, and the
// MAX plate that stands where an upgrade button was.
#include <string>

#include "core/text/text_ids.hpp"
#include "engine/object.hpp"
#include "scenes/kit/kit.hpp"

namespace scenes::lobby::parts {

std::string words(int id);  // the language table's text
std::string info(int id);   // the information table's text

// The hero and the two friends, whose gear the skin and weapon tabs show side by side.
inline constexpr int kShooterNames[3] = {text::ui::kTabFirst, text::ui::kSubFriend1, text::ui::kSubFriend2};

// A page's laid-out size, or the tab body's usual size before the page has one.
kit::Vec2 size_of(eng::Object& page);

// A label that shrinks to its box.
ui::Label& label(eng::Object& parent, const std::string& text, float size, eng::Color colour, kit::Vec2 box,
                 ui::HAlign align = ui::HAlign::Left);

// A button whose caption shrinks to fit, sending `h` to `target`.
ui::Button& action(eng::Object& parent, const std::string& text, kit::Style style, ui::Handler h,
                   eng::Object& target, kit::Vec2 size);

// A picture in a plain cell inside a rim that the caller tints; `pad` is the rim's width on both
// sides together, `fill` the picture's share of the cell.
struct Framed {
    ui::Image& rim;
    ui::Image& picture;
};
Framed framed(eng::Object& parent, kit::Vec2 size, const std::string& sprite, float pad, float fill);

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
