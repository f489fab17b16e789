/*
 * Keeps a battle's loot and the wall's hit points, and writes the outcome to the player's record.
 * The Get methods add to tallies; Clear_Save or Over_Save then goes through Begin_Result, which
 * collects loot still lying about and credits the tallies, before the record is saved. The saved_
 * counters remember what the record already has, so loot that arrives after the result is credited
 * by its difference alone. Wall_Ob passes hits on to Get_Damage, which can end the game through
 * the HUD, and the loot cells read the tallies when they are enabled.
 */
#include "battle/hunting/game_script_hunting.hpp"

#include <fmt/format.h>

#include <string>

#include "battle/hero/player_hero_lobby.hpp"
#include "battle/mission/mission_manager.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "engine/hit_flash.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

#include "battle/hunting/neighbours.hpp"

namespace {

constexpr double kBlueprintPopupDelay = 1;
// The wall's sprite by the share of hit points left.
constexpr float kCrackedBelow = 2.f / 3, kBrokenBelow = 1.f / 3;
const eng::Color kWallHitLook{1, 0.25f, 0.2f, 0.6f};

GameScript_UI_Hunting* hud() { return GameScript_UI_Hunting::instance.get(); }

// The weapon's star decides which blueprint material stands in for its scrolls.
int blueprint_of(int weapon) {
    const int star = DataTableManager::Instance().refWeapons.at(weapon).W_STAR;
    return DataBaseScript::instance->Get_Material_Index_Blueprint_Star(star);
}

}  // namespace

// ---- set-up ----

void GameScript_Hunting::awake() {
    core::prefs().set_int("bgm", 1);
    battle_links::set_lobby_music();
    instance = this;
    weapon_get_bool = false;
    MODE = core::prefs().get_int("MODE");
    STAGE = core::prefs().get_int("STAGE");
    GET_GOLD = 0;
    GET_MATERIAL.fill(0);
    // Without the rules object the hit points keep their initial values.
    if (DataBaseScript::instance) Player_Hp = Max_Hp = DataBaseScript::instance->Get_Fense_Hp();
}

// Allies are placed but held inactive here; Start_Active_F_R sets them going.
void GameScript_Hunting::start() {
    SetFriend_Ob_First();
    SetRobot_Ob_First();
    // The screen stays on by itself: the window never lets the screen saver in.
}

void GameScript_Hunting::on_destroy() {
    // Another controller may already have taken the place in its awake; that one must not be
    // cleared.
    if (instance.get() == this) instance.reset();
}

// ---- tallies ----

void GameScript_Hunting::GetGold(int gg_) {
    // Summed in 64 bits so that the cap is applied before the value is narrowed to int.
    const long long sum = (long long)GET_GOLD + gg_;
    GET_GOLD = int(sum > kMaxTallyGold ? kMaxTallyGold : sum);
    Credit_Late();
}

void GameScript_Hunting::GetMaterial(int gm_) { GetMaterial(gm_, 1); }

void GameScript_Hunting::GetMaterial(int gm_index, int gm_numb_) {
    // A bad index throws here, before anything is credited or saved.
    GET_MATERIAL.at(std::size_t(gm_index)) += gm_numb_;
    Credit_Late();
}

void GameScript_Hunting::GetWeapon(int w_numb_) {
    // A battle stores one weapon at most: once the result holds one, a later win is not kept.
    if (weapon_stored_) {
        eng::log::info("weapon {} won after the result's weapon: not kept", w_numb_);
        return;
    }
    // Until the result is written, a later win replaces an earlier one.
    weapon_get_bool = true;
    getweapon_index = w_numb_;
    Credit_Late();
}

void GameScript_Hunting::GetWeapon_Scroll(int ws_numb_) {
    // A scroll for a weapon already unlocked turns into one blueprint at once. Others are tallied
    // by weapon and settled in Credit_Scrolls.
    if (core::record().Unlock_Weapon.at(std::size_t(ws_numb_))) {
        GetMaterial(blueprint_of(ws_numb_));
    } else {
        GET_WEAPONSCROLL.at(std::size_t(ws_numb_)) += 1;
        Credit_Late();
    }
}

// ---- results ----

