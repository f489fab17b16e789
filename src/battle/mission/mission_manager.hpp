#pragma once
// The battle's spawner: reads the mode and stage the lobby chose, copies the stage row into its
// fields, shows the stage's map and obstacle set, and brings the enemies in: one raid boss or one
// event target at once, or one enemy at a time on a speed-scaled clock (hunting's three waves,
// base defense's endless bands). It counts enemies out and killed, decides the clear of hunting and
// boss raid and the end of the event timer, and builds the next egg or orb of an event chain.
//
// Scene set-up: fill the template arrays (index = table key or stage number, entry 0 may stay
// empty), the map and obstacle objects (index = map / obstacle number), the two spawn points, the
// event captions and the miss effect. Every send to a new enemy is "SET_NUMB" then "SET_LV".
//
// A stage row that names a template, map or obstacle the scene lacks (a downloaded row may) is
// logged as an error; that enemy counts as out and killed, so the stage can still end.
#include <array>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"

class Mission_Manager : public eng::Component {
  public:
    enum Mode : int { Mode_Hunting = 0, Mode_BossRaid = 1, Mode_Defense = 2, Mode_Event = 3 };
    static constexpr int kWaves = 3;

    inline static eng::Ref<Mission_Manager> instance;  // set when it wakes

    // ---- scene data ----
    std::vector<eng::Template> OB_ENEMY;            // by zombie key
    std::vector<eng::Template> OB_BOSS;             // by boss key
    std::vector<eng::Template> OB_BOSS_RAID;        // by STAGE_BOSS_INDEX
    std::vector<eng::Template> OB_BOSS_EVNET;       // first target by event stage
    std::vector<eng::Template> OB_BOSS_EVENT_EGG;   // egg chain, by the number a breaking egg hands over
    std::vector<eng::Template> OB_BOSS_EVENT_ORBS;  // orb chain, likewise
    std::vector<eng::Ref<eng::Object>> OB_MAP, OB_OBSTACLE;
    std::vector<eng::Ref<eng::Object>> UI_TEXT_EVENT;  // caption by event stage
    eng::Template EF_MISS;                             // shown where POS_MISS stands on a dodged hit
    eng::Ref<eng::Object> POS_MISS;
    // Enemy templates stand on their feet: Pos_Enemy is the nearest lane's foot point, a normal enemy
    // comes up to 1.17 above it, and a boss walks the middle lane so that every shot meets it.
    eng::Vec2 Pos_Enemy{11.5f, -3.6f};          // wave and defense enemies
    eng::Vec2 Pos_Enemy_BossRaid{8.5f, -3.0f};  // raid bosses and event targets
    eng::Vec2 Pos_Plus_Boss{0, 0.6f};           // a wave or defense boss's offset from Pos_Enemy

    // ---- state ----
    bool Start_Hunting = false;
    eng::Vec2 Pos_Plus{};
    int STAGE_NUMBER = 0;
    int MODE = 0;
    int Lv_Map = 0;
    int Num_Map = 0, Obstacle_Index = 0;
    float Default_Term = 1, Default_Term_Plus = 0.1f, Term_Plus = 0, Term_Stream = 0, Term_MakeZombie = 1;
    float Player_X_Speed = 1;  // 1, 2, 4 or 5; the speed button writes it
    int Max_Enemy = 0, Out_Enemy = 0, Killed_Enemy = 0;
    int W1_MAX = 0, W2_MAX = 0, W3_MAX = 0;
    int Now_Wave = 0;
    std::array<bool, kWaves> BOSS_BOOL{};
    std::array<int, kWaves> BOSS_INDEX{}, BOSS_Num{};
    std::array<int, kWaves> ENEMY_INDEX_Normal{}, ENEMY_INDEX_Speacial{}, ENEMY_Persent_Speacial{},
        ENEMY_Num_Normal{};
    // Boss raid drops, read by the raid boss.
    int Get_Alien = 0, Mat_Index = 0, Mat_Persent = 0, WP_Index = 0, WP_Persent = 0, ETC_Index = 0,
        ETC_Persent = 0;
    float Time_Stream_EventMode = 0, Time_EventMode = 60;
    bool Eventmode_End = false;
    int Drone_Dodge_Persent = 0;       // percent of wall hits that miss
    int Drone_Added_Time_Persent = 0;  // event time bonus in percent

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // A killed wave, defense or raid enemy reports here.
    void Die_Monster();
    // The successor of a broken egg or orb, at the raid spawn point.
    void Build_Egg_Next(int eggnumb_);
    void Build_Orbs_Next(int eggnumb_);
    // The dodge effect of a missed wall hit.
    void Make_Miss_Ef();

    // One spawn tick of the mode (the clock calls it; tests may too).
    void Spawn_Hunting();
    void Spawn_Defense();
    // Normal enemy number range and boss number of a base defense spawn, by Out_Enemy before it.
    struct DefenseBand {
        int normal_min, normal_max, boss;
    };
    static DefenseBand Defense_Band(int out_enemy);

  private:
    void Setup_Hunting();
    void Setup_BossRaid();
    void Setup_Defense();
    void Setup_Event();
    void Show_Map();
    void Next_Term();
    bool Battle_Running() const;
    // Instantiates entry `key` of `list` at `at` with the manager's rotation; null (and logged) when
    // the scene has no such template.
    eng::Object* Make(const std::vector<eng::Template>& list, int key, eng::Vec2 at, const char* what);
    void Make_Enemy(const std::vector<eng::Template>& list, int key, const char* what);
};
