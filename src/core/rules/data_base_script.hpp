#pragma once
// The game's rule formulas: prices, stats, bonuses, limits, rolls and display strings. One scene
// component answers them all through its static `instance`, set when it starts. Every operation
// reads the live player record, the reference tables and the limit fields below; none writes.
//
// The definitions are split by topic: abilities and limits, accessories, skins and collections,
// skills/drones/supporters/bases, rolls and progression, display strings.
//
// Arithmetic is 32-bit with truncating division, as the tables are tuned for; where a product of
// damage, gold, hit points or a price could pass the int range it is taken in 64 bits and clamped,
// so every result that fits is the 32-bit one.
#include <array>
#include <string>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

class DataBaseScript : public eng::Component {
  public:
    inline static eng::Ref<DataBaseScript> instance;

    void start() override;

    // The values the game's scenes use where they differ from the constructor defaults: skill
    // upgrades stop at 50 (the price table ends there), and accessories 14 and 15, which carry no
    // bonus, are left out of the draws, while jewels 60..62 are let in.
    void Set_Game_Limits();

    // ---- limits (constructor defaults; the scene may override) ----
    int MAX_WEAPON_INDEX = 50;
    int MAX_SKIN_INDEX = 23;
    int MAX_SKIN_COLLECT = 15;
    int MAX_SKILL_LV = 100;
    int MAX_ZOMBIE_LV = 100;
    int MAX_GUN_UPGRADE = 10;
    int MAX_ROBOT = 50;
    int MAX_DRONE_LV = 10;
    int MAX_ACCESSORIES_LV = 20;
    int MAX_ACCESSORIES_NUMB = 15;
    int MAX_ACCESSORIES_LV_JEWEL = 50;
    int MAX_ACCESSORIES_NUMB_JEWEL = 10;
    int MAX_ACCESSORIES_LV_SOULSTONE = 100;
    int MAX_ACCESSORIES_NUMB_SOULSTONE = 12;
    int SKILL_UPGRADE_MAX_LV = 0;  // the rest of this block is read by no rule
    int ZOMBIE_PLUS_MAX = 100;
    int ZOMBIE_UPGRADE_MAX_LV = 100;
    int LAB_UPGRADE_MAX_LV = 20;
    int BUILDING_UPGRADE_MAX_LV = 20;
    int RESERCH_UPGRADE_MAX_LV_3 = 10;
    int MAX_QUEST_LV = 20;
    int MAX_ZOMBIE_BOOK = 40;
    int RAID_TIME = 900;  // base refill seconds of one ticket, by kind
    int OCCUPATION_TIME = 300;
    int DEFENSE_TIME = 300;
    int EVENT_TIME = 900;

    // ---- hero abilities (0..47 in Ability_Lv) ----
    float GetData_Ability(int ab_numb_, int ab_lv) const;
    int GetData_Ability_UpgradePrice(int ab_numb_) const;
    int Get_Type_Ability_Need_Index(int ab_numb_) const;  // 0 sp, 1 gold, 2 gems, 100+k material k, 35, 39
    std::array<std::string, 2> GetData_Ability_String_FB(int ab_numb_) const;
    int MAXLV_OSTREL_ABILITY(int ab_numb_) const;

