#pragma once
// The assembly that the game, the driver and the tests share: the data folder, settings, the
// preference store, the world with its engine modules, and every scene.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/world.hpp"

namespace plat {
class PrefStore;
class Settings;
class Web;
class DataDir;
struct Device;
}  // namespace plat

namespace app {

struct GameOptions {
    std::string data_dir;    // empty: the default folder
    std::string asset_dir;   // empty: beside the program, else the build's
    std::uint64_t seed = 0;  // 0: from the clock
    bool echo_log = true;    // also write the log to standard error
};

class Game {
  public:
    // Opens the data folder (refusing a second instance on it), the log, settings and preferences.
    // Throws std::runtime_error with one line naming the file at fault.
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    eng::World& world() { return *world_; }
    plat::PrefStore& prefs() { return *prefs_; }
    plat::Settings& settings() { return *settings_; }
    plat::Web& web() { return *web_; }
    plat::Device& device() { return *device_; }
    const std::string& data_dir() const;
    const std::string& asset_dir() const { return asset_dir_; }

    // Boots from the first scene, or opens the named one after the lasting managers.
    void start(const std::string& scene = "");
    // One frame of the given real seconds.
    void frame(double seconds);
    // The scene that a plain start opens.
    static const char* first_scene();

  private:
    GameOptions options_;
    std::string asset_dir_;
    std::unique_ptr<plat::DataDir> dir_;
    std::unique_ptr<plat::Settings> settings_;
    std::unique_ptr<plat::PrefStore> prefs_;
    std::unique_ptr<plat::Web> web_;
    std::unique_ptr<plat::Device> device_;
    std::unique_ptr<eng::World> world_;
};

// Finds the baked assets: the option, then beside the program, then the build's folder.
std::string find_asset_dir(const std::string& wanted);

}  // namespace app
