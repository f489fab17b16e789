/*
 * Resolves what the player's shots do on contact and shows the numbers and effects that go with
 * it. The contact handlers filter by the target's tag, then ask first_hit, which records the
 * target in the projectile's own hit_ list, and only then send damage or status messages. Bursting
 * projectiles spawn their FX_HIT and send it the damage through setdam, which Bomb_Trigger
 * receives and deals out while its collider is on. Payload handlers are registered in awake
 * because a shooter sends the payload right after instantiating.
 */
#include "battle/shots/projectiles.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/numbers/floating_numbers.hpp"
#include "battle/shots/registry_link.hpp"
#include "core/services.hpp"
#include "enemies/zombie/enemy_family.hpp"
#include "engine/world.hpp"

namespace shots {

namespace {

bool pref_on(std::string_view key) { return core::prefs().get_int(key) != 0; }

// A template at a point, turned as given or as the template stands (our templates turn their
// parts, never their root), placed before it wakes.
eng::Object& spawn(const eng::Template& t, eng::Vec2 at, std::optional<float> rotation) {
    return eng::World::current().instantiate(t, at, rotation.value_or(0.f));
}

// Each projectile hits a target once. A boss's extra hit box hangs under its body with the same
// tag: both are one target, so a piercing shot through both hurts the boss once. A shield (another
// tag) under an enemy is a target of its own.
bool same_target(const eng::Object& a, const eng::Object& b) {
    return &a == &b || (a.tag() == b.tag() && (a.is_under(b) || b.is_under(a)));
}

// Returns true once per target and records it in the same call, so callers test the tag first: a
// target turned away afterwards would still count as hit.
bool first_hit(std::vector<eng::Ref<eng::Object>>& hit, eng::Object& target) {
    // Targets destroyed since their hit leave empty references, which have to go before the search
    // below dereferences the list.
    std::erase_if(hit, [](const eng::Ref<eng::Object>& r) { return !r; });
    if (std::any_of(hit.begin(), hit.end(),
                    [&](const eng::Ref<eng::Object>& r) { return same_target(*r, target); }))
        return false;
    hit.push_back(target.ref());
    return true;
}

void push(eng::Object& o, eng::Vec2 force) {
    if (auto* body = o.get<eng::Body>()) body->add_force(force);
}

}  // namespace

void send_status(eng::Object& target, int type, float seconds) {
    // Keeps the index into kStatus within 1..7, and lets callers pass type 0 for no status.
    if (type < 1 || type > 7) return;
    target.send(*msg::kStatus[std::size_t(type)], seconds);
}

namespace {
constexpr float kNumberAbove = 2;  // a number pops this far above the point it tells of
}  // namespace

void show_number(eng::Vec2 at, std::optional<float> rotation, int kind, int value) {
    // A nonzero setting hides the numbers, so texton1 works as an off switch; effect2d_on does the
    // same for effects.
    if (pref_on("texton1")) return;
    const eng::Template* t = registry_number(kind);
    if (!t || !*t) return;
    eng::Object& n = spawn(*t, at + eng::Vec2{0, kNumberAbove}, rotation);
    n.send(msg::SetTextData, value);
}

eng::Vec2 hit_number_point(const eng::Object& target, eng::Vec2 at) {
    // kNumberAbove is taken off here because show_number adds it again. With the target at height
    // 1 and Top 3, a hit at 0.5 is raised to 2 and its number pops at 4, which is Top above the
    // target.
    if (const auto* floor = target.get<NumberFloor>())
        at.y = std::max(at.y, target.position().y + floor->Top - kNumberAbove);
    return at;
}

void show_hit_number(eng::Vec2 at, std::optional<float> rotation, int critical_flag, int value) {
    if (critical_flag == 0) show_number(at, rotation, kNumberNormal, value);
    if (critical_flag == 1) show_number(at, rotation, kNumberCritical, value);
}

void show_effect(const eng::Template& t, eng::Vec2 at, float rotation, bool always) {
    if (!t) return;
    if (!always && pref_on("effect2d_on")) return;
    spawn(t, at, rotation);
}

}  // namespace shots

using namespace std::string_view_literals;

// ---- Bim_Trigger ----

void Bim_Trigger::awake() {
    on(msg::SET_DAMAGE, &Bim_Trigger::SET_DAMAGE);
    on(msg::SET_DIDIVE_DAM, &Bim_Trigger::SET_DIDIVE_DAM);
}

