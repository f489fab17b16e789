#pragma once
// The shooters of the field: the hero on the wall with its gun, the two friend slots and the four
// robot slots, each a figure with its component wired.
//
//   auto s = scenes::add_shooters(world, field, true);
//   s.hero->ULT_UI_Bar[0] = my_bar_object;        // the HUD hands the hero its widgets
//   button.bind("toskill_ult", 0) -> s.hero->toskill_ult(0)
//
// Friends and robots are built inactive (hidden); the battle controller shows the unlocked ones.
#include <array>

#include "battle/allies/parts_friends.hpp"
#include "battle/allies/parts_tower.hpp"
#include "battle/hero/player_hero_lobby.hpp"

namespace scenes {

struct Shooters {
    eng::Ref<Player_Hero_Lobby> hero;
    std::array<eng::Ref<Parts_Friends>, 2> friends;
    std::array<eng::Ref<Parts_Tower>, 4> robots;
};

// Where they stand on the battle field (feet); robots 0..3 from far to near.
inline constexpr eng::Vec2 kHeroFeet{-7.0f, -3.0f};
inline constexpr std::array<eng::Vec2, 2> kFriendFeet{{{-8.4f, -2.4f}, {-8.6f, -3.6f}}};
inline constexpr std::array<eng::Vec2, 4> kRobotFeet{
    {{-9.6f, -2.2f}, {-9.6f, -3.0f}, {-9.6f, -3.8f}, {-9.6f, -4.4f}}};

// Builds the hero (with its reload bar and ammunition count above it), the friends and the robots
// under `field`. `hunting` is the hero's Mode_Hunting: true in battle, false in the lobby.
Shooters add_shooters(eng::World& world, eng::Object& field, bool hunting = true);

// The hero alone, for a scene that has no allies.
Player_Hero_Lobby& add_hero(eng::World& world, eng::Object& field, bool hunting, eng::Vec2 feet = kHeroFeet);

}  // namespace scenes
