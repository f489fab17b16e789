#pragma once
// The options panel's content.
//
//   Game_Option& options = scenes::lobby::add_options_tab(world, option_panel_body);
//   options.Effect_Bg = {...};   // the lobby's background effects, where it has them
class Game_Option;

namespace eng {
class World;
class Object;
}  // namespace eng

namespace scenes::lobby {

// Builds the controller on an object of its own (it must start with the lobby, whether the panel is
// open or not) and the panel's rows under `panel`: switches, graphics, language, account and cloud,
// links and, in test mode, the debug grants.
Game_Option& add_options_tab(eng::World& world, eng::Object& panel);

}  // namespace scenes::lobby
