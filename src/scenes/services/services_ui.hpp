#pragma once
// The game-services screens and the music players, as the scenes place them.
#include "engine/object.hpp"

namespace scenes {

// Scene names of the services screens, for shots: each opens one screen over a plain backdrop.
inline constexpr const char* kSignInScene = "Services_SignIn";
inline constexpr const char* kLeaderboardScene = "Services_Leaderboards";
inline constexpr const char* kAchievementScene = "Services_Achievements";
inline constexpr const char* kSavedGamesScene = "Services_SavedGames";
inline constexpr const char* kUnlockScene = "Services_Unlock";

// Adds the game-services client, the lobby music and the interface sounds to the lasting managers'
// object, and builds the services' own screens on a canvas of their own that outlives every scene.
void add_lasting_services(eng::Object& managers);

// The battle's music player (tracks by mode) and the scene's music state, under `parent`.
eng::Object& add_battle_music(eng::Object& parent);
// The lobby's music state, under `parent`.
void add_lobby_music(eng::Object& parent);

void add_services_scenes(eng::World& world);

}  // namespace scenes
