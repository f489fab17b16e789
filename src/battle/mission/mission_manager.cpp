/*
 * Setup happens once, in awake: the chosen mode's Setup function fills the counters and terms that
 * update and the spawn functions later read, and shows the map. From then on update runs a clock
 * only while Start_Hunting is set and the HUD reports play, and each elapsed term leads to one
 * Spawn call. Spawning goes through Make, which tolerates a key the scene lacks. Out_Enemy drives
 * what comes next, while Killed_Enemy, raised through Die_Monster, decides when a hunting stage is
 * cleared.
 */
#include "battle/mission/mission_manager.hpp"

#include <stdexcept>

#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace {

constexpr int kDodgeDrone = 7;
constexpr int kTimeDrone = 8;
constexpr float kSpreadMax = 1.17f;  // lanes spread over this much above the spawn point
constexpr float kEventSeconds = 60;
constexpr int kDefenseBossEvery = 20;

GameScript_UI_Hunting* hud() { return GameScript_UI_Hunting::instance.get(); }

// Returns null for an index outside the list. The negative test has to come before the cast, since
// a negative int would turn into a huge size_t.
template <class T>
const T* entry(const std::vector<T>& list, int index) {
    if (index < 0 || index >= int(list.size())) return nullptr;
    return &list[std::size_t(index)];
}

}  // namespace

void Mission_Manager::awake() {
    instance = this;
    // Read before the mode's setup because Setup_Event works the time bonus into its limit. A
    // single drone slot is consulted, so at most one of the two percentages is set here.
    const int drone = core::record().Artipact_Lv.at(0);
    if (drone == kDodgeDrone || drone == kTimeDrone) {
        const int value =
            DataBaseScript::instance ? DataBaseScript::instance->Get_Data_Drone_Value_Now(drone) : 0;
        (drone == kDodgeDrone ? Drone_Dodge_Persent : Drone_Added_Time_Persent) = value;
    }
    MODE = core::prefs().get_int("MODE");
    STAGE_NUMBER = core::prefs().get_int("STAGE");
    try {
        switch (MODE) {
            case Mode_Hunting:
                Setup_Hunting();
                break;
            case Mode_BossRaid:
                Setup_BossRaid();
                break;
            case Mode_Defense:
                Setup_Defense();
                break;
            case Mode_Event:
                Setup_Event();
                break;
            default:
                return;
        }
    } catch (const std::out_of_range& e) {
        // A stage that its table lacks (a downloaded sheet may): nothing spawns, the field still
        // shows a map, and the player leaves through the pause panel.
        eng::log::error("stage {} of mode {} cannot be set up: {}", STAGE_NUMBER, MODE, e.what());
        // Keeps update from spawning out of half-filled fields. When the row lookup itself threw,
        // Num_Map and Obstacle_Index still hold 0, and Show_Map falls back to the first object
        // present if entry 0 is empty.
        Start_Hunting = false;
        Show_Map();
    }
}

void Mission_Manager::start() {
    if (MODE == Mode_Hunting)
        if (auto* h = hud()) h->SetUI_Bar_Wave();
}

void Mission_Manager::on_destroy() {
    // Clears the singleton only if it still points here, so a manager that woke later and took the
    // slot keeps it.
    if (instance.get() == this) instance.reset();
}