void GameScript_Hunting::Collect_Pending_Pickups() {
    // Pickups still flying or waiting (the last kill's loot) are collected now, so that the result
    // holds them. Each pickup destroys itself when collected and so answers once.
    std::vector<eng::Ref<eng::Object>> pending;
    // The objects are listed first and messaged afterwards, because collecting destroys them and
    // would change the tree during the walk.
    for (eng::Object* root : world().roots())
        root->each(
            [&](eng::Object& o) {
                if (o.destroyed() || !o.active()) return;
                for (auto& c : o.components())
                    if (c->answers(msg::GetItem.name)) {
                        pending.push_back(o.ref());
                        // One answering component is enough; going on could list the same object
                        // twice.
                        return;
                    }
            },
            false);
    // Tested again, since answering one message may have destroyed an object further down the
    // list.
    for (auto& o : pending)
        if (o && !o->destroyed()) o->send(msg::GetItem);
}

// Gold above the cap is not lost but moves to Added_Gold: with a cap of 1000 and 900 in the
// record, adding 300 leaves 1000 and puts 200 aside. Zero or negative amounts change nothing.
void GameScript_Hunting::Add_Gold_To_Record(int gold) {
    if (gold < 1) return;
    core::GameData& rec = core::record();
    const long long sum = (long long)rec.gold + gold;
    if (sum > kMaxGold) {
        rec.Added_Gold += double(sum - kMaxGold);
        rec.gold = kMaxGold;
    } else {
        rec.gold = int(sum);
    }
}

void GameScript_Hunting::Credit_Loot() {
    // Writes what the tallies hold beyond what the record already got from them; the first call is
    // the whole result, a later one only the loot that came in since.
    core::GameData& rec = core::record();
    // If 500 gold was credited and 20 came in later, the tally is 520 and 20 is added. The mark
    // must be moved right after, or the next call would credit the same gold again.
    Add_Gold_To_Record(GET_GOLD - saved_gold_);
    saved_gold_ = GET_GOLD;
    for (std::size_t i = 0; i < GET_MATERIAL.size(); ++i) {
        rec.Item_Material.at(i) += GET_MATERIAL[i] - saved_material_[i];
        saved_material_[i] = GET_MATERIAL[i];
    }
    if (weapon_get_bool && !weapon_stored_) {
        const int slot = DataBaseScript::instance->Check_Weapon_Inven_Gloval();
        // Zero or less is taken as no free slot.
        if (slot > 0) {
            rec.Weapon_Inven.at(std::size_t(slot)) = getweapon_index;
            rec.Weapon_Inven_Plus.at(std::size_t(slot)) = 0;
            rec.Weapon_Book.at(std::size_t(getweapon_index)) = true;
        } else {
            eng::log::error("weapon {} won but the inventory is full", getweapon_index);
        }
        // Set even when the inventory was full: the weapon is not tried again, and GetWeapon turns
        // away later ones.
        weapon_stored_ = true;
    }
}

// Settles the scrolls gained since the last call. For a weapon already unlocked, 3 fresh scrolls
// become 3 blueprints; for a locked one they unlock it.
void GameScript_Hunting::Credit_Scrolls() {
    core::GameData& rec = core::record();
    int first_unlocked = -1;
    for (std::size_t k = 0; k < GET_WEAPONSCROLL.size(); ++k) {
        const int fresh = GET_WEAPONSCROLL[k] - saved_scroll_[k];
        saved_scroll_[k] = GET_WEAPONSCROLL[k];
        if (fresh < 1) continue;
        if (rec.Unlock_Weapon.at(k)) {
            rec.Item_Material.at(std::size_t(blueprint_of(int(k)))) += fresh;
        } else {
            // Unlocked whatever the count: the other scrolls of that weapon add nothing here.
            rec.Unlock_Weapon.at(k) = true;
            // Several weapons may be unlocked at once, but the pop-up is started for the one with
            // the lowest index.
            if (first_unlocked < 0) first_unlocked = int(k);
        }
    }
    if (first_unlocked >= 0) start_routine("Wait_Get_BP_Weapon", Wait_Get_BP_Weapon(first_unlocked));
}

void GameScript_Hunting::Credit_Tallies() {
    Credit_Loot();
    Credit_Scrolls();
}