    int GetData_Ability_Added_Damage(int lv_) const;
    int GetData_Ability_CriPersent(int lv_) const;
    int GetData_Ability_CriDamage(int lv_) const;
    int GetData_Ability_DoublePersent(int lv_) const;
    int GetData_Ability_AddedBullet(int lv_) const;
    int GetData_Ability_ReduceReload(int lv_) const;
    int GetData_Ability_TouchingSpeed(int lv_) const;
    int GetData_Ability_Added_Sp_Gold(int lv_) const;
    int GetData_Ability_Added_Sp_Gem(int lv_) const;
    int GetData_Ability_Getgold_sliver(int lv_) const;
    int GetData_Ability_GetItem_sliver(int lv_) const;
    int GetData_Ability_Exp_sliver(int lv_) const;
    int GetData_Ability_Chest_sliver(int lv_) const;
    float GetData_Ability_W_Upgrade_sliver(int lv_) const;
    int GetData_Ability_Ticket_Occu_sliver(int lv_) const;
    float GetData_Ability_Ticket_Occu_coldtime_sliver(int lv_) const;
    int GetData_Ability_Ticket_Boss_sliver(int lv_) const;
    float GetData_Ability_Ticket_Boss_coldtime_sliver(int lv_) const;
    int GetData_Ability_Ticket_Defense_sliver(int lv_) const;
    float GetData_Ability_Ticket_Defense_coldtime_sliver(int lv_) const;
    int GetData_Ability_Ticket_Event_sliver(int lv_) const;
    float GetData_Ability_Ticket_Event_coldtime_sliver(int lv_) const;
    int GetData_Ability_FenseHp_pupple(int lv_) const;
    float GetData_Ability_Enemy_Speed_pupple(int lv_) const;
    float GetData_Ability_P_Damage_pupple(int lv_) const;
    int GetData_Ability_P_Bullet_pupple(int lv_) const;
    float GetData_Ability_F_Damage_pupple(int lv_) const;
    int GetData_Ability_F_Bullet_pupple(int lv_) const;
    float GetData_Ability_R_Damage_pupple(int lv_) const;
    float GetData_Ability_R_Firerate_pupple(int lv_) const;

    int GetData_Ability_Added_Damage_Now() const;
    int GetData_Ability_CriPersent_Now() const;  // with a base of 5
    int GetData_Ability_CriDamage_Now() const;   // with a base of 50
    int GetData_Ability_DoublePersent_Now() const;
    int GetData_Ability_AddedBullet_Now() const;
    int GetData_Ability_ReduceReload_Now() const;
    int GetData_Ability_TouchingSpeed_Now() const;
    int GetData_Ability_Added_Sp_Gold_Now() const;
    int GetData_Ability_Added_Sp_Gem_Now() const;
    int GetData_Ability_Getgold_sliver_Now() const;
    int GetData_Ability_GetItem_sliver_Now() const;
    int GetData_Ability_Exp_sliver_Now() const;
    int GetData_Ability_Chest_sliver_Now() const;
    float GetData_Ability_W_Upgrade_sliver_Now() const;
    int GetData_Ability_Ticket_Occu_sliver_Now() const;
    float GetData_Ability_Ticket_Occu_coldtime_sliver_Now() const;
    int GetData_Ability_Ticket_Boss_sliver_Now() const;
    float GetData_Ability_Ticket_Boss_coldtime_sliver_Now() const;
    int GetData_Ability_Ticket_Defense_sliver_Now() const;
    float GetData_Ability_Ticket_Defense_coldtime_sliver_Now() const;
    int GetData_Ability_Ticket_Event_sliver_Now() const;
    float GetData_Ability_Ticket_Event_coldtime_sliver_Now() const;
    int GetData_Ability_FenseHp_pupple_Now() const;
    float GetData_Ability_Enemy_Speed_pupple_Now() const;
    float GetData_Ability_P_Damage_pupple_Now() const;
    int GetData_Ability_P_Bullet_pupple_Now() const;
    float GetData_Ability_F_Damage_pupple_Now() const;
    int GetData_Ability_F_Bullet_pupple_Now() const;
    float GetData_Ability_R_Damage_pupple_Now() const;
    float GetData_Ability_R_Firerate_pupple_Now() const;

    int Get_Divival_Damage_Now() const;
    // {damage, critical chance %, critical damage %, double-shot %} of the equipped weapon and abilities.
    std::array<int, 4> GetData_Now_Player_Ability() const;
    int GetDamage_Weapons(int w_numb, int w_lv) const;
    int GetPlusDamage_Weapons(int damage, int plus) const;

