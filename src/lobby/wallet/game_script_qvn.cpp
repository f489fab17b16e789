/*
 * Keeps a live copy of the player's record and runs the lobby's economy on it. Waking copies the
 * record into the wallet, gains and spending then change the wallet's fields, and PlayerData_Save
 * copies them back, either on demand or when the autosave clock runs out. Weapon unlocks,
 * inventory slots and ability levels have no wallet copy and go straight into the record. A save
 * goes through only while the current record is the very object the wallet was loaded from. Labels
 * follow the wallet through SetUI_Material, which the save also calls, while ticket labels and
 * taps are handled in each frame.
 */
#include "lobby/wallet/game_script_qvn.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "battle/hero/player_hero_lobby.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "core/timers/lv_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "enemies/items/pickups.hpp"
#include "enemies/lobby_zombie/enemy_in_game.hpp"
#include "enemies/zombie/enemy_family.hpp"
#include "engine/animation.hpp"
#include "engine/camera.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/options/game_option.hpp"
#include "services/bgm_manager.hpp"
#include "services/social_manager.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/pointer.hpp"
#include "ui/widget.hpp"

namespace lobby {

// The fields run weapon, material, count, event, unlock flag, so {0, 25, 5, "8_LV10"} for level 10
// means five of material 25 and no weapon. A listed level gives either a weapon or a pile, except
// level 1, which only sets the unlock flag. GetExp tests the weapon first, so a row holding both
// would deliver the weapon alone.
LevelReward level_reward(int level) {
    switch (level) {
        case 1:
            return {0, 0, 0, "1_LV1", true};
        case 4:
            return {2, 0, 0, "2_LV4"};
        case 5:
            return {3, 0, 0, "3_LV5"};
        case 6:
            return {4, 0, 0, "4_LV6"};
        case 7:
            return {5, 0, 0, "5_LV7"};
        case 8:
            return {6, 0, 0, "6_LV8"};
        case 9:
            return {7, 0, 0, "7_LV9"};
        case 10:
            return {0, 25, 5, "8_LV10"};
        case 11:
            return {10, 0, 0, "9_LV11"};
        case 13:
            return {11, 0, 0, "10_LV13"};
        case 15:
            return {0, 26, 3, "11_LV15"};
        case 18:
            return {0, 26, 4, "12_LV18"};
        case 20:
            return {16, 0, 0, "13_LV20"};
        case 22:
            return {0, 26, 5, "14_LV22"};
        case 25:
            return {21, 0, 0, "15_LV25"};
        case 27:
            return {0, 27, 3, "16_LV27"};
        case 30:
            return {26, 0, 0, "17_LV30"};
        case 32:
            return {0, 27, 4, "18_LV32"};
        case 35:
            return {27, 0, 0, "19_LV35"};
        case 37:
            return {0, 27, 5, "20_LV37"};
        case 40:
            return {31, 0, 0, "21_LV40"};
        case 42:
            return {0, 28, 3, "22_LV42"};
        case 45:
            return {37, 0, 0, "23_LV45"};
        case 47:
            return {0, 28, 4, "24_LV47"};
        case 50:
            return {46, 0, 0, "25_LV50"};
        // From here down the rows name no event, so it stays null and GetExp reports nothing for
        // levels 52, 60 and 70.
        case 52:
            return {0, 28, 5};
        case 60:
            return {0, 29, 10};
        case 70:
            return {0, 29, 20};
        // A level such as 2, 3 or 12 falls through to here: weapon and count stay 0 and the event
        // null, which GetExp takes as nothing to deliver or report.
        default:
            return {};
    }
}

}  // namespace lobby

