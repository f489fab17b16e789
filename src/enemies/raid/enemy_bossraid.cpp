/*
 * Drives the raid boss from its level message to its corpse, together with its shield box and its
 * shots. SET_LV fixes the hit points, bar speeds and loot values, then each frame's update moves
 * the bars, works out the status speed and runs the current phase. Shield hits arrive through
 * Boss_Shield and wear down SHIELD; breaking it turns on the body collider, and body hits and
 * status ticks then lower HP. Both damage paths end in Death_This, which acts once and leaves the
 * boss in Phase_Dead. Bim_Trigger_BR moves each shot by itself and ends it at the wall or when it
 * is shot down.
 */
#include "enemies/raid/enemy_bossraid.hpp"

#include <algorithm>

#include "battle/mission/mission_manager.hpp"
#include "core/messages.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/world.hpp"

namespace {

constexpr float kBarCrossShare = 0.2f;  // the trailing bars cross a full bar in 5 s
constexpr float kFallSpread = 1.1f;     // a falling shot turns within this band above its base

// Without a mission manager the battle runs at normal speed, so the phase clocks still advance.
float battle_speed() {
    auto* m = Mission_Manager::instance.get();
    return m ? m->Player_X_Speed : 1.f;
}

// An unset or expired reference is passed over, so a template may leave out a collider; show and
// trigger treat their references the same way.
void switch_collider(const eng::Ref<eng::Collider>& c, bool on) {
    if (auto* p = c.get()) p->set_enabled(on);
}

void show(const eng::Ref<eng::Object>& o, bool on) {
    if (auto* p = o.get()) p->set_active(on);
}

void trigger(const eng::Ref<eng::Animator>& a, const char* name) {
    if (auto* p = a.get()) p->set_trigger(name);
}

}  // namespace

// ---- Enemy_BossRaid ----

Enemy_BossRaid::Enemy_BossRaid() {
    on(msg::SET_LV, &Enemy_BossRaid::SET_LV);
    on(msg::GetDamage, &Enemy_BossRaid::GetDamage);
    on(msg::GetDamage_SD, &Enemy_BossRaid::GetDamage_SD);
    on(msg::Stun, &Enemy_BossRaid::Stun);
    on(msg::Slow, &Enemy_BossRaid::Slow);
    on(msg::Bloody, &Enemy_BossRaid::Bloody);
    on(msg::KnockBack, &Enemy_BossRaid::KnockBack);
    on(msg::Fire, &Enemy_BossRaid::Fire);
    on(msg::Ice, &Enemy_BossRaid::Ice);
    on(msg::Elect, &Enemy_BossRaid::Elect);
}

void Enemy_BossRaid::awake() { Death_This_Monster = false; }

void Enemy_BossRaid::start() {
    // Both bars stay hidden until the first hit on their own pool: GetDamage shows one,
    // GetDamage_SD the other.
    show(HPBAR_ACTIVE, false);
    show(SDBAR_ACTIVE, false);
    start_routine("Visible", Visible());
}

void Enemy_BossRaid::SET_LV(int lv) {
    LV = lv;
    Crate_This();
}

// Turns the template's values into this boss's own. HP is multiplied in place, so the level must
// be applied once: 1000 at LV 2 becomes 3000, and a second SET_LV with 2 would make it 9000. The
// shield does not grow with the level.
void Enemy_BossRaid::Crate_This() {
    MAX_SHIELD = SHIELD;
    Sd_Slow = float(SHIELD);
    // Speeds are in points a second, taken from the full pool: a shield of 500 gives 100, so the
    // trailing bar needs 5 s from full to empty whatever the size.
    Sd_Bar_Speed = kBarCrossShare * float(SHIELD);
    HP = HP * (1 + LV);
    MAX_HP = HP;
    Hp_Slow = float(HP);
    Bar_Speed = kBarCrossShare * float(HP);
    // The loot values are copied here and DropItem reads the copies, so what the manager holds at
    // spawn time decides the drop. Without a manager the fields keep what they had.
    if (auto* m = Mission_Manager::instance.get()) {
        Mat_Index = m->Mat_Index;
        Mat_Persent = m->Mat_Persent;
        Weapon_Index = m->WP_Index;
        Weapon_Persent = m->WP_Persent;
        Alien_Num = m->Get_Alien;
        Etc_Index = m->ETC_Index;
        Etc_Persent = m->ETC_Persent;
    }
    Speed_State = 1;
}

