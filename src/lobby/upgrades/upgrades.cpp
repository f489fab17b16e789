/*
 * Turns taps on the lobby's upgrade panels into changes of the saved record, many of them paid
 * through GameScript_QVN. The constructor binds the message names to handlers; a paying handler
 * compares price and balance, pays, writes the record, saves, and then lets the hero, allies,
 * drone or map follow. That order matters, because the followers work from the changed record. The
 * wallet and rule singletons must exist, while sounds, effects and lobby figures are skipped when
 * absent. Book rewards run the other way: they mark a flag and add gems.
 */
#include "lobby/upgrades/upgrades.hpp"

#include <string>

#include "battle/allies/parts_friends.hpp"
#include "battle/allies/parts_tower.hpp"
#include "battle/hero/player_hero_lobby.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "engine/animation.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/options/game_option.hpp"
#include "lobby/stages/stage_play.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/weapons/game_script_ui_weapon.hpp"

namespace {

using Effect = void (UIEF_W_Script::*)(int);

const DataBaseScript& rules() { return *DataBaseScript::instance; }
GameScript_QVN& wallet() { return *GameScript_QVN::instance; }
std::size_t at(int i) { return std::size_t(i); }

void redraw_rows() {
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->UI_ONOFF();
}
void hero_follows() {
    if (Player_Hero_Lobby* h = Player_Hero_Lobby::instance.get()) h->SetPlayerData();
}
void success() {
    if (EffectManager* e = EffectManager::instance.get()) e->AudioPlay_Success(0);
}
void click() {
    if (EffectManager* e = EffectManager::instance.get()) e->AudioPlay_Click(0);
}
// The burst at the tap, then the row's own animation when there is one.
void effect(Effect row_effect = nullptr, int n = 0) {
    UIEF_W_Script* fx = UIEF_W_Script::instance.get();
    if (!fx) return;
    fx->Make_UI_Effect(1);
    // A call through a pointer to member: the caller passes which row animation to run and the
    // row's number, and a null pointer means the burst alone.
    if (row_effect) (fx->*row_effect)(n);
}
void drone_follows() {
    if (lobby::GameScript_Drone* d = lobby::GameScript_Drone::instance.get()) d->SetDrone_Ob();
}
void darken_map() {
    GameScript_UI* s = GameScript_UI::instance.get();
    if (!s) return;
    if (eng::Object* map = s->MAP_ANI.get())
        if (auto* anim = map->get<eng::Animator>()) anim->set_trigger("DARK");
}
void toclose() {
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->toclose();
}

}  // namespace

GameScript_UI_Upgrade::GameScript_UI_Upgrade() {
    using G = GameScript_UI_Upgrade;
    // Bound in the constructor, so the handlers are in place as soon as the component exists; the
    // message names must match the functionName the row buttons carry.
    on(toupgrade_ability_LV_msg, &G::toupgrade_ability_LV);
    on(toupgrade_ability_msg, &G::toupgrade_ability);
    on(toupgrade_ability_Gold_msg, &G::toupgrade_ability_Gold);
    on(toupgrade_ability_Gem_msg, &G::toupgrade_ability_Gem);
    on(toupgrade_ability_Material_msg, &G::toupgrade_ability_Material);
    on(toupgrade_ability_Sliver_msg, &G::toupgrade_ability_Sliver);
    on(toupgrade_ability_Pupple_msg, &G::toupgrade_ability_Pupple);
    on(tolearn_skill_msg, &G::tolearn_skill);
    on(toupgrade_skill_msg, &G::toupgrade_skill);
    on(tobuy_zombie_msg, &G::tobuy_zombie);
    on(toupgrade_zombie_msg, &G::toupgrade_zombie);
    on(tohire_msg, &G::tohire);
    on(tohire_on_msg, &G::tohire_on);
    on(tobuy_drone_msg, &G::tobuy_drone);
    on(todrone_upgrade_msg, &G::todrone_upgrade);
    on(todrone_on_msg, &G::todrone_on);
    on(torobot_upgrade_msg, &G::torobot_upgrade);
    on(torobot_on_msg, &G::torobot_on);
    on(torobot_craft_msg, &G::torobot_craft);
    on(tobuy_base_msg, &G::tobuy_base);
    on(toselect_base_msg, &G::toselect_base);
    on(tocraft_material_msg, &G::tocraft_material);
    on(craft_btn_msg, &G::craft_btn);
    on(weapon_book_infor_msg, &G::weapon_book_infor);
    on(weapon_book_getgem_msg, &G::weapon_book_getgem);
    on(zombie_book_getgem_msg, &G::zombie_book_getgem);
    on(skin_book_getgem_msg, &G::skin_book_getgem);
    // The zombie and skin books' cells answer nothing.
    on(zombie_book_infor_msg, [](int) {});
    on(skin_book_infor_msg, [](int) {});
}

