#pragma once
// Our own game-services client. A player signs in with a name, which makes (or opens) a profile in
// the cloud folder (the setting "cloud_dir"; empty means a folder inside the data folder). The
// profile holds six leaderboards, six achievements and the cloud snapshots, all plain files written
// atomically, so a synced folder carries a save and the scores between machines. Every profile in
// the folder shows on the leaderboards.
//
// Scores and unlocks reached while nobody is signed in are lost, never queued. Snapshot results
// reach `Listener` (the options panel) as messages on a later frame: "saveend", "saveend_error",
// "loadend" (the text), "loadend_error", "loadend_error_2", "load_data_new", "load_cancel_new".
//
//   SocialManager::instance->RankEnd(SocialManager::kBoardHuntingStage, stage);
//   if (stage == 10) SocialManager::instance->AchieveEnd(1);
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/record/cloud_link.hpp"
#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

// The screens of the client, made by the scene code: the sign-in dialog, the leaderboards, the
// achievements, the saved-games list and the unlock notice.
class SocialScreens : public eng::Component {
  public:
    virtual void Open_SignIn() = 0;
    virtual void Open_Leaderboard(int board) = 0;  // -1: all of them, the first board shown
    virtual void Open_Achievements() = 0;
    virtual void Open_Saved_Games(int max_count, const std::string& title) = 0;
    virtual void Notice_Unlock(int achievement) = 0;
};

class SocialManager : public eng::Component, public core::CloudLink {
  public:
    inline static eng::Ref<SocialManager> instance;

    static constexpr int kBoards = 6;
    static constexpr int kAchievements = 6;
    // Leaderboards, by index.
    static constexpr int kBoardSpending = 0;      // HVIRUS total
    static constexpr int kBoardAttack = 1;        // attack damage
    static constexpr int kBoardHuntingStage = 2;  // hunting stage cleared
    static constexpr int kBoardDefenseKills = 3;  // base-defense kills
    static constexpr int kBoardRaidStage = 4;     // boss-raid stage cleared
    static constexpr int kBoardLevel = 5;         // player level
    // The hunting stage whose clear unlocks achievement n.
    static constexpr std::array<int, kAchievements> kAchievementStage{1, 10, 20, 30, 40, 50};
    static constexpr std::size_t kMaxNameLength = 16;  // in characters
    static constexpr const char* kDefaultName = "HUNTER";

    // Leaderboard and achievement ids, by index; they name the files of the profile.
    std::array<std::string, kBoards> A_Rank{"board_spending", "board_attack", "board_hunting",
                                            "board_defense",  "board_raid",   "board_level"};
    std::array<std::string, kAchievements> A_Achieve{"hunting_1",  "hunting_10", "hunting_20",
                                                     "hunting_30", "hunting_40", "hunting_50"};
    std::string I_Rank, I_Achieve;  // ids on another platform; not read

    eng::Ref<eng::Object> Listener;  // receives the snapshot results
    eng::Ref<SocialScreens> Screens;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // Signed-in state.
    bool Signed_In() const override;
    std::string CheckPlayer_Name() const;  // "HUNTER" until someone signs in
    // Starts the sign-in: opens the dialog. Whatever asked for it is not retried afterwards.
    void SignIn();
    // Signs in under a name, making its profile when new; the name is remembered for the next start.
    // False, changing nothing, for a name that is empty or too long after trimming.
    bool Sign_In_As(const std::string& name);
    void Sign_Out();
    // The name as it is stored: spaces around it trimmed, inner runs of spaces made one.
    static std::string Clean_Name(const std::string& name);

    // Leaderboards and achievements.
    void RankEnd(int board, int score);
    void AchieveEnd(int achievement);
    void Show_Leaderboard();
    void Show_Leaderboard_Select(int board);
    void Show_Achievement();

    struct Entry {
        std::string player;
        std::int64_t score = 0;
        bool you = false;
    };
    // Every profile of the cloud folder with a score on the board, best first (ties by name).
    std::vector<Entry> Board(int board) const;
    // The signed-in player's best score on a board; -1 without one.
    std::int64_t Best(int board) const;
    bool Unlocked(int achievement) const;
    std::int64_t Unlocked_At(int achievement) const;  // seconds since 1970; 0 when locked

    // Snapshots.
    void Save_Snapshot(const core::SnapshotSave& save) override;
    void Load_Snapshot(const std::string& name);
    void Show_Saved_Games(int max_count, const std::string& title, bool allow_add, bool allow_delete);
    struct SnapshotInfo {
        std::string name, description;
        std::int64_t modified = 0;  // seconds since 1970
        std::size_t bytes = 0;
    };
    std::vector<SnapshotInfo> Snapshots() const;  // newest first
    // From the saved-games list: an entry picked, or the list closed.
    void Pick_Saved_Game(const std::string& name);
    void Cancel_Saved_Games();

    // Empty analytics hooks.
    void Analytics_First(const std::string&) {}
    void Analytics_Retention(const std::string&) {}
    void Analytics_Buy(const std::string&) {}

    // Where the profiles live, and the signed-in player's folder ("" when nobody is signed in).
    std::string Cloud_Dir() const;
    std::string Profile_Dir() const;

    // Writes a file whole or not at all: a temporary file beside it, then a rename. Throws
    // std::runtime_error naming the file when it cannot be written.
    static void Write_Atomic(const std::string& path, const std::string& bytes);

  private:
    struct Pending {
        long long frame;  // delivered in a later frame than this
        std::string message, text;
        bool with_text;
    };
    void post(std::string message);
    void post_text(std::string message, std::string text);
    void load_profile();
    void save_profile() const;
    std::string name_;
    std::array<std::int64_t, kBoards> best_{};
    std::array<std::int64_t, kAchievements> unlocked_at_{};
    std::vector<Pending> pending_;
};

// Placed in a scene: when the scene starts and nobody is signed in, opens the sign-in.
class Services_Login : public eng::Component {
  public:
    void start() override;

  private:
    eng::Routine Login();
};

// The two buttons of the older score screen: all the leaderboards, and the achievements. Each asks
// for the sign-in instead while nobody is signed in.
class WORLDSCORE : public eng::Component {
  public:
    static constexpr eng::Message<> showleaderboard{"showleaderboard"};
    static constexpr eng::Message<> ShowAchieve{"ShowAchieve"};
    WORLDSCORE();
};

// Holds the place of the game-services client's own widget in a services view; it does nothing.
class Social_Placeholder : public eng::Component {};
