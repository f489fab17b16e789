#pragma once
// The weapon tab's content: the selected weapon with its stats against the open tab's equipped one,
// the three shooters' weapons, the 49-slot inventory, and the upgrade, special-option and dismantle
// dialogs, all driven by one GameScript_UI_Weapon.
//
//   scenes::lobby::register_weapon_tab();   // once, before the lobby is built
namespace eng {
class Object;
}

namespace scenes::lobby {

void register_weapon_tab();
// Fills the weapon panel's body (its View_0..View_3 pages) and makes the controller.
void build_weapon_screen(eng::Object& body);

}  // namespace scenes::lobby
