#pragma once
// The templates of the thirteen result sheets, and "Sheets", a scene that opens each of them filled
// with results of every grade, as the draws do.
//
//   scenes::lobby::add_sheets_gallery(world);  // once, when the game assembles: also registers them
//   shop.OB_SKIN_BUY_10X = sheets::templates().Draw_Weapon_10X;
#include <vector>

namespace eng {
class World;
}  // namespace eng

namespace scenes::lobby {

// Fills sheets::templates().
void register_sheets();

// Sample results for the gallery and the tests: skins, weapons and stones of grades 1 to 5 in turn.
std::vector<int> sample_skins(int count);
std::vector<int> sample_weapons(int count);

void add_sheets_gallery(eng::World& world);

}  // namespace scenes::lobby