namespace {

constexpr double kBlackSeconds = 2;
constexpr double kBlinkSpeed = 6;         // radians a second of the skill-point blink
constexpr int kUnlockedFirstWeapons = 8;  // weapons 0..7 at level 1
// The debug grant: gold and gems each, materials each, the stages of the first three modes.
constexpr long long kTestGrant = 5'000'000;
constexpr int kTestMaterials = 10'000, kTestStagesCleared = 100;
// Inclusive: ToTestGet_Skin grants indices 0 to 27, which makes 28 skins.
constexpr std::size_t kTestLastSkin = 27;

// Throws instead of returning null, so callers use the result unchecked. Code that may run before
// the rules register has to test DataBaseScript::instance first, as awake does.
const DataBaseScript& rules() {
    if (auto* db = DataBaseScript::instance.get()) return *db;
    throw std::runtime_error("the rules are not registered");
}

// Skips an empty reference and writes only when the text differs, so SetUI_Tickets can call it in
// every frame without touching unchanged labels.
void set_text(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (auto* l = label.get(); l && l->text != text) l->text = text;
}

std::string gold_text(double n) { return rules().Get_String_Number_Gold(n); }

}  // namespace

GameScript_QVN::GameScript_QVN() {
    // Taps reach pickups and drones by message; the wallet itself answers its one button.
    on(eng::Message<>{"withdraw_gold"}, &GameScript_QVN::withdraw_gold);
}

// Registration comes first, so code reached from the later steps already finds this wallet through
// whichever interface it uses. PlayerData_Load has to precede SetMap, which reads the Map_Numb it
// fills in.
void GameScript_QVN::awake() {
    instance = this;
    core::WalletFacts::current = this;
    core::LobbyLink::current = this;
    lobby::StageWallet::current = this;
    items::set_lobby_wallet(this);

    auto& prefs = core::prefs();
    // A stored 1 acts as a one-shot request: it is cleared before SetBgm runs, and cleared even
    // when there is no music manager to serve it.
    if (prefs.get_int("bgm") == 1) {
        prefs.set_int("bgm", 0);
        if (auto* bgm = BGM_MANAGER::instance.get()) bgm->SetBgm();
    }
    start_routine("WaitBlack", WaitBlack());
    PlayerData_Load();
    SetMap();
    // The rules may register only when they start, with this scene's first frame; the cache is
    // filled again then, before any zombie reads it.
    if (DataBaseScript::instance) Set_Ability_Passive();
}

// Unlike awake this has no guard: the rules must be registered by now, or rules() throws before a
// zombie is requested.
void GameScript_QVN::start() {
    Set_Ability_Passive();
    Make_Monster();
    SetUI_Material();
}

// Each registration is dropped only if it still points here, because another wallet may have taken
// the slot in the meantime and must keep it.
void GameScript_QVN::on_destroy() {
    if (instance.get() == this) instance.reset();
    if (core::WalletFacts::current == this) core::WalletFacts::current = nullptr;
    if (core::LobbyLink::current == this) core::LobbyLink::current = nullptr;
    if (lobby::StageWallet::current == this) lobby::StageWallet::current = nullptr;
    if (&items::lobby_wallet() == this) items::set_lobby_wallet(nullptr);
}

void GameScript_QVN::update() {
    auto& input = world().service<eng::Input>();
    if (input.pointer_pressed()) Tap_At(input.pointer());
    SetUI_Tickets();
    // The cosine swings the alpha between 0.65 - 0.35 = 0.30 and 0.65 + 0.35 = 1.00, with a full
    // blink in 2 pi / 6, about 1.05 seconds. SetUI_Material puts the alpha back to 1 once no
    // points are left.
    if (SP != 0)
        if (auto* blink = Script_TA_SP.get())
            if (auto* w = blink->get<ui::Widget>())
                w->color.a = 0.65f + 0.35f * float(std::cos(world().time().unscaled_time * kBlinkSpeed));
    // With the default AutoSaveTime of 15, a save comes once 15 seconds of frame time have added
    // up. PlayerData_Save zeroes the counter, so a save made for another reason also postpones the
    // next automatic one.
    AutoSaveTime_Stream += float(world().time().delta);
    if (AutoSaveTime <= AutoSaveTime_Stream) PlayerData_Save();
}

