#pragma once
// The targets of the event mode: an egg (stage 1) or an orb (stage 2) stands still and pays out while
// it is shot: one payout per `Term_Drop` of direct damage (at most one a hit), five when a hit first
// leaves it between 70 % and 30 %, ten and a break effect when a later hit leaves it below 30 %, and
// fifteen when it dies. Then it asks the spawner for the next target of its chain. A payout is one
// roll for a material pickup, then one gold pickup.
//
// A stage that a hit jumps over (from above 70 % straight below 30 %, or bled past while no shot
// landed) pays nothing; the target then pays its damage steps and its death.
// A chain's last target names itself as its successor, so the event never runs out of targets.
#include <array>
#include <functional>
#include <vector>

#include "enemies/zombie/enemy_family.hpp"
#include "engine/animation.hpp"
#include "engine/object.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"

class Egg_Enemy : public eng::Component {
  public:
    static constexpr float kGraceSeconds = 1.5f;
    static constexpr int kTickCap = 10000;
    static constexpr int kStagePayouts2 = 5, kStagePayouts3 = 10, kDeathPayouts = 15;

    bool Death_This_Monster = false;
    bool Alive = true;
    int NEXT_EGG_NUMBER = 0;
    int HP = 5000;
    int Term_Drop = 1000;
    int Mat_Index = 0;
    int Stone_Persent = 0;
    int Stream_Term = 0;
    eng::Ref<eng::Animator> Egg_Ani;
    std::vector<eng::Ref<eng::SpriteRenderer>> EggSprite;  // [0..2] the stage images; all flash
    int MAX_HP = 0;
    eng::Template BREAK_OB;
    eng::Template DIE_OB;
    eng::Ref<eng::Collider> ThisCollider;
    eng::Ref<eng::Object> Hp_Bar, Hp_Bar_Slow, HPBAR_ACTIVE;
    float Hp_Slow = 0, X_SIZE = 1, X_SIZE_SLOW = 1, Bar_Speed = 0;
    int phase = 0;
    int getgold = 0;
    bool SuperArmor = false;
    enemies::Markers EF_STATE{};
    bool S_Knockback = false, S_Stun = false, S_Slow = false, S_Bloody = false, S_Fire = false, S_Ice = false,
         S_Elect = false;
    float Stream_Time_Bloody = 0, Time_Bloody = 1;
    float Stream_Time_Fire = 0, Time_Fire = 1;
    // Shows stage image 0..2 where the picture is one figure rather than three renderers; when set
    // it is called in place of switching the EggSprite objects.
    std::function<void(int)> Show_Stage;

    Egg_Enemy();
    void awake() override;
    void update() override;

    void SetHP();
    void SetHpBar();
    void Update_State();
    void SetEgg_Img();
    void DropItem();
    void DropGold();
    void Death_This();

    void GetDamage(int d);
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

    // The stage image that the ratio r = HP / MAX_HP × 100 (single precision) picks: 0, 1 or 2.
    static int stage_of(int hp, int max_hp);
    // The image now shown (0..2).
    int shown_stage() const { return shown_; }
    std::array<bool, enemies::kStatusSlots> statuses() const;

  protected:
    // Asks the spawner for the successor; the orb asks for the orb chain.
    virtual void Build_Next();

  private:
    void Payout(int times);
    void Show(int stage);
    void status_damage(int amount, int number_kind, std::string_view flash_routine, eng::Color tint);
    void start_own_status(bool& flag, int status, float t);
    int shown_ = -1;
};

// The orb: the egg in every respect but its successor, which comes from the orb chain.
class Orbs_Enemy : public Egg_Enemy {
  protected:
    void Build_Next() override;
};
