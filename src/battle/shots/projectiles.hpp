#pragma once
// What the player's side fires. A shooter instantiates a template and at once hands it its payload
// ("SET_DAMAGE", and "SET_DIDIVE_DAM" for the first bullet of a hero's shot); the projectile flies
// by one push and resolves each contact by the tag of the collider it touches:
//
//   ENEMY             damage, number, status, divided hit, pierce roll
//   ENEMY_SHIELD      damage and number, no status
//   ENEMY_SHIELD_CRI  only a critical shot hurts; the shot stops
//   ENEMY_SHIELD_1    loses 1 a hit; the shot stops
//   ENEMY_DIV         only divided damage hurts
//   DES_BOX           stops the shot
//
// A projectile hits each target once: an enemy's extra hit boxes with its own tag count as the
// enemy, so a piercing shot through a boss's body and head hurts it once.
#include <optional>
#include <string>
#include <vector>

#include "core/messages.hpp"
#include "engine/object.hpp"
#include "engine/physics.hpp"

namespace shots {

// Seconds of each status effect, by status 1..7 (entry 0 unused).
inline constexpr float kStatusSeconds[8] = {0, 5, 10, 10, 0.2f, 7, 4, 10};
inline constexpr float kSpecialKnockBackOnEnemy = 0.1f;

// Indices of the item registry's number templates that shots use.
inline constexpr int kNumberNormal = 0, kNumberCritical = 1, kNumberDivided = 12;
// Indices of the item registry's hit effects.
inline constexpr int kHitShield = 0, kHitShieldOne = 1, kHitShieldCri = 2;

// Sends status `type` (1..7) for `seconds`; other types send nothing.
void send_status(eng::Object& target, int type, float seconds);
// A damage number of registry entry `kind` two units above `at`, unless "texton1" is set.
// Without a rotation the number stands as its template builds it.
void show_number(eng::Vec2 at, std::optional<float> rotation, int kind, int value);
// Where the number of a hit at `at` on `target` pops from: `at`, raised over the target's
// NumberFloor when it has one.
eng::Vec2 hit_number_point(const eng::Object& target, eng::Vec2 at);
// The number of a hit by its critical flag: 0 normal, 1 critical, any other value none.
void show_hit_number(eng::Vec2 at, std::optional<float> rotation, int critical_flag, int value);
// An effect template at a point, unless "effect2d_on" is set (or `always`); empty templates do nothing.
void show_effect(const eng::Template& t, eng::Vec2 at, float rotation, bool always = false);
// The registry's hit effect `kind` (kHitShield...), or nothing when the registry lacks it.
const eng::Template* registry_hit(int kind);

}  // namespace shots

// The ordinary bullet, and the bullet that bursts into an explosion when Bomb_Type is set.
class Bim_Trigger : public eng::Component {
  public:
    bool Bomb_Type = false;
    bool Skill_Not_move_Bool = false;  // effects and numbers at the target, not at the bullet
    eng::Template FX_HIT;              // hit effect, or the explosion of a bursting bullet
    float Speed = 0;
    bool PASS_NOT_CHANGE = false;
    int SP_TYPE = 0, Persent_Sp = 0;
    int Pass_Number = 0, Critical_Bool = 0, Damage = 0;
    int randnumb_ = 0;
    bool Bool_Divive_Dam = false;
    int Divive_Dam = 0;
    float Life = 2;

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Collider& other) override;

    void SET_DAMAGE(const msg::DamagePayload& p);
    void SET_DIDIVE_DAM(int d);

  private:
    void hit(eng::Object& target, const std::string& tag);
    void divided_hit(eng::Object& target, eng::Vec2 at);
    void pierce_check();
    void burst(eng::Vec2 at, int damage);
    std::vector<eng::Ref<eng::Object>> hit_;
};

// A shell of several pellets (Bim_Trigger children) that splits its payload among them.
class Bim_Shotgun : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Object>> Bim_ob;
    msg::DamagePayload data_ins_{};
    int outintdam_ = 0;
    float Life = 3;

    void awake() override;
    void start() override;
    void SET_DAMAGE(const msg::DamagePayload& p);
    void SET_DIDIVE_DAM(int d);
};

// The special bullet: no damage, only its status, sent without a roll.
class Bim_Trigger_Sp : public eng::Component {
  public:
    int SP_TYPE = 0;
    eng::Template FX_HIT;
    float Speed = 0;
    int Pass_Number = 0;
    float Life = 2;

    void start() override;
    void on_trigger_enter(eng::Collider& other) override;
    void Set_Bullet() { Pass_Number = 0; }
    void Cant_Pass() { object().destroy(); }

  private:
    std::vector<eng::Ref<eng::Object>> hit_;
};

// The short-lived explosion area: its collider is live for C_Destime seconds from its start.
// The template decides when the object itself goes.
class Bomb_Trigger : public eng::Component {
  public:
    int Damage = 0;
    float C_Destime = 0.5f;
    eng::Ref<eng::Collider> Collider_;
    int SP_TYPE = 0, Persent_Sp = 0;
    int randnumb_ = 0;

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Collider& other) override;
    void setdam(int d) { Damage = d; }

  private:
    eng::Routine WaitDesCollider();
    std::vector<eng::Ref<eng::Object>> hit_;
};

// The thrown bomb: flies in an arc and bursts after Bomb_Time, or on an enemy when Bomb_Type is set.
class Bomb_Trigger2 : public eng::Component {
  public:
    eng::Template FX_HIT;
    bool Bomb_Type = true;
    bool Skill_Not_move_Bool = false;
    float Speed = 0, Speed_Up = 0;
    float Bomb_Time = 1;
    int Pass_Number = 0, Critical_Bool = 0, Damage = 0;

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Collider& other) override;
    void SET_DAMAGE(const msg::DamagePayload& p);

  private:
    eng::Routine WaitBomb();
    void burst(eng::Vec2 at);
    std::vector<eng::Ref<eng::Object>> hit_;
};
