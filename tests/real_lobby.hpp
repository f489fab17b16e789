#pragma once
// The whole game opened into the lobby scene, in a data folder of its own that goes with the test:
// through the loading scene, so that the lasting managers stand before the lobby builds, as after a
// battle. A test that logs an error it did not ask for fails.
//
//   class Craft : public lobbytest::RealLobby {};
//   TEST_F(Craft, ...) { wallet().GOLD = 10; run(1.5); EXPECT_EQ(saved().gold, 10); }
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game.hpp"
#include "core/record/data_manager.hpp"
#include "core/record/encrypted_prefs.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "platform/pref_store.hpp"
#include "services/ads/ads.hpp"

namespace lobbytest {

class RealLobby : public ::testing::Test {
  protected:
    explicit RealLobby(unsigned seed = 7) : seed_(seed) {}

    std::filesystem::path dir;
    std::unique_ptr<app::Game> game;

    void SetUp() override {
        eng::log::reset_errors();
        std::string pattern = (std::filesystem::temp_directory_path() / "lastwall-lobby-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        dir = pattern;
        app::GameOptions o;
        o.data_dir = dir.string();
        o.echo_log = false;
        o.seed = seed_;
        game = std::make_unique<app::Game>(o);
        game->prefs().set_int("Tutorial", 1);
        game->start("5_Loading_tolobby");
        for (int i = 0; i < 600 && !GameScript_UI::instance; ++i) step();
        if (!GameScript_UI::instance) throw std::runtime_error("the lobby did not open");
        run(0.5);
        // The interstitial that greets a return to the lobby is closed, as a player would, so each
        // test starts on the bare lobby.
        if (auto* ad = game->world().find_component<ads::InterstitialScreen>()) {
            ad->CloseAd();
            run(0.1);
        }
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
        EXPECT_TRUE(eng::log::unexpected_errors().empty()) << eng::log::unexpected_errors().front();
    }

    void step() { game->frame(1.0 / 60); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }

    static GameScript_UI& screen() { return *GameScript_UI::instance; }
    static GameScript_QVN& wallet() { return *GameScript_QVN::instance; }
    // The record as the store last saved it.
    static core::GameData saved() {
        return EncryptedPrefs::GetClass<core::GameData>(DataManager::kRecordKey);
    }
    static bool shown(const eng::Ref<eng::Object>& o) { return o && o->active_self(); }

    // The last component of type T (in build order) in the scene whose Numb is `numb`.
    template <class T>
    T& numbered(int numb) {
        T* found = nullptr;
        for (eng::Object* root : game->world().roots())
            root->each([&](eng::Object& o) {
                if (auto* c = o.get<T>(); c && c->Numb == numb) found = c;
            });
        if (!found) throw std::runtime_error("no component numbered " + std::to_string(numb));
        return *found;
    }

  private:
    unsigned seed_;
};

}  // namespace lobbytest
