#pragma once
// Two players to test the game with, made from the tables and the rules' limits rather than from
// numbers of their own, so that they follow the balance when it is tuned:
//
//   middling  a player about halfway: level 22, what that level opens, every bought upgrade at half
//             its limit, the best three-star weapon at half its plus levels, the skins up to three stars
//   maxed     everything at its limit: level 100, every ability, skill, robot, drone, accessory, jewel
//             and soulstone maxed, both friends and all robots, every skin and base, and the best
//             weapon there is at its top plus level and best special option, for the hero and friends
//
// Either leaves the last hunting and raid stage to clear, and fills the wallet and tickets to play.
// A preset is a list of record edits, the same as `set` lines, so that the driver's `set` lines after
// a `preset` line win:
//
//   app::apply_record_preset(core::record(), app::RecordPreset::Maxed, DataTableManager::Instance());
//   for (auto& [field, value] : app::record_preset_edits(preset, tables)) fmt::print("set {} {}\n", field,
//   value);
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
struct GameData;
}
class DataTableManager;

namespace app {

enum class RecordPreset { Middling, Maxed };

// "middling" or "maxed"; anything else throws std::runtime_error.
RecordPreset record_preset_named(std::string_view name);
const char* record_preset_name(RecordPreset preset);

using RecordEdit = std::pair<std::string, std::string>;  // field path, value: "Ability_Lv[4]", "10"
std::vector<RecordEdit> record_preset_edits(RecordPreset preset, const DataTableManager& tables);
void apply_record_preset(core::GameData& record, RecordPreset preset, const DataTableManager& tables);

// The player level of each preset, and the stages each has cleared in hunting and the boss raid.
int record_preset_level(RecordPreset preset);
int record_preset_cleared_hunting(RecordPreset preset, const DataTableManager& tables);
int record_preset_cleared_raid(RecordPreset preset, const DataTableManager& tables);

}  // namespace app
