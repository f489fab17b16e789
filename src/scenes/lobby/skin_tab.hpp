#pragma once
// The skin tab's content: the wardrobe (every skin in a grid, the selected one with its stats and the
// equip button for the wearer whose tab is open, and what the three wearers have on) and the four
// mixes with their grade tabs, slots, fill and mix buttons, all driven by one GameScript_UI_Skin.
//
//   scenes::lobby::register_skin_and_book_tabs();   // once, before the lobby is built
namespace eng {
class Object;
}

namespace scenes::lobby {

void register_skin_tab();
// The skin tab and the book tab (book_tab.hpp), whose skin pages go with it.
void register_skin_and_book_tabs();
// Fills the skin panel's body (its Wardrobe and Mix pages) and makes the controller.
void build_skin_screen(eng::Object& body);

}  // namespace scenes::lobby
