#pragma once
// The result popups' templates, and "Popups", a scene that opens each of them in turn.
#include "engine/object.hpp"

class EffectManager;
namespace eng {
class World;
}

namespace scenes::lobby {

// Fills the manager's popup templates: level-up, review, accessory, craft, weapon found, dismantle,
// upgrade, blueprint (lobby and battle) and zombie.
void add_result_popups(eng::World& world, EffectManager& fx);

// The weapon-blueprint popup; the battle's copy (hunting) leaves the lobby alone.
eng::Template blueprint_popup(bool hunting);

// "Popups": one button per popup; each opens it as the game does.
void add_popups_scene(eng::World& world);

}  // namespace scenes::lobby