    // ---- tickets ----
    int Max_Occupation_Ticekt() const;
    int Max_Defense_Ticekt() const;
    int Max_Raid_Ticekt() const;
    int Max_Event_Ticekt() const;
    int Max_Occupation_Time() const;
    int Max_Defense_Time() const;
    int Max_Raid_Time() const;
    int Max_Event_Time() const;

    // Experience of a lobby kill of a zombie with this many hit points, before bonuses.
    int Get_Exp(int hp_) const;

    // ---- accessories (1..15), jewels (50..62) and soulstones (70..81) in Accessories_Lv ----
    std::array<int, 2> Get_Accessories_Data(int ac_numb_, int ac_lv_) const;  // {bonus kind, value}
    int Get_Accessories_Value(int ac_numb_) const;
    std::array<std::string, 4> Get_String_Accessories(int acess_numb_) const;  // name, stat, prefix, suffix
    int Draw_Accessories();
    int Draw_Accessories_Jewel();
    int Draw_Accessories_Soulstone();
    bool Check_Accessories_Max() const;
    bool Check_Accessories_Max_Jewel() const;
    bool Check_Accessories_Max_Soulstone() const;

    int Get_Data_Acc_Damage_Per() const;
    int Get_Data_Acc_Damage_Plus() const;
    int Get_Data_Acc_Cri_Per() const;
    int Get_Data_Acc_Cri_Dam() const;
    int Get_Data_Acc_Double_Per() const;
    int Get_Data_Acc_Pass_Per() const;
    int Get_Data_Acc_WP_UPGRADE_Per() const;
    int Get_Data_Acc_Get_Gold_Per() const;
    int Get_Data_Acc_DropItem_Per() const;
    int Get_Data_Acc_Get_Exp_Per() const;
    int Get_Data_Acc_SK_COLDTIME_Per() const;
    int Get_Data_Acc_SK_DURATION_Per() const;
    int Get_Data_Acc_SP_Per() const;

    int Get_Data_Manual_Damage_Per() const;
    int Get_Data_Manual_Damage_Plus() const;
    int Get_Data_Manual_Cri_Dam() const;
    int Get_Data_Manual_Added_Bullet_Player() const;
    int Get_Data_Manual_WP_UPGRADE_Per() const;
    int Get_Data_Manual_Get_Gold_Per() const;
    int Get_Data_Manual_DropItem_Per() const;
    int Get_Data_Manual_Get_Exp_Per() const;
    int Get_Data_Manual_SP_Per() const;
    int Get_Data_Manual_Damage_Per_Friend() const;
    int Get_Data_Manual_Added_Bullet_Friend() const;
    int Get_Data_Manual_Damage_Per_Robot() const;
    int Get_Data_Manual_FireRate_Robot() const;

    // ---- skins and skin collections ----
    int GetData_Skin_Added_Bullet(int skin_numb) const;
    int GetData_Skin_Attack_Speed(int skin_numb) const;
    int GetData_Skin_Reload_Time(int skin_numb) const;
    int GetData_Skin_Dropitem_All() const;  // over the three worn skins
    int GetData_Skin_Gold_All() const;
    int GetData_Skin_Exp_All() const;
    int GetData_Passive_All_Dropitem() const;
    int GetData_Passive_All_Dropgold() const;
    int GetData_Passive_All_Exp() const;

