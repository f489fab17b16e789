#pragma once
// What the older lobby's and the options panel's tests stand on: a record world whose cloud folder
// is fresh for each test, and the services object beside the screen under test, with the real
// game-services client, the frame manager and interface feedback that writes down the system
// messages shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/flow/frame_rate.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/record/record_world.hpp"
#include "engine/clean_log.hpp"
#include "lobby/effect_manager.hpp"
#include "services/social_manager.hpp"

namespace cloudtest {

// The system messages shown, whatever their colour.
inline std::vector<std::string> shown;
class Recorder : public eng::Component {
  public:
    Recorder() {
        on(msg::SetLabelMessage, [](const std::string& t) { shown.push_back(t); });
    }
};

class CloudWorld : public engtest::CleanLog {
  protected:
    explicit CloudWorld(std::string folder_prefix) : prefix_(std::move(folder_prefix)) {}
    void SetUp() override {
        CleanLog::SetUp();
        shown.clear();
        cloud = std::filesystem::temp_directory_path() /
                (prefix_ + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(cloud);
        game.settings().set_json("cloud_dir", "\"" + cloud.string() + "\"");
    }
    void TearDown() override {
        std::filesystem::remove_all(cloud);
        CleanLog::TearDown();
    }

    // The services object of a scene named `scene`, the client opening its screens on a `Screens`.
    template <class Screens>
    EffectManager& add_services(eng::World& w, const std::string& scene) {
        auto& s = w.create("Services");
        s.add<DataManager>().ThisScene = scene;
        s.add<FrameManager>();
        auto& social = s.add<SocialManager>();
        social.Screens = &s.add<Screens>();
        auto& fx = s.add<EffectManager>();
        fx.AudioSound_ = {"click", "reward"};
        fx.SFX_Button_Click = {"click"};
        for (int c = 0; c < EffectManager::kMessageColours; ++c)
            fx.SystemMessageOb.push_back({"Message", [](eng::Object& m) { m.add<Recorder>(); }});
        return fx;
    }
    template <class Screens>
    Screens& screens() {
        return game.world().find("Services")->need<Screens>();
    }

    std::filesystem::path cloud;
    core::test::RecordWorld game;

  private:
    std::string prefix_;
};

}  // namespace cloudtest
