#pragma once
// The quest tab's content: the battle quests, the growth quests and the level rewards, the quest
// controller that claims them, and its red dots on the tab's button and the two quest sub-tabs.
//
//   scenes::lobby::register_quest_tab();   // once, before the lobby is built
namespace eng {
class Object;
}

namespace scenes::lobby {

void register_quest_tab();
// Fills the quest panel's body; its pages are those the lobby made for the quest sub-tabs.
void build_quest_tab(eng::Object& body);

}  // namespace scenes::lobby
