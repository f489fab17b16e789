#pragma once
// The lobby tutorial's pages, in the lobby screen's tutorial overlay.
//
//   scenes::lobby::add_tutorial(world, *ui.UI_1_TUTORIAL);
class Lobby_Tutorial;

namespace eng {
class World;
class Object;
}  // namespace eng

namespace scenes::lobby {

// The controller stands on an object of its own, so that the options panel can open it at the
// lobby's start while the overlay is still hidden; the pages, counter and buttons go in `overlay`.
Lobby_Tutorial& add_tutorial(eng::World& world, eng::Object& overlay);

}  // namespace scenes::lobby
