#pragma once
// A small game world for the record, timer and flow tests: a data folder with its preference
// store, settings carrying the save passphrase, a device, and the world that hands them out. A
// test may end the run and start another on the same folder, as a player closing and reopening the
// game would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/device.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"
#include "platform/support.hpp"

namespace core::test {

inline constexpr const char* kPassphrase = "KOLDVRUMBE";

class RecordWorld {
  public:
    explicit RecordWorld(std::string passphrase = kPassphrase) : passphrase_(std::move(passphrase)) {
        open();
    }
    ~RecordWorld() { close(); }

    eng::World& world() { return *world_; }
    plat::PrefStore& prefs() { return *prefs_; }
    plat::Settings& settings() { return settings_; }
    plat::Device& device() { return device_; }

    void add_scene(const std::string& name, std::function<void(eng::World&)> build) {
        scenes_.emplace_back(name, std::move(build));
        world_->add_scene(name, scenes_.back().second);
    }
    void open_scene(const std::string& name) { world_->open_scene(name); }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world_->frame(dt);
    }
    // Ends this run and starts another on the same folder: the store is written and read again.
    void reopen() {
        close();
        open();
    }

  private:
    void open() {
        eng::assets::set_dir(LW_ASSET_DIR);  // the build's tables, for the managers that read them
        settings_.set_json("save_passphrase", "\"" + passphrase_ + "\"");
        prefs_ = std::make_unique<plat::PrefStore>(dir_.str());
        device_.language = "en";
        world_ = std::make_unique<eng::World>(7);
        world_->provide(*prefs_);
        world_->provide(settings_);
        world_->provide(device_);
        for (auto& [name, build] : scenes_) world_->add_scene(name, build);
    }
    void close() {
        world_.reset();
        if (prefs_) prefs_->commit();
        prefs_.reset();
    }

    std::string passphrase_;
    plat::test::TempDir dir_;
    plat::Settings settings_;
    plat::Device device_;
    std::unique_ptr<plat::PrefStore> prefs_;
    std::unique_ptr<eng::World> world_;
    std::vector<std::pair<std::string, std::function<void(eng::World&)>>> scenes_;
};

// Collects what the log says while it lives.
class LogLines {
  public:
    LogLines() {
        id_ = eng::log::listen([this](eng::log::Level level, std::string_view text) {
            lines.emplace_back(level, std::string(text));
        });
    }
    ~LogLines() { eng::log::unlisten(id_); }
    bool has(std::string_view part, eng::log::Level level = eng::log::Level::Info) const {
        for (auto& [l, text] : lines)
            if (l == level && text.find(part) != std::string::npos) return true;
        return false;
    }
    // Index of the first line holding part, or -1.
    int index_of(std::string_view part) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].second.find(part) != std::string::npos) return int(i);
        return -1;
    }
    std::vector<std::pair<eng::log::Level, std::string>> lines;

  private:
    int id_ = 0;
};

// Fails a test that logged an error it did not allow.
class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::log::reset_errors(); }
    void TearDown() override {
        for (auto& e : eng::log::unexpected_errors()) ADD_FAILURE() << "unexpected error: " << e;
        eng::log::reset_errors();
    }
};

}  // namespace core::test