eng::Routine GameScript_QVN::WaitBlack() {
    if (auto* black = BLACK_UI.get()) black->set_active(true);
    // The reference is looked up again after this wait, since the cover may have been destroyed in
    // the meantime.
    co_await eng::Seconds(kBlackSeconds);
    if (auto* black = BLACK_UI.get()) black->set_active(false);
}

// ---- the record ----

void GameScript_QVN::PlayerData_Load() {
    const core::GameData& r = core::record();
    GOLD = r.gold;
    GOLD_ADDED = r.Added_Gold;
    GEM = r.gem;
    HVIRUS = r.HVIRUS;
    LV = r.playerLevel;
    EXP = r.playerExp;
    SP = r.sp;
    KILL_ENEMY = r.Infor_KillMonster;
    USED_GOLD = r.Infor_Used_Gold;
    USED_GEM = r.Infor_Used_Gem;
    RAIDTICKET = r.RaidTicket;
    OCCUPATION_TICKET = r.OccupationTicket;
    DEFENSE_TICKET = r.DefenseTicket;
    EVENT_TICKET = r.EventTicket;
    for (std::size_t i = 0; i < MATERIAL_HAVE.size(); ++i) MATERIAL_HAVE[i] = r.Item_Material.at(i);
    Map_Numb = r.Selected_Map_Number;
    // Kept only for its address: PlayerData_Save compares it with the current record and never
    // reads through it.
    loaded_from_ = &r;
}

void GameScript_QVN::PlayerData_Save() {
    // Reset ahead of the lock check, so a locked wallet comes back here once per period and not in
    // every frame.
    AutoSaveTime_Stream = 0;
    // A wallet read from a record that has since been replaced or dropped must not overwrite the
    // new one; the lobby is about to be built again from it.
    auto& manager = DataManager::Instance();
    // The lock latches: after one mismatch it stays set for this wallet's lifetime, so a later
    // record that happened to reuse the old address could not make it writable again. Lock_Save
    // sets the same flag in advance.
    if (save_locked_ || !manager.gameData || manager.gameData.get() != loaded_from_) {
        save_locked_ = true;
        return;
    }
    core::GameData& r = *manager.gameData;
    r.gold = GOLD;
    r.Added_Gold = GOLD_ADDED;
    r.gem = GEM;
    r.HVIRUS = HVIRUS;
    r.Infor_Used_Gold = USED_GOLD;
    r.Infor_Used_Gem = USED_GEM;
    r.RaidTicket = RAIDTICKET;
    r.OccupationTicket = OCCUPATION_TICKET;
    r.EventTicket = EVENT_TICKET;
    r.DefenseTicket = DEFENSE_TICKET;
    r.Selected_Map_Number = Map_Numb;
    r.playerLevel = LV;
    r.playerExp = EXP;
    r.sp = SP;
    r.Infor_KillMonster = KILL_ENEMY;
    // ULT_Stream is kept in the preferences, not in the record. The keys count from 1 while the
    // array counts from 0, so element 0 goes to SKILL_CT_1. Without a hero the stored values stay
    // as they were.
    if (auto* hero = Player_Hero_Lobby::instance.get()) {
        auto& prefs = core::prefs();
        for (int s = 0; s < Player_Hero_Lobby::kSkills; ++s)
            prefs.set_float("SKILL_CT_" + std::to_string(s + 1), hero->ULT_Stream[std::size_t(s)]);
    }
    for (std::size_t i = 0; i < MATERIAL_HAVE.size(); ++i) r.Item_Material.at(i) = MATERIAL_HAVE[i];
    if (auto* timers = DataStreamManager::instance.get()) {
        // The timers' buff array is the record's own once they started; copy only when it is not.
        if (!timers->TimeBuff.linked_to(r.LastTime_Buff))
            for (std::size_t i = 0; i < DataStreamManager::kBuffs; ++i)
                r.LastTime_Buff.at(i) = timers->TimeBuff[i];
        // All four refill clocks, not the raid's alone: a clock left at 0 in the record would hand
        // out a ticket of its kind at every start of the game.
        r.RaidTime = timers->Time_raid_T;
        r.OccupationTime = timers->Time_occupation_T;
        r.DefenseTime = timers->Time_defense_T;
        r.EventTime = timers->Time_event_T;
    }
    // The record has to be complete before this call, so a new wallet field must be copied above
    // it and read back in PlayerData_Load.
    manager.SaveData();
    SetUI_Material();
    if (auto* screen = GameScript_UI::instance.get()) screen->Check_Red_Icon();
    AutoSaveTime_Stream = 0;
}

