/*
 * Adds up the player's bonuses into two flat results, one of which counts fewer sources than the
 * other. Both functions read the live record, the table row of the gun in equipped slot 0 and the
 * rules in DataBaseScript, and both build their loot percents on lobby_cache(). Base and bonus
 * mostly stay in separate fields, so the caller decides how to show or join them. No result is
 * kept here between calls, so callers ask again when they need current numbers.
 */
#include "progression/stats/stat_sums.hpp"

#include "battle/hero/shot_math.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "lobby/wallet/game_script_qvn.hpp"

namespace stats {
namespace {

// Loot and weapon upgrade percents taken from the wallet. The zero defaults are also the result
// when no wallet exists.
struct Cache {
    int item = 0, gold = 0, exp = 0, chest = 0;
    float enchant = 0;
};

// The lobby's passive bonuses of the worn skins, the base and the abilities.
Cache lobby_cache() {
    Cache c;
    if (const GameScript_QVN* w = GameScript_QVN::instance.get()) {
        // Each loot kind is the plain sum of its three parts, so 5, 3 and 2 give 10.
        c.item = w->ADDED_ITEMDROP + w->ADDED_ITEMDROP_BASE + w->ADDED_ITEMDROP_LAB;
        c.gold = w->ADDED_GOLD + w->ADDED_GOLD_BASE + w->ADDED_GOLD_LAB;
        c.exp = w->ADDED_EXP + w->ADDED_EXP_BASE + w->ADDED_EXP_LAB;
        c.chest = w->ADDED_CHEST + w->ADDED_CHEST_BASE + w->ADDED_CHEST_LAB;
        c.enchant = w->ADDED_WEAPON_UPGRADE_PERSENT_LAB;
    }
    return c;
}

}  // namespace

HeroSums hero_sums() {
    using battle::percent_of;
    const DataBaseScript& db = *DataBaseScript::instance;
    const auto& r = core::record();
    // Slot 0 is the hero's gun. at() makes a missing slot or table row an error instead of an
    // empty weapon.
    const RefWeapons& w = DataTableManager::Instance().refWeapons.at(r.Weapon_Equiped.at(0));
    const int skin = r.Skin_Equiped;
    HeroSums s;
    s.base = db.GetData_Now_Player_Ability();
    // Each damage percent below is a share of this base, never of a sum that already holds a
    // bonus. Rounding matters: on a base of 105, two shares of 10% give 10 + 10 = 20, while 20% in
    // one go gives 21. Merging the percents would therefore change the total.
    const int d0 = s.base[0];
    // The order and the rounding of the hero's gun: each share is its own integer division.
    s.added_damage = percent_of(d0, db.Get_Data_Manual_Damage_Per()) + db.Get_Data_Manual_Damage_Plus() +
                     percent_of(d0, db.GetData_Drone_Added_Dam_Per_Now()) +
                     battle::percent_of_real(d0, db.GetData_Ability_P_Damage_pupple_Now()) +
                     percent_of(d0, db.Get_Data_Acc_Damage_Per()) + db.Get_Data_Acc_Damage_Plus() +
                     db.GetData_SkinCL_Added_Damage_Now() +
                     percent_of(d0, db.GetData_SkinCL_Added_Damage_Per_Now());
    s.added_cri_per = db.Get_Data_Acc_Cri_Per() + db.GetData_SkinCL_Added_Cri_Per_Now() +
                      db.GetData_Drone_Added_Cri_Per_Now();
    s.added_cri_dam = db.Get_Data_Acc_Cri_Dam() + db.GetData_SkinCL_Added_Cri_Dam_Now() +
                      db.Get_Data_Manual_Cri_Dam() + db.GetData_Drone_Added_Cri_Dam_Now();
    s.added_double = db.Get_Data_Acc_Double_Per() + db.GetData_SkinCL_Added_Double_Per_Now();

    s.ammo_base = w.W_BULLET;
    s.ammo_bonus = db.GetData_Ability_AddedBullet_Now() + db.GetData_Skin_Added_Bullet(skin) +
                   db.GetData_Ability_P_Bullet_pupple_Now() + db.GetData_SkinCL_Added_Bullet_Now() +
                   db.Get_Data_Manual_Added_Bullet_Player();
    s.fire_rate_base = w.W_AT_SPEED;
    // This percent and the reload percent below are not applied here; the bases beside them stay
    // the table's values.
    s.fire_rate_bonus = db.GetData_SkinCL_Added_Fire_Rate_Now() + db.GetData_Skin_Attack_Speed(skin);
    s.reload_base = w.W_RELOADTIME;
    s.reload_bonus = db.GetData_Skin_Reload_Time(skin) + db.GetData_Ability_ReduceReload_Now() +
                     db.GetData_SkinCL_Added_Reload_Now();
    s.pierce_base = w.W_PASS_PERSENT;
    s.pierce_bonus = db.Get_Data_Acc_Pass_Per() + db.GetData_SkinCL_Added_Pass_Per_Now();

    const Cache c = lobby_cache();
    // The cached part and the live parts are all percents and simply add up. The drone feeds item
    // and gold, but exp has no drone part.
    s.item = c.item + db.Get_Data_Acc_DropItem_Per() + db.GetData_SkinCL_Added_GET_ITEM_DROP_Now() +
             db.Get_Data_Manual_DropItem_Per() + db.GetData_Drone_Added_ItemDrop_Per_Now();
    s.gold = c.gold + db.Get_Data_Acc_Get_Gold_Per() + db.GetData_SkinCL_Added_GET_GOLD_Now() +
             db.Get_Data_Manual_Get_Gold_Per() + db.GetData_Drone_Added_Gold_Per_Now();
    s.exp = c.exp + db.Get_Data_Acc_Get_Exp_Per() + db.GetData_SkinCL_Added_GET_EXP_Now() +
            db.Get_Data_Manual_Get_Exp_Per();
    s.chest = c.chest + db.GetData_SkinCL_Added_GET_CHEST_Now();
    s.fense_base = db.Get_Default_Fense_Hp();
    s.fense_bonus = db.GetData_Ability_FenseHp_pupple_Now() + db.GetData_SkinCL_Added_FENSE_PLUS_Now();
    s.enchant_weapon = c.enchant + float(db.Get_Data_Acc_WP_UPGRADE_Per()) +
                       float(db.GetData_SkinCL_Added_UPGRADE_PERSENT_Now()) +
                       float(db.Get_Data_Manual_WP_UPGRADE_Per()) +
                       float(db.GetData_Drone_Added_Weapon_Upgrade_Per_Now());
    // One ability is the sole source, so both counts agree on this value.
    s.e_movespeed_down = db.GetData_Ability_Enemy_Speed_pupple_Now();
    s.f_damage = db.GetData_Ability_F_Damage_pupple_Now() +
                 float(db.GetData_SkinCL_F_Added_Damage_Per_Now()) +
                 float(db.Get_Data_Manual_Damage_Per_Friend());
    s.f_ammo = db.GetData_Ability_F_Bullet_pupple_Now() + db.GetData_SkinCL_F_Added_Bullet_Now() +
               db.Get_Data_Manual_Added_Bullet_Friend();
    s.r_damage = db.GetData_Ability_R_Damage_pupple_Now() +
                 float(db.GetData_SkinCL_R_Added_Damage_Per_Now()) +
                 float(db.Get_Data_Manual_Damage_Per_Robot());
    s.r_firerate = db.GetData_Ability_R_Firerate_pupple_Now() +
                   float(db.GetData_SkinCL_R_Added_Fire_Rate_Now()) +
                   float(db.Get_Data_Manual_FireRate_Robot());
    return s;
}

HonorSums honor_sums() {
    using battle::percent_of;
    const DataBaseScript& db = *DataBaseScript::instance;
    const auto& r = core::record();
    const RefWeapons& w = DataTableManager::Instance().refWeapons.at(r.Weapon_Equiped.at(0));
    const int skin = r.Skin_Equiped;
    HonorSums s;
    // The base is the same as in hero_sums(); the two results differ in their bonuses.
    s.base = db.GetData_Now_Player_Ability();
    const int d0 = s.base[0];
    // The Manual, Drone and SkinCL parts are left out. Each share is still rounded on its own, as
    // in hero_sums().
    s.added_damage = battle::percent_of_real(d0, db.GetData_Ability_P_Damage_pupple_Now()) +
                     percent_of(d0, db.Get_Data_Acc_Damage_Per()) + db.Get_Data_Acc_Damage_Plus();
    s.added_cri_per = db.Get_Data_Acc_Cri_Per();
    s.added_cri_dam = db.Get_Data_Acc_Cri_Dam();
    s.added_double = db.Get_Data_Acc_Double_Per();
    s.ammo_base = w.W_BULLET;
    // The worn skin's own bullets still count here, as do its fire rate and reload percents
    // further down; the SkinCL and Manual parts do not.
    s.ammo_bonus = db.GetData_Ability_AddedBullet_Now() + db.GetData_Skin_Added_Bullet(skin) +
                   db.GetData_Ability_P_Bullet_pupple_Now();
    s.fire_rate_base = w.W_AT_SPEED;
    s.fire_rate_bonus = db.GetData_Skin_Attack_Speed(skin);
    // The percents are added together before the cut, so they don't compound. A time of 2.0 with
    // 10 and 15 percent gives 2.0 - 2.0 * 25 * 0.01 = 1.5. The caller gets the finished time and
    // must not take the cut off again.
    s.reload_time = w.W_RELOADTIME -
                    w.W_RELOADTIME *
                        float(db.GetData_Ability_ReduceReload_Now() + db.GetData_Skin_Reload_Time(skin)) *
                        0.01f;
    s.pierce_base = w.W_PASS_PERSENT;
    s.pierce_bonus = db.Get_Data_Acc_Pass_Per();
    const Cache c = lobby_cache();
    s.item = c.item + db.Get_Data_Acc_DropItem_Per();
    s.gold = c.gold + db.Get_Data_Acc_Get_Gold_Per();
    s.exp = c.exp + db.Get_Data_Acc_Get_Exp_Per();
    s.chest = c.chest;
    // One finished figure, where hero_sums() gives a base and a bonus.
    s.fense_total = db.Get_Fense_Hp();
    s.enchant_weapon = c.enchant + float(db.Get_Data_Acc_WP_UPGRADE_Per());
    s.e_movespeed_down = db.GetData_Ability_Enemy_Speed_pupple_Now();
    s.f_damage = db.GetData_Ability_F_Damage_pupple_Now();
    s.f_ammo = db.GetData_Ability_F_Bullet_pupple_Now();
    s.r_damage = db.GetData_Ability_R_Damage_pupple_Now();
    s.r_firerate = db.GetData_Ability_R_Firerate_pupple_Now();
    return s;
}

}  // namespace stats