eng::Routine Enemy_BossRaid::Visible() {
    co_await eng::Seconds(kGraceSeconds);
    // The wait may outlast the shield or the boss. Going on would switch the body collider off
    // again after Death_Shield had opened it, or bring a shield back around a corpse.
    if (shield_broken_ || !Alive) co_return;
    switch_collider(Boss_Collider, false);
    switch_collider(Shield_Collider, true);
    // Calling an empty std::function throws, so the hook is tested first.
    if (Show_Shield) Show_Shield(true);
}

void Enemy_BossRaid::update() {
    // The bars are stepped before the battle check, so they keep catching up while the battle is
    // not running; phases, status ticks and walking stop there.
    SetHpBar();
    SetSdBar();
    if (!enemies::battle_running()) return;
    // Must come before the phase step, which reads the Speed_State set here. A tick may also kill
    // the boss; PHASE_BOSS is then Phase_Dead and the switch below does nothing.
    Update_State();
    switch (PHASE_BOSS) {
        case Phase_Wait:
            Update_Wait();
            break;
        case Phase_Fly:
            Update_P1();
            break;
        case Phase_Landed:
            Update_P2();
            break;
        case Phase_Walk:
            State_Monster();
            break;
        default:
            break;
    }
}

// A frame of 0.02 s at battle speed 2 under a slow of 0.5 counts as 0.02 s. A Speed_State of 0
// freezes the phase and shot clocks without resetting them.
float Enemy_BossRaid::phase_step() const {
    return float(world().time().delta) * battle_speed() * Speed_State;
}

void Enemy_BossRaid::Update_Wait() {
    stream_time += phase_step();
    if (stream_time >= PHASE_WAIT_TIME[0]) {
        // The clock is shared by the timed phases, so it has to be zero when the next one begins.
        stream_time = 0;
        trigger(AniThis_In, "FLY");
        PHASE_BOSS = Phase_Fly;
    }
}

// Two clocks run side by side: stream_time measures the phase, stream_attack the gap between
// shots. With a phase of 10 s and a gap of 2 s, shots come at about 2, 4, 6 and 8 s.
void Enemy_BossRaid::Update_P1() {
    const float k = phase_step();
    stream_time += k;
    stream_attack += k;
    // The end of the phase is tested first, so a shot that falls due on the same frame is dropped
    // in favour of the landing.
    if (stream_time >= PHASE_WAIT_TIME[1]) {
        stream_time = 0;
        stream_attack = 0;
        trigger(AniThis_In, "DOWN");
        PHASE_BOSS = Phase_Landed;
    } else if (stream_attack >= AS_AT[0]) {
        Attack_1();
        stream_attack = 0;
    }
}

void Enemy_BossRaid::Update_P2() {
    const float k = phase_step();
    stream_time += k;
    stream_attack += k;
    if (stream_time >= PHASE_WAIT_TIME[2]) {
        stream_time = 0;
        // Clearing the shot clock as well keeps a half-run gap from carrying over. The walk that
        // follows uses neither clock; it is paced by position and by Attack_Wait.
        stream_attack = 0;
        PHASE_BOSS = Phase_Walk;
    } else if (stream_attack >= AS_AT[1]) {
        Attack_2();
        stream_attack = 0;
    }
}

void Enemy_BossRaid::Fire_Attack(int index) {
    const auto i = std::size_t(index);
    // An empty attack point falls back to the boss itself, so the shot still has a place to start
    // from.
    const eng::Object& at = Pos_Attack[i] ? *Pos_Attack[i] : object();
    const float turn = object().rotation();
    // The shot is told the boss's full, level-scaled hit points, not the current ones, so shots
    // are as tough late in the fight as at its start. The muzzle flash below gets no such message.
    if (Ob_Attack[i]) world().instantiate(Ob_Attack[i], at.position(), turn).send(msg::SETHP, MAX_HP);
    if (Ob_Gunfire[i]) world().instantiate(Ob_Gunfire[i], at.position(), turn);
}

void Enemy_BossRaid::Attack_1() { Fire_Attack(0); }
void Enemy_BossRaid::Attack_2() { Fire_Attack(1); }

void Enemy_BossRaid::State_Monster() {
    // Attack_Wait holds M_State at Attacking from windup to recovery, which keeps Move from
    // walking or starting another attack meanwhile.
    if (M_State == Walking) Move();
}

void Enemy_BossRaid::Move() {
    // The boss walks left, so being in range means an x at or below attack_range. The test comes
    // before the step, and no step is taken on the frame an attack starts.
    if (object().position().x <= attack_range) {
        start_routine("Attack_Wait", Attack_Wait());
        return;
    }
    const float step = MoveSpeed * float(world().time().delta) * Speed_State;
    object().set_position(object().position() + eng::Vec2{-step, 0});
}

