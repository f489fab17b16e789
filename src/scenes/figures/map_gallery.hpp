#pragma once
// The battle maps as sprites: each map is four layers drawn back to front, plus the wall the hero
// holds and the obstacles that can stand on the ground band.
//
//   scenes::build_map(world, 7);  // objects "sky", "far", "ground", "props" under "Map 7"
#include <array>
#include <string>
#include <string_view>

namespace eng {
class Object;
class World;
}  // namespace eng

namespace scenes {

inline constexpr int kMapCount = 25;

// The layers of map n, back to front, as sprite names ("map<n>_sky", ...).
std::array<std::string, 4> map_layers(int map);
// Its stage-card thumbnail, "MAP_<n>".
std::string map_thumbnail(int map);
// The kind of place it shows, for captions.
std::string_view map_place(int map);
// The obstacle sprites, and the wall with its damage stages, whole first.
std::array<std::string_view, 8> obstacle_sprites();
std::array<std::string_view, 3> wall_sprites();

// Lays map n out to fill the 1280 x 720 view around the origin and returns its root object.
// Throws std::out_of_range for a number outside 1..kMapCount.
eng::Object& build_map(eng::World& world, int map);

// "Maps": every map's thumbnail in a grid with its name. "MapView": one map full-screen with the
// wall and a few obstacles; which map comes from the pref or setting "map_view" (1 when unset).
void add_map_scenes(eng::World& world);

}  // namespace scenes