// ---- abilities ----

bool GameScript_UI_Upgrade::upgrade_ability(int ab, Paid currency, int material, bool bonus_point,
                                            bool with_effect) {
    GameScript_QVN& w = wallet();
    // One price number serves whichever currency is passed: a price of 30 costs 30 gold, 30 gems
    // or 30 of the material. A balance equal to the price is enough and leaves 0.
    const int price = rules().GetData_Ability_UpgradePrice(ab);
    switch (currency) {
        case Paid::Skill_Points:
            if (w.Now_Sp() < price) return false;
            w.Minus_Sp(price);
            break;
        case Paid::Gold:
            if (w.Now_Gold() < price) return false;
            w.Minus_Gold(price);
            break;
        case Paid::Gem:
            if (w.Now_Gem() < price) return false;
            w.Minus_Gem(price);
            break;
        case Paid::Material:
            if (w.Now_Material(material) < price) return false;
            w.Minus_Material(material, price);
            break;
    }
    core::record().Ability_Lv.at(at(ab)) += 1;
    // The two bought skill points.
    if (bonus_point && (ab == 7 || ab == 8)) w.Plus_Sp();
    // One save after both the payment and the new level, so the two are stored together.
    w.PlayerData_Save();
    hero_follows();
    redraw_rows();
    success();
    if (with_effect) effect(&UIEF_W_Script::LV_EF_ABILITY, ab);
    return true;
}

void GameScript_UI_Upgrade::toupgrade_ability_LV(int ab) {
    upgrade_ability(ab, Paid::Skill_Points, 0, false, true);
}
void GameScript_UI_Upgrade::toupgrade_ability(int ab) { upgrade_ability(ab, Paid::Gold, 0, false, false); }
// With the bonus flag set, buying ability 7 or 8 also gives a skill point through Plus_Sp(); the
// plain gold handler above passes false and gives none.
void GameScript_UI_Upgrade::toupgrade_ability_Gold(int ab) { upgrade_ability(ab, Paid::Gold, 0, true, true); }
void GameScript_UI_Upgrade::toupgrade_ability_Gem(int ab) { upgrade_ability(ab, Paid::Gem, 0, true, true); }

void GameScript_UI_Upgrade::toupgrade_ability_Material(int ab) {
    upgrade_ability(ab, Paid::Material, rules().Get_Index_Ability_Numb_to_Material_Index(ab), false, true);
}

void GameScript_UI_Upgrade::toupgrade_ability_Sliver(int ab) {
    // A false answer means nothing was paid or raised, so the refresh below is skipped.
    if (!upgrade_ability(ab, Paid::Material, 35, false, true)) return;
    // Loot bonuses and ticket limits follow the new level.
    wallet().Set_Ability_Passive();
    if (DataStreamManager* t = DataStreamManager::instance.get()) t->SetTimeData_Research_data();
}

void GameScript_UI_Upgrade::toupgrade_ability_Pupple(int ab) {
    if (!upgrade_ability(ab, Paid::Material, 39, false, true)) return;
    // Every shooter reloads its stats.
    if (Player_Hero_Lobby* h = Player_Hero_Lobby::instance.get()) h->SetPlayer_Gun();
    // The hero's own data already followed inside upgrade_ability(); the gun, friends and robots
    // are refreshed here in addition.
    SetFriend_Ob(world());
    SetRobot_Ob(world());
}

// ---- skills ----

void GameScript_UI_Upgrade::tolearn_skill(int skill) {
    GameScript_QVN& w = wallet();
    const int price = rules().GetPrice_Skill_Learn(skill);
    if (w.Now_Gold() < price) return;
    w.Minus_Gold(price);
    core::record().Skill_Unlock.at(at(skill)) = true;
    w.PlayerData_Save();
    redraw_rows();
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->SetUI_Skill_On_Off();
    // A new skill starts fully charged.
    if (Player_Hero_Lobby* h = Player_Hero_Lobby::instance.get()) {
        h->ULT_Stream.at(at(skill)) = h->ULT_MAX.at(at(skill));
        h->Stream_ULT();
    }
    success();
    effect();
}

