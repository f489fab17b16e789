/*
 * Runs an event target from its first hit to its successor. Damage and statuses arrive as
 * messages; direct hits go through GetDamage, which drives the stage images and the payouts, while
 * bleeding, fire, electric and ice damage goes through status_damage and only lowers HP. Both
 * routes end in Death_This, which pays out, asks for the next target and destroys the object. The
 * per-frame update moves the health bars and runs the bleeding and fire clocks.
 */
#include "enemies/egg/event_target.hpp"

#include <algorithm>

#include "battle/mission/mission_manager.hpp"
#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/world.hpp"

namespace {

constexpr float kBarCrossShare = 0.2f;  // the trailing bar crosses a full bar in 5 s

}  // namespace

// Registered in the base constructor, so the orb answers the same messages without code of its
// own.
Egg_Enemy::Egg_Enemy() {
    on(msg::GetDamage, &Egg_Enemy::GetDamage);
    on(msg::Stun, &Egg_Enemy::Stun);
    on(msg::Slow, &Egg_Enemy::Slow);
    on(msg::Bloody, &Egg_Enemy::Bloody);
    on(msg::KnockBack, &Egg_Enemy::KnockBack);
    on(msg::Fire, &Egg_Enemy::Fire);
    on(msg::Ice, &Egg_Enemy::Ice);
    on(msg::Elect, &Egg_Enemy::Elect);
}

void Egg_Enemy::awake() {
    Death_This_Monster = false;
    phase = 0;
    SetHP();
    if (auto* c = ThisCollider.get()) enemies::grace(*this, *c, kGraceSeconds);
}

// Takes the current HP as the maximum, so HP and Term_Drop must hold their final values before
// awake. Without the rules the gold is estimated by whole-number division: Term_Drop 1000 gives
// 83, doubled to 166.
void Egg_Enemy::SetHP() {
    MAX_HP = HP;
    Hp_Slow = float(HP);
    Bar_Speed = kBarCrossShare * float(HP);
    auto* rules = DataBaseScript::instance.get();
    getgold = 2 * (rules ? rules->Gold_By_Hp(Term_Drop) : Term_Drop / 12);
}

// Markers and ticks run in every battle state: the event's targets have no pause of their own, and
// a paused battle stands still anyway (its frame time is 0).
void Egg_Enemy::update() {
    SetHpBar();
    Update_State();
}

void Egg_Enemy::SetHpBar() {
    const auto f = enemies::step_hp_bar(Hp_Slow, HP, MAX_HP, Bar_Speed, float(world().time().delta),
                                        Hp_Bar.get(), Hp_Bar_Slow.get());
    X_SIZE = f.bar;
    X_SIZE_SLOW = f.slow;
}

// The tick damage is a share of the maximum, not of what is left: 5000 HP bleeds 100 and burns 151
// per tick. The cap holds bleeding at 10000 from 500000 HP upwards. If the bleeding tick kills,
// the fire tick finds Alive false and does nothing.
void Egg_Enemy::Update_State() {
    const float dt = float(world().time().delta);
    if (enemies::tick_clock(S_Bloody, Stream_Time_Bloody, Time_Bloody, dt))
        GetDamage_Bloody(std::min(MAX_HP / 50, kTickCap));
    if (enemies::tick_clock(S_Fire, Stream_Time_Fire, Time_Fire, dt))
        GetDamage_Fire(std::min(MAX_HP / 33, kTickCap));
    enemies::show_markers(EF_STATE, statuses());
}

// The position in the array is the marker slot, so the order must not change; slot 0 stays off.
std::array<bool, enemies::kStatusSlots> Egg_Enemy::statuses() const {
    return {false, S_Stun, S_Slow, S_Bloody, S_Knockback, S_Fire, S_Ice, S_Elect};
}

// Exactly 70 % already counts as stage 1: of 5000 HP, 3501 gives stage 0 and 3500 gives stage 1.
int Egg_Enemy::stage_of(int hp, int max_hp) {
    // Single precision on purpose: exactly 30 % computes a hair above 30 and stays in stage 1.
    const float r = (float(hp) / float(max_hp)) * 100.f;
    if (r > 70.f) return 0;
    if (r > 30.f) return 1;
    return 2;
}

void Egg_Enemy::Show(int stage) {
    shown_ = stage;
    if (Show_Stage) {
        Show_Stage(stage);
        return;
    }
    for (std::size_t i = 0; i < EggSprite.size() && i < 3; ++i)
        if (auto* r = EggSprite[i].get()) r->object().set_active(int(i) == stage);
}

// The phase only moves forward, so each stage pays once. With 5000 HP, a hit down to 3400 (68 %)
// pays five and sets phase 1; a later hit down to 1400 (28 %) spawns the break effect, pays ten
// and sets phase 2.
void Egg_Enemy::SetEgg_Img() {
    const int stage = stage_of(HP, MAX_HP);
    Show(stage);
    if (stage == 1 && phase == 0) {
        Payout(kStagePayouts2);
        phase = 1;
    } else if (stage == 2 && phase == 1) {
        if (BREAK_OB) eng::instantiate_at(BREAK_OB, object());
        Payout(kStagePayouts3);
        phase = 2;
    }
}

