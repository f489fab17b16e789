#pragma once
// Seven stand-alone characters for the playground, each driven by the pad: walk with the
// horizontal axis, jump (once until it lands on something tagged "Ground"), knock out with "k".
// Demon also attacks with "t", until it lands. Each sets its animator's flags "walk", "dead",
// "jump" (and Demon's "atack") and turns by flipping its x scale.
//
// The pad reads the keyboard (arrows, Space or Up to jump, typed k and t) and the on-screen pad
// buttons (Demo_Hold) into one Demo_Input a frame; it must be made before the characters.
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace eng {
class Animator;
class Body;
}  // namespace eng

// One frame of input, as the named buttons and axis give it.
struct Demo_Input {
    float Horizontal = 0;     // the axis "Horizontal", -1..1
    bool Jump_Down = false;   // the button "Jump" went down
    bool Fire1_Down = false;  // the button "Fire1" (the pointer) went down
    bool K_Held = false;      // key "k"
    bool T_Held = false;      // key "t"
};

class Demo_Pad : public eng::Component {
  public:
    inline static eng::Ref<Demo_Pad> instance;  // set when it wakes
    static constexpr float kPadTop = 150;       // canvas pixels: a press below is the pad's, not Fire1

    Demo_Input now;  // this frame's
    // What the on-screen pad holds.
    bool hold_left = false, hold_right = false, hold_k = false, hold_t = false, jump_queued = false;

    void awake() override;
    void update() override;
    void on_destroy() override;
    // This frame's input, or none without a pad.
    static Demo_Input read();
};

// An on-screen pad button: held (left, right, k, t) or pressed (jump).
class Demo_Hold : public eng::Component {
  public:
    enum What { Left, Right, Jump, K, T };
    What what = Left;
    void on_press(bool down) override;
};

class Demo_Character : public eng::Component {
  public:
    static constexpr const char* kGroundTag = "Ground";
    static constexpr float kJumpForce = 200;

    float maxspeed = 1;
    eng::Ref<eng::Animator> animator;
    bool faceright = true, jumping = false, isdead = false;

    void start() override;
    void update() override;
    void on_collision_enter(eng::Collider& other) override;
    // One frame of the character's rules with the given input.
    void Step(const Demo_Input& input);
    void Flip();

  protected:
    virtual bool attacks() const { return false; }
    virtual void on_attack_key() {}
    virtual void on_landed() {}
    void set_flag(const char* name, bool on);
};

class Demon : public Demo_Character {
  public:
    bool attacking = false;
    void start() override;

  protected:
    bool attacks() const override { return true; }
    void on_attack_key() override;
    void on_landed() override;
};

class Badman : public Demo_Character {};
class Ogre : public Demo_Character {};
class Robot : public Demo_Character {};
class Soldier : public Demo_Character {};
class Hatman : public Demo_Character {};
class Flower : public Demo_Character {};
