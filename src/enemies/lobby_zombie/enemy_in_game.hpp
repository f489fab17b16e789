#pragma once
// The zombie of the lobby's idle fight. The lobby controller makes one at a time where the field
// wants it and sends "SET_NUMB" (kind) then "SET_LV" (level). It stands, never strikes, takes hits
// and the seven statuses like the battle's zombie, and its death pays gold, items or chests and
// experience into the lobby's wallet and asks for the next zombie. "Des_Change" replaces it
// without reward when the player picks another kind.
#include <array>
#include <vector>

#include "enemies/zombie/enemy_family.hpp"
#include "engine/animation.hpp"
#include "engine/object.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"

class Enemy_InGame : public eng::Component {
  public:
    eng::Ref<eng::Collider> ThisCollider;
    int Zombie_Index = 0;
    int LV = 0;
    bool Death_This_Monster = false;
    int HP = 0;
    int MAX_HP = 0;
    int EXP = 5;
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
    int Added_Exp = 0;
    bool SuperArmor = false;
    enemies::Markers EF_STATE{};
    bool S_Knockback = false, S_Stun = false, S_Slow = false, S_Bloody = false, S_Fire = false, S_Ice = false,
         S_Elect = false;
    float Stream_Time_Bloody = 0, Time_Bloody = 1;
    float Stream_Time_Fire = 0, Time_Fire = 1;

    Enemy_InGame();
    void start() override;
    void update() override;

    void SET_NUMB(int index);
    void SET_LV(int lv);
    void Crate_This();

    void GetDamage(int d);
    void Stun(float t) { status(S_Stun, enemies::kStun, t); }
    void Slow(float t) { status(S_Slow, enemies::kSlow, t); }
    void Bloody(float t) { status(S_Bloody, enemies::kBloody, t); }
    void KnockBack(float t) { status(S_Knockback, enemies::kKnockBack, t); }
    void Fire(float t) { status(S_Fire, enemies::kFire, t); }
    void Ice(float t) { status(S_Ice, enemies::kIce, t); }
    void Elect(float t) { status(S_Elect, enemies::kElect, t); }

    void SetHpBar();
    void Update_State();
    void Death_This();
    void DropGold();
    void DropItem();
    void Des_Change();

    std::array<bool, enemies::kStatusSlots> statuses() const;

  private:
    void status(bool& flag, int s, float t) { enemies::start_status(*this, flag, s, SuperArmor, t); }
    void status_damage(int amount, int number_kind, std::string_view flash_routine, eng::Color tint);
};