    bool Check_Skin_Collection_Have(int numb_) const;
    std::array<int, 23> Get_Data_Skin_Collection_Data_All() const;  // bonus sum per slot
    int GetData_SkinCL_Added_Damage_Per_Now() const;
    int GetData_SkinCL_Added_Damage_Now() const;
    int GetData_SkinCL_Added_Bullet_Now() const;
    int GetData_SkinCL_Added_Fire_Rate_Now() const;
    int GetData_SkinCL_Added_Reload_Now() const;
    int GetData_SkinCL_Added_Cri_Per_Now() const;
    int GetData_SkinCL_Added_Cri_Dam_Now() const;
    int GetData_SkinCL_Added_Double_Per_Now() const;
    int GetData_SkinCL_Added_Pass_Per_Now() const;
    int GetData_SkinCL_Added_S_Coldtime_Per_Now() const;
    int GetData_SkinCL_Added_S_Duration_Per_Now() const;
    int GetData_SkinCL_Added_SP_UP_Per_Now() const;
    int GetData_SkinCL_Added_FENSE_PLUS_Now() const;
    int GetData_SkinCL_Added_GET_GOLD_Now() const;
    int GetData_SkinCL_Added_GET_CHEST_Now() const;
    int GetData_SkinCL_Added_GET_ITEM_DROP_Now() const;
    int GetData_SkinCL_Added_GET_EXP_Now() const;
    int GetData_SkinCL_Added_UPGRADE_PERSENT_Now() const;
    int GetData_SkinCL_F_Added_Damage_Per_Now() const;
    int GetData_SkinCL_F_Added_Bullet_Now() const;
    int GetData_SkinCL_R_Added_Damage_Per_Now() const;
    int GetData_SkinCL_R_Added_Fire_Rate_Now() const;
    std::array<std::string, 3> Get_String_Skin_Collection_Text(int ab_numb_) const;  // label, prefix, suffix
    std::string Get_String_Skin_Collection_Data(int ab_numb_, int ab_value_) const;

    // ---- skills (0..3) and their upgrade slots (0..7 in Skill_Lv) ----
    int GetPrice_Skill_Learn(int Skill_numb_) const;
    int Get_Unlock_Skill_Numb(int Skill_numb_) const;
    bool Get_Unlock_Skill(int Skill_numb_) const;
    int GetPrice_Skill_Upgrade(int Skill_numb_) const;
    int GetData_Skill_Upgrade_Data(int Skill_in_numb_, int skill_lv_) const;
    int GetData_Skill_Upgrade_Data_nowlv(int Skill_in_numb_) const;
    std::array<float, 2> GetData_Skill_Data(int Skill_numb_) const;  // {charge, seconds}
    std::array<float, 2> GetData_Skill_Data_With_Upgrade(int Skill_numb_) const;
    int Bomb_Default_Damage() const;
    int GetDamage_Skill_Bomb() const;
    std::string Get_String_Skill_Name(int s_numb_) const;

    // ---- drones (Artipact_Lv: [0] the drone in use, [d] drone d's level) ----
    int Get_Price_Drone_Upgrade(int dr_numb_) const;
    int Get_Data_Drone_Value_by_Lv(int dr_numb_, int dr_lv_) const;
    int Get_Data_Drone_Value_Now(int dr_numb_) const;
    int GetData_Drone_Added_Dam_Per_Now() const;
    int GetData_Drone_Added_Gold_Per_Now() const;
    int GetData_Drone_Added_ItemDrop_Per_Now() const;
    int GetData_Drone_Added_Weapon_Upgrade_Per_Now() const;
    int GetData_Drone_Added_Cri_Dam_Now() const;
    int GetData_Drone_Added_Cri_Per_Now() const;
    std::string Get_String_Dron_Infor_text(int dr_numb_) const;

    // ---- supporters: friends (type 0) and robots (type 1) ----
    int Need_Level_Supporter(int type_, int numb_) const;
    bool Check_Unlock_Supporter(int type_, int numb_) const;
    int GetPrice_Mercenary_Hire(int mer_numb_) const;
    int GetPrice_Robot_Upgrade(int robot_numb_) const;
    int GetDamage_Robot(int RobotNumb_, int Robot_Lv_) const;  // by robot-table key
    int GetDamage_Robot_Now(int RobotNumb) const;              // by robot number 0..4

