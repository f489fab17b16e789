#pragma once
// The hero on the wall: turns the equipped weapon and every bonus into shooting stats, fires on the
// automatic, touch and click clocks from a magazine, rolls critical, double and special shots, and
// charges and runs the four skills (0 double shot, 1 critical, 2 unlimited ammunition, 3 bomb).
//
// The scene builds the figure and fills the references; the HUD hands over its skill bars, labels
// and buttons (any may stay empty) and binds its buttons to toskill_ult(n), toclick_attack,
// toclick_attack_on / _off and toreload. Display fields are plain objects: a text field shows on a
// ui::Label or an eng::WorldText on that object, a bar on a ui::Bar, a filled ui::Image or the
// object's x scale.
#include <array>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"

namespace eng {
class Animator;
}

class Player_Hero_Lobby : public eng::Component {
  public:
    static constexpr int kSkills = 4;
    enum Skill : int { Skill_Double = 0, Skill_Critical = 1, Skill_Unlimited = 2, Skill_Bomb = 3 };

    inline static eng::Ref<Player_Hero_Lobby> instance;  // set when it starts

    // Scene flags.
    bool Mode_Hunting = false;  // true in battle: no automatic casting there
    bool Active_Player = true;  // fires only while set

    // Scene references.
    eng::Ref<eng::Object> Player_Ob;  // the body; receives "SetSkin"
    eng::Ref<eng::Object> Gun_Ob;     // the gun; receives "SetGun"
    eng::Ref<eng::Animator> Player_Animator;
    eng::Template EF_Ping, EF_Ping_SP;
    eng::Ref<eng::Object> Pos_Skill_Ping, Pos_Slash, Pos_Bullet_Empty;
    std::vector<eng::Template> Bomb_Ob;  // [0] the skill bomb
    eng::Ref<eng::Object> HP_Bar;
    eng::Ref<eng::Object> BAR_RELOAD, UI_RELOAD, Label_Bullet;

    // Weapon identity.
    int PLAYER_SKIN = 1, GUN_NUMBER = 0, GUN_LV = 0;

    // Templates from ObManager, refreshed at every stat computation.
    eng::Template Bim_Ob, Bim_Empty_Ob, EF_Slash, EF_Slash_Head;
    int BULLET_INDEX = 0, GUNFIRE_INDEX = 0, GUNFIRE_HEAD_INDEX = 0, BULLET_EMPTY_INDEX = 0;

    // Shooting stats.
    int DAMAGE = 0, CRI_PERSENT = 0, CRI_DAMAGE = 0, PASS_NUM = 0, DOUBLESHOT_PERSENT = 0;
    int BULLET_MAX = 0, BULLET_NOW = 0, ADDED_BULLET = 0;
    float ATTACK_SPEED = 1, ATTACK_SPEED_ADDED = 1, Touching_Speed = 0;
    bool TouchAttack_Buyed = false;
    float REDUCE_RELOADTIME = 0, RELOAD_TIME = 3;
    eng::Vec2 Bullet_Pos_x{};
    int SP_INDEX = 0, SP_PERSENT = 0, DIVIVE_DAM = 0;
    int HP = 100, HP_MAX = 100;

    // Clocks.
    float ATTACK_SPEED_Stream = 0, ATTACK_SPEED_Stream_Touching = 0;
    float Time_Stream = 0, Time_Stream_Max = 1;
    int AutoMouse_Stream = 0, AutoMouse_Max = 15;
    bool Touching = false, RELOADING = false;
    float RELOAD_TIME_Stream = 0;

    // The last shot.
    int Rand_numb_Cri = 0, Rand_numb_Double = 0, SP_RANDNUMB = 0, Send_Damage = 0, Critical_Bool = 0;

    // Skills.
    std::array<float, kSkills> ULT_MAX{}, ULT_Stream{}, POWERUP_TIME{}, POWERUP_TIME_Stream{}, ULT_X_SIZE{};
    std::array<bool, kSkills> POWERUP_MODE{}, Ult_On{};
    std::array<eng::Ref<eng::Object>, kSkills> ULT_UI_Bar, Label_POWERUP_TIME, Label_POWERUP_VALUE, OB_ULT_EF,
        ULT_BTN_ON, ULT_BTN_OFF;
    std::array<eng::Ref<eng::Object>, 3> ULT_BUFF_ICON_ON, ULT_BUFF_ICON_OFF, ULT_BUFF_LABEL_LASTTIME,
        ULT_BUFF_ICON_SPRITE_FLAME;

    Player_Hero_Lobby();
    void start() override;
    void update() override;

    void SetPlayerSkinData();
    void SetPlayerData();
    void SetPlayer_Gun();
    void Get_Gun_Data(int weapon, int plus);
    void Set_Sp(int option);
    void Ult_Setting_Start();
    void Ult_Setting();
    void SetUI_Ult_btn();
    void SetBar();
    void Stream_ULT();
    void toskill_ult(int n);
    void toclick_attack();
    void toattack();
    void toclick_attack_on() { Touching = true; }
    void toclick_attack_off() { Touching = false; }
    void toreload();
    void toreload_reducetime() { RELOAD_TIME_Stream += 0.5f; }
    void Stream_auto_mouse_lock();
    void Active_This(bool on) { Active_Player = on; }
    void Death_Player();

    // The shot sequence itself, run 0.01 s after a shot is taken.
    void toslash();
    void Shot_Sp();

  private:
    enum class ShotKind { Automatic, Touch, Click };
    void try_shot(ShotKind kind);
    void begin_shot();
    void skill_and_reload_step(float dt);
    void fire_clocks(float dt);
    void throw_bomb();
    eng::Routine WaitSlash();
    eng::Routine WaitSkill();
};