// One melee round: windup, blow, then a recovery twice as long. With AS_AT[2] at 1 s the blow
// lands at 1 s and walking resumes at 3 s, when Move finds the boss still in range and starts the
// next round.
eng::Routine Enemy_BossRaid::Attack_Wait() {
    M_State = Attacking;
    co_await eng::Seconds(AS_AT[2]);
    Attack();
    co_await eng::Seconds(2 * AS_AT[2]);
    M_State = Walking;
}

void Enemy_BossRaid::Attack() {
    trigger(AniThis, "ATTACK");
    // The animation plays even if no blow template is set. Unlike Fire_Attack, no SETHP is sent,
    // so the blow keeps the hit points of its template.
    if (!Ob_Attack[2]) return;
    const eng::Object& at = Pos_Attack[2] ? *Pos_Attack[2] : object();
    world().instantiate(Ob_Attack[2], at.position(), object().rotation());
}

void Enemy_BossRaid::Update_State() {
    const float dt = float(world().time().delta);
    // The speed is rebuilt from 1 each frame, so a status that ends needs no undoing. The order of
    // the tests matters: knockback and ice come after slow and bring its 0.5 down to 0.
    Speed_State = 1;
    if (S_Stun) Speed_State = 0;
    if (S_Slow) Speed_State = 0.5f;
    // A bleed tick takes a fiftieth of the full hit points: 100000 gives 2000, while 1000000 would
    // give 20000 and is held to the cap of 10000. Below 50 the integer division gives 0.
    if (enemies::tick_clock(S_Bloody, Stream_Time_Bloody, Time_Bloody, dt))
        GetDamage_Bloody(std::min(MAX_HP / 50, kTickCap));
    if (S_Knockback) Speed_State = 0;
    // Burning takes a thirty-third, so the same cap is reached from 330000 hit points on. If the
    // bleed tick above has just killed the boss, status_damage ignores this one.
    if (enemies::tick_clock(S_Fire, Stream_Time_Fire, Time_Fire, dt))
        GetDamage_Fire(std::min(MAX_HP / 33, kTickCap));
    if (S_Ice) Speed_State = 0;
    enemies::show_markers(EF_STATE, statuses());
}

std::array<bool, enemies::kStatusSlots> Enemy_BossRaid::statuses() const {
    // The order must follow the Status enum, since show_markers uses the status number as the
    // index; the leading false fills the unused slot 0.
    return {false, S_Stun, S_Slow, S_Bloody, S_Knockback, S_Fire, S_Ice, S_Elect};
}

// A direct hit, with extra damage while electrified or iced. A hit of 50 under both takes 50, then
// 10, then 5. The extras go through status_damage and not back through here, so they cannot set
// off further extras.
void Enemy_BossRaid::GetDamage(int d) {
    if (!Alive) return;
    show(HPBAR_ACTIVE, true);
    HP -= d;
    if (HP <= 0) {
        Death_This();
        // Returning here keeps a killing hit from flashing the corpse or adding status damage.
        return;
    }
    Sprite_Alpha();
    if (S_Elect) GetDamage_Elect(d / 5);
    // If the electric part has just killed the boss, this call finds Alive false and does nothing.
    if (S_Ice) GetDamage_Ice(d / 10);
}

// Damage beyond the shield is lost, not passed on to HP: a hit of 50 on a shield of 30 breaks it
// and leaves the body untouched.
void Enemy_BossRaid::GetDamage_SD(int d) {
    if (!Alive || shield_broken_) return;
    show(SDBAR_ACTIVE, true);
    SHIELD -= d;
    if (SHIELD <= 0) Death_Shield();
}

void Enemy_BossRaid::Death_Shield() {
    if (shield_broken_) return;
    // Set before anything else, as it is also what Visible checks before it raises the shield.
    shield_broken_ = true;
    show(SDBAR_ACTIVE, false);
    // The whole shield child is switched off, not just its collider, and the body becomes hittable
    // in the same call.
    if (auto* c = Shield_Collider.get()) c->object().set_active(false);
    switch_collider(Boss_Collider, true);
    if (Show_Shield) Show_Shield(false);
    if (FX_DIE_SD) eng::instantiate_at(FX_DIE_SD, object());
}

