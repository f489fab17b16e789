#pragma once
// Templates of the pickups of both scenes, the chest and bone effects, and the popups that
// EffectManager makes; and the registry objects that hold them.
//
//   auto& items = scenes::add_item_registry(world, field, true);   // the battle's ItemManager
//   items.need<ItemManager>().Sprite_Number = scenes::number_templates();
//   scenes::add_effect_manager(world, field);
#include <vector>

#include "engine/object.hpp"

class EffectManager;

namespace scenes {

// Pickups. `hunting` makes the battle's variant (MODE_HUNTING, self-collecting); the lobby's carry
// the tag "ITEM_LOBBY" so that a tap collects them.
eng::Template gold_pickup_template(bool hunting);
eng::Template gem_pickup_template(bool hunting);
eng::Template material_pickup_template(int index, bool hunting);     // 35 and 39 are count coins in a battle
inline constexpr int kMaterialKinds = 40;                            // material indexes 0..39
std::vector<eng::Template> material_pickup_templates(bool hunting);  // by material index
eng::Template scroll_pickup_template(int star, bool hunting);
std::vector<eng::Template> scroll_pickup_templates(bool hunting);  // by star 0..5
eng::Template weapon_pickup_template(bool hunting);
eng::Template material_chest_template(int grade);  // lobby chests 0..3
eng::Template chest_open_template();               // FX_ITEM[0]
eng::Template zombie_bone_template();

// The ItemManager object under `parent`, every pickup list filled for the scene (the number and hit
// lists are the shots' and are left for the caller). The lobby's chests are left out of a battle's.
eng::Object& add_item_registry(eng::World& world, eng::Object& parent, bool hunting);

// System-message templates by colour index, the reward messages, and the blueprint popup.
eng::Template system_message_template(int colour);
eng::Template reward_message_template(bool gold);
eng::Template blueprint_popup_template(bool hunting);

// Sets an EffectManager's sounds and message and popup templates; each popup carries its own canvas
// above the HUD. The lasting one and a scene's own both take them.
void fill_effect_manager(EffectManager& fx);
// The EffectManager object under `parent`, filled.
eng::Object& add_effect_manager(eng::World& world, eng::Object& parent);

}  // namespace scenes