void Egg_Enemy::GetDamage(int d) {
    if (!Alive) return;
    if (auto* a = Egg_Ani.get()) a->set_trigger("HIT");
    enemies::flash(*this, EggSprite, "Sprite_Alpha", enemies::kHitTint);
    // HP falls before the stage is judged, so a killing hit in phase 1 still pays the stage 2
    // reward ahead of the death payout.
    HP -= d;
    SetEgg_Img();
    if (auto* bar = HPBAR_ACTIVE.get()) bar->set_active(true);
    Stream_Term += d;
    // Subtracts one step and keeps the rest: 900 stored plus a hit of 2300 makes 3200, pays once
    // and leaves 2200, so the next hit pays again however small it is.
    if (Stream_Term >= Term_Drop) {
        Stream_Term -= Term_Drop;
        Payout(1);
    }
    if (HP <= 0) {
        Death_This();
        return;
    }
    // Extra damage derived from the hit: 500 adds 100 electric and 50 ice. Neither counts towards
    // Stream_Term. If the electric part kills, the ice part stops at the Alive test.
    if (S_Elect) GetDamage_Elect(d / 5);
    if (S_Ice) GetDamage_Ice(d / 10);
}

void Egg_Enemy::Payout(int times) {
    for (int i = 0; i < times; ++i) {
        DropItem();
        DropGold();
    }
}

void Egg_Enemy::DropItem() {
    const int roll = world().random().range(0, 10001);
    if (enemies::drops(enemies::add_percent_bonuses(Stone_Persent, enemies::item_drop_bonuses()), roll))
        enemies::drop_material(object(), Mat_Index);
}

void Egg_Enemy::DropGold() { enemies::drop_gold(object(), enemies::kill_gold(getgold, getgold)); }

// Does not touch the stage image or phase; the next direct hit catches up with the HP lost here.
void Egg_Enemy::status_damage(int amount, int number_kind, std::string_view flash_routine, eng::Color tint) {
    if (!Alive) return;
    HP -= amount;
    enemies::show_status_number(object(), number_kind, amount);
    if (HP <= 0)
        Death_This();
    else
        enemies::flash(*this, EggSprite, flash_routine, tint);
}

void Egg_Enemy::GetDamage_Bloody(int d) {
    status_damage(d, enemies::kNumberBloody, "Sprite_Alpha_Bloody", enemies::kBloodyTint);
}
void Egg_Enemy::GetDamage_Fire(int d) {
    status_damage(d, enemies::kNumberFire, "Sprite_Alpha_Fire", enemies::kFireTint);
}
void Egg_Enemy::GetDamage_Elect(int d) {
    status_damage(d, enemies::kNumberElect, "Sprite_Alpha_Elect", enemies::kElectTint);
}
void Egg_Enemy::GetDamage_Ice(int d) {
    status_damage(d, enemies::kNumberIce, "Sprite_Alpha_Ice", enemies::kIceTint);
}

void Egg_Enemy::start_own_status(bool& flag, int status, float t) {
    enemies::start_status(*this, flag, status, SuperArmor, t);
}

void Egg_Enemy::Stun(float t) { start_own_status(S_Stun, enemies::kStun, t); }
void Egg_Enemy::Slow(float t) { start_own_status(S_Slow, enemies::kSlow, t); }
void Egg_Enemy::Bloody(float t) { start_own_status(S_Bloody, enemies::kBloody, t); }
void Egg_Enemy::KnockBack(float t) { start_own_status(S_Knockback, enemies::kKnockBack, t); }
void Egg_Enemy::Fire(float t) { start_own_status(S_Fire, enemies::kFire, t); }
void Egg_Enemy::Ice(float t) { start_own_status(S_Ice, enemies::kIce, t); }
void Egg_Enemy::Elect(float t) { start_own_status(S_Elect, enemies::kElect, t); }

void Egg_Enemy::Death_This() {
    if (Death_This_Monster) return;
    // Both flags are set before the payout, so further damage or a second call during it cannot
    // pay the death reward twice.
    Death_This_Monster = true;
    Alive = false;
    // Whatever fails in the pay-out, the chain goes on and the target goes: an event whose target
    // vanished without a successor would leave the player nothing to shoot.
    std::exception_ptr failed;
    try {
        Payout(kDeathPayouts);
        if (DIE_OB) eng::instantiate_at(DIE_OB, object());
    } catch (...) {
        failed = std::current_exception();
    }
    // Virtual, so the orb continues its own chain. It reads NEXT_EGG_NUMBER and therefore runs
    // before the object is destroyed; the rethrow afterwards needs nothing but a local variable.
    Build_Next();
    object().destroy();
    if (failed) std::rethrow_exception(failed);
}

void Egg_Enemy::Build_Next() {
    if (auto* m = Mission_Manager::instance.get()) m->Build_Egg_Next(NEXT_EGG_NUMBER);
}

// Uses the inherited NEXT_EGG_NUMBER as a number in the orb chain. Without a mission manager no
// successor is built.
void Orbs_Enemy::Build_Next() {
    if (auto* m = Mission_Manager::instance.get()) m->Build_Orbs_Next(NEXT_EGG_NUMBER);
}