// Fills the record in memory only; the callers add their own entries and then call SaveData, so
// the result is saved as a whole.
void GameScript_Hunting::Save_Result_Data() {
    core::GameData& rec = core::record();
    Credit_Loot();
    if (auto* timers = DataStreamManager::instance.get()) {
        rec.RaidTime = timers->Time_raid_T;
        rec.DefenseTime = timers->Time_defense_T;
        rec.OccupationTime = timers->Time_occupation_T;
        rec.EventTime = timers->Time_event_T;
    }
    Credit_Scrolls();
    // Keeps the skill charges for the next scene: the hero reads the same keys, counted from 1,
    // when he starts.
    if (auto* hero = Player_Hero_Lobby::instance.get())
        for (int s = 0; s < Player_Hero_Lobby::kSkills; ++s)
            core::prefs().set_float("SKILL_CT_" + std::to_string(s + 1), hero->ULT_Stream.at(std::size_t(s)));
    // From here on the Get methods credit and save at once through Credit_Late.
    result_saved_ = true;
}

// Before the result the tallies simply wait, and while pending pickups are being collected the
// coming Save_Result_Data takes them all in one go.
void GameScript_Hunting::Credit_Late() {
    if (!result_saved_ || collecting_) return;
    Credit_Tallies();
    DataManager::Instance().SaveData();
}

// The first ending counts: a battle already written as won cannot be written again as lost, or the
// other way round. Returns whether the caller may go on.
bool GameScript_Hunting::Begin_Result(const char* what) {
    if (result_saved_) {
        eng::log::warning("{} after the result was written: ignored", what);
        return false;
    }
    collecting_ = true;
    // Must come before Save_Result_Data, so that the last loot is part of the result.
    Collect_Pending_Pickups();
    collecting_ = false;
    Save_Result_Data();
    return true;
}

void GameScript_Hunting::Clear_Save() {
    if (!Begin_Result("Clear_Save")) return;
    core::GameData& rec = core::record();
    // The best stage only rises: clearing stage 3 again after stage 7 leaves 7.
    if (rec.Maxstageclear.at(std::size_t(MODE)) < STAGE) {
        rec.Maxstageclear.at(std::size_t(MODE)) = STAGE;
        eng::log::info("FIRST CLEAR STAGE : {}", STAGE);
    }
    DataManager::Instance().SaveData();
    if (MODE == Mission_Manager::Mode_BossRaid) battle_links::rank(4, STAGE);
    if (MODE == Mission_Manager::Mode_Hunting) {
        battle_links::rank(2, STAGE);
        // Stages that earn an achievement; the position is the achievement's number, so stage 20
        // gives 2.
        constexpr int kAchieved[] = {1, 10, 20, 30, 40, 50};
        for (int n = 0; n < 6; ++n)
            if (STAGE == kAchieved[n]) battle_links::achieve(n);
    }
}

void GameScript_Hunting::Over_Save() {
    if (!Begin_Result("Over_Save")) return;
    core::GameData& rec = core::record();
    if (MODE == Mission_Manager::Mode_BossRaid) rec.RaidTicket += 1;  // a lost raid costs no ticket
    if (MODE == Mission_Manager::Mode_Defense) {
        const int kills = Mission_Manager::instance ? Mission_Manager::instance->Killed_Enemy : 0;
        // An equal score is no new record and shows no mark.
        if (rec.Score_BaseDefense < kills) {
            rec.Score_BaseDefense = kills;
            if (auto* h = hud()) h->SetUI_Result_New();
        }
        // Sent whether or not the score beat the old one.
        battle_links::rank(3, kills);
    }
    DataManager::Instance().SaveData();
}

void GameScript_Hunting::Save_Result_Data_2x() {
    // The offer stands only on the result panel and is taken once.
    if (!result_saved_ || reward_doubled_) {
        eng::log::warning("doubled reward refused: {}", result_saved_ ? "already taken" : "no result yet");
        return;
    }
    // Set before anything is added, so that a repeated call is refused.
    reward_doubled_ = true;
    core::GameData& rec = core::record();
    // The tallies were credited once already; adding them whole a second time makes the double.
    // 300 gold won adds another 300.
    Add_Gold_To_Record(GET_GOLD);
    for (std::size_t i = 0; i < GET_MATERIAL.size(); ++i) rec.Item_Material.at(i) += GET_MATERIAL[i];
    // The second share of the scrolls is paid in blueprints, also for a weapon that the first
    // share unlocked.
    for (std::size_t k = 0; k < GET_WEAPONSCROLL.size(); ++k)
        if (GET_WEAPONSCROLL[k] >= 1)
            rec.Item_Material.at(std::size_t(blueprint_of(int(k)))) += GET_WEAPONSCROLL[k];
    DataManager::Instance().SaveData();
    // Has to follow the additions above, which need the tallies as they were before doubling.
    if (auto* h = hud()) h->SetUI_Result_UI_2X();
    // The panel doubled the tallies in place: they now match the record.
    saved_gold_ = GET_GOLD;
    saved_material_ = GET_MATERIAL;
    battle_links::play_success(0);
}

