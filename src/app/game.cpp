/*
 * Builds everything a running game needs in one constructor, then lets the caller open a scene and
 * step it frame by frame. The order matters: the data folder and log come first, the assets are
 * checked before anything is built on them, and the world comes last because its components reach
 * the settings, preferences, web and device objects. Game keeps ownership of those objects, so
 * teardown starts with the world.
 */
#include "app/game.hpp"

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "app/version.hpp"
#include "engine/assets.hpp"
#include "engine/atlas.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/renderer.hpp"
#include "platform/data_dir.hpp"
#include "platform/device.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"
#include "platform/web.hpp"
#include "scenes/all_scenes.hpp"
#include "scenes/boot.hpp"
#include "ui/canvas.hpp"
#include "ui/pointer.hpp"

namespace app {
namespace fs = std::filesystem;

// A folder that was asked for is returned unchecked; the constructor then tests it for the files
// it needs. Reading the link with an error code lets a system without /proc/self/exe fall through
// to the build's folder instead of throwing.
std::string find_asset_dir(const std::string& wanted) {
    if (!wanted.empty()) return wanted;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::exists(exe.parent_path() / "assets" / "atlas.json"))
        return (exe.parent_path() / "assets").string();
    return asset_dir();
}

Game::Game(GameOptions options) : options_(std::move(options)) {
    eng::log::set_echo(options_.echo_log);
    dir_ = std::make_unique<plat::DataDir>(options_.data_dir);
    dir_->open_log();
    asset_dir_ = find_asset_dir(options_.asset_dir);
    for (const char* needed : {"atlas.json", "settings.json"})
        if (!fs::exists(fs::path(asset_dir_) / needed))
            throw std::runtime_error("missing asset " + (fs::path(asset_dir_) / needed).string());
    // A broken atlas would leave every screen blank: refuse to start, naming the file.
    eng::Atlas atlas = eng::Atlas::load(asset_dir_);
    for (const std::string& page : atlas.pages())
        if (!fs::is_regular_file(page)) throw std::runtime_error("missing asset " + page);
    settings_ = std::make_unique<plat::Settings>(plat::Settings::load(asset_dir_, dir_->path()));
    prefs_ = std::make_unique<plat::PrefStore>(dir_->path());
    web_ = std::make_unique<plat::Web>();
    device_ = std::make_unique<plat::Device>(plat::Device::detect(*settings_));

    std::uint64_t seed = options_.seed;
    if (seed == 0) seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    world_ = std::make_unique<eng::World>(seed);
    eng::World& w = *world_;
    // What the game's components reach through the world.
    w.provide(*prefs_);
    w.provide(*settings_);
    w.provide(*web_);
    w.provide(*device_);
    w.service<eng::Input>();  // first, so that everything reading input sees this frame's events
    w.service<ui::Pointer>();
    w.service<ui::Layer>();
    w.service<eng::Physics>();
    eng::assets::set_dir(asset_dir_);
    eng::Audio::set_asset_dir(asset_dir_);
    w.service<eng::Renderer>().set_atlas(std::move(atlas));
    // Both hooks go through this to web_ and prefs_, so those two must outlive world_, which the
    // destructor sees to by resetting the world first.
    w.on_phase(eng::Phase::Input, [this] { web_->poll(); });
    w.on_phase(eng::Phase::Commit, [this] { prefs_->commit(); });
    scenes::add_all(w);
    eng::log::info("Last Wall {} with data in {}", version(), dir_->path());
}

Game::~Game() {
    world_.reset();  // components may still write preferences while they go
    if (prefs_) prefs_->commit();
}

const std::string& Game::data_dir() const { return dir_->path(); }

const char* Game::first_scene() { return scenes::kFirstScene; }

// The device is assigned in place rather than replaced, because the world was given that very
// object in the constructor. prepare_start() gets the name as passed, empty for a plain boot, and
// runs before the scene opens.
void Game::start(const std::string& scene) {
    *device_ = plat::Device::detect(*settings_);  // settings may have changed since the folder opened
    scenes::prepare_start(*world_, scene, version());
    world_->open_scene(scene.empty() ? first_scene() : scene);
}

void Game::frame(double seconds) { world_->frame(seconds); }

}  // namespace app
