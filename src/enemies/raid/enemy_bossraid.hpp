#pragma once
// The raid boss: the one enemy of a boss raid. The spawner instantiates its template and sends
// "SET_LV"; from then on it runs by itself through timed phases (wait, flying with one kind of shot,
// landed with another, then a walk to the wall ending in melee), behind a grace of 5 s and then a
// shield that must be shot away before its body can be hit. At death it drops its loot, asks the
// spawner for the clear and stays on the field as a corpse.
//
// Template set-up: `Boss_Collider` on the body, `Shield_Collider` on a child carrying `Boss_Shield`
// (its `Parent_Ob` the boss), the three attack points and templates (shots carry `Bim_Trigger_BR`),
// the muzzle flashes, the animators, bars, markers, pictures and effects.
#include <array>
#include <functional>
#include <vector>

#include "enemies/zombie/enemy_family.hpp"
#include "engine/animation.hpp"
#include "engine/object.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"

class Enemy_BossRaid : public eng::Component {
  public:
    enum Phase : int { Phase_Wait = 0, Phase_Fly = 1, Phase_Landed = 2, Phase_Walk = 3, Phase_Dead = 4 };
    enum MonsterState : int { Walking = 1, Attacking = 2 };
    static constexpr float kGraceSeconds = 5;
    static constexpr int kTickCap = 10000;  // most a bleed or burn tick takes

    eng::Ref<eng::Collider> Boss_Collider;
    eng::Ref<eng::Collider> Shield_Collider;
    bool Alive = true;
    bool Death_This_Monster = false;
    int SHIELD = 0;
    int HP = 0;
    int MAX_SHIELD = 0;
    int MAX_HP = 0;
    float attack_range = 5;
    std::array<float, 3> PHASE_WAIT_TIME{};
    std::array<float, 3> AS_AT{};
    std::array<eng::Ref<eng::Object>, 3> Pos_Attack{};
    std::array<eng::Template, 3> Ob_Attack{};
    std::array<eng::Template, 3> Ob_Gunfire{};
    int PHASE_BOSS = Phase_Wait;
    int LV = 0;
    eng::Ref<eng::Animator> AniThis, AniThis_In;
    std::vector<eng::Ref<eng::SpriteRenderer>> Sprite_Boss;
    eng::Ref<eng::Object> Hp_Bar, Hp_Bar_Slow, HPBAR_ACTIVE;
    eng::Ref<eng::Object> Sd_Bar, Sd_Bar_Slow, SDBAR_ACTIVE;
    float Sd_Slow = 0, Sd_X_SIZE = 1, Sd_X_SIZE_SLOW = 1, Sd_Bar_Speed = 0;
    float Hp_Slow = 0, X_SIZE = 1, X_SIZE_SLOW = 1, Bar_Speed = 0;
    eng::Template FX_DIE, FX_DIE_SD;
    int Mat_Index = 0, Mat_Persent = 0;
    int Weapon_Index = 0, Weapon_Persent = 0;
    int Alien_Num = 0;
    int Etc_Index = 0, Etc_Persent = 0;
    float MoveSpeed = 10;
    int M_State = Walking;
    eng::Ref<eng::Object> OB_ACTIVE, OB_DEATH, OB_ALIEN;
    float stream_time = 0, stream_attack = 0;
    bool SuperArmor = false;
    float Speed_State = 1;
    enemies::Markers EF_STATE{};
    bool S_Knockback = false, S_Stun = false, S_Slow = false, S_Bloody = false, S_Fire = false, S_Ice = false,
         S_Elect = false;
    float Stream_Time_Bloody = 0, Time_Bloody = 1;
    float Stream_Time_Fire = 0, Time_Fire = 1;
    // How the picture shows the shield standing or gone; the template sets it (may stay empty).
    std::function<void(bool)> Show_Shield;

    Enemy_BossRaid();
    void awake() override;
    void start() override;
    void update() override;

    void SET_LV(int lv);
    void Crate_This();
    void Update_Wait();
    void Update_P1();
    void Update_P2();
    void Attack_1();
    void Attack_2();
    void Update_State();
    void Move();
    void Attack();
    void State_Monster();

    void GetDamage(int d);
    void GetDamage_SD(int d);
    void GetDamage_Bloody(int d);
    void GetDamage_Fire(int d);
    void GetDamage_Elect(int d);
    void GetDamage_Ice(int d);

    void Stun(float t);
    void Slow(float t);
    void Bloody(float t);
    void KnockBack(float t);
    void Fire(float t);
    void Ice(float t);
    void Elect(float t);

    void Sprite_Alpha();
    void Sprite_Alpha_Bloody();
    void Sprite_Alpha_Fire();
    void Sprite_Alpha_Elect();
    void Sprite_Alpha_Ice();
    void SetHpBar();
    void SetSdBar();
    void Death_This();
    void DropItem();
    void Set_Death_Boss();
    void Death_Shield();

    // The status flags by status number (slot 0 unused).
    std::array<bool, enemies::kStatusSlots> statuses() const;
    // The phase clock's step this frame: frame time × battle speed × Speed_State.
    float phase_step() const;

  private:
    eng::Routine Visible();
    eng::Routine Attack_Wait();
    void Fire_Attack(int index);
    void status_damage(int amount, int number_kind, std::string_view flash_routine, eng::Color tint);
    void start_own_status(bool& flag, int status, float t);
    bool shield_broken_ = false;
};

// The shield's hit box, a child of the boss: passes the damage it takes to the boss as shield
// damage, and nothing else (no status reaches the boss through it).
class Boss_Shield : public eng::Component {
  public:
    eng::Ref<eng::Object> Parent_Ob;

    Boss_Shield();
    void Boom() {}
};

// A boss's shot (and its melee blow): flies left (a falling shot first drops to a random height),
// carries hit points of its own so that the hero can shoot it down, and strikes the wall once.
class Bim_Trigger_BR : public eng::Component {
  public:
    static constexpr float kFallFactor = 7;  // a falling shot drops this many times its speed

    bool Alive = true;
    bool DownBim = false;
    float Speed = 0;
    int Damage = 1;
    eng::Ref<eng::Collider> This_Collider;
    eng::Template FX_HIT;
    int HP_BIM = 0;
    int get_persent = 0;
    float Pos_Y = 0;
    // Where the drawn turning height starts: a falling shot turns at Pos_Y_Base + [0, 1.1], the band
    // that the shooters' muzzles sweep.
    float Pos_Y_Base = 0;
    // Seconds until a melee blow that met nothing removes itself; 0 keeps it.
    float Life_Time = 0;

    Bim_Trigger_BR();
    void start() override;
    void update() override;
    void on_trigger_enter(eng::Collider& other) override;

    void SETHP(int boss_max_hp);
    void GetDamage(int d);

  private:
    void end_here();
    bool struck_ = false;  // a strike lands once, even when two wall contacts come in one step
};