// ---- gains ----

void GameScript_QVN::play(const eng::Ref<eng::Object>& ani) {
    if (auto* o = ani.get())
        if (auto* a = o->get<eng::Animation>(); a && !a->default_clip.empty()) a->play(a->default_clip);
}

// Gold above the cap goes to GOLD_ADDED instead of being lost: with 999,999,900 in hand, a gain of
// 250 leaves GOLD at 1,000,000,000 and adds 150 to the overflow. The sum is taken in long long so
// that it can't wrap before the comparison. Nothing is saved here; the gain waits for the next
// save.
void GameScript_QVN::GetGold(int amount) {
    const long long sum = (long long)GOLD + amount;
    if (sum > kGoldCap) {
        GOLD_ADDED += double(sum - kGoldCap);
        GOLD = kGoldCap;
    } else {
        GOLD = int(sum);
    }
    SetUI_Material();
    play(Ani_Gold);
}

// Gems are saved at once, unlike gold. The save already refreshes the labels, but it returns early
// when locked, so the separate refresh keeps the display right in that case too.
void GameScript_QVN::GetGem(int amount) {
    // The count stops at its top instead of wrapping into a debt.
    const long long sum = (long long)GEM + amount;
    GEM = sum > INT_MAX ? INT_MAX : int(sum);
    PlayerData_Save();
    SetUI_Material();
    play(Ani_Gem);
}

// One call raises at most one level. With a need of 100 and EXP at 90, a gain of 30 gives 120, so
// the level goes up and 20 carries over; a carry that already covers the next need waits for the
// next call.
void GameScript_QVN::GetExp(int amount) {
    EXP += amount;
    const int need = LV_Manager::Need_Exp(LV);
    if (EXP >= need) {
        if (auto* fx = EffectManager::instance.get()) fx->SystemMessage_LVUP(LV);
        EXP -= need;
        LV += 1;
        SP += 1;
        // Looked up after the increment, so the reward belongs to the level just reached: going
        // from 9 to 10 picks the row of level 10.
        const lobby::LevelReward reward = lobby::level_reward(LV);
        if (reward.unlock_first_weapons) {
            // The unlock is written to the record directly and reaches storage with the
            // PlayerData_Save further down.
            auto& unlock = core::record().Unlock_Weapon;
            for (int w = 0; w < kUnlockedFirstWeapons; ++w) unlock.at(std::size_t(w)) = true;
        }
        if (reward.weapon > 0 || reward.count > 0) {
            // A level-up without the drone registry still counts; only the delivery is lost.
            try {
                auto& items = *ItemManager::instance;
                if (reward.weapon > 0)
                    items.Make_Weapon_Lobby(reward.weapon);
                else
                    items.Make_Material_Lobby({reward.material, reward.count});
            } catch (const std::exception& e) {
                eng::log::error("level reward not delivered: {}", e.what());
            }
        }
        auto* social = SocialManager::instance.get();
        if (social && reward.event) social->Analytics_First(reward.event);
        // Done before the save, so the full tickets and their reset clocks are stored together
        // with the new level.
        Charge_All_Ticket();
        PlayerData_Save();
        if (social) social->RankEnd(SocialManager::kBoardLevel, LV);
    }
    SetUI_Material();
    if (auto* screen = GameScript_UI::instance.get()) screen->SetUI_Lv();
}

// Indices 0 to 14 wait for the next save, while 15 and above are stored immediately. An index
// outside the array throws from at() before anything changes.
void GameScript_QVN::GetMaterial(int index) {
    MATERIAL_HAVE.at(std::size_t(index)) += 1;
    if (index > kSavedAboveMaterial) PlayerData_Save();
}

