// What the upgrade tabs sell stands in the lobby at once and fights in the next battle: a hired
// friend, a crafted robot, a bought drone and a newly equipped gun, each bought through the real
// handlers, then the lobby's own way into a hunting stage.
#include <gtest/gtest.h>

#include <type_traits>

#include "battle/allies/parts_friends.hpp"
#include "battle/allies/parts_tower.hpp"
#include "battle/hero/player_hero_lobby.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "lobby/stages/stage_play.hpp"
#include "lobby/upgrades/upgrades.hpp"
#include "progression/craft/craft.hpp"
#include "progression/stats/stat_sums.hpp"
#include "progression/weapons/game_script_ui_weapon.hpp"
#include "progression/weapons/weapon_slot.hpp"
#include "real_lobby.hpp"

namespace {

constexpr int kFriend = 0, kRobot = 0, kDrone = 1;  // the gunner drone adds damage
constexpr int kGun = 12, kGunPlus = 4, kFriendGun = 21;

class Carried : public lobbytest::RealLobby {
  protected:
    template <class T>
    T* in_scene(int numb) {
        T* found = nullptr;
        for (eng::Object* root : game->world().roots())
            root->each([&](eng::Object& o) {
                auto* c = o.get<T>();
                if (!c) return;
                if constexpr (std::is_same_v<T, Parts_Friends>) {
                    if (c->Friend_Numb == numb) found = c;
                } else {
                    if (c->Robot_Numb == numb) found = c;
                }
            });
        return found;
    }
    static bool standing(eng::Component* c) { return c && c->object().active(); }
};

TEST_F(Carried, PurchasesStandInTheLobbyAtOnceAndFightInTheNextBattle) {
    auto& rec = core::record();
    wallet().LV = rec.playerLevel = 30;
    rec.OccupationTicket = 3;
    wallet().GOLD = 10'000'000;
    const craft::Recipe robot = craft::robot_recipe(kRobot);
    for (std::size_t m = 0; m < 3; ++m)
        wallet().MATERIAL_HAVE.at(std::size_t(robot.material[m])) += robot.count[m];
    weapons::WeaponSlot::inventory(rec, 1).set({kGun, kGunPlus, 0, false});
    weapons::WeaponSlot::equipped(rec, 1).set({kFriendGun, 0, 0, false});
    ASSERT_FALSE(standing(in_scene<Parts_Friends>(kFriend)));
    ASSERT_FALSE(standing(in_scene<Parts_Tower>(kRobot)));
    const int damage_before = stats::hero_sums().damage();

    auto& up = *screen().object().get<GameScript_UI_Upgrade>();
    up.tohire(kFriend);
    screen().Craft_Selected_Robot_Number = kRobot;
    GameScript_UI_Craft::instance->tocraft_robot();
    up.tobuy_drone(kDrone);
    screen().selectbot(GameScript_UI::Weapon);
    step();
    GameScript_UI_Weapon& w = *GameScript_UI_Weapon::instance;
    w.select_weapon(1);
    w.toequip();
    step();

    // In the lobby, before another frame of waiting.
    Parts_Friends* mate = in_scene<Parts_Friends>(kFriend);
    Parts_Tower* turret = in_scene<Parts_Tower>(kRobot);
    ASSERT_TRUE(standing(mate));
    EXPECT_TRUE(mate->Active_Friends);
    EXPECT_EQ(mate->GUN_NUMBER, kFriendGun);
    ASSERT_TRUE(standing(turret));
    EXPECT_TRUE(turret->Active_Robot);
    ASSERT_TRUE(lobby::GameScript_Drone::instance);
    const auto& drones = lobby::GameScript_Drone::instance->OB_DRONE;
    ASSERT_GT(drones.size(), std::size_t(kDrone));
    EXPECT_TRUE(drones[kDrone] && drones[kDrone]->active_self());
    Player_Hero_Lobby& hero = *Player_Hero_Lobby::instance;
    EXPECT_EQ(hero.GUN_NUMBER, kGun);
    const int damage = stats::hero_sums().damage();
    EXPECT_GT(damage, damage_before);
    EXPECT_EQ(hero.DAMAGE, damage);

    // The lobby's own way into the first hunting stage.
    ASSERT_TRUE(lobby::Lobby_Stages::instance->play_hunting(1));
    for (int i = 0; i < 900 && game->world().scene_name() != "Battle"; ++i) step();
    ASSERT_EQ(game->world().scene_name(), "Battle");
    run(0.5);
    Player_Hero_Lobby* fighter = Player_Hero_Lobby::instance.get();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->GUN_NUMBER, kGun);
    EXPECT_EQ(fighter->GUN_LV, kGunPlus);
    EXPECT_EQ(fighter->DAMAGE, damage);  // the drone's bonus included
    mate = in_scene<Parts_Friends>(kFriend);
    ASSERT_TRUE(standing(mate));
    // The allies join once the start card has gone.
    for (int i = 0; i < 600 && !mate->Active_Friends; ++i) step();
    EXPECT_TRUE(mate->Active_Friends);
    EXPECT_EQ(mate->GUN_NUMBER, kFriendGun);
    turret = in_scene<Parts_Tower>(kRobot);
    ASSERT_TRUE(standing(turret));
    EXPECT_TRUE(turret->Active_Robot);
    EXPECT_FALSE(standing(in_scene<Parts_Tower>(kRobot + 1)));  // never crafted
}

}  // namespace
