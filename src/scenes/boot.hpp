#pragma once
// The boot scenes and the lasting managers.
//   "0_Logo"               the logo fades out, then consent or the remote sheet; holds the managers
//   "2_Loading"            boot loading: the intro comic until "Tutorial" is set, else the lobby
//   "4_Loading_tohunting"  from the lobby into a battle
//   "5_Loading_tolobby"    from a battle back to the lobby
#include <string>

namespace eng {
class World;
}

namespace scenes {

inline constexpr const char* kLogoScene = "0_Logo";
inline constexpr const char* kBootLoadingScene = "2_Loading";
inline constexpr const char* kToBattleScene = "4_Loading_tohunting";
inline constexpr const char* kToLobbyScene = "5_Loading_tolobby";

// What the boot takes from the build; the world makes it on first use.
struct BootInfo {
    explicit BootInfo(eng::World&) {}
    std::string version;
};

void add_boot_scenes(eng::World& world);

// The lasting managers on one object kept across scene loads, in the order they must start: the
// record, the tables, the rules, the timers, then frame rate and version. They are made once; when
// they stand already this only lets the record manager make a record again after a reset.
// first_run_scene is where a first-run record may be made.
void lasting_managers(eng::World& world, const std::string& first_run_scene);

// Before the first scene opens: keeps the version, and for any scene but the logo (which holds
// them) brings up the lasting managers, with their first run in that scene.
void prepare_start(eng::World& world, const std::string& scene, const std::string& version);

}  // namespace scenes
