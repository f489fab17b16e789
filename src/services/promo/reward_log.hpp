#pragma once
// The reward log: the ten latest reward notices, newest first, each stamped with the local date and
// time, kept under the preferences "RM_01" (newest) to "RM_10". Whatever pays a reward may call
//
//   if (auto* log = RewardManager::instance.get()) log->GetData("100 gems from a coupon");
//
// RewardScene shows the ten on labels, and RewardOffer_Main_Drovika makes sure a user id exists.
#include <array>
#include <ctime>
#include <functional>
#include <string>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Label;
}

namespace msg {
inline constexpr eng::Message<> Toback{"Toback"};
inline constexpr eng::Message<> ToLeave{"ToLeave"};
}  // namespace msg

namespace promo {

inline constexpr int kLogEntries = 10;
// The preference of entry 0..9: "RM_01".."RM_10".
std::string log_key(int entry);
// "(" + date and time in the locale's short date and long time + ") " + text.
std::string stamped(std::time_t when, const std::string& text);

// The user id under "USERID": kept when stored, else a number 0..999999 followed by "Player",
// drawn from the world's generator and stored.
std::string check_user_id();

}  // namespace promo

class RewardManager : public eng::Component {
  public:
    inline static eng::Ref<RewardManager> instance;  // set when it starts
    bool ShowText = false;                           // draws the ten lines over the screen
    std::array<std::string, promo::kLogEntries> DebugText;
    std::function<std::time_t()> Now;  // the clock; empty reads the system's

    void start() override;
    void on_destroy() override;
    void on_gui() override;

    void GetData(const std::string& text);
    void LoadDataIn_PP();
    void SaveDataIn_PP();
};

// The reward log's screen: the ten entries on ten labels. The back key leaves for BackScene.
// Buttons: Toback (switches the log's overlay off), ToLeave (leaves for BackScene).
class RewardScene : public eng::Component {
  public:
    std::string BackScene;
    std::array<std::string, promo::kLogEntries> REWARDSTRING;
    std::array<eng::Ref<ui::Label>, promo::kLogEntries> Label_Reard;
    std::array<eng::Ref<eng::Object>, promo::kLogEntries> Rows;  // a row shows while its entry is set
    eng::Ref<eng::Object> Empty_Note;                            // shown while the log holds nothing
    eng::Ref<eng::Object> Overlay_Button;                        // shown while the overlay is on

    RewardScene();
    void start() override;
    void update() override;
    void SetUI();
    void Toback();
    void ToLeave();
};

// Makes sure a user id exists, and clears two flags of an offer wall this game does not have.
class RewardOffer_Main_Drovika : public eng::Component {
  public:
    static constexpr double kOfferWait = 0.5;
    std::string UserID;
    std::string SdkName, PlacementName;  // not read
    bool OfferOn = false;

    void start() override;
    void CheckID();
    eng::Routine InitOfferADS();
};
