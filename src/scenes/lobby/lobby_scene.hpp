#pragma once
// The lobby scene: the idle fight in the middle, the top bar with level and currencies, the skill
// buttons, AUTO and FIRE, ten bottom tabs with their panels, and the eight overlays of the screen.
//
// Panels whose content is built elsewhere get a hook each. A hook receives the panel's body, which
// holds one page per sub-tab, named as the sub-tab (find them with body.need("Skills")):
//
//   scenes::lobby::tab_hooks().weapon = [](eng::Object& body) { build_weapon_screen(body); };
#include <functional>

namespace eng {
class World;
class Object;
}  // namespace eng

namespace scenes::lobby {

inline constexpr const char* kLobbyScene = "GamePlay";

// Builders of the panels' content; an empty hook leaves its pages as they are.
struct TabHooks {
    using Build = std::function<void(eng::Object& body)>;
    Build hero, weapon, skin, base, shop, book, quest, craft;
};
TabHooks& tab_hooks();

void build_lobby(eng::World& world);
void add_lobby_scene(eng::World& world);

}  // namespace scenes::lobby
