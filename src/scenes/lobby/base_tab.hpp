#pragma once
// The base tab's content: the two friends for hire with the skin and gun they carry, the robots,
// the bases, the forty zombie kinds that can be attracted to the lobby, and the drones. Registered
// as the base panel's builder:
//
//   scenes::lobby::register_base_tab();   // once, before the lobby is built
namespace eng {
class Object;
}

namespace scenes::lobby {

void register_base_tab();
// Fills the base panel's body; the pages are those the lobby made for the base panel's sub-tabs.
void build_base_tab(eng::Object& body);

}  // namespace scenes::lobby
