/*
 * Moves demo figures from one shared input snapshot. Demo_Pad merges the on-screen buttons with
 * the keyboard once per update; characters fetch the result through Demo_Pad::read and apply it in
 * Step, while ground collisions end a jump. Demon adds its attack through the on_attack_key and
 * on_landed hooks.
 */
#include "services/debug/demo_characters.hpp"

#include "engine/animation.hpp"
#include "engine/input.hpp"
#include "engine/physics.hpp"
#include "engine/world.hpp"

void Demo_Pad::awake() { instance = this; }

void Demo_Pad::on_destroy() {
    if (instance == this) instance.reset();
}

void Demo_Pad::update() {
    const auto& input = world().service<eng::Input>();
    Demo_Input in;
    const bool left = hold_left || input.key_held(eng::Key::Left);
    const bool right = hold_right || input.key_held(eng::Key::Right);
    // Both directions held cancel out, 1 - 1 = 0; one alone gives 1 or -1.
    in.Horizontal = float(right) - float(left);
    in.Jump_Down = jump_queued || input.key_pressed(eng::Key::Space) || input.key_pressed(eng::Key::Up);
    in.Fire1_Down = input.pointer_pressed() && input.pointer().y > kPadTop;
    in.K_Held = hold_k;
    in.T_Held = hold_t;
    // Letters arrive as typed text: a typed k or t counts as held for its frame.
    for (const auto& e : input.events()) {
        if (e.kind != eng::InputEvent::Text) continue;
        for (char c : e.text) {
            if (c == 'k' || c == 'K') in.K_Held = true;
            if (c == 't' || c == 'T') in.T_Held = true;
        }
    }
    // Cleared once copied, so one tap on the jump button counts for a single snapshot.
    jump_queued = false;
    now = in;
}

Demo_Input Demo_Pad::read() {
    if (auto* pad = instance.get()) return pad->now;
    return {};
}

void Demo_Hold::on_press(bool down) {
    auto* pad = Demo_Pad::instance.get();
    if (!pad) return;
    switch (what) {
        case Left:
            pad->hold_left = down;
            break;
        case Right:
            pad->hold_right = down;
            break;
        case K:
            pad->hold_k = down;
            break;
        case T:
            pad->hold_t = down;
            break;
        case Jump:
            // Only the press queues a jump; a release that comes before the next update must not
            // cancel it.
            if (down) pad->jump_queued = true;
            break;
    }
}

void Demo_Character::set_flag(const char* name, bool on) {
    if (auto* a = animator.get()) a->set_bool(name, on);
}

void Demo_Character::start() {
    maxspeed = 1;
    faceright = true;
    animator = object().get<eng::Animator>();
    for (const char* flag : {"walk", "dead", "jump"}) set_flag(flag, false);
}

void Demon::start() {
    // The base goes first because it looks up the animator, and set_flag does nothing without one.
    Demo_Character::start();
    set_flag("atack", false);
}

void Demo_Character::on_collision_enter(eng::Collider& other) {
    // Touching anything but ground leaves jumping set, so a wall does not allow another jump.
    if (other.object().tag() != kGroundTag) return;
    jumping = false;
    set_flag("jump", false);
    on_landed();
}

void Demon::on_landed() {
    set_flag("atack", false);
    attacking = false;
}

void Demon::on_attack_key() {
    // attacking holds until the next ground contact, so keeping T down starts one attack, not one
    // per frame.
    if (attacking) return;
    set_flag("atack", true);
    attacking = true;
}

void Demo_Character::update() { Step(Demo_Pad::read()); }

void Demo_Character::Step(const Demo_Input& input) {
    if (isdead) return;
    if (input.K_Held) {
        set_flag("dead", true);
        isdead = true;  // the rest of this frame still runs
    }
    auto* body = object().get<eng::Body>();
    if (input.Jump_Down && !jumping) {
        if (body) body->add_force({0, kJumpForce});
        jumping = true;
        set_flag("jump", true);
    }
    if (input.T_Held && attacks()) on_attack_key();
    const float h = input.Horizontal;
    // Only the horizontal speed is replaced; the vertical part is carried over so that jumps and
    // falls continue.
    if (body) body->set_velocity({h * maxspeed, body->velocity().y});
    if (h > 0) {
        set_flag("walk", true);
        if (!faceright) Flip();
    } else if (h < 0) {
        set_flag("walk", true);
        if (faceright) Flip();
    } else {
        set_flag("walk", false);
    }
}

void Demo_Character::Flip() {
    faceright = !faceright;
    eng::Vec2 s = object().local_scale();
    // Negating x mirrors the figure at the same size: 0.5 becomes -0.5, and a second flip restores
    // it.
    s.x = -s.x;
    object().set_local_scale(s);
}