void Bim_Trigger::start() {
    // One status roll for the whole flight: a pierced line of enemies all get the status or none do.
    if (SP_TYPE != 0) randnumb_ = world().random().range(0, 101);
    if (auto* body = object().get<eng::Body>()) body->add_force(object().right() * Speed);
    object().destroy(Life);
}

// The payload holds damage, pass chance and critical flag, in that order; PASS_NOT_CHANGE keeps
// the pass chance the template was built with.
void Bim_Trigger::SET_DAMAGE(const msg::DamagePayload& p) {
    Damage = p[0];
    if (!PASS_NOT_CHANGE) Pass_Number = p[1];
    Critical_Bool = p[2];
}

void Bim_Trigger::SET_DIDIVE_DAM(int d) {
    Bool_Divive_Dam = true;
    Divive_Dam = d;
}

void Bim_Trigger::on_trigger_enter(eng::Collider& other) {
    if (object().destroyed()) return;
    eng::Object& target = other.object();
    const std::string& tag = target.tag();
    if (tag == enemies::kTagStopBox) {
        object().destroy();
        return;
    }
    if (tag != enemies::kTagEnemy && tag != enemies::kTagShield && tag != enemies::kTagShieldCri &&
        tag != enemies::kTagShieldOne && tag != enemies::kTagDivided)
        return;
    if (!shots::first_hit(hit_, target)) return;
    hit(target, tag);
}

void Bim_Trigger::divided_hit(eng::Object& target, eng::Vec2 at) {
    if (!Bool_Divive_Dam) return;
    target.send(msg::GetDamage, Divive_Dam);
    shots::show_number(at, std::nullopt, shots::kNumberDivided, Divive_Dam);
}

// Pass_Number is the chance to fly on, and it drops by one with each target passed. At 50 a roll
// of 49 goes on with 49 left, while a roll of 50 ends the flight; at 0 no roll can pass.
void Bim_Trigger::pierce_check() {
    if (world().random().range(0, 101) >= Pass_Number)
        object().destroy();
    else
        --Pass_Number;
}

void Bim_Trigger::burst(eng::Vec2 at, int damage) {
    if (FX_HIT) shots::spawn(FX_HIT, at, std::nullopt).send(msg::setdam, damage);
    object().destroy();
}

void Bim_Trigger::hit(eng::Object& target, const std::string& tag) {
    const eng::Vec2 at = Skill_Not_move_Bool ? target.position() : object().position();
    const float rot = object().rotation();
    // A bursting bullet sends no Damage of its own. The value given to burst is what a
    // Bomb_Trigger explosion deals to the enemies and plain shields it reaches, so a burst on
    // kTagShieldCri hands them 0 and one on kTagShieldOne hands them 1.
    if (Bomb_Type) {
        if (tag == enemies::kTagEnemy || tag == enemies::kTagDivided) {
            // For a kTagDivided target this is the only damage from the shot, since Bomb_Trigger
            // ignores that tag.
            divided_hit(target, at);
            burst(at, Damage);
        } else if (tag == enemies::kTagShield) {
            burst(at, Damage);
        } else if (tag == enemies::kTagShieldCri) {
            burst(at, 0);
        } else if (tag == enemies::kTagShieldOne) {
            burst(at, 1);
        }
        return;
    }
    if (tag == enemies::kTagEnemy) {
        shots::show_effect(FX_HIT, at, rot);
        target.send(msg::GetDamage, Damage);
        shots::show_hit_number(shots::hit_number_point(target, at), std::nullopt, Critical_Bool, Damage);
        // With a roll of 30 and Persent_Sp 40, SP_TYPE 2 is sent for 10 seconds. The range check
        // also keeps the index into kStatusSeconds valid.
        if (randnumb_ < Persent_Sp && SP_TYPE >= 1 && SP_TYPE <= 7)
            shots::send_status(target, SP_TYPE, shots::kStatusSeconds[SP_TYPE]);
        divided_hit(target, at);
        pierce_check();
    } else if (tag == enemies::kTagShield) {
        if (auto* t = shots::registry_hit(shots::kHitShield)) shots::show_effect(*t, at, rot);
        target.send(msg::GetDamage, Damage);
        shots::show_hit_number(shots::hit_number_point(target, at), std::nullopt, Critical_Bool, Damage);
        divided_hit(target, at);
        pierce_check();
    } else if (tag == enemies::kTagShieldCri) {
        if (auto* t = shots::registry_hit(shots::kHitShieldCri)) shots::show_effect(*t, at, rot);
        if (Critical_Bool == 1) {
            target.send(msg::GetDamage, Damage);
            shots::show_number(at, std::nullopt, shots::kNumberCritical, Damage);
        } else {
            target.send(msg::GetDamage, 0);
            shots::show_number(at, std::nullopt, shots::kNumberNormal, 0);
        }
        object().destroy();
    } else if (tag == enemies::kTagShieldOne) {
        if (auto* t = shots::registry_hit(shots::kHitShieldOne)) shots::show_effect(*t, at, rot);
        target.send(msg::GetDamage, 1);
        shots::show_number(at, std::nullopt, shots::kNumberNormal, 1);
        // Divided damage counts as a second hit of 1 whatever its size, so a bullet carrying it
        // deals 2 in total.
        if (Bool_Divive_Dam) {
            target.send(msg::GetDamage, 1);
            shots::show_number(at, std::nullopt, shots::kNumberDivided, 1);
        }
        object().destroy();
    } else if (tag == enemies::kTagDivided) {
        // Damage is not sent to this tag; the 0 drawn beside the divided number stands for it, and
        // a bullet without divided damage leaves no number at all.
        if (Bool_Divive_Dam) {
            target.send(msg::GetDamage, Divive_Dam);
            shots::show_number(at, std::nullopt, shots::kNumberDivided, Divive_Dam);
            shots::show_number(at, std::nullopt, shots::kNumberNormal, 0);
        }
        shots::show_effect(FX_HIT, at, rot);
        pierce_check();
    }
}