eng::Routine GameScript_Hunting::Wait_Get_BP_Weapon(int key) {
    co_await eng::Seconds(kBlueprintPopupDelay);
    battle_links::show_blueprint(world(), key);
}

// ---- the wall ----

void GameScript_Hunting::Get_Damage(int dam_) {
    // With a dodge of 20, rolls of 20 and below miss. Without a mission manager the dodge is 0 and
    // the hit lands. Hit points are not held at zero and may go negative, so the end is tested
    // with <= 0.
    const int r = world().random().range(1, 101);
    const int dodge = Mission_Manager::instance ? Mission_Manager::instance->Drone_Dodge_Persent : 0;
    if (r > dodge) {
        Player_Hp -= dam_;
    } else if (Mission_Manager::instance) {
        Mission_Manager::instance->Make_Miss_Ef();
    }
    if (auto* h = hud()) {
        h->SetUI_Hp_Bar();
        if (Player_Hp <= 0) h->GameOver();
    }
}

// ---- allies ----

void GameScript_Hunting::Start_Active_F_R(bool active_this) {
    // Switches the unlocked friends and robots, and the hero, on or off together. Empty references
    // are skipped.
    const core::GameData& rec = core::record();
    for (int i = 0; i < kFriends; ++i)
        if (rec.Friend_Unlock.at(std::size_t(i)) && Friend_Ob[std::size_t(i)])
            Friend_Ob[std::size_t(i)]->send(msg::Active_This, active_this);
    for (int i = 0; i < kRobots; ++i)
        if (rec.Robot_Unlock.at(std::size_t(i)) && Robot_Ob[std::size_t(i)])
            Robot_Ob[std::size_t(i)]->send(msg::Active_This, active_this);
    if (Player_Ob) Player_Ob->send(msg::Active_This, active_this);
}

// Robots are merely switched off; the hero and the friends get the death message.
void GameScript_Hunting::Death_All() {
    const core::GameData& rec = core::record();
    for (int i = 0; i < kRobots; ++i)
        if (rec.Robot_Unlock.at(std::size_t(i)) && Robot_Ob[std::size_t(i)])
            Robot_Ob[std::size_t(i)]->send(msg::Active_This, false);
    if (Player_Ob) Player_Ob->send(msg::Death_Player);
    for (int i = 0; i < kFriends; ++i)
        if (rec.Friend_Unlock.at(std::size_t(i)) && Friend_Ob[std::size_t(i)])
            Friend_Ob[std::size_t(i)]->send(msg::Death_Player);
}

// Hides locked friends and sets up the unlocked ones. On the first pass they are kept from acting
// whatever the record says; later passes follow Friend_Active.
void GameScript_Hunting::Set_Friends(bool first) {
    const core::GameData& rec = core::record();
    for (std::size_t i = 0; i < kFriends; ++i) {
        if (!Friend_Ob[i]) continue;
        if (!rec.Friend_Unlock.at(i)) {
            Friend_Ob[i]->set_active(false);
            continue;
        }
        Friend_Ob[i]->set_active(true);
        Friend_Ob[i]->send(msg::SetPlayerSkinData);
        Friend_Ob[i]->send(msg::Active_This, first ? false : bool(rec.Friend_Active.at(i)));
    }
}

// The same scheme as Set_Friends, with the turret set-up in place of the skin and Robot_Active as
// the later state.
void GameScript_Hunting::Set_Robots(bool first) {
    const core::GameData& rec = core::record();
    for (std::size_t i = 0; i < kRobots; ++i) {
        if (!Robot_Ob[i]) continue;
        if (!rec.Robot_Unlock.at(i)) {
            Robot_Ob[i]->set_active(false);
            continue;
        }
        Robot_Ob[i]->set_active(true);
        Robot_Ob[i]->send(msg::SetTurret);
        Robot_Ob[i]->send(msg::Active_This, first ? false : bool(rec.Robot_Active.at(i)));
    }
}

