#pragma once
// The walking zombie of hunting and base defense, and the pieces that hang on enemies: the
// breakable shield, a boss's extra hit box and the attack object that strikes the wall.
//
// The spawner instantiates a template and at once sends "SET_NUMB" (table key) then "SET_LV" (level);
// the zombie walks left while the battle runs, stops in range and strikes the wall every
// 3 × attack_speed through `Ob_Attack`, takes hits and the seven statuses, and at 0 hit points drops
// its loot, leaves `FX_DIE` and reports the kill.
#include <array>
#include <vector>

#include "enemies/zombie/enemy_family.hpp"
#include "engine/animation.hpp"
#include "engine/object.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"

class Enemy_Hunting : public eng::Component {
  public:
    enum MonsterState : int { Walking = 1, Attacking = 2 };
    // The figure's animator bool that is set while the zombie does not walk, and the state it
    // then stands in (the template adds it).
    static constexpr char kStandFlag[] = "stand", kStandState[] = "stand";

    bool Boss_Bool = false;
    eng::Ref<eng::Collider> ThisCollider;
    int Zombie_Index = 0;
    int LV = 0;
    bool Death_This_Monster = false;
    int Damage = 1;
    float attack_range = 0;
    float attack_speed = 1;
    int HP = 0;
    int MAX_HP = 0;
    float added_speed = 0;
    float minus_speed = 0;
    float default_speed = 0;
    int Sliver = 0;
    eng::Ref<eng::Animator> AniThis;
    std::vector<eng::Ref<eng::SpriteRenderer>> Sprite_This;
    eng::Ref<eng::Object> Hp_Bar, Hp_Bar_Slow;
    eng::Ref<eng::Object> HPBAR_ACTIVE;
    eng::Ref<eng::Object> OB_SHILED;
    float Hp_Slow = 0;
    float X_SIZE = 1, X_SIZE_SLOW = 1;
    float Bar_Speed = 0;
    int Gold = 0;
    bool Alive = true;
    eng::Template FX_DIE;
    int Item_Index_1 = 0, Item_Index_2 = 0;
    int Persent_Item_Drop_1 = 0, Persent_Item_Drop_2 = 0;
    int Persent_Item_Drop_1_Randnumb = 0, Persent_Item_Drop_2_Randnumb = 0;
    int Persent_Item_Drop_1_added = 0, Persent_Item_Drop_2_added = 0;
    bool SuperArmor = false;
    eng::Ref<eng::Object> Pos_Attack;
    eng::Template Ob_Attack;
    float MoveSpeed = 0;
    float MoveSpeed_Default = 0;
    int M_State = Walking;
    enemies::Markers EF_STATE{};
    bool S_Knockback = false, S_Stun = false, S_Slow = false, S_Bloody = false, S_Fire = false, S_Ice = false,
         S_Elect = false;
    float Stream_Time_Bloody = 0, Time_Bloody = 1;
    float Stream_Time_Fire = 0, Time_Fire = 1;

    Enemy_Hunting();
    void awake() override;
    void start() override;
    void update() override;

    void SET_NUMB(int index) { Zombie_Index = index; }
    void SET_LV(int lv);
    void Crate_This();

    void GetDamage(int d);
    void GetDamage_Bloody(int a);
    void GetDamage_Fire(int a);
    void GetDamage_Elect(int a);
    void GetDamage_Ice(int a);

    void Stun(float t);
    void Slow(float t);
    void Bloody(float t);
    void KnockBack(float t);
    void Fire(float t);
    void Ice(float t);
    void Elect(float t);

    void SetHpBar();
    void Update_State();
    void State_Monster();
    void Move();
    void Attack();
    void Death_This();
    void DropGold();
    void DropItem();
    void DropSliver();

    // The status flags by status number (slot 0 unused), for markers and tests.
    std::array<bool, enemies::kStatusSlots> statuses() const;

  private:
    eng::Routine Attack_Wait();
    void status_damage(int amount, int number_kind, std::string_view flash_routine, eng::Color tint);
    void start_own_status(bool& flag, int status, float t);
};

class Enemy_Shield : public eng::Component {
  public:
    eng::Template Des_Ob;
    eng::Ref<eng::SpriteRenderer> SD_SPRITE;
    eng::Ref<eng::Collider> ThisCollider;
    int HP = 0;
    int Persent_Hp = 1;  // the owner's hit points are divided by this; at least 1
    bool breaken_this = false;

    Enemy_Shield();
    void start() override;

    void SETHP(int owner_hp);
    void GetDamage(int d);
};

// A boss's extra hit box: passes hits and statuses on to the enemy that owns it.
class Boss_Body : public eng::Component {
  public:
    eng::Ref<eng::Object> Parent_Ob;

    Boss_Body();
};

// What a zombie strikes the wall with: a strike in place, or a flying shot when `Range` is set.
// A strike in place is removed by its template after its strike (`Life_Time`, when above 0).
class Bim_Trigger_Zombie : public eng::Component {
  public:
    bool Range = false;
    float Speed = 0;
    int Damage = 1;
    eng::Ref<eng::Collider> This_Collider;
    eng::Template FX_HIT;
    float Life_Time = 0;  // seconds until it removes itself; 0 keeps it

    Bim_Trigger_Zombie();
    void start() override;
    void on_trigger_enter(eng::Collider& other) override;

    void SetDamage(int d) { Damage = d; }

  private:
    bool struck_ = false;  // a strike lands once, even when two wall contacts arrive in one step
};