void GameScript_UI_Upgrade::toupgrade_skill(int sub) {
    GameScript_QVN& w = wallet();
    const int price = rules().GetPrice_Skill_Upgrade(sub);
    if (w.Now_Gold() < price) return;
    w.Minus_Gold(price);
    core::record().Skill_Lv.at(at(sub)) += 1;
    w.PlayerData_Save();
    redraw_rows();
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->SetUI_Skill_On_Off();
    // Comes after the level is raised, so the hero's settings are made with the new level in the
    // record.
    if (Player_Hero_Lobby* h = Player_Hero_Lobby::instance.get()) h->Ult_Setting();
    success();
    effect(&UIEF_W_Script::LV_EF_SKILL, sub);
}

// ---- attracted zombies ----

void GameScript_UI_Upgrade::tobuy_zombie(int kind) {
    GameScript_QVN& w = wallet();
    const int price = DataTableManager::Instance().refZombie.at(kind).ITEM_BUY_PRICE;
    if (w.Now_Gold() < price) return;
    w.Minus_Gold(price);
    auto& r = core::record();
    r.Zombie_Attract_Bool.at(at(kind)) = true;
    r.Zombie_Book.at(at(kind)) = true;
    // The choice saves the record and brings the new zombie in.
    if (lobby::Lobby_Stages* st = lobby::Lobby_Stages::instance.get()) st->toselect_zombie(kind);
    if (GameScript_UI* s = GameScript_UI::instance.get()) {
        s->UI_ONOFF();
        s->UI_SET_ZOMBIE_UI_ACTIVE();
        s->toclose();
    }
    if (EffectManager* e = EffectManager::instance.get(); e && e->SystemMessageOb_Dev_Zombie)
        e->Popup(e->SystemMessageOb_Dev_Zombie).send_named("GetNum_", kind);
    effect();
}

void GameScript_UI_Upgrade::toupgrade_zombie(int kind) {
    GameScript_QVN& w = wallet();
    const int price = rules().GetData_Zombie_Upgrade_Price(kind);
    if (w.Now_Gold() < price) return;
    w.Minus_Gold(price);
    auto& r = core::record();
    const int level = ++r.Zombie_Attract_Lv.at(at(kind));
    // The level tested is the value after the rise: going from 8 to 9 adds nothing, going from 9
    // to 10 adds one to the counter.
    if (level > 9) r.Infor_ZombieAttract_LV10 += 1;
    w.PlayerData_Save();
    redraw_rows();
    success();
    effect(&UIEF_W_Script::LV_EF_ZOMBIE, kind);
}

// ---- friends ----

void GameScript_UI_Upgrade::tohire(int m) {
    GameScript_QVN& w = wallet();
    const int price = rules().GetPrice_Mercenary_Hire(m);
    if (w.Now_Gold() < price) return;
    w.Minus_Gold(price);
    auto& r = core::record();
    r.Friend_Unlock.at(at(m)) = true;
    // A new friend starts switched on; tohire_on() can switch it off later without touching the
    // unlock.
    r.Friend_Active.at(at(m)) = true;
    w.PlayerData_Save();
    SetFriend_Ob(world());
    redraw_rows();
    success();
    effect();
}

namespace {

// A friend's or a robot's switch: flipped, saved, the figures follow, the rows redraw.
template <class Flags>
void flip(Flags& flags, int i, eng::World& world, void (*follow)(eng::World&)) {
    // The flag is turned before the follower runs, since the figures are set from the record. The
    // same steps serve friends and robots; the caller brings the flags and the matching follower.
    flags.at(at(i)) = !flags.at(at(i));
    wallet().PlayerData_Save();
    follow(world);
    redraw_rows();
    click();
}

}  // namespace

void GameScript_UI_Upgrade::tohire_on(int m) {
    flip(core::record().Friend_Active, m, world(), &GameScript_UI_Upgrade::SetFriend_Ob);
}

// ---- drones ----

