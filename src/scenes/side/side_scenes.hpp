#pragma once
// The side scenes, each opened with --scene: the older lobby "3_Lobby" and the six rooms it leads
// to, the older consent screen, the two comics, the test screens and the playground with the demo
// characters and the effect scripts.
namespace eng {
class World;
}

namespace scenes {

inline constexpr const char* kOldConsentScene = "GDPR_Old";
inline constexpr const char* kComicBookScene = "Comic_Book";
inline constexpr const char* kComicTimedScene = "Comic_Timed";
inline constexpr const char* kTestScreensScene = "Test_Screens";
inline constexpr const char* kPlaygroundScene = "Playground";

void add_old_lobby_scenes(eng::World& world);
void add_story_side_scenes(eng::World& world);
void add_old_consent_scene(eng::World& world);
void add_playground_scenes(eng::World& world);
void add_side_scenes(eng::World& world);

}  // namespace scenes