void GameScript_Hunting::SetFriend_Ob_First() { Set_Friends(true); }
void GameScript_Hunting::SetRobot_Ob_First() { Set_Robots(true); }
void GameScript_Hunting::SetFriend_Ob() { Set_Friends(false); }
void GameScript_Hunting::SetRobot_Ob() { Set_Robots(false); }

// ---- Wall_Ob ----

void Wall_Ob::awake() { on(msg::getdamage, &Wall_Ob::getdamage); }

// Builds one flash entry per wall sprite, in the same order. A missing sprite gets an empty entry,
// which getdamage skips, and a sprite without a flash component is given one.
void Wall_Ob::start() {
    damageEffectScript.clear();
    for (auto& sprite : WallOb) {
        if (!sprite) {
            damageEffectScript.emplace_back();
            continue;
        }
        eng::Object& o = sprite->object();
        eng::HitFlash* flash = o.get<eng::HitFlash>();
        damageEffectScript.emplace_back(flash ? flash : &o.add<eng::HitFlash>());
    }
}

eng::Routine Wall_Ob::Wait_Invincibility() {
    Invincibility = true;
    co_await eng::Seconds(kInvincibleSeconds);
    Invincibility = false;
}

// Takes a hit while the game is being played. Hits that arrive within the invincible time of an
// earlier one are dropped whole, so a crowd striking together counts once. A hit that Get_Damage
// lets the wall dodge still starts that time and still flashes.
void Wall_Ob::getdamage(int damage) {
    auto* h = hud();
    if (Invincibility || !h || h->State_Game_Hunting != GameScript_UI_Hunting::Playing) return;
    start_routine("Wait_Invincibility", Wait_Invincibility());
    auto* controller = GameScript_Hunting::instance.get();
    if (controller) controller->Get_Damage(damage);
    for (auto& flash : damageEffectScript)
        if (flash) flash->flash(0, kInvincibleSeconds, kWallHitLook);
    if (!controller) return;
    // Read after Get_Damage, so the sprite shows the state after this hit. With 300 at most, 210
    // left keeps the whole wall, 150 shows the first damage and 90 the second; a maximum of zero
    // counts as share 0.
    const float share = controller->Max_Hp > 0 ? float(controller->Player_Hp) / float(controller->Max_Hp) : 0;
    // Sprites whose names do not begin with this prefix are left alone. The three names set here
    // all begin with it, so a wall can be changed again at the next hit.
    for (auto& sprite : WallOb)
        if (sprite && sprite->sprite.rfind("wall", 0) == 0)
            sprite->sprite = share < kBrokenBelow    ? "wall_damaged_2"
                             : share < kCrackedBelow ? "wall_damaged_1"
                                                     : "wall";
    // Game_End makes the death effect appear once.
    if (controller->Player_Hp <= 0 && !Game_End) {
        if (FX_DIE) eng::instantiate_at(FX_DIE, object());
        Game_End = true;
    }
}

// ---- result cells ----

void Material_Loot::on_enable() {
    // The cell's position is looked up in the HUD's list to get the material index, which then
    // picks the icon, the count and the tint. The count is read on enabling, so a later change
    // shows when the cell is enabled again.
    auto* h = hud();
    auto* controller = GameScript_Hunting::instance.get();
    if (!h || !controller || !DataBaseScript::instance) return;
    const int n = h->mat_ins_in.at(std::size_t(inven_numb));
    if (Material_Icon) Material_Icon->sprite = "m_" + std::to_string(n);
    if (Material_Numb) Material_Numb->text = fmt::format("+{}", controller->GET_MATERIAL.at(std::size_t(n)));
    const eng::Color tint = DataBaseScript::instance->Get_Color_Material(n);
    for (auto& bg : Flame_Bg)
        if (bg) bg->color = tint;
}

void Material_Loot_Weapon::on_enable() {
    auto* controller = GameScript_Hunting::instance.get();
    // Without a weapon won the cell is left as the scene made it.
    if (!controller || !controller->weapon_get_bool || !DataBaseScript::instance) return;
    const int key = controller->getweapon_index;
    const int star = DataTableManager::Instance().refWeapons.at(key).W_STAR;
    if (Material_Icon) Material_Icon->sprite = fmt::format("g{}", key);
    if (StarOb) StarOb->send(msg::SetStar, star);
    const eng::Color tint = DataBaseScript::instance->Get_Color_Star(star);
    for (auto& bg : Flame_Bg)
        if (bg) bg->color = tint;
}