    // ---- bases, buff texts and the wall ----
    bool Check_Base_Locked(int bnumb_) const;  // true: the base is open
    std::string Check_Base_Locked_String(int bnumb_) const;
    std::string Get_String_Base_Ability(int ab_numb_) const;
    std::array<int, 5> GetData_Base_Ability() const;
    int GetData_Passive_Base_Gold() const;
    int GetData_Passive_Base_Chest() const;
    int GetData_Passive_Base_Dropitem() const;
    int GetData_Passive_Base_Exp() const;
    std::array<std::string, 2> Buff_Infor_Text_Base(int nowbase_numb_) const;
    std::array<std::string, 2> Buff_Infor_Text(int b_infor_numb) const;
    int Get_Default_Fense_Hp() const;
    int Get_Fense_Hp() const;

    // ---- draws ----
    int Get_Star_Draw_Skin_Normal();
    int Get_Star_Draw_Skin_Rare();
    int Get_Skin_Draw_End(int pool);
    int Get_Skin_Draw_End_by_rare(int star);
    bool Get_Skin_Mix_Success(int star);
    int Get_Star_Draw_Stone_Normal();
    int Get_Star_Draw_Stone_Rare();
    std::array<int, 2> Get_Stone_Draw_End(int pool);  // {stone material, 1}
    int Get_Star_Draw_W_Paper();
    std::array<int, 2> Get_Star_Draw_Blueprint(int star);  // {great, resulting star}
    int Get_Blueprint_Draw_End_by_rare(int star);

    // ---- weapon upgrade, special option, dismantle, crafting ----
    int GetWeapon_Upgrade_Persent(int star, int plus) const;
    int GetWeapon_Upgrade_Success(int star, int plus);  // 0 fail, 1 +1, 2 +2
    int GetWeapon_Upgrade_Success_10x(int star, int plus);
    int Get_Num_Sp_By_Upgrade();
    std::array<int, 2> Get_IntArray_ValueData_Sp(int code) const;  // {option type, chance}
    int GetMat_Break_Weapon_Index(int star) const;
    std::array<int, 2> GetMat_Break_Weapon_Max(int star, int plus) const;
    std::array<int, 2> GetMat_Break_Final(int star, int plus);
    std::array<int, 4> GetData_Craft_Material(int recipe) const;  // {source, product, gold, source count}
    bool Check_Weapon_Craft(int w_numb) const;
    int Get_Index_Ability_Numb_to_Material_Index(int ab_numb_) const;
    int Get_Material_Index_Blueprint_Star(int star) const;
    int Get_Star_by_Material(int material) const;

    // ---- drops ----
    // The bonus percents of a battle drop, in the order they are summed (skins, ability, accessory,
    // skin collection, jewel and soulstone, drone).
    std::array<int, 6> Battle_ItemDrop_Bonuses() const;
    std::array<int, 6> Battle_Gold_Bonuses() const;
    // The same for a lobby drop: the wallet's three cached values first, then accessory, skin
    // collection, jewel and soulstone, drone.
    std::array<int, 7> Lobby_ItemDrop_Bonuses(int added, int added_base, int added_lab) const;
    std::array<int, 7> Lobby_Gold_Bonuses(int added, int added_base, int added_lab) const;
    bool Drop_Chest_Bool();
    int Get_Chest_Numb_By_Zombie_Lv(int zombie_lv);
    int Persent_Chest_Gem_Drop() const;

    // ---- zombies ----
    std::array<int, 2> GetData_Zombie_Value(int z_numb, int z_lv) const;  // {hit points, gold}
    std::array<int, 2> GetData_Zombie_B_Value(int z_numb, int z_lv) const;
    int Gold_By_Hp(int hp_) const;
    int Sliver_By_HP(int hp_) const;
    int GetData_Zombie_Buy_Price(int z_numb) const;
    int GetData_Zombie_Upgrade_Price(int z_numb) const;
    bool Check_Zombie_Locked(int z_numb) const;
    bool Check_Zombie_Btn_Unlocked(int z_numb) const;