void GameScript_QVN::GetWeapon_Scroll(int weapon) {
    auto& r = core::record();
    // A scroll for a weapon already unlocked turns into one blueprint material chosen by the
    // weapon's star. Only a first scroll unlocks the weapon and shows the popup.
    if (r.Unlock_Weapon.at(std::size_t(weapon))) {
        const int star = DataTableManager::Instance().refWeapons.at(weapon).W_STAR;
        MATERIAL_HAVE.at(std::size_t(rules().Get_Material_Index_Blueprint_Star(star))) += 1;
    } else {
        r.Unlock_Weapon.at(std::size_t(weapon)) = true;
        if (auto* fx = EffectManager::instance.get(); fx && fx->SystemMessageOb_Weapon_BluePrint)
            fx->Popup(fx->SystemMessageOb_Weapon_BluePrint).send(msg::GetNum_, weapon);
    }
    if (auto* screen = GameScript_UI::instance.get()) screen->toclose();
    PlayerData_Save();
}

// Puts a weapon into the inventory without charging for it. The slot comes from the rules and is
// valid from 1 to Max_Weapon_Inven(); with a result outside that range the call ends with no
// weapon, sound or popup.
void GameScript_QVN::tocraft_free(int weapon_key) {
    auto& r = core::record();
    const int slot = rules().Check_Weapon_Inven_Gloval();
    if (slot <= 0 || slot > rules().Max_Weapon_Inven()) return;
    r.Weapon_Inven.at(std::size_t(slot)) = weapon_key;
    // The upgrade arrays run parallel to Weapon_Inven, so the slot's entries are cleared to keep a
    // former occupant's values from passing to the new weapon.
    r.Weapon_Inven_Plus.at(std::size_t(slot)) = 0;
    r.Weapon_Inven_Sp.at(std::size_t(slot)) = 0;
    r.Weapon_Inven_Locked.at(std::size_t(slot)) = false;
    r.Weapon_Book.at(std::size_t(weapon_key)) = true;
    PlayerData_Save();
    EffectManager* fx = EffectManager::instance.get();
    if (fx) fx->AudioPlay_Success(0);
    // The open tab closes, as under every other popup that blocks the lobby.
    if (GameScript_UI* screen = GameScript_UI::instance.get()) screen->toclose();
    if (fx && !fx->SystemMessageOb_Get_Weapon.empty() && fx->SystemMessageOb_Get_Weapon[0])
        fx->Popup(fx->SystemMessageOb_Get_Weapon[0]).send(msg::GetNum_, weapon_key);
}

// ---- spending ----

void GameScript_QVN::Minus_Gold(int amount) {
    GOLD -= amount;
    // Integer division: spending 250 gold gives 2 HVIRUS, and spending 99 gives none. Several
    // small payments can therefore yield less than one large one.
    HVIRUS += amount / 100;
    USED_GOLD += amount;
}

void GameScript_QVN::Minus_Gem(int amount) {
    GEM -= amount;
    // One HVIRUS for each gem, against one per full hundred gold in Minus_Gold.
    HVIRUS += amount;
    USED_GEM += amount;
}

void GameScript_QVN::Minus_Added_Gold(double amount) {
    GOLD_ADDED -= amount;
    USED_GOLD += amount;
}

// Hands back all points by computing the total afresh: level 30 with bonuses of 2 and 3 gives 35,
// whatever was left before. Repeating the call therefore adds nothing. The caller has to save and
// refresh the labels.
void GameScript_QVN::Reset_Sp() {
    auto& ability = core::record().Ability_Lv;
    SP = LV + rules().GetData_Ability_Added_Sp_Gem_Now() + rules().GetData_Ability_Added_Sp_Gold_Now();
    for (std::size_t a = 0; a < 4; ++a) ability.at(a) = 0;
}