// Common path of the four status damages. The number appears for a killing tick too, while the
// flash is kept for a boss that survives. The Alive test also stops a second status in the same
// frame from acting on a corpse.
void Enemy_BossRaid::status_damage(int amount, int number_kind, std::string_view flash_routine,
                                   eng::Color tint) {
    if (!Alive) return;
    HP -= amount;
    enemies::show_status_number(object(), number_kind, amount);
    if (HP <= 0)
        Death_This();
    else
        enemies::flash(*this, Sprite_Boss, flash_routine, tint);
}

void Enemy_BossRaid::GetDamage_Bloody(int d) {
    status_damage(d, enemies::kNumberBloody, "Sprite_Alpha_Bloody", enemies::kBloodyTint);
}
void Enemy_BossRaid::GetDamage_Fire(int d) {
    status_damage(d, enemies::kNumberFire, "Sprite_Alpha_Fire", enemies::kFireTint);
}
void Enemy_BossRaid::GetDamage_Elect(int d) {
    status_damage(d, enemies::kNumberElect, "Sprite_Alpha_Elect", enemies::kElectTint);
}
void Enemy_BossRaid::GetDamage_Ice(int d) {
    status_damage(d, enemies::kNumberIce, "Sprite_Alpha_Ice", enemies::kIceTint);
}

void Enemy_BossRaid::Sprite_Alpha() { enemies::flash(*this, Sprite_Boss, "Sprite_Alpha", enemies::kHitTint); }
// These four replay a tint without damage; status_damage starts the same routine names itself.
void Enemy_BossRaid::Sprite_Alpha_Bloody() {
    enemies::flash(*this, Sprite_Boss, "Sprite_Alpha_Bloody", enemies::kBloodyTint);
}
void Enemy_BossRaid::Sprite_Alpha_Fire() {
    enemies::flash(*this, Sprite_Boss, "Sprite_Alpha_Fire", enemies::kFireTint);
}
void Enemy_BossRaid::Sprite_Alpha_Elect() {
    enemies::flash(*this, Sprite_Boss, "Sprite_Alpha_Elect", enemies::kElectTint);
}
void Enemy_BossRaid::Sprite_Alpha_Ice() {
    enemies::flash(*this, Sprite_Boss, "Sprite_Alpha_Ice", enemies::kIceTint);
}

// The boss takes statuses as sent, with no shortening.
void Enemy_BossRaid::start_own_status(bool& flag, int status, float t) {
    // The result is dropped: a refused status has no other effect on the boss.
    enemies::start_status(*this, flag, status, SuperArmor, t);
}

void Enemy_BossRaid::Stun(float t) { start_own_status(S_Stun, enemies::kStun, t); }
void Enemy_BossRaid::Slow(float t) { start_own_status(S_Slow, enemies::kSlow, t); }
void Enemy_BossRaid::Bloody(float t) { start_own_status(S_Bloody, enemies::kBloody, t); }
void Enemy_BossRaid::KnockBack(float t) { start_own_status(S_Knockback, enemies::kKnockBack, t); }
void Enemy_BossRaid::Fire(float t) { start_own_status(S_Fire, enemies::kFire, t); }
void Enemy_BossRaid::Ice(float t) { start_own_status(S_Ice, enemies::kIce, t); }
void Enemy_BossRaid::Elect(float t) { start_own_status(S_Elect, enemies::kElect, t); }

void Enemy_BossRaid::SetHpBar() {
    const auto f = enemies::step_hp_bar(Hp_Slow, HP, MAX_HP, Bar_Speed, float(world().time().delta),
                                        Hp_Bar.get(), Hp_Bar_Slow.get());
    X_SIZE = f.bar;
    X_SIZE_SLOW = f.slow;
}

void Enemy_BossRaid::SetSdBar() {
    const auto f = enemies::step_hp_bar(Sd_Slow, SHIELD, MAX_SHIELD, Sd_Bar_Speed,
                                        float(world().time().delta), Sd_Bar.get(), Sd_Bar_Slow.get());
    Sd_X_SIZE = f.bar;
    Sd_X_SIZE_SLOW = f.slow;
}

// Clearing Alive and setting the guard come first, so damage arriving during the rest of the
// sequence is refused and the kill is reported once.
void Enemy_BossRaid::Death_This() {
    if (Death_This_Monster) return;
    Alive = false;
    Death_This_Monster = true;
    switch_collider(Boss_Collider, false);
    // A drop that fails (a registry without the stage's material) must not cost the clear: the
    // report and the corpse still follow, and the error is passed on afterwards.
    std::exception_ptr failed;
    try {
        DropItem();
    } catch (...) {
        failed = std::current_exception();
    }
    // Stops the phase logic for good, as no branch of update leaves Phase_Dead.
    PHASE_BOSS = Phase_Dead;
    enemies::report_kill();
    Set_Death_Boss();
    if (failed) std::rethrow_exception(failed);
}

