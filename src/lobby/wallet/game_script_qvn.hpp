#pragma once
// The lobby's controller: the live wallet, experience and level-ups with their rewards, the idle
// zombie, taps on lobby pickups and drones, the currency and ticket labels, and the autosave.
//
// While the lobby runs the wallet is the authoritative copy of gold, gems, level, experience, skill
// points, tickets, materials and a few lifetime counters; PlayerData_Save copies it over the record
// and saves. Lobby code changes the wallet, never the record's copies of these fields:
//
//   auto& qvn = *GameScript_QVN::instance;
//   if (qvn.Now_Gold() >= price) {
//       qvn.Minus_Gold(price);
//       core::record().Skill_Lv[sub] += 1;
//       qvn.PlayerData_Save();
//   }
#include <array>
#include <vector>

#include "core/lobby_wallet.hpp"
#include "core/rules/lobby_facts.hpp"
#include "core/timers/lobby_link.hpp"
#include "engine/object.hpp"
#include "lobby/stages/stage_play.hpp"

namespace core {
struct GameData;
}
namespace ui {
class Button;
class Label;
}  // namespace ui

namespace lobby {

// A level-up's reward: a weapon by drone, a material pile by drone, or neither.
struct LevelReward {
    int weapon = 0;                     // weapon key, 0 none
    int material = 0, count = 0;        // material index and count, count 0 none
    const char* event = nullptr;        // the analytics event, or none
    bool unlock_first_weapons = false;  // level 1: weapons 0..7 become craftable
};
// The reward of reaching `level`; all empty for a level without one.
LevelReward level_reward(int level);

}  // namespace lobby

