#pragma once
// A friend beside the hero: carries the skin and weapon of its slot and fires on one clock from a
// magazine, with critical, double and special shots and the hero's damage payload. Receives
// "SetPlayerSkinData", "SetPlayer_Gun", "Active_This" and "Death_Player".
#include "engine/math.hpp"
#include "engine/object.hpp"

namespace eng {
class Animator;
}

class Parts_Friends : public eng::Component {
  public:
    int Friend_Numb = 0;  // slot 0 or 1
    bool Active_Friends = false;
    eng::Ref<eng::Object> Player_Ob;  // receives "SetSkin"
    eng::Ref<eng::Animator> Ani_Player;
    eng::Ref<eng::Object> Gun_Ob;     // receives "SetGun"
    eng::Ref<eng::Object> Pos_Slash;  // muzzle; its rotation turns every shot

    int PLAYER_SKIN = 0, GUN_NUMBER = 0, GUN_LV = 0;
    int BULLET_INDEX = 0, GUNFIRE_INDEX = 0, GUNFIRE_HEAD_INDEX = 0;
    int DAMAGE = 0, CRI_PERSENT = 0, CRI_DAMAGE = 0, PASS_NUM = 0, DOUBLESHOT_PERSENT = 0;
    int BULLET_MAX = 0, BULLET_NOW = 0, ADDED_BULLET = 0;
    float ATTACK_SPEED = 0.25f, ATTACK_SPEED_ADDED = 1, REDUCE_RELOADTIME = 0, RELOAD_TIME = 3;
    eng::Vec2 Bullet_Pos_x{};
    int SP_INDEX = 0, SP_PERSENT = 0;
    eng::Template Bim_Ob, EF_Slash, EF_Slash_Head;

    float ATTACK_SPEED_Stream = 0;
    bool RELOADING = false;
    float RELOAD_TIME_Stream = 0;
    int Rand_numb_Cri = 0, Rand_numb_Double = 0, SP_RANDNUMB = 0, Send_Damage = 0, Critical_Bool = 0;

    Parts_Friends();
    void update() override;

    void SetPlayerSkinData();
    void SetPlayer_Gun();
    void Get_Gun_Data(int weapon, int plus);
    void Active_This(bool on) { Active_Friends = on; }
    void Death_Player();
    void toreload();
    void toslash();

  private:
    void try_shot();
    eng::Routine WaitSlash();
};
