#pragma once
// The options panel's content and the cloud overlays of the lobby screen.
//
//   Game_Option& options = scenes::lobby::add_options_tab(world, option_panel_body);
//   scenes::lobby::add_cloud_overlays(options, *ui.UI_3_LOADING, *ui.UI_4_SAVE_CHECK, *ui.UI_5_LOAD_CHECK);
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

// Fills the overlays of the cloud: waiting, the save confirmation and the load confirmation.
void add_cloud_overlays(Game_Option& options, eng::Object& waiting, eng::Object& save_check,
                        eng::Object& load_check);

}  // namespace scenes::lobby
