#pragma once
// A bot that plays a fresh record through the pointer, as a sensible player would, and logs in
// game time when each player level and each stage of each mode fell.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/driver.hpp"

namespace bot {

struct BotOptions {
    std::string data_dir;  // empty: a fresh temporary folder
    std::uint64_t seed = 1;
    double hours = 1;       // game hours to play
    int until_level = 0;    // stop once this player level is reached (0: never)
    int until_hunting = 0;  // stop once this hunting stage is won (0: never)
    bool quiet = false;     // no milestone lines, only the summary
    int speed = 1;          // the fastest battle speed it plays at (0: 1X, 1: 2X, 2: 4X, 3: 5X)
};

// One tap on the way to a view: a tab, then sub-tabs.
struct Step {
    std::string handler;
    int number;
    bool operator<(const Step& o) const { return std::tie(handler, number) < std::tie(o.handler, o.number); }
    bool operator==(const Step& o) const { return handler == o.handler && number == o.number; }
};

// A button that may spend something, found on a view, with the price its labels show.
struct Offer {
    std::vector<Step> path;
    Step button;
    long long price;
};

struct Milestone {
    double at;  // game seconds
    std::string what;
};

constexpr int kModes = 4;  // hunting, raid, defense, event

class Bot {
  public:
    Bot(BotOptions options, std::ostream& out);
    // Plays until the game time or level is reached; returns the process exit code.
    int run();

    // Results, for the summary and the short self-check.
    double first_shot() const { return first_shot_; }
    std::optional<double> level_time(int level) const;
    std::optional<double> stage_time(int mode, int stage) const;

  private:
    double now();
    const char* scene_kind();
    void step();
    void boot_step();
    void lobby_step();
    void battle_step();

    bool tap(const std::string& handler, int number, double settle = 0.2);
    bool shown(const std::string& handler, std::optional<int> number = std::nullopt, bool reachable = true);
    void wait(double seconds);
    bool dismiss_popups();
    bool close_panels();

    // Shopping: scans the views, buys the cheapest offer that goes through.
    bool shop_round();
    void scan(std::vector<Step>& path, int depth, std::vector<Offer>& offers, std::set<Step>& known);
    bool go_to(const std::vector<Step>& path);
    bool equip_best_weapon();
    bool craft_weapon();
    bool draw_blueprints();
    bool saving_gold() const;
    int wanted_base(bool gems) const;
    bool choose_base();
    bool upgrade_weapon();
    bool claim_rewards();
    bool try_battle();
    bool worth_retry(std::size_t mode);
    bool zombie_upgrade_worth(int kind) const;
    double hero_rate() const;

    std::string record_state();
    void watch_progress();
    void note(const std::string& what);
    void summary();

    BotOptions options_;
    std::ostream& out_;
    app::Driver driver_;

    double first_shot_ = -1;
    double last_action_ = 0, longest_gap_ = 0, longest_gap_at_ = 0;
    double next_shop_ = 0, next_claim_ = 0, next_equip_ = 0, next_full_scan_ = 0;
    std::vector<Offer> offers_;  // what the last scan found
    // A better gun whose materials are held but whose gold is not: gold waits for it a while.
    int saving_for_ = 0;
    long long saving_price_ = 0;
    double saving_until_ = 0, saving_again_at_ = 0;
    int scanned_level_ = -1;
    int purchases_ = 0, battles_ = 0, wins_ = 0, claims_ = 0;
    int seen_level_ = 0, best_defense_ = 0;
    std::array<int, kModes> seen_stage_{};
    std::array<int, kModes> fought_stage_{};      // the stage last fought per mode
    int strength_ = 0;                            // purchases and guns that made the hero fight better
    int gear_ = 0;                                // of which guns, friends, robots, drones and bases
    std::array<int, kModes> lost_at_strength_{};  // strength_ when the last loss came
    std::array<int, kModes> lost_at_gear_{};
    double lobby_rate_ = 0,
           lobby_since_ = -1;  // the lobby hero's damage a second, and since when in the lobby
    std::array<double, kModes> lost_at_rate_{};  // lobby_rate_ when the last loss came
    std::array<int, kModes> losses_in_row_{};    // at lost_stage_
    std::array<double, kModes> lost_at_time_{};
    std::array<int, kModes> lost_stage_{};
    int battle_mode_ = -1, battle_stage_ = 0;
    // The speed setting of each mode's next fight, of the fight under way, and of the last loss.
    std::array<int, kModes> speed_{};
    int battle_speed_ = 0;
    std::array<int, kModes> lost_at_speed_{};
    std::map<std::string, int> bought_;  // purchases by handler
    std::vector<Milestone> milestones_;
    std::map<int, double> levels_;
    // Where each level's time went: the lobby fight against the fights, and the lobby kills.
    struct LevelPace {
        double lobby = 0, battle = 0;
        double kills = 0;
        int damage = 0;   // the hero's shot damage when the level began
        float speed = 0;  // and its attack speed
        int zombie = 0, zombie_lv = 0;
        std::string exp_bonus;  // the experience bonuses held then, by source
    };
    std::map<int, LevelPace> pace_;
    double pace_at_ = 0, pace_kills_ = -1;
    double battle_time_ = 0;   // the fight under way, loading included
    int battle_kills_ = 0;     // its kills so far
    double last_kill_at_ = 0;  // battle_time_ at the last of them
    int wall_hp_ = 0;
    struct Defense {
        int kills;
        double seconds, after_last_kill;
        int wall;
        double field_at, first_hit_at;
    };
    double field_at_ = -1, first_hit_at_ = -1;  // when the fight's field came up and the wall was first hit
    std::vector<Defense> defenses_;             // each base defense
    std::array<double, kModes> won_time_{}, lost_time_{};
    std::array<int, kModes> won_{}, lost_{};
    void track_pace();
    std::array<std::map<int, double>, kModes> stages_;
    double real_start_ = 0;
};

}  // namespace bot
