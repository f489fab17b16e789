#pragma once
// The way from the lobby into a battle, and the small handlers beside it. `Lobby_Stages` lives on
// the main screen's object, so the buttons that name "play_hunting", "toselect_zombie", "toexit" or
// "skill_infor" on that object reach it. A play handler spends one ticket, saves, writes the battle's
// preferences and asks for the battle's loading scene; every later play handler of that frame finds
// the scene request standing and spends nothing.
//
//   kit::button(card, words, kit::Style::Green, msg::play_hunting, stage).target = screen.ref();
#include <functional>
#include <string>

#include "core/timers/lobby_link.hpp"
#include "engine/object.hpp"

namespace ui {
class Label;
}

namespace lobby {

// The battle modes, as the preference "MODE" and `Maxstageclear` number them.
enum class BattleMode { Hunting = 0, BossRaid = 1, BaseDefense = 2, Event = 3 };

inline constexpr const char* kBattleLoadingScene = "4_Loading_tohunting";
inline constexpr int kHuntingStages = 100, kRaidStages = 20, kEventStages = 2;
// Base defense started further on: its map level and the kills counted from the start.
inline constexpr int kDefenseLateLevel = 50, kDefenseLateKills = 1000;

// What the stage choice needs of the live wallet. The lobby controller sets `current` while it
// lives; without one the handlers work on the stored record (a scene without the controller).
class StageWallet {
  public:
    inline static StageWallet* current = nullptr;

    virtual int& Ticket(core::TicketKind kind) = 0;  // the wallet's count, to read and spend
    virtual void PlayerData_Save() = 0;
    virtual void Select_Monster(int kind) = 0;  // the kind of the next lobby zombie
    virtual int Level() const = 0;
    virtual int Now_Material(int index) const = 0;

  protected:
    ~StageWallet() = default;
};

// The wallet in force: the lobby's, or one over the record.
StageWallet& stage_wallet();

class Lobby_Stages : public eng::Component {
  public:
    inline static eng::Ref<Lobby_Stages> instance;  // set when it wakes

    // The buff information box, held open while its button is pressed.
    eng::Ref<eng::Object> OB_UI_BUFF_INFOR;
    eng::Ref<ui::Label> Label_Buff_Infor_Name, Label_Buff_Infor;
    bool open_infor_bool = false;
    // Whether a bottom panel is open (the main screen's state); the buff box stays shut then.
    std::function<bool()> Panel_Open;
    // The selected base, for the buff box of buff 0.
    std::function<int()> Map_Numb;
    // Called after a zombie choice: the main screen refreshes its panel and closes it.
    std::function<void()> After_Select_Zombie;

    void awake() override;
    void on_destroy() override;

    // Each answers whether the battle was started.
    bool play_hunting(int stage);
    bool play_boss(int stage);
    bool play_event(int stage);
    bool play_basedefense();
    bool play_basedefense_1000();

    void toselect_zombie(int kind);
    void toexit();
    void toreview();
    void tomoregames();
    void skill_infor(int buff);
    void skill_infor_release(int buff);
    void SetUI_Buff_Infor(int buff);

  private:
    bool play(core::TicketKind ticket, BattleMode mode, int stage, int def_lv, int def_monnum,
              bool needs_free_slot);
};

// The drone model shown in the lobby: entry `Artipact_Lv`[0] of the record (0 while none is on).
class GameScript_Drone : public eng::Component {
  public:
    inline static eng::Ref<GameScript_Drone> instance;  // set when it wakes
    std::vector<eng::Ref<eng::Object>> OB_DRONE;

    void awake() override;
    void start() override;
    void on_destroy() override;
    void SetDrone_Ob();
};

}  // namespace lobby