// Chances count in ten-thousandths and the bonuses are percentages of the chance itself: 2500 with
// bonuses of 10 and 20 becomes 2500 + 250 + 500 = 3250, and a roll up to 3250 drops the item.
// Material and weapon roll separately, so both, one or neither may fall.
void Enemy_BossRaid::DropItem() {
    auto& random = world().random();
    const int r1 = random.range(0, 10000);
    const int r2 = random.range(0, 10000);
    const auto bonuses = enemies::item_drop_bonuses();
    const int mat_chance = enemies::add_percent_bonuses(Mat_Persent, bonuses);
    const int weapon_chance = enemies::add_percent_bonuses(Weapon_Persent, bonuses);
    if (enemies::drops(mat_chance, r1)) enemies::drop_material(object(), Mat_Index);
    if (enemies::drops(weapon_chance, r2)) {
        auto& items = *ItemManager::instance;
        eng::instantiate_at(items.Item_Weapon_Hunting, object()).send(msg::Set_Material, Weapon_Index);
    }
    // The coins need no roll. They come last, so an error in an earlier drop skips them.
    enemies::drop_count_coin(object(), ItemManager::kAlien, Alien_Num);
}

void Enemy_BossRaid::Set_Death_Boss() {
    show(HPBAR_ACTIVE, false);
    trigger(AniThis_In, "DEATH");
    // Both references may name the same animator; the comparison keeps it from being triggered
    // twice.
    if (AniThis.get() != AniThis_In.get()) trigger(AniThis, "DEATH");
    show(OB_ACTIVE, false);
    show(OB_DEATH, true);
    show(OB_ALIEN, false);
    if (FX_DIE) eng::instantiate_at(FX_DIE, object());
}

// ---- Boss_Shield ----

Boss_Shield::Boss_Shield() {
    on(msg::GetDamage, [this](int d) {
        // If the boss is gone, the hit is dropped.
        if (auto* boss = Parent_Ob.get()) boss->send(msg::GetDamage_SD, d);
    });
}

// ---- Bim_Trigger_BR ----

Bim_Trigger_BR::Bim_Trigger_BR() {
    on(msg::SETHP, &Bim_Trigger_BR::SETHP);
    on(msg::GetDamage, &Bim_Trigger_BR::GetDamage);
}

void Bim_Trigger_BR::start() {
    // With Pos_Y_Base at 1 the turning height falls between 1 and 2.1. A shot that does not fall
    // never reads Pos_Y.
    if (DownBim) Pos_Y = Pos_Y_Base + world().random().range(0.f, kFallSpread);
    if (Life_Time > 0) object().destroy(Life_Time);
}

void Bim_Trigger_BR::update() {
    const float dt = float(world().time().delta);
    const eng::Vec2 p = object().position();
    // A falling shot drops straight down, then flies left. At speed 5 and 0.02 s a frame it falls
    // 0.7 and later flies 0.1; from 1.3 with a turn at 1.2 it ends its fall at 0.6.
    if (DownBim && p.y > Pos_Y)
        object().set_position({p.x, p.y - kFallFactor * Speed * dt});  // a whole step, past Pos_Y if so
    else
        object().set_position({p.x - Speed * dt, p.y});
}

void Bim_Trigger_BR::on_trigger_enter(eng::Collider& other) {
    // Contacts other than the wall are ignored and leave the shot flying; one that has been shot
    // down can no longer strike.
    if (struck_ || !Alive || other.object().tag() != enemies::kTagWall) return;
    struck_ = true;
    other.object().send(msg::getdamage, Damage);
    if (auto* c = This_Collider.get()) c->set_enabled(false);
    end_here();
}

// The division comes first and truncates: 12345 gives 123, and at 5 percent the shot gets 615
// rather than 617. A boss with fewer than 100 hit points gives its shots 0, so their first hit
// ends them.
void Bim_Trigger_BR::SETHP(int boss_max_hp) { HP_BIM = get_persent * (boss_max_hp / 100); }

void Bim_Trigger_BR::GetDamage(int d) {
    if (!Alive) return;
    HP_BIM -= d;
    if (HP_BIM <= 0) {
        // Cleared before the end, so another hit on the same shot brings no second effect.
        Alive = false;
        end_here();
    }
}

void Bim_Trigger_BR::end_here() {
    // The effect takes its place from the shot, so it is made before the shot is removed.
    if (FX_HIT) eng::instantiate_at(FX_HIT, object());
    object().destroy();
}
