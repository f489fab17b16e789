#pragma once
// The two test players (app/record_presets.hpp) for balance checks and long random runs, and one
// battle fought with either through the driver: the real loading scene, battle scene and hero on
// auto fire, who also casts each skill the moment it is charged, as a player would.
//
//   const balance::Fight f = balance::fight(app::RecordPreset::Maxed, balance::kHunting, 100);
//   EXPECT_TRUE(f.cleared) << f;
//
// For a play script, `preset maxed` does the same as the `set` lines of set_lines(preset).
#include <fmt/format.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/driver.hpp"
#include "app/game.hpp"
#include "app/record_presets.hpp"
#include "app/script.hpp"
#include "battle/hero/player_hero_lobby.hpp"
#include "battle/hunting/game_script_hunting.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/record/data_manager.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/log.hpp"

namespace balance {

inline constexpr int kHunting = 0, kRaid = 1;  // the MODE preference

// The shipped tables, loaded once as the game loads them.
inline const DataTableManager& tables() {
    static const DataTableManager* t = [] {
        auto* loaded = new DataTableManager;
        loaded->Table_Dir = std::string(LW_ASSET_DIR) + "/tables";
        loaded->Initialize();
        return loaded;
    }();
    return *t;
}

inline int last_stage(int mode) {
    return int(mode == kRaid ? tables().refStage_B.size() : tables().refStage.size());
}

// The preset as driver lines, one `set FIELD VALUE` a line.
inline std::string set_lines(app::RecordPreset preset) {
    std::string out;
    for (const auto& [field, value] : app::record_preset_edits(preset, tables()))
        out += fmt::format("set {} {}\n", field, value);
    return out;
}

struct Fight {
    app::RecordPreset preset;
    int mode = 0, stage = 0;
    bool cleared = false, over = false;  // the battle's two ends; neither when time ran out
    double seconds = 0;                  // of play, from "Go!" to the end
    int wall_hp = 0, wall_max = 0;       // at the end
    int skills_cast = 0;
    int recorded = 0;  // Maxstageclear of the mode afterwards
    std::string errors;

    friend std::ostream& operator<<(std::ostream& o, const Fight& f) {
        return o << fmt::format(
                   "{} {} {}: {} after {:.1f} s of play, wall {}/{}, {} skills cast, {} recorded{}",
                   app::record_preset_name(f.preset), f.mode == kRaid ? "raid" : "hunting", f.stage,
                   f.cleared ? "cleared"
                   : f.over  ? "lost"
                             : "undecided",
                   f.seconds, f.wall_hp, f.wall_max, f.skills_cast, f.recorded,
                   f.errors.empty() ? "" : ", errors: " + f.errors);
    }
};

// Fights one stage at the driver's full speed; gives up after `limit` seconds of play.
inline Fight fight(app::RecordPreset preset, int mode, int stage, double limit = 600) {
    eng::log::reset_errors();
    std::ostringstream out;
    app::Driver driver({}, out);
    const std::string setup = fmt::format(
        "preset {}\npref MODE {}\npref STAGE {}\npref autooff 1\nstart 4_Loading_tohunting\n"
        "until scene Battle within 5\n",
        app::record_preset_name(preset), mode, stage);
    for (const auto& line : app::parse_script(setup)) driver.execute(line);

    Fight f{preset, mode, stage};
    const auto wait = app::parse_script("wait 0.25").at(0);
    using Hud = GameScript_UI_Hunting;
    auto state = [] { return Hud::instance ? Hud::instance->State_Game_Hunting : Hud::Start; };
    for (int i = 0; i < 60 && state() == Hud::Start; ++i) driver.execute(wait);
    while (f.seconds < limit && (state() == Hud::Playing || state() == Hud::Paused)) {
        driver.execute(wait);
        f.seconds += 0.25;
        const Player_Hero_Lobby* hero = Player_Hero_Lobby::instance.get();
        for (int n = 0; hero && n < Player_Hero_Lobby::kSkills && state() == Hud::Playing; ++n) {
            if (!core::record().Skill_Unlock.at(std::size_t(n)) || !hero->Ult_On.at(std::size_t(n))) continue;
            driver.execute(app::parse_script(fmt::format("tap toskill_ult {}", n)).at(0));
            ++f.skills_cast;
        }
    }
    // The end panels come after their banner.
    for (int i = 0; i < 40 && state() != Hud::Clear_End && state() != Hud::Over_End; ++i)
        driver.execute(wait);
    f.cleared = state() == Hud::Clear_End;
    f.over = state() == Hud::Over_End;
    if (const GameScript_Hunting* battle = GameScript_Hunting::instance.get()) {
        f.wall_hp = battle->Player_Hp;
        f.wall_max = battle->Max_Hp;
    }
    f.recorded = core::record().Maxstageclear.at(std::size_t(mode));
    for (const auto& e : eng::log::unexpected_errors()) f.errors += e + "; ";
    eng::log::reset_errors();
    return f;
}

}  // namespace balance