// Moves as much overflow into the hand as fits. With 999,999,000 in hand and 2,500 waiting, 1,000
// moves over and 1,500 stays. It does nothing when no gold waits or the hand is exactly at the
// cap.
void GameScript_QVN::withdraw_gold() {
    if (!(GOLD_ADDED > 0) || GOLD == kGoldCap) return;
    if (GOLD_ADDED + GOLD >= kGoldCap) {
        GOLD_ADDED -= double(kGoldCap - GOLD);
        GOLD = kGoldCap;
    } else {
        // The cast can't overflow, since this branch is reached only when both amounts together
        // stay below the cap. It drops a fraction, which the next line clears as well.
        GOLD += int(GOLD_ADDED);
        GOLD_ADDED = 0;
    }
    PlayerData_Save();
    if (auto* fx = EffectManager::instance.get()) fx->AudioPlay_Success(0);
}

// ---- tickets ----

int& GameScript_QVN::Ticket(core::TicketKind kind) {
    switch (kind) {
        case core::TicketKind::Occupation:
            return OCCUPATION_TICKET;
        case core::TicketKind::Defense:
            return DEFENSE_TICKET;
        case core::TicketKind::Event:
            return EVENT_TICKET;
        case core::TicketKind::Raid:
            break;
    }
    // Raid leaves the switch to end here, so the function has a valid reference to return for any
    // value of the kind.
    return RAIDTICKET;
}

int GameScript_QVN::Now_Ticket(core::TicketKind kind) const {
    // The cast lets the const reader share the switch in Ticket; the count is only copied out, so
    // nothing is modified.
    return const_cast<GameScript_QVN*>(this)->Ticket(kind);
}

// Raises each kind to its maximum and restarts its refill clock at the full time. The table holds
// references and pointers to the live counts and clocks, so the loop changes them in place.
// Without a timer manager only the counts change.
void GameScript_QVN::Charge_All_Ticket() {
    const auto& db = rules();
    auto* timers = DataStreamManager::instance.get();
    struct Kind {
        int& count;
        int max;
        float* timer;
        int full;
    };
    const Kind kinds[] = {
        {OCCUPATION_TICKET, db.Max_Occupation_Ticekt(), timers ? &timers->Time_occupation_T : nullptr,
         db.Max_Occupation_Time()},
        {RAIDTICKET, db.Max_Raid_Ticekt(), timers ? &timers->Time_raid_T : nullptr, db.Max_Raid_Time()},
        {DEFENSE_TICKET, db.Max_Defense_Ticekt(), timers ? &timers->Time_defense_T : nullptr,
         db.Max_Defense_Time()},
        {EVENT_TICKET, db.Max_Event_Ticekt(), timers ? &timers->Time_event_T : nullptr, db.Max_Event_Time()},
    };
    for (const Kind& k : kinds) {
        // A count at or above the maximum is left alone together with its clock, so tickets held
        // beyond the limit aren't cut back: 7 of 5 stays 7.
        if (k.count >= k.max) continue;
        k.count = k.max;
        if (k.timer) *k.timer = float(k.full);
    }
}

void GameScript_QVN::Check_Video_Btn() {
    if (auto* options = Game_Option::instance.get()) options->Check_Video_Btn();
}

// ---- the idle zombie and the map ----

void GameScript_QVN::Make_Monster() { start_routine("Wait_Make_Enemy", Wait_Make_Enemy()); }

