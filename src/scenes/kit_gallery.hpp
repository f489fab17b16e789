#pragma once
// "Kit": one screen that shows every piece of the widget kit, as the game's screens use them.
namespace eng {
class World;
}

namespace scenes {

void add_kit_gallery(eng::World& world);

}  // namespace scenes