class GameScript_QVN : public eng::Component,
                       public core::WalletFacts,
                       public core::LobbyLink,
                       public core::LobbyWallet,
                       public lobby::StageWallet {
  public:
    static constexpr int kGoldCap = 1'000'000'000;
    static constexpr int kMaterials = 100;
    static constexpr int kSavedAboveMaterial = 14;  // a material above this index saves at once

    inline static eng::Ref<GameScript_QVN> instance;  // set when it wakes

    // The wallet.
    int GOLD = 0;
    double GOLD_ADDED = 0;
    int GEM = 0;
    double HVIRUS = 0;
    int LV = 0, EXP = 0, SP = 0;
    double KILL_ENEMY = 0, USED_GOLD = 0, USED_GEM = 0;
    int RAIDTICKET = 0, OCCUPATION_TICKET = 0, DEFENSE_TICKET = 0, EVENT_TICKET = 0;
    std::array<int, kMaterials> MATERIAL_HAVE{};
    int Map_Numb = 1;

    // The idle zombie.
    int MonsterNumb = 1, Monster_Lv = 0;
    float WaitTime_NextMonster_1 = 0.1f, WaitTime_NextMonster_2 = 0.05f, WaitTime_NextMonster = 0.1f;

    // The autosave.
    float AutoSaveTime = 15, AutoSaveTime_Stream = 0;

    // Bonus cache, whole percents, refilled by Set_Ability_Passive.
    int ADDED_GOLD = 0, ADDED_ITEMDROP = 0, ADDED_EXP = 0, ADDED_CHEST = 0;
    int ADDED_GOLD_BASE = 0, ADDED_ITEMDROP_BASE = 0, ADDED_EXP_BASE = 0, ADDED_CHEST_BASE = 0;
    int ADDED_GOLD_LAB = 0, ADDED_ITEMDROP_LAB = 0, ADDED_EXP_LAB = 0, ADDED_CHEST_LAB = 0;
    float ADDED_WEAPON_UPGRADE_PERSENT_LAB = 0;

    // Scene references; any may stay empty.
    eng::Ref<eng::Object> BLACK_UI;
    std::vector<eng::Template> EnemyOb;        // lobby zombies by kind
    std::vector<eng::Ref<eng::Object>> MapOb;  // base scenery by base
    eng::Ref<eng::Object> Enemy_Pos;
    eng::Ref<ui::Label> Label_Gold, Label_Gold_ADDED, Label_Gem, Label_Sp, Label_Sliver, Label_Pupple;
    eng::Ref<ui::Label> Label_Ticket_Occupation, Label_Ticket_Defense, Label_Ticket_Boss, Label_Ticket_Event;
    eng::Ref<ui::Label> Label_Ticket_Occupation_inshop, Label_Ticket_Defense_inshop, Label_Ticket_Boss_inshop,
        Label_Ticket_Event_inshop;
    eng::Ref<eng::Object> Script_TA_SP;       // blinks while skill points wait
    eng::Ref<eng::Object> Ani_Gold, Ani_Gem;  // carry an eng::Animation played on a gain
    // Shown while gold waits above the cap; its button withdraws it and is dark while the hand is full.
    eng::Ref<eng::Object> OB_GOLD_ADDED;

    GameScript_QVN();
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // The record.
    void PlayerData_Load();
    void PlayerData_Save() override;
    // Stops every save of this wallet until the lobby is built again: the record was replaced (a
    // cloud load) or dropped (a reset), and the old wallet must not be written over it.
    void Lock_Save() { save_locked_ = true; }
    bool save_locked() const { return save_locked_; }

    // Gains.
    void GetGold(int amount) override;
    void GetGem(int amount) override;
    void GetExp(int amount);
    using core::LobbyWallet::GetMaterial;
    void GetMaterial(int index) override;
    void GetWeapon_Scroll(int weapon) override;
    void tocraft_free(int weapon_key) override;

    // Spending; callers compare the price with the balance first.
    void Minus_Gold(int amount);
    void Minus_Gem(int amount);
    void Minus_Added_Gold(double amount);
    void Minus_Sp(int n) { SP -= n; }
    void Plus_Sp() { SP += 1; }
    void Minus_Material(int index, int n) { MATERIAL_HAVE.at(std::size_t(index)) -= n; }
    void Plus_Material(int index, int n) { MATERIAL_HAVE.at(std::size_t(index)) += n; }
    void Plus_HVIRUS(int n) { HVIRUS += n; }
    void Reset_Sp();

    int Now_Gold() const override { return GOLD; }
    int Now_Gem() const { return GEM; }
    int Now_Sp() const { return SP; }
    double Now_Gold_Added() const { return GOLD_ADDED; }
    double Now_HVIRUS() const { return HVIRUS; }
    int Now_Material(int index) const override { return MATERIAL_HAVE.at(std::size_t(index)); }

    void withdraw_gold();
    void Charge_All_Ticket();
    void Make_Monster();
    void Die_Monster() { KILL_ENEMY += 1; }
    void SetMap();
    void Set_Ability_Passive();
    void SetUI_Material();
    void SetUI_Tickets();
    // Debug grants of the options panel: plenty of everything, and every skin.
    void ToTestGet();
    void ToTestGet_Skin();

    // The tap test of one frame: a press on the field sends "GetItem" to a lobby pickup under it
    // and "Click_Drone" to a drone.
    void Tap_At(eng::Vec2 canvas_point);

    // What the rules read.
    int Added_Chest() const override { return ADDED_CHEST; }
    int Added_Chest_Base() const override { return ADDED_CHEST_BASE; }
    int Added_Chest_Lab() const override { return ADDED_CHEST_LAB; }

    // What the timers read.
    int Now_Ticket(core::TicketKind kind) const override;
    void Plus_Ticket(core::TicketKind kind) override { ++Ticket(kind); }
    void Check_Video_Btn() override;

    // What the stage choice reads.
    int& Ticket(core::TicketKind kind) override;
    void Select_Monster(int kind) override;
    int Level() const override { return LV; }

  private:
    eng::Routine WaitBlack();
    eng::Routine Wait_Make_Enemy();
    void play(const eng::Ref<eng::Object>& ani);
    const core::GameData* loaded_from_ = nullptr;
    bool save_locked_ = false;
};
