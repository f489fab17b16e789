/*
 * Carries a button press on the lobby's main screen into a battle and answers the smaller buttons
 * beside it. The five play handlers differ in the ticket, mode and numbers they hand to one
 * private method, which checks, spends, saves, writes the preferences and requests the loading
 * scene. Tickets and the zombie choice go through stage_wallet(), so the same code runs with the
 * live lobby wallet or straight on the record. A second component shows the drone model the record
 * has switched on.
 */
#include "lobby/stages/stage_play.hpp"

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "services/etc_manager.hpp"
#include "ui/label.hpp"

namespace lobby {

namespace {

// Information texts of a refused entry.
constexpr int kNoTicketText = 195, kBagFullText = 196;

// Stands in for the lobby's wallet where there is none: tickets and choices go straight to the
// record, which is then saved.
class RecordWallet final : public StageWallet {
  public:
    int& Ticket(core::TicketKind kind) override {
        auto& r = core::record();
        switch (kind) {
            case core::TicketKind::Occupation:
                return r.OccupationTicket;
            case core::TicketKind::Defense:
                return r.DefenseTicket;
            case core::TicketKind::Event:
                return r.EventTicket;
            case core::TicketKind::Raid:
                return r.RaidTicket;
        }
        throw std::invalid_argument("unknown ticket kind");
    }
    void PlayerData_Save() override { DataManager::Instance().SaveData(); }
    void Select_Monster(int kind) override { core::record().Selected_Zombie_Attract = kind; }
    int Level() const override { return core::record().playerLevel; }
    int Now_Material(int index) const override { return core::record().Item_Material.at(std::size_t(index)); }
};

RecordWallet record_wallet;

void refuse(int info_text) {
    if (!EffectManager::instance) return;
    EffectManager::instance->SystemMessage(DataTableManager::Instance().GetInfortextData(info_text),
                                           EffectManager::kMessageRefused);
}

void click() {
    if (EffectManager::instance) EffectManager::instance->AudioPlay_Click(0);
}

}  // namespace

StageWallet& stage_wallet() { return StageWallet::current ? *StageWallet::current : record_wallet; }

void Lobby_Stages::awake() {
    instance = this;
    on(msg::play_hunting, [this](int h) { play_hunting(h); });
    on(msg::play_boss, [this](int h) { play_boss(h); });
    on(msg::play_event, [this](int h) { play_event(h); });
    on(msg::play_basedefense, [this] { play_basedefense(); });
    on(msg::play_basedefense_1000, [this] { play_basedefense_1000(); });
    on(msg::toselect_zombie, &Lobby_Stages::toselect_zombie);
    on(msg::toexit, &Lobby_Stages::toexit);
    on(msg::toreview, &Lobby_Stages::toreview);
    on(msg::tomoregames, &Lobby_Stages::tomoregames);
    on(msg::skill_infor, &Lobby_Stages::skill_infor);
    on(msg::skill_infor_release, &Lobby_Stages::skill_infor_release);
    // open_infor_bool is still false here, so this call shuts the box whatever buff number it
    // gets.
    SetUI_Buff_Infor(0);
}

void Lobby_Stages::on_destroy() {
    // An older component destroyed after a newer one woke must not clear the newer one's
    // reference.
    if (instance == this) instance.reset();
}

bool Lobby_Stages::play_hunting(int stage) {
    return play(core::TicketKind::Occupation, BattleMode::Hunting, stage, 0, 0, false);
}
// Example: play_boss(5) takes a raid ticket and leaves MODE 1 and STAGE 5; it is the one handler
// that asks for the free slot test.
bool Lobby_Stages::play_boss(int stage) {
    return play(core::TicketKind::Raid, BattleMode::BossRaid, stage, 0, 0, true);
}
bool Lobby_Stages::play_event(int stage) {
    return play(core::TicketKind::Event, BattleMode::Event, stage, 0, 0, false);
}
bool Lobby_Stages::play_basedefense() {
    return play(core::TicketKind::Defense, BattleMode::BaseDefense, 0, 0, 0, false);
}
bool Lobby_Stages::play_basedefense_1000() {
    return play(core::TicketKind::Defense, BattleMode::BaseDefense, 0, kDefenseLateLevel, kDefenseLateKills,
                false);
}

bool Lobby_Stages::play(core::TicketKind ticket, BattleMode mode, int stage, int def_lv, int def_monnum,
                        bool needs_free_slot) {
    eng::World& w = world();
    // The lobby is already leaving: a second tap in this frame must not spend a second ticket.
    if (w.pending_scene()) return false;
    StageWallet& wallet = stage_wallet();
    // Kept as a reference so that the decrement below reaches the wallet. Both refusals come
    // before it, so a refused entry costs nothing: with a full bag the count stays as it was.
    int& tickets = wallet.Ticket(ticket);
    if (tickets <= 0) {
        refuse(kNoTicketText);
        return false;
    }
    // A raid can drop a weapon, so it needs a free inventory slot.
    if (needs_free_slot && !DataBaseScript::instance->Check_Go_Possible_BossRaid()) {
        refuse(kBagFullText);
        return false;
    }
    --tickets;
    wallet.PlayerData_Save();
    auto& prefs = core::prefs();
    prefs.set_int("MODE", int(mode));
    prefs.set_int("STAGE", stage);
    // The other modes leave these two keys untouched, so both base defense entries must write
    // them: a normal start puts 0 and 0 over the 50 and 1000 of an earlier late start.
    if (mode == BattleMode::BaseDefense) {
        prefs.set_int("DEF_LV", def_lv);
        prefs.set_int("DEF_MONNUM", def_monnum);
    }
    w.load_scene(kBattleLoadingScene);
    return true;
}

void Lobby_Stages::toselect_zombie(int kind) {
    eng::Object* zombie = world().find_with_tag("ENEMY");
    // With no object tagged ENEMY the choice is dropped: nothing is stored, saved or clicked.
    if (!zombie) return;
    zombie->send(msg::Des_Change);
    StageWallet& wallet = stage_wallet();
    wallet.Select_Monster(kind);
    // Written to the record as well, so the new kind stands there whichever wallet is in force;
    // over the record wallet both lines set the same field.
    core::record().Selected_Zombie_Attract = kind;
    wallet.PlayerData_Save();
    if (After_Select_Zombie) After_Select_Zombie();
    click();
}

void Lobby_Stages::toexit() {
    stage_wallet().PlayerData_Save();
    world().request_quit();
}

void Lobby_Stages::toreview() {
    if (Etc_Manager::instance) Etc_Manager::Open(Etc_Manager::instance->URL_STORE_ANDROID);
}

void Lobby_Stages::tomoregames() {
    if (Etc_Manager::instance) Etc_Manager::Open(Etc_Manager::instance->URL_MOREGAMES);
}

void Lobby_Stages::skill_infor(int buff) {
    if (Panel_Open && Panel_Open()) return;
    open_infor_bool = true;
    SetUI_Buff_Infor(buff);
}

// Does not ask Panel_Open, so a box opened before a panel came up still shuts on release.
void Lobby_Stages::skill_infor_release(int buff) {
    open_infor_bool = false;
    SetUI_Buff_Infor(buff);
}

void Lobby_Stages::SetUI_Buff_Infor(int buff) {
    if (!OB_UI_BUFF_INFOR) return;
    OB_UI_BUFF_INFOR->set_active(open_infor_bool);
    if (!open_infor_bool) return;
    const DataBaseScript& rules = *DataBaseScript::instance;
    // Buff 0 stands for the base's own text, looked up by base number: the live choice when
    // Map_Numb is set, else the record's. Entry 0 of the result is the name, entry 1 the
    // description.
    const auto words =
        buff != 0 ? rules.Buff_Infor_Text(buff)
                  : rules.Buff_Infor_Text_Base(Map_Numb ? Map_Numb() : core::record().Selected_Map_Number);
    if (Label_Buff_Infor_Name) Label_Buff_Infor_Name->text = words[0];
    if (Label_Buff_Infor) Label_Buff_Infor->text = words[1];
}

void GameScript_Drone::awake() { instance = this; }

void GameScript_Drone::start() { SetDrone_Ob(); }

void GameScript_Drone::on_destroy() {
    if (instance == this) instance.reset();
}

void GameScript_Drone::SetDrone_Ob() {
    for (auto& d : OB_DRONE)
        if (d) d->set_active(false);
    // A number beyond the list, or a negative one turned huge by the cast, fails the bound test
    // and leaves all models hidden, as an empty entry does.
    const auto shown = std::size_t(core::record().Artipact_Lv[0]);
    if (shown < OB_DRONE.size() && OB_DRONE[shown]) OB_DRONE[shown]->set_active(true);
}

}  // namespace lobby
