#pragma once
// Every scene of the game, by name.
namespace eng {
class World;
}

namespace scenes {

// The scene that a plain start opens.
inline constexpr const char* kFirstScene = "0_Logo";

void add_all(eng::World& world);

}  // namespace scenes