// ---- Bim_Shotgun ----

void Bim_Shotgun::awake() {
    on(msg::SET_DAMAGE, &Bim_Shotgun::SET_DAMAGE);
    on(msg::SET_DIDIVE_DAM, &Bim_Shotgun::SET_DIDIVE_DAM);
}

void Bim_Shotgun::start() { object().destroy(Life); }

void Bim_Shotgun::SET_DAMAGE(const msg::DamagePayload& p) {
    if (Bim_ob.empty()) return;
    const int n = int(Bim_ob.size());
    // Only the damage is split; pass chance and critical flag go to the pellets whole. Integer
    // division drops the remainder: 100 over 7 pellets gives 14 each. Empty entries in Bim_ob
    // count in the divisor too.
    data_ins_ = {p[0] / n, p[1], p[2]};
    for (auto& pellet : Bim_ob)
        if (pellet) pellet->send(msg::SET_DAMAGE, data_ins_);
}

void Bim_Shotgun::SET_DIDIVE_DAM(int d) {
    if (Bim_ob.empty()) return;
    outintdam_ = d / int(Bim_ob.size());
    for (auto& pellet : Bim_ob)
        if (pellet) pellet->send(msg::SET_DIDIVE_DAM, outintdam_);
}

// ---- Bim_Trigger_Sp ----

void Bim_Trigger_Sp::start() {
    if (auto* body = object().get<eng::Body>()) body->add_force(object().right() * Speed);
    // Replaces whatever the template holds. While it stays 0 the pass roll in on_trigger_enter
    // cannot succeed, so the first enemy or plain shield ends the flight.
    Pass_Number = 0;
    object().destroy(Life);
}

void Bim_Trigger_Sp::on_trigger_enter(eng::Collider& other) {
    if (object().destroyed()) return;
    eng::Object& target = other.object();
    const std::string& tag = target.tag();
    if (tag == enemies::kTagStopBox) {
        object().destroy();
        return;
    }
    const bool enemy = tag == enemies::kTagEnemy, shield = tag == enemies::kTagShield;
    const bool hard = tag == enemies::kTagShieldCri || tag == enemies::kTagShieldOne;
    if (!enemy && !shield && !hard) return;
    if (!shots::first_hit(hit_, target)) return;
    // These shields take no status and do not stop the bullet; it flies on with them recorded in
    // hit_, so the effect shows once for each.
    if (hard) {
        shots::show_effect(FX_HIT, object().position(), object().rotation());
        return;
    }
    // Knock-back has its own time of 0.1 seconds on an enemy; on a shield it uses the table like
    // the other types. A type outside 1..7 gets 0 seconds and is then dropped by send_status.
    const float seconds = SP_TYPE == enemies::kKnockBack && enemy ? shots::kSpecialKnockBackOnEnemy
                          : SP_TYPE >= 1 && SP_TYPE <= 7          ? shots::kStatusSeconds[SP_TYPE]
                                                                  : 0.f;
    shots::send_status(target, SP_TYPE, seconds);
    shots::show_effect(FX_HIT, object().position(), object().rotation());
    if (world().random().range(0, 101) >= Pass_Number)
        object().destroy();
    else
        --Pass_Number;
}

