#pragma once
// The intro comic "3_Comic": four pages that turn by themselves, a skip, then the lobby.
namespace eng {
class World;
}

namespace scenes {

inline constexpr const char* kComicScene = "3_Comic";

void add_comic_scene(eng::World& world);

}  // namespace scenes
