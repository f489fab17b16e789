#pragma once
// The battle controller: the wall's hit points and each hit on it (with the drone's dodge), the
// hero and allies switched on and off, the loot the pickups credit during the fight, and the result
// written into the player record at clear or game over, and once more when the reward is doubled.
//
// Scene set-up: one object carries GameScript_Hunting with Player_Ob, Friend_Ob and Robot_Ob set.
// The wall is an object tagged "WALL" with a collider, its sprites and a Wall_Ob whose WallOb lists
// them (each gets an eng::HitFlash when the wall starts, unless it has one) and FX_DIE.
// The result panel's material cells carry Material_Loot (inven_numb = position among the cells),
// the weapon cell Material_Loot_Weapon; both redraw when they are enabled.
//
// The result is written once per battle and the doubling at most once after it. Pickups still on
// the field when the result is written are collected first, so the last kill's loot counts; loot
// credited after that goes into the record at once.
#include <array>
#include <vector>

#include "engine/object.hpp"

namespace eng {
class SpriteRenderer;
class HitFlash;
}  // namespace eng
namespace ui {
class Image;
class Label;
}  // namespace ui

class GameScript_Hunting : public eng::Component {
  public:
    static constexpr int kMaxTallyGold = 500'000'000;
    static constexpr int kMaxGold = 1'000'000'000;
    static constexpr int kFriends = 2, kRobots = 4;

    inline static eng::Ref<GameScript_Hunting> instance;  // set when it wakes

    // ---- scene data ----
    eng::Ref<eng::Object> Player_Ob;
    std::array<eng::Ref<eng::Object>, kFriends> Friend_Ob;
    std::array<eng::Ref<eng::Object>, kRobots> Robot_Ob;

    // ---- the battle's tallies and wall ----
    int GET_GOLD = 0;
    std::array<int, 100> GET_MATERIAL{};
    std::array<int, 200> GET_WEAPONSCROLL{};
    int Player_Hp = 10, Max_Hp = 10;  // Player_Hp may fall below 0
    int MODE = 0, STAGE = 0;
    bool weapon_get_bool = false;
    int getweapon_index = 0;

    void awake() override;
    void start() override;
    void on_destroy() override;

    // Tallies, credited by the battle's pickups.
    void GetGold(int gg_);
    void GetMaterial(int gm_);
    void GetMaterial(int gm_index, int gm_numb_);
    void GetWeapon(int w_numb_);
    void GetWeapon_Scroll(int ws_numb_);

    // Results. Clear_Save and Over_Save write the result once per battle; Save_Result_Data_2x
    // credits the tallies once more, at most once, and only after the result was written.
    void Clear_Save();
    void Over_Save();
    void Save_Result_Data_2x();
    void Save_Result_Data();
    bool Result_Saved() const { return result_saved_; }
    bool Reward_Doubled() const { return reward_doubled_; }

    // The wall and the allies.
    void Get_Damage(int dam_);
    void Start_Active_F_R(bool active_this);
    void Death_All();
    void SetFriend_Ob_First();
    void SetRobot_Ob_First();
    void SetFriend_Ob();
    void SetRobot_Ob();

  private:
    eng::Routine Wait_Get_BP_Weapon(int key);
    void Collect_Pending_Pickups();
    bool Begin_Result(const char* what);  // false when the result was written already
    void Add_Gold_To_Record(int gold);
    void Credit_Tallies();  // what the tallies hold beyond what the record got from them
    void Credit_Loot();     // of that, the gold, materials and won weapon
    void Credit_Scrolls();  // of that, the scrolls
    void Credit_Late();     // loot credited after the result: straight into the record
    void Set_Friends(bool first);
    void Set_Robots(bool first);
    bool result_saved_ = false, reward_doubled_ = false, collecting_ = false, weapon_stored_ = false;
    // What the record already holds of the tallies, so that late loot is written once.
    int saved_gold_ = 0;
    std::array<int, 100> saved_material_{};
    std::array<int, 200> saved_scroll_{};
};

class Wall_Ob : public eng::Component {
  public:
    static constexpr double kInvincibleSeconds = 1;

    std::vector<eng::Ref<eng::SpriteRenderer>> WallOb;
    std::vector<eng::Ref<eng::HitFlash>> damageEffectScript;
    eng::Template FX_DIE;
    bool Game_End = false;
    bool Invincibility = false;

    void awake() override;
    void start() override;
    // An enemy's attack touched the wall.
    void getdamage(int damage);

  private:
    eng::Routine Wait_Invincibility();
};

// A material cell of the result panel.
class Material_Loot : public eng::Component {
  public:
    int inven_numb = 0;
    eng::Ref<ui::Image> Material_Icon;
    eng::Ref<ui::Label> Material_Numb;
    std::array<eng::Ref<ui::Image>, 2> Flame_Bg;
    void on_enable() override;
};

// The won-weapon cell of the result panel.
class Material_Loot_Weapon : public eng::Component {
  public:
    eng::Ref<ui::Image> Material_Icon;
    eng::Ref<ui::Label> Material_Numb;  // not used by the weapon cell
    std::array<eng::Ref<ui::Image>, 2> Flame_Bg;
    eng::Ref<eng::Object> StarOb;  // receives "SetStar" with the weapon's star
    void on_enable() override;
};
