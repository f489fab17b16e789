/*
 * Names the sprites of the numbered battle maps and lays them out, for callers that want one map
 * under a root object and for two viewing scenes. Map numbers pass through check before they
 * become sprite names or an index into kPlaces. The "MapView" scene gets its number from
 * chosen_map, calls build_map, then hangs wall, obstacles and caption on the returned root. Draw
 * orders tie these together: the props layer at 30 covers the walls and obstacles at 20 to 22, and
 * the caption at 40 lies over the props.
 */
#include "scenes/figures/map_gallery.hpp"

#include <stdexcept>

#include "engine/camera.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "engine/world_text.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"

namespace scenes {

using eng::Vec2;

namespace {

constexpr float kUnit = 60;  // canvas pixels a world unit
// In world units the view is about 21.33 by 12, so with the camera on the origin its bottom edge
// is at y -6 and its top at 6.
constexpr float kViewW = 1280 / kUnit, kViewH = 720 / kUnit;
constexpr float kFarH = 360 / kUnit, kGroundH = 300 / kUnit;

// Entry n - 1 belongs to map n, so the order must follow the sprite numbers. Too few names would
// still compile and leave the last places empty.
constexpr std::array<std::string_view, kMapCount> kPlaces{
    "Quiet Suburb",  "Old Highway",     "Gas Station",  "Cornfields",  "Trailer Park", "Main Street",
    "Shopping Mall", "Hospital",        "Train Yard",   "Harbor",      "Factory",      "Power Plant",
    "Army Camp",     "Quarantine Zone", "Burnt Forest", "Frozen Lake", "Canyon",       "Toxic Swamp",
    "Ruined City",   "Crater",          "Hive Caves",   "Red Wastes",  "Last Bridge",  "Lab",
    "Graveyard"};

void check(int map) {
    if (map < 1 || map > kMapCount) throw std::out_of_range("no map " + std::to_string(map));
}

eng::Object& sprite(eng::World& world, eng::Object& parent, const std::string& name, int order, Vec2 at) {
    eng::Object& o = world.create(name, &parent);
    o.set_local_position(at);
    o.add<eng::SpriteRenderer>(name, order);
    return o;
}

// The pref is read last, so it wins over the setting when both hold the key. A number out of range
// becomes 1 here, because build_map would throw on it and the scene would not open.
int chosen_map(eng::World& world) {
    int map = 1;
    if (auto* settings = world.find_service<plat::Settings>(); settings && settings->has("map_view"))
        map = int(settings->get_int("map_view", 1));
    if (auto* prefs = world.find_service<plat::PrefStore>(); prefs && prefs->has("map_view"))
        map = prefs->get_int("map_view", 1);
    return map < 1 || map > kMapCount ? 1 : map;
}

void build_thumbnails(eng::World& world) {
    world.create("Camera").add<eng::Camera>().center = {0, 0};
    eng::Object& grid = world.create("Maps");
    constexpr int kColumns = 5;
    constexpr float kStepX = 4.1f, kStepY = 2.3f, kLeft = -8.2f, kTop = 4.55f;
    for (int n = 1; n <= kMapCount; ++n) {
        const int i = n - 1;
        // Map 7 has i = 6, which is column 1 of row 1: x is -8.2 + 4.1 = -4.1 and y is 4.55 - 2.3
        // = 2.25.
        const Vec2 at{kLeft + kStepX * float(i % kColumns), kTop - kStepY * float(i / kColumns)};
        sprite(world, grid, map_thumbnail(n), 0, at);
        eng::Object& label = world.create("name", &grid);
        label.set_local_position(at + Vec2{0, -1.12f});
        label.add<eng::WorldText>(std::to_string(n) + ". " + std::string(map_place(n)), 0.26f).order = 5;
    }
}

void build_view(eng::World& world) {
    world.create("Camera").add<eng::Camera>().center = {0, 0};
    const int map = chosen_map(world);
    eng::Object& root = build_map(world, map);

    // The wall stands on the ground band at the left; obstacles further out, then the damaged walls
    // beside it for comparison.
    const std::array<std::string_view, 3> walls = wall_sprites();
    const float foot = -kViewH / 2 + 0.9f;
    sprite(world, root, std::string(walls[0]), 20, {-7.6f, foot});
    const std::array<std::string_view, 8> obstacles = obstacle_sprites();
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        // The first four stand in a back row; the rest stand 2 units lower, shifted 0.9 right to
        // show between them, and draw one order higher because they are nearer. For i = 5, x is
        // -4.6 + 1.95 + 0.9 = -1.75.
        const float x = -4.6f + 1.95f * float(i % 4) + (i >= 4 ? 0.9f : 0);
        sprite(world, root, std::string(obstacles[i]), 21 + int(i / 4),
               {x, i >= 4 ? foot - 0.4f : foot + 1.6f});
    }
    for (std::size_t i = 1; i < walls.size(); ++i)
        sprite(world, root, std::string(walls[i]), 20, {4.0f + 2.4f * float(i), foot});

    eng::Object& caption = world.create("caption", &root);
    caption.set_position({0, kViewH / 2 - 0.6f});
    caption.add<eng::WorldText>("Map " + std::to_string(map) + ": " + std::string(map_place(map)), 0.45f)
        .order = 40;
}

}  // namespace

std::array<std::string, 4> map_layers(int map) {
    check(map);
    const std::string n = "map" + std::to_string(map);
    return {n + "_sky", n + "_far", n + "_ground", n + "_props"};
}

std::string map_thumbnail(int map) {
    check(map);
    return "MAP_" + std::to_string(map);
}

std::string_view map_place(int map) {
    check(map);
    return kPlaces[std::size_t(map - 1)];
}

std::array<std::string_view, 8> obstacle_sprites() {
    return {"obstacle_crate", "obstacle_crates",    "obstacle_barrels", "obstacle_sandbags",
            "obstacle_car",   "obstacle_barricade", "obstacle_tires",   "obstacle_concrete"};
}

std::array<std::string_view, 3> wall_sprites() { return {"wall", "wall_damaged_1", "wall_damaged_2"}; }

eng::Object& build_map(eng::World& world, int map) {
    // Asking for the layer names first makes a bad number throw before any object exists.
    const std::array<std::string, 4> layers = map_layers(map);
    eng::Object& root = world.create("Map " + std::to_string(map));
    // The ground fills y -6 to -1, so the far layer, 6 units tall, is centred at -6 + 5 + 3 = 2.
    const float bottom = -kViewH / 2;
    // Sky behind everything; the far layer's foot meets the ground's top edge; props over the band.
    const std::array<Vec2, 4> centres{Vec2{0, 0}, Vec2{0, bottom + kGroundH + kFarH / 2},
                                      Vec2{0, bottom + kGroundH / 2}, Vec2{0, bottom + kGroundH / 2}};
    const std::array<int, 4> orders{-40, -30, -20, 30};
    const std::array<const char*, 4> names{"sky", "far", "ground", "props"};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        eng::Object& o = world.create(names[i], &root);
        o.set_local_position(centres[i]);
        auto& s = o.add<eng::SpriteRenderer>(layers[i], orders[i]);
        s.size = {kViewW, i == 0 ? kViewH : i == 1 ? kFarH : kGroundH};
    }
    return root;
}

void add_map_scenes(eng::World& world) {
    world.add_scene("Maps", build_thumbnails);
    world.add_scene("MapView", build_view);
}

}  // namespace scenes