    // ---- quests and books ----
    std::array<int, 5> Quest_Data(int q_numb, int q_lv) const;  // {need, now, gems, not done, title id}
    bool Quest_Bool(int q_numb) const;
    int Quest_Get_Gem(int q_numb) const;
    std::string Quest_Text(int q_numb) const;
    int Check_Book_Numb_Skin() const;
    int Check_Book_Numb_Zombie() const;
    int Check_Book_Numb_Weapon() const;
    int Get_Gem_Book_Weapon(int w_numb) const;
    int Get_Gem_Book_Zombie(int z_numb) const;
    int Get_Gem_Book_Skin(int s_numb) const;

    // ---- red dots and weapon slots ----
    bool Check_Base_Mercenary_Red() const;
    bool Check_Shop_Blueprint_Red() const;
    bool Check_Zombie_Book_Red() const;
    bool Check_Weapon_Book_Red() const;
    bool Check_Skin_Book_Red() const;
    bool Check_Zombie_Unlock_Red() const;
    int Check_Weapon_Inven_Gloval() const;  // first free slot from 1, 0 when none
    bool Check_Go_Possible_BossRaid() const;
    int Max_Weapon_Inven() const;

    // ---- display ----
    eng::Color Get_Color_Star(int star) const;
    eng::Color Get_Color_Material(int material) const;
    std::string GetName_Weapons(int w_numb) const;
    std::string Get_Text_Name_By_Mode(int mode) const;
    std::string Get_String_Material_Drop_Text(int place) const;
    std::array<std::string, 3> Get_Unlock_String_By_Level(int level) const;  // title, kind, name
    std::string Get_String_Sp_By_Num(int code) const;
    std::string Get_String_Sp_By_Num_Book(int type) const;
    int Check_Tutorial_Lock() const;
    float View_Persent_Exp(float fraction) const;
    std::string View_Persent_Exp_String(float fraction) const;
    int View_Number_Attackspeed(float seconds) const;
    std::string SecondToTime(int seconds) const;
    std::string SecondToTime_3(int seconds) const;
    std::string Get_STRING_0(int n) const;
    std::string Get_String_Number_Gold(double gold_numb_) const;

  private:
    int ability_level(int n) const;
    int accessory_level(int n) const;
    int roll(int lo, int hi);  // the game's generator, half-open
    int draw_accessory(int first, int count, int max_lv);
    bool family_at_max(int first, int count, int max_lv) const;
    int pick_key_of_star(int max_key, bool weapons, int star, bool avoid_owned);
    int weapon_upgrade(int star, int plus, int scale);
};

namespace core {

// Clamps a 64-bit result to the int range.
constexpr int clamp_int(long long v) {
    return v > 2147483647LL ? 2147483647 : v < -2147483648LL ? int(-2147483648LL) : int(v);
}

// The bonus sum of a drop: each percent applied to the base with its own integer division.
int bonus_sum(int base, const int* percents, std::size_t count);
template <std::size_t N>
int bonus_sum(int base, const std::array<int, N>& percents) {
    return bonus_sum(base, percents.data(), N);
}

// An item drops when its chance plus bonuses reaches its roll (a chance of 0 drops on a roll of 0).
template <std::size_t N>
bool item_drops(int chance, const std::array<int, N>& percents, int roll) {
    return clamp_int((long long)chance + bonus_sum(chance, percents)) >= roll;
}

// Gold paid for a drop: base, its bonuses, and half the base again while the gold buff runs.
template <std::size_t N>
int gold_with_bonuses(int gold, const std::array<int, N>& percents, bool gold_buff) {
    return clamp_int((long long)gold + bonus_sum(gold, percents) + (gold_buff ? gold / 2 : 0));
}

}  // namespace core