void Mission_Manager::Setup_Hunting() {
    const RefStage& row = DataTableManager::Instance().refStage.at(STAGE_NUMBER);
    Now_Wave = 0;
    Lv_Map = row.STAGE_LV;
    Num_Map = row.STAGE_BG_MAP;
    Obstacle_Index = row.STAGE_OBSTACLE;
    Default_Term = Term_MakeZombie = row.STAGE_TERM;
    // The spawn interval varies by a tenth either way: a STAGE_TERM of 2 gives terms between about
    // 1.8 and 2.2.
    Default_Term_Plus = row.STAGE_TERM * 0.1f;
    BOSS_INDEX = {row.STAGE_B1_INDEX, row.STAGE_B2_INDEX, row.STAGE_B3_INDEX};
    BOSS_Num = {row.STAGE_B1_NUM, row.STAGE_B2_NUM, row.STAGE_B3_NUM};
    ENEMY_INDEX_Normal = {row.STAGE_M1_INDEX, row.STAGE_M2_INDEX, row.STAGE_M3_INDEX};
    ENEMY_Num_Normal = {row.STAGE_M1_NUM, row.STAGE_M2_NUM, row.STAGE_M3_NUM};
    ENEMY_INDEX_Speacial = {row.STAGE_M1_SP_INDEX, row.STAGE_M2_SP_INDEX, row.STAGE_M3_SP_INDEX};
    ENEMY_Persent_Speacial = {row.STAGE_M1_SP_PERSENT, row.STAGE_M2_SP_PERSENT, row.STAGE_M3_SP_PERSENT};
    for (int w = 0; w < kWaves; ++w) BOSS_BOOL.at(w) = BOSS_Num.at(w) != 0;
    // The three bounds are running totals of enemies out, bosses included. With 10 normals and 1
    // boss, then 12 and 1, W1_MAX is 11 and W2_MAX is 24. Spawn_Hunting compares Out_Enemy with
    // them to find the wave.
    W1_MAX = ENEMY_Num_Normal[0] + BOSS_Num[0];
    W2_MAX = W1_MAX + ENEMY_Num_Normal[1] + BOSS_Num[1];
    W3_MAX = W2_MAX + ENEMY_Num_Normal[2] + BOSS_Num[2];
    Max_Enemy = W3_MAX;
    Out_Enemy = 0;
    Eventmode_End = false;
    Start_Hunting = true;
    eng::log::info("W1_MAX = {}", W1_MAX);
    eng::log::info("W2_MAX = {}", W2_MAX);
    eng::log::info("W3_MAX = {}", W3_MAX);
    eng::log::info("MAX = {}", Max_Enemy);
    Show_Map();
}

void Mission_Manager::Setup_BossRaid() {
    const RefStage_BR& row = DataTableManager::Instance().refStage_B.at(STAGE_NUMBER);
    Now_Wave = 0;
    Lv_Map = row.STAGE_LV;
    Num_Map = row.STAGE_BG_MAP;
    Obstacle_Index = row.STAGE_OBSTACLE;
    Get_Alien = row.STAGE_GET_ALIEN;
    Mat_Index = row.STAGE_MAT_INDEX;
    Mat_Persent = row.STAGE_MAT_PERSENT;
    WP_Index = row.STAGE_WEAPON_INDEX;
    WP_Persent = row.STAGE_WEAPON_PERSENT;
    ETC_Index = row.STAGE_ETC_INDEX;
    ETC_Persent = row.STAGE_ETC_PERSENT;
    Start_Hunting = true;
    if (auto* boss = Make(OB_BOSS_RAID, row.STAGE_BOSS_INDEX, Pos_Enemy_BossRaid + Pos_Plus, "raid boss"))
        boss->send(msg::SET_LV, Lv_Map);
    Show_Map();
}

void Mission_Manager::Setup_Defense() {
    Num_Map = 1;
    Obstacle_Index = 1;
    Now_Wave = 0;
    Lv_Map = core::prefs().get_int("DEF_LV");
    Killed_Enemy = core::prefs().get_int("DEF_MONNUM");
    // Out_Enemy is the number of the next enemy, counted from 1, so a saved count of 19 resumes at
    // enemy 20, which is a boss.
    Out_Enemy = Killed_Enemy + 1;
    Eventmode_End = false;
    Default_Term = 1;
    Default_Term_Plus = 0.1f;
    Term_MakeZombie = 1;
    Start_Hunting = true;
    Show_Map();
}

void Mission_Manager::Setup_Event() {
    Num_Map = STAGE_NUMBER == 2 ? 25 : 24;
    Obstacle_Index = 1;
    Now_Wave = 0;
    Time_Stream_EventMode = 0;
    // A bonus of 20 percent gives 60 + 20 * 60 / 100 = 72 seconds.
    Time_EventMode = kEventSeconds + float(Drone_Added_Time_Persent) * kEventSeconds / 100.f;
    eng::log::info("TIME : {}", Time_EventMode);
    Start_Hunting = true;
    Make(OB_BOSS_EVNET, STAGE_NUMBER, Pos_Enemy_BossRaid + Pos_Plus, "event target");
    Show_Map();
    for (auto& caption : UI_TEXT_EVENT)
        if (caption) caption->set_active(false);
    if (auto* caption = entry(UI_TEXT_EVENT, STAGE_NUMBER); caption && *caption) (*caption)->set_active(true);
}