void GameScript_UI_Upgrade::tobuy_drone(int d) {
    GameScript_QVN& w = wallet();
    const RefDrone& row = DataTableManager::Instance().refDrone.at(d);
    const int price = row.DR_BUY_PRICE;
    // Type 0 is priced in gold and type 1 in gems. Any other type counts as a balance of 0, so a
    // price above 0 is refused, and neither payment line below applies to it.
    const int balance = row.DR_BUY_TYPE == 0 ? w.Now_Gold() : row.DR_BUY_TYPE == 1 ? w.Now_Gem() : 0;
    if (balance < price) return;
    if (row.DR_BUY_TYPE == 0) w.Minus_Gold(price);
    if (row.DR_BUY_TYPE == 1) w.Minus_Gem(price);
    auto& r = core::record();
    r.Artipact_Unlock.at(at(d)) = true;
    // Entry 0 of Artipact_Lv is not a level but the number of the drone switched on; the drones'
    // levels sit in the entries from 1 up. Buying drone 3 therefore writes 3 here and puts it on
    // at once.
    r.Artipact_Lv.at(0) = d;
    w.PlayerData_Save();
    hero_follows();
    drone_follows();
    redraw_rows();
    success();
    effect();
}

void GameScript_UI_Upgrade::todrone_upgrade(int d) {
    GameScript_QVN& w = wallet();
    const int material = DataTableManager::Instance().refDrone.at(d).DR_UPGRADE_TYPE;
    const int price = rules().Get_Price_Drone_Upgrade(d);
    if (w.Now_Material(material) < price) return;
    w.Minus_Material(material, price);
    core::record().Artipact_Lv.at(at(d)) += 1;
    w.PlayerData_Save();
    hero_follows();
    drone_follows();
    redraw_rows();
    success();
    effect(&UIEF_W_Script::LV_EF_DRONE, d);
}

void GameScript_UI_Upgrade::todrone_on(int d) {
    auto& on = core::record().Artipact_Lv.at(0);
    // One number holds the choice, so at most one drone is on. With 3 on, a tap on 3 writes 0,
    // which means none, and a tap on 2 writes 2 and so replaces it.
    on = on == d ? 0 : d;
    wallet().PlayerData_Save();
    hero_follows();
    drone_follows();
    redraw_rows();
    click();
}

// ---- robots ----

void GameScript_UI_Upgrade::torobot_upgrade(int robot) {
    GameScript_QVN& w = wallet();
    // Robots 0 to 4 each use up their own material, 25 to 29, so robot 3 pays with 28; a number
    // outside that range falls back to 25.
    const int material = robot >= 0 && robot <= 4 ? 25 + robot : 25;
    const int price = rules().GetPrice_Robot_Upgrade(robot);
    if (w.Now_Material(material) < price) return;
    w.Minus_Material(material, price);
    core::record().Robot_Lv.at(at(robot)) += 1;
    w.PlayerData_Save();
    SetRobot_Ob(world());
    redraw_rows();
    success();
    effect(&UIEF_W_Script::LV_EF_ROBOT, robot);
}

void GameScript_UI_Upgrade::torobot_on(int robot) {
    flip(core::record().Robot_Active, robot, world(), &GameScript_UI_Upgrade::SetRobot_Ob);
}

void GameScript_UI_Upgrade::torobot_craft(int robot) {
    GameScript_UI& s = *GameScript_UI::instance;
    // The number is set before the tab opens, so the craft page finds its robot. Nothing is paid
    // here.
    s.Craft_Selected_Robot_Number = robot;
    s.SelectInven_4_1_in(2);
}

// ---- bases ----

void GameScript_UI_Upgrade::tobuy_base(int base) {
    GameScript_QVN& w = wallet();
    const RefBase& row = DataTableManager::Instance().refBase.at(base);
    // Index 0 means gold; any other value is charged in gems, in the test and in the payment
    // alike.
    const bool gold = row.BASE_BUY_INDEX == 0;
    if ((gold ? w.Now_Gold() : w.Now_Gem()) < row.BASE_BUY_VALUE) return;
    if (gold)
        w.Minus_Gold(row.BASE_BUY_VALUE);
    else
        w.Minus_Gem(row.BASE_BUY_VALUE);
    core::record().Map_Unlock.at(at(base)) = true;
    // The bought base becomes the selected one before the save, so unlock and selection are stored
    // together, and the passive bonuses and the map that follow are set for the new base.
    w.Map_Numb = base;
    w.PlayerData_Save();
    w.Set_Ability_Passive();
    redraw_rows();
    w.SetMap();
    toclose();
    success();
    if (Game_Option* o = Game_Option::instance.get()) o->SetUI_Base_Buff();
    effect();
    darken_map();
}

