#pragma once
// The craft tab's content: the material recipes, the grid of weapons to craft and the weapon craft
// card; and, for other tabs, the robot craft card and the accessory collection with its draws.
//
//   scenes::lobby::register_craft_tab();               // once, before the lobby is built
//   scenes::lobby::robot_craft_card(robot_page);       // the base tab's robot craft view
//   scenes::lobby::accessory_page(hero_sub_tab_page);  // the hero tab's accessory page
namespace eng {
class Object;
}

namespace scenes::lobby {

void register_craft_tab();
// Fills the craft panel's body: its pages are those the lobby made for the craft sub-tabs
// (materials, weapons) and the craft detail.
void build_craft_tab(eng::Object& body);
// The robot craft card under `parent`, sized to the panel's body. It shows the robot the screen
// selected (torobot_craft), or `robot` (0-based) when that is 0 or more.
eng::Object& robot_craft_card(eng::Object& parent, int robot = -1);
// The accessory collection: the three families' cards and their draw buttons, in a scroll list
// that fills `parent`.
eng::Object& accessory_page(eng::Object& parent);

}  // namespace scenes::lobby