eng::Routine GameScript_QVN::Wait_Make_Enemy() {
    auto* hero = Player_Hero_Lobby::instance.get();
    // A missing hero counts as not powered up and gets the first, by default longer, wait.
    WaitTime_NextMonster = hero && hero->POWERUP_MODE[2] ? WaitTime_NextMonster_2 : WaitTime_NextMonster_1;
    co_await eng::Seconds(WaitTime_NextMonster);
    // The selection is read after the wait, which is why Select_Monster can change the kind while
    // this routine is running without starting another.
    const auto& r = core::record();
    MonsterNumb = r.Selected_Zombie_Attract;
    Monster_Lv = r.Zombie_Attract_Lv.at(std::size_t(MonsterNumb));
    if (MonsterNumb < 0 || std::size_t(MonsterNumb) >= EnemyOb.size() || !EnemyOb[std::size_t(MonsterNumb)])
        throw std::out_of_range("the lobby has no zombie template for kind " + std::to_string(MonsterNumb));
    const eng::Vec2 at = Enemy_Pos ? Enemy_Pos->position() : object().position();
    auto& zombie = world().instantiate(EnemyOb[std::size_t(MonsterNumb)], at, object().rotation());
    // The kind and level are sent to the new object as messages straight after it is created, as
    // the template itself doesn't carry the selected level.
    zombie.send(msg::SET_NUMB, MonsterNumb);
    zombie.send(msg::SET_LV, Monster_Lv);
}

void GameScript_QVN::Select_Monster(int kind) {
    MonsterNumb = kind;
    core::record().Selected_Zombie_Attract = kind;
    // The standing zombie makes way and asks for the next one itself; with none standing (one is
    // on its way) the routine already running picks the new kind.
    bool replaced = false;
    for (eng::Object* o : world().find_all_with_tag(enemies::kTagEnemy))
        if (o->get<Enemy_InGame>() && !o->destroyed()) {
            o->send(msg::Des_Change);
            replaced = true;
        }
    // The check on the running routine prevents two zombies when the player changes the selection
    // twice within one wait.
    if (!replaced && !routine_running("Wait_Make_Enemy")) Make_Monster();
}

void GameScript_QVN::SetMap() {
    for (auto& m : MapOb)
        if (auto* o = m.get()) o->set_active(false);
    // All maps are switched off first, so at most one is visible; a number outside MapOb leaves
    // them all hidden instead of failing.
    if (Map_Numb >= 0 && std::size_t(Map_Numb) < MapOb.size())
        if (auto* o = MapOb[std::size_t(Map_Numb)].get()) o->set_active(true);
}

// Copies the bonuses out of the rules, so the cached values stay as they are until this runs
// again, whatever happens to the levels behind them.
void GameScript_QVN::Set_Ability_Passive() {
    const auto& db = rules();
    ADDED_GOLD = db.GetData_Passive_All_Dropgold();
    ADDED_ITEMDROP = db.GetData_Passive_All_Dropitem();
    ADDED_EXP = db.GetData_Passive_All_Exp();
    ADDED_CHEST = 0;
    ADDED_GOLD_BASE = db.GetData_Passive_Base_Gold();
    ADDED_ITEMDROP_BASE = db.GetData_Passive_Base_Dropitem();
    ADDED_EXP_BASE = db.GetData_Passive_Base_Exp();
    ADDED_CHEST_BASE = db.GetData_Passive_Base_Chest();
    ADDED_GOLD_LAB = db.GetData_Ability_Getgold_sliver_Now();
    ADDED_ITEMDROP_LAB = db.GetData_Ability_GetItem_sliver_Now();
    ADDED_EXP_LAB = db.GetData_Ability_Exp_sliver_Now();
    ADDED_CHEST_LAB = db.GetData_Ability_Chest_sliver_Now();
    ADDED_WEAPON_UPGRADE_PERSENT_LAB = db.GetData_Ability_W_Upgrade_sliver_Now();
}

// ---- labels ----

void GameScript_QVN::SetUI_Material() {
    set_text(Label_Gold, gold_text(GOLD));
    set_text(Label_Gem, gold_text(GEM));
    set_text(Label_Gold_ADDED, gold_text(GOLD_ADDED));
    set_text(Label_Sliver, gold_text(MATERIAL_HAVE[35]));
    set_text(Label_Pupple, gold_text(MATERIAL_HAVE[39]));
    set_text(Label_Sp, std::to_string(SP));
    if (auto* vault = OB_GOLD_ADDED.get()) {
        // The vault is shown only while overflow exists, and its button works only below the cap,
        // matching the conditions under which withdraw_gold moves gold.
        const bool waiting = GOLD_ADDED > 0;
        if (vault->active_self() != waiting) vault->set_active(waiting);
        if (auto* b = vault->get_in_children<ui::Button>(true)) b->set_interactable(GOLD < kGoldCap);
    }
    // The blink itself runs in update while points wait; without them the label stands still.
    if (SP == 0)
        if (auto* blink = Script_TA_SP.get())
            if (auto* w = blink->get<ui::Widget>()) w->color.a = 1;
}

