#pragma once
// The hero tab's content: the ability pages (every ability, grouped by what it costs), the four
// skill pages with their upgradable values, the hero's stat card with its honor tier, the detailed
// stat sheet, and the vault of overflow gold. Registered as the hero panel's builder:
//
//   scenes::lobby::register_hero_tab();   // once, before the lobby is built
#include <string>
#include <vector>

namespace eng {
class Object;
}

namespace scenes::lobby {

void register_hero_tab();
// Fills the hero panel's body; the pages are those the lobby made for the hero panel's sub-tabs.
void build_hero_tab(eng::Object& body);
// The ability pages' tab titles, in page order; every page holds abilities of one currency.
std::vector<std::string> ability_page_titles();

}  // namespace scenes::lobby