// ---- Bomb_Trigger ----

void Bomb_Trigger::awake() { on(msg::setdam, &Bomb_Trigger::setdam); }

void Bomb_Trigger::start() {
    start_routine("WaitDesCollider", WaitDesCollider());
    randnumb_ = world().random().range(0, 101);
}

eng::Routine Bomb_Trigger::WaitDesCollider() {
    if (Collider_) Collider_->set_enabled(true);
    co_await eng::Seconds(C_Destime);
    if (Collider_) Collider_->set_enabled(false);
}

void Bomb_Trigger::on_trigger_enter(eng::Collider& other) {
    eng::Object& target = other.object();
    const std::string& tag = target.tag();
    const bool enemy = tag == enemies::kTagEnemy, shield = tag == enemies::kTagShield;
    const bool cri = tag == enemies::kTagShieldCri, one = tag == enemies::kTagShieldOne;
    if (!enemy && !shield && !cri && !one) return;
    if (!shots::first_hit(hit_, target)) return;
    const eng::Vec2 at = target.position();
    const float rot = object().rotation();
    if (enemy || shield) {
        target.send(msg::GetDamage, Damage);
        shots::show_number(at, std::nullopt, shots::kNumberNormal, Damage);
        // A shield gets the status without the roll. The clamp only keeps the table index valid:
        // SP_TYPE 9 reads entry 7, and send_status then sends nothing.
        if (shield || randnumb_ < Persent_Sp)
            shots::send_status(target, SP_TYPE, shots::kStatusSeconds[std::clamp(SP_TYPE, 0, 7)]);
    } else {
        if (auto* t = shots::registry_hit(cri ? shots::kHitShieldCri : shots::kHitShieldOne))
            shots::show_effect(*t, object().position(), rot, true);
        const int dealt = cri ? 0 : 1;
        target.send(msg::GetDamage, dealt);
        shots::show_number(at, std::nullopt, shots::kNumberNormal, dealt);
    }
}

// ---- Bomb_Trigger2 ----

void Bomb_Trigger2::awake() { on(msg::SET_DAMAGE, &Bomb_Trigger2::SET_DAMAGE); }

void Bomb_Trigger2::start() {
    shots::push(object(), object().right() * Speed);
    shots::push(object(), object().up() * Speed_Up);
    start_routine("WaitBomb", WaitBomb());
}

void Bomb_Trigger2::SET_DAMAGE(const msg::DamagePayload& p) {
    Damage = p[0];
    Pass_Number = p[1];
    Critical_Bool = p[2];
}

eng::Routine Bomb_Trigger2::WaitBomb() {
    co_await eng::Seconds(Bomb_Time);
    burst(object().position());
}

void Bomb_Trigger2::burst(eng::Vec2 at) {
    // The fuse and a contact can both lead here; the check lets a bomb explode only once.
    if (object().destroyed()) return;
    if (FX_HIT) shots::spawn(FX_HIT, at, std::nullopt).send(msg::setdam, Damage);
    object().destroy();
}

void Bomb_Trigger2::on_trigger_enter(eng::Collider& other) {
    if (object().destroyed()) return;
    eng::Object& target = other.object();
    const std::string& tag = target.tag();
    const bool enemy = tag == enemies::kTagEnemy;
    const bool shield =
        tag == enemies::kTagShield || tag == enemies::kTagShieldCri || tag == enemies::kTagShieldOne;
    if (!enemy && !shield) return;
    // Without Bomb_Type a shield is passed over before first_hit, so it is neither damaged nor
    // recorded.
    if (!Bomb_Type && !enemy) return;
    if (!shots::first_hit(hit_, target)) return;
    const eng::Vec2 at = Skill_Not_move_Bool ? target.position() : object().position();
    if (Bomb_Type) {
        burst(at);
        return;
    }
    const float rot = object().rotation();
    // Spawned directly instead of through show_effect, so effect2d_on does not hide it.
    if (FX_HIT) shots::spawn(FX_HIT, at, rot);
    target.send(msg::GetDamage, Damage);
    shots::show_hit_number(shots::hit_number_point(target, at), rot, Critical_Bool, Damage);
    // Pass_Number is a plain count here, not a chance: at 2 the bomb goes through two enemies and
    // is destroyed by the third.
    if (Pass_Number <= 0)
        object().destroy();
    else
        --Pass_Number;
}