void GameScript_QVN::SetUI_Tickets() {
    auto* timers = DataStreamManager::instance.get();
    const auto& db = rules();
    struct Row {
        const eng::Ref<ui::Label>& hud;
        const eng::Ref<ui::Label>& shop;
        int count, max;
        float timer;
    };
    // The rows pair references to the label members with copied counts and times, so the table is
    // valid only within this call. A missing timer manager shows as time 0.
    const Row rows[] = {
        {Label_Ticket_Occupation, Label_Ticket_Occupation_inshop, OCCUPATION_TICKET,
         db.Max_Occupation_Ticekt(), timers ? timers->Time_occupation_T : 0},
        {Label_Ticket_Defense, Label_Ticket_Defense_inshop, DEFENSE_TICKET, db.Max_Defense_Ticekt(),
         timers ? timers->Time_defense_T : 0},
        {Label_Ticket_Boss, Label_Ticket_Boss_inshop, RAIDTICKET, db.Max_Raid_Ticekt(),
         timers ? timers->Time_raid_T : 0},
        {Label_Ticket_Event, Label_Ticket_Event_inshop, EVENT_TICKET, db.Max_Event_Ticekt(),
         timers ? timers->Time_event_T : 0},
    };
    for (const Row& row : rows) {
        const std::string counted = std::to_string(row.count) + "/" + std::to_string(row.max);
        // The HUD label carries the count and the refill time, the shop label the count alone:
        // with 3 of 5 tickets the shop reads "3/5".
        if (row.hud) set_text(row.hud, counted + " (" + db.SecondToTime(int(row.timer)) + ")");
        set_text(row.shop, counted);
    }
}

// ---- taps ----

void GameScript_QVN::Tap_At(eng::Vec2 canvas_point) {
    // A press on a button or panel is the interface's, not the field's.
    if (auto* pointer = world().find_service<ui::Pointer>(); pointer && pointer->target_at(canvas_point))
        return;
    auto* cam = eng::Camera::find_main(world());
    if (!cam) return;
    const eng::Vec2 p = cam->canvas_to_world(canvas_point);
    // The first pickup or drone in the list takes the tap and ends the search, so overlapping
    // objects don't both react. Colliders with other tags are passed over and don't block what
    // lies beneath.
    for (eng::Collider* c : world().service<eng::Physics>().overlap_point(p)) {
        eng::Object& o = c->object();
        if (o.tag() == items::kTagLobbyItem) {
            o.send(msg::GetItem);
            return;
        }
        if (o.tag() == "DRONE") {
            o.send(msg::Click_Drone);
            return;
        }
    }
}

// ---- debug grants ----

void GameScript_QVN::ToTestGet() {
    // Past the cap on purpose, but never past what the count can hold.
    const auto plenty = [](int have) {
        // The addition is done in long long and cut at INT_MAX: 1,000,000,000 becomes
        // 1,005,000,000, which is above kGoldCap but still fits an int.
        return int(std::min<long long>((long long)have + kTestGrant, INT_MAX));
    };
    GOLD = plenty(GOLD);
    GEM = plenty(GEM);
    for (auto& m : MATERIAL_HAVE) m += kTestMaterials;
    auto& cleared = core::record().Maxstageclear;
    for (std::size_t mode = 0; mode < 3; ++mode) cleared.at(mode) = kTestStagesCleared;
    PlayerData_Save();
}

void GameScript_QVN::ToTestGet_Skin() {
    auto& owned = core::record().Skin_Bool;
    for (std::size_t s = 0; s <= kTestLastSkin; ++s) owned.at(s) = true;
    PlayerData_Save();
}