void Mission_Manager::Show_Map() {
    // Everything in the list is switched off first, so a single object remains active whatever the
    // scene had enabled. An empty list returns without an error, but an index that finds nothing
    // is logged.
    auto show_one = [&](std::vector<eng::Ref<eng::Object>>& list, int index, const char* what) {
        for (auto& o : list)
            if (o) o->set_active(false);
        if (list.empty()) return;
        if (auto* o = entry(list, index); o && *o) {
            (*o)->set_active(true);
            return;
        }
        eng::log::error("stage {} of mode {} names {} {}, which the battle lacks", STAGE_NUMBER, MODE, what,
                        index);
        // Some ground to stand on all the same.
        for (auto& o : list)
            if (o) {
                o->set_active(true);
                return;
            }
    };
    show_one(OB_MAP, Num_Map, "map");
    show_one(OB_OBSTACLE, Obstacle_Index, "obstacle set");
}

bool Mission_Manager::Battle_Running() const {
    // Without a HUD the battle counts as not running, so neither the spawn clock nor the event
    // timer advances.
    auto* h = hud();
    return h && h->State_Game_Hunting == GameScript_UI_Hunting::Playing;
}

void Mission_Manager::update() {
    if (!Start_Hunting || !Battle_Running()) return;
    const float dt = float(world().time().delta);
    switch (MODE) {
        case Mode_Hunting:
        case Mode_Defense:
            // The speed factor shortens the wait: at speed 4 a term of 1 passes in 0.25 of delta
            // time. The event timer below adds plain dt and ignores the speed.
            Term_Stream += dt * Player_X_Speed;
            if (Term_Stream >= Term_MakeZombie) {
                // Term_Stream is reset first, so a tick that throws does not fire every frame after.
                Term_Stream = 0;
                MODE == Mode_Hunting ? Spawn_Hunting() : Spawn_Defense();
            }
            break;
        case Mode_Event:
            if (Eventmode_End) break;
            Time_Stream_EventMode += dt;
            if (Time_Stream_EventMode >= Time_EventMode) {
                // Set before GameClear so that the next frames leave this case early and the clear
                // is requested once.
                Eventmode_End = true;
                if (auto* h = hud()) h->GameClear();
            }
            break;
        default:
            break;
    }
}

void Mission_Manager::Next_Term() {
    // Drawn anew after each spawn. A Default_Term of 1 with a Default_Term_Plus of 0.1 gives a
    // next term between 0.9 and 1.1.
    Term_Plus = world().random().range(-Default_Term_Plus, Default_Term_Plus);
    Term_MakeZombie = Default_Term + Term_Plus;
}

eng::Object* Mission_Manager::Make(const std::vector<eng::Template>& list, int key, eng::Vec2 at,
                                   const char* what) {
    const eng::Template* t = entry(list, key);
    if (!t || !*t) {
        eng::log::error("stage {} of mode {} names {} {}, which the battle lacks", STAGE_NUMBER, MODE, what,
                        key);
        return nullptr;
    }
    // The result is a plain pointer to the new object. Callers use it at once to send messages and
    // do not store it.
    return &world().instantiate(*t, at, object().rotation());
}

void Mission_Manager::Make_Enemy(const std::vector<eng::Template>& list, int key, const char* what) {
    eng::Object* enemy = Make(list, key, Pos_Enemy + Pos_Plus, what);
    if (!enemy) {
        // Counted as fallen, so that a hunting stage with a bad row still clears.
        if (MODE == Mode_Hunting) Die_Monster();
        return;
    }
    enemy->send(msg::SET_NUMB, key);
    enemy->send(msg::SET_LV, Lv_Map);
}