void GameScript_UI_Upgrade::toselect_base(int base) {
    GameScript_QVN& w = wallet();
    // Takes the refresh steps of tobuy_base() without a payment or unlock; the new number must
    // stand before Set_Ability_Passive() and SetMap() run.
    w.Map_Numb = base;
    w.PlayerData_Save();
    w.Set_Ability_Passive();
    redraw_rows();
    w.SetMap();
    toclose();
    click();
    if (Game_Option* o = Game_Option::instance.get()) o->SetUI_Base_Buff();
    darken_map();
}

// ---- material crafts ----

void GameScript_UI_Upgrade::tocraft_material(int recipe) {
    const auto [source, product, gold, count] = rules().GetData_Craft_Material(recipe);
    if (count == 0) return;  // no such recipe
    GameScript_QVN& w = wallet();
    // Both costs are tested before either is paid, so a lack of material never takes the gold.
    // Example: a recipe of 100 gold and count 5 takes 100 gold and 5 of the source and adds 1
    // product.
    if (w.Now_Gold() < gold || w.Now_Material(source) < count) return;
    w.Minus_Gold(gold);
    w.Minus_Material(source, count);
    w.Plus_Material(product, 1);
    w.PlayerData_Save();
    redraw_rows();
    success();
    effect(&UIEF_W_Script::CRAFT_EF_MATERIAL, recipe);
}

// ---- detail openers ----

void GameScript_UI_Upgrade::craft_btn(int weapon) {
    GameScript_UI& s = *GameScript_UI::instance;
    s.Craft_Selected_Weapon_Number = weapon;
    s.SelectInven_10_in(2);
}

void GameScript_UI_Upgrade::weapon_book_infor(int weapon) {
    GameScript_UI& s = *GameScript_UI::instance;
    s.Selected_Book_Weapon = weapon;
    s.SelectInven_7_in(3);
    click();
}

// ---- book rewards ----

void GameScript_UI_Upgrade::book_reward(int gems) {
    toclose();
    wallet().GetGem(gems);
    if (EffectManager* e = EffectManager::instance.get()) {
        e->SystemMessage_Gem(std::to_string(gems), EffectManager::kRewardGem);
        e->AudioPlay(1);
    }
}

void GameScript_UI_Upgrade::weapon_book_getgem(int w) {
    // A reference into the record, so setting it marks the book entry itself. It is set before the
    // gems are given, and a second tap stops at the test: each weapon pays once.
    auto& taken = core::record().Weapon_Book_Reward.at(at(w));
    if (taken) return;
    taken = true;
    book_reward(rules().Get_Gem_Book_Weapon(w));
}

void GameScript_UI_Upgrade::zombie_book_getgem(int z) {
    auto& taken = core::record().Zombie_Book_Reward.at(at(z));
    if (taken) return;
    taken = true;
    book_reward(rules().Get_Gem_Book_Zombie(z));
}

void GameScript_UI_Upgrade::skin_book_getgem(int s) {
    // Same once per entry rule as the weapon and zombie books, with the skins' own flags and gem
    // amounts.
    auto& taken = core::record().Skin_Book_Reward.at(at(s));
    if (taken) return;
    taken = true;
    book_reward(rules().Get_Gem_Book_Skin(s));
}

// ---- the lobby's allies ----

void GameScript_UI_Upgrade::SetFriend_Ob(eng::World& world) {
    for (eng::Object* root : world.roots())
        root->each([&](eng::Object& o) {
            // Figures are found by their component, not by name or place in the scene, and ones
            // already destroyed but still in the tree are passed over.
            if (auto* f = o.get<Parts_Friends>(); f && !o.destroyed())
                weapons::follow_friend(o, f->Friend_Numb);
        });
}

void GameScript_UI_Upgrade::SetRobot_Ob(eng::World& world) {
    // Static and of the same signature as SetFriend_Ob(), which lets flip() take either as its
    // follower.
    for (eng::Object* root : world.roots())
        root->each([&](eng::Object& o) {
            if (auto* t = o.get<Parts_Tower>(); t && !o.destroyed()) weapons::follow_robot(o, t->Robot_Numb);
        });
}