void Mission_Manager::Spawn_Hunting() {
    auto& rng = world().random();
    const float r = rng.range(0.f, kSpreadMax);
    Pos_Plus = {0, r};
    int wave = -1, bound = 0;
    if (Out_Enemy < W1_MAX) {
        wave = 0, bound = W1_MAX;
    } else if (Out_Enemy < W2_MAX) {
        wave = 1, bound = W2_MAX;
    } else if (Out_Enemy < W3_MAX) {
        wave = 2, bound = W3_MAX;
    } else {
        // Stops the clock once the last wave is out. The clear does not depend on it: it comes
        // from Die_Monster when the remaining enemies fall.
        Start_Hunting = false;
    }
    if (wave >= 0) {
        Now_Wave = wave;
        const auto w = std::size_t(wave);
        // A wave's bosses are its last spawns. With W1_MAX 11 and one boss, enemies 0 to 9 are
        // normal or special and number 10 is the boss.
        if (Out_Enemy >= bound - BOSS_Num[w]) {
            // Replaces the random lane offset, so Pos_Plus must be set before Make_Enemy, which
            // adds it to Pos_Enemy.
            Pos_Plus = Pos_Plus_Boss;
            Make_Enemy(OB_BOSS, BOSS_INDEX[w], "boss");
        } else {
            const int a = rng.range(0, 101);
            const int key = a <= ENEMY_Persent_Speacial[w] ? ENEMY_INDEX_Speacial[w] : ENEMY_INDEX_Normal[w];
            Make_Enemy(OB_ENEMY, key, "enemy");
        }
    }
    Out_Enemy += 1;  // also on the tick that finds every wave out
    Next_Term();
    if (auto* h = hud()) h->SetUI_Bar_Wave();
}

// Upper limits are inclusive, so a boss at a multiple of 20 still belongs to the band it closes:
// 20 gives boss 1, and 21 opens the band of normals 2 to 5.
Mission_Manager::DefenseBand Mission_Manager::Defense_Band(int out) {
    if (out <= 20) return {1, 4, 1};
    if (out <= 40) return {2, 5, 2};
    if (out <= 60) return {3, 7, 3};
    if (out <= 80) return {4, 9, 4};
    if (out <= 100) return {5, 11, 5};
    if (out <= 120) return {8, 34, 8};
    if (out <= 140) return {6, 13, 6};
    if (out <= 160) return {7, 19, 7};
    return {8, 34, 8};
}

void Mission_Manager::Spawn_Defense() {
    auto& rng = world().random();
    const DefenseBand band = Defense_Band(Out_Enemy);
    const bool boss = Out_Enemy % kDefenseBossEvery == 0;
    // The integer range leaves out its upper end, hence the + 1: the first band draws from
    // range(1, 5) and yields 1 to 4.
    const int n = boss ? band.boss : rng.range(band.normal_min, band.normal_max + 1);
    const float r = rng.range(0.f, kSpreadMax);
    Pos_Plus = boss ? Pos_Plus_Boss : eng::Vec2{0, r};
    Make_Enemy(boss ? OB_BOSS : OB_ENEMY, n, boss ? "boss" : "enemy");
    Out_Enemy += 1;
    // The boss keeps the old level; every enemy after it has the new one.
    if (boss) Lv_Map += 1;
    Next_Term();
}

void Mission_Manager::Die_Monster() {
    switch (MODE) {
        case Mode_Hunting:
            Killed_Enemy += 1;
            // Max_Enemy is the total of all three waves with their bosses, so the stage cannot
            // clear while a wave is still to come.
            if (Killed_Enemy >= Max_Enemy)
                if (auto* h = hud()) h->GameClear();
            break;
        case Mode_BossRaid:
            // One death ends a raid, with no count kept, because Setup_BossRaid brings in a single
            // boss.
            if (auto* h = hud()) h->GameClear();
            break;
        case Mode_Defense:
            // Defense only counts kills. It has no total to reach, so no clear is requested here.
            Killed_Enemy += 1;
            break;
        default:
            break;
    }
}

// Nothing in the event path changes Pos_Plus, so a successor appears where the first target did. A
// number outside the list is logged and the chain ends there.
void Mission_Manager::Build_Egg_Next(int eggnumb_) {
    Make(OB_BOSS_EVENT_EGG, eggnumb_, Pos_Enemy_BossRaid + Pos_Plus, "event egg");
}

void Mission_Manager::Build_Orbs_Next(int eggnumb_) {
    Make(OB_BOSS_EVENT_ORBS, eggnumb_, Pos_Enemy_BossRaid + Pos_Plus, "event orb");
}

void Mission_Manager::Make_Miss_Ef() {
    if (!EF_MISS) return;
    // Without a marker object the effect appears at the manager's own position.
    const eng::Vec2 at = POS_MISS ? POS_MISS->position() : object().position();
    world().instantiate(EF_MISS, at, object().rotation());
}
