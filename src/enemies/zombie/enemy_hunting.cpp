/*
 * Carries an enemy from its spawn messages to the reported kill, together with the shield, the
 * extra hit box and the strike that attach to it. The constructors bind messages to methods, so
 * other objects drive these components by sending. The table key has to arrive before the level,
 * because the level message builds all the stats from both. Each frame then steps the bars, turns
 * the status flags into a speed, and walks or starts the attack routine. Hits and status damage
 * subtract from the same HP and end in one death path, which a flag lets through once.
 */
#include "enemies/zombie/enemy_hunting.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/world.hpp"

namespace {

constexpr float kRangeOffset = 2.4f;      // a zombie stops this far right of its attack range
constexpr float kKnockBackSpeed = -10.f;  // a knocked-back zombie slides right this fast
constexpr float kRandomSpeedShare = 0.25f;
constexpr float kBarCrossSeconds = 5.f;  // the trailing bar crosses a full bar in this time
constexpr float kBlowLead = 0.32f;       // from the start of the figure's swing to its blow

// Bosses and ordinary zombies have separate tables, so one key names a different row depending on
// the flag.
const RefZombie& zombie_row(bool boss, int key) {
    auto& tables = DataTableManager::Instance();
    return boss ? tables.refZombie_Boss.at(key) : tables.refZombie.at(key);
}

// Throws when no rules are registered, so callers can use the reference unchecked. A throw during
// the drops is held by Death_This until the body is removed.
const DataBaseScript& rules() {
    if (auto* db = DataBaseScript::instance.get()) return *db;
    throw std::runtime_error("the rules are not registered");
}

}  // namespace

// ---- Enemy_Hunting ----

Enemy_Hunting::Enemy_Hunting() {
    on(msg::SET_NUMB, &Enemy_Hunting::SET_NUMB);
    on(msg::SET_LV, &Enemy_Hunting::SET_LV);
    on(msg::GetDamage, &Enemy_Hunting::GetDamage);
    on(msg::Stun, &Enemy_Hunting::Stun);
    on(msg::Slow, &Enemy_Hunting::Slow);
    on(msg::Bloody, &Enemy_Hunting::Bloody);
    on(msg::KnockBack, &Enemy_Hunting::KnockBack);
    on(msg::Fire, &Enemy_Hunting::Fire);
    on(msg::Ice, &Enemy_Hunting::Ice);
    on(msg::Elect, &Enemy_Hunting::Elect);
}

void Enemy_Hunting::awake() { Death_This_Monster = false; }

void Enemy_Hunting::start() {
    // The bars stay hidden until GetDamage shows them; damage from a status does not.
    if (auto* holder = HPBAR_ACTIVE.get()) holder->set_active(false);
    if (auto* c = ThisCollider.get()) enemies::grace(*this, *c);
}

// Reads Zombie_Index and Boss_Bool, so both must be set by now. Sending a level again refills HP
// and rolls a new speed.
void Enemy_Hunting::SET_LV(int lv) {
    LV = lv;
    Crate_This();
}

void Enemy_Hunting::Crate_This() {
    const auto& db = rules();
    const auto v =
        Boss_Bool ? db.GetData_Zombie_B_Value(Zombie_Index, LV) : db.GetData_Zombie_Value(Zombie_Index, LV);
    HP = v[0];
    MAX_HP = HP;
    Hp_Slow = float(HP);
    // Scaled to the full HP so that big and small zombies' bars trail alike: 500 HP gives 100
    // points a second.
    Bar_Speed = float(HP) / kBarCrossSeconds;
    // Integer halving, so 25 in the table pays 12. DropGold replaces this value in mode 2.
    Gold = v[1] / 2;

    const RefZombie& row = zombie_row(Boss_Bool, Zombie_Index);
    default_speed = row.ITEM_MOVESPEED;
    // Spreads a wave out, since equal zombies get unequal speeds. With a default of 2 and an
    // ability value of 10, up to 0.5 is added and 0.2 taken off, which leaves 1.8 to 2.3.
    added_speed = world().random().range(0.f, kRandomSpeedShare * default_speed);
    minus_speed = default_speed * db.GetData_Ability_Enemy_Speed_pupple_Now() / 100;
    MoveSpeed_Default = default_speed + added_speed - minus_speed;
    MoveSpeed = MoveSpeed_Default;
    attack_speed = row.ITEM_ATSPEED;

    // Needs HP from above, and gives a boss at least one. For other zombies Sliver is left alone,
    // and DropSliver ignores it.
    if (Boss_Bool) Sliver = std::max(1, db.Sliver_By_HP(HP));
    // Sent last, when HP is final; the shield takes its own share of it.
    if (auto* shield = OB_SHILED.get()) shield->send(msg::SETHP, HP);
}

void Enemy_Hunting::update() {
    // Stands outside the battle check, so the trailing bar goes on catching up while the battle is
    // not running.
    SetHpBar();
    // Taken before the move, to tell below whether this frame brought a step.
    const float x = object().position().x;
    if (enemies::battle_running()) {
        Update_State();
        State_Monster();
    }
    // Walks on the spot no more: the figure stands whenever this frame took it no step left. A
    // paused frame keeps the pose it had.
    if (auto* anim = AniThis.get(); anim && world().time().delta > 0) {
        // Left is smaller x, so a zombie sliding right from a knockback counts as standing.
        const bool walked = object().position().x < x;
        if (anim->get_bool(kStandFlag) == walked) anim->set_bool(kStandFlag, !walked);
    }
}

void Enemy_Hunting::SetHpBar() {
    const auto f = enemies::step_hp_bar(Hp_Slow, HP, MAX_HP, Bar_Speed, float(world().time().delta),
                                        Hp_Bar.get(), Hp_Bar_Slow.get());
    X_SIZE = f.bar;
    X_SIZE_SLOW = f.slow;
}

// Rebuilds the speed from its default each frame, so a status that ends leaves nothing to undo.
// Later assignments win: a zombie both knocked back and iced stands still.
void Enemy_Hunting::Update_State() {
    const float dt = float(world().time().delta);
    MoveSpeed = MoveSpeed_Default;
    if (S_Stun) MoveSpeed = 0;
    if (S_Slow) MoveSpeed = MoveSpeed_Default * 0.5f;
    // A zombie with 1000 MAX_HP loses 20 per bleed and 30 per burn. If the bleed kills it, the
    // method runs on, and the burn does nothing because status_damage checks Alive.
    if (enemies::tick_clock(S_Bloody, Stream_Time_Bloody, Time_Bloody, dt)) GetDamage_Bloody(MAX_HP / 50);
    if (S_Knockback) MoveSpeed = kKnockBackSpeed;
    if (enemies::tick_clock(S_Fire, Stream_Time_Fire, Time_Fire, dt)) GetDamage_Fire(MAX_HP / 33);
    if (S_Ice) MoveSpeed = 0;
    enemies::show_markers(EF_STATE, statuses());
}

// Move is the one place that uses MoveSpeed, so a zombie that is attacking does not slide even
// when knocked back.
void Enemy_Hunting::State_Monster() {
    if (M_State == Walking) Move();
}

void Enemy_Hunting::Move() {
    // With a range of 1 the zombie stops at x = 3.4. The test comes before the step, so the frame
    // that starts an attack moves nothing.
    if (object().position().x <= attack_range + kRangeOffset) {
        start_routine("Attack_Wait", Attack_Wait());
        return;
    }
    // A negative speed moves it right: a knockback at -10 over 0.02 s shifts it by 0.2.
    object().set_position(object().position() + eng::Vec2{-MoveSpeed * float(world().time().delta), 0});
}

// With attack_speed 1 it waits 0.68 s, swings, strikes 0.32 s later and rests 2 s, 3 s in all.
// With attack_speed 0.2 the lead shrinks to 0.2, so the swing starts at once and the strike is
// still on time.
eng::Routine Enemy_Hunting::Attack_Wait() {
    M_State = Attacking;
    // The figure swings so that its blow lands as the strike is made.
    const float lead = std::min(kBlowLead, attack_speed);
    if (attack_speed > lead) co_await eng::Seconds(attack_speed - lead);
    if (auto* anim = AniThis.get()) anim->set_trigger("attack");
    co_await eng::Seconds(lead);
    Attack();
    co_await eng::Seconds(2 * attack_speed);
    // Hands control back to Move, which starts the next round if the zombie is still in range.
    M_State = Walking;
}

void Enemy_Hunting::Attack() {
    if (!Ob_Attack) return;
    // Where the marker stands, turned as the enemy is.
    const eng::Vec2 at = Pos_Attack ? Pos_Attack->position() : object().position();
    // The damage goes to the new strike at once, so that Bim_Trigger_Zombie holds it when it meets
    // the wall.
    world().instantiate(Ob_Attack, at, object().rotation()).send(msg::SetDamage, Damage);
}

void Enemy_Hunting::GetDamage(int d) {
    if (!Alive) return;
    if (auto* holder = HPBAR_ACTIVE.get()) holder->set_active(true);
    if (auto* anim = AniThis.get()) anim->set_trigger("hit");
    HP -= d;
    if (HP <= 0) {
        Death_This();
        return;
    }
    enemies::flash(*this, Sprite_This, "Sprite_Alpha", enemies::kHitTint);
    // Both extras go through status_damage and not back through this method, so they cannot set
    // each other off. A hit of 50 adds 10 for S_Elect and 5 for S_Ice; if the first kills, the
    // second finds Alive false and stops.
    if (S_Elect) GetDamage_Elect(d / 5);
    if (S_Ice) GetDamage_Ice(d / 10);
}

// Shared by the four status damages. Unlike GetDamage it plays no hit animation and shows a number
// of its own kind.
void Enemy_Hunting::status_damage(int amount, int number_kind, std::string_view flash_routine,
                                  eng::Color tint) {
    if (!Alive) return;
    HP -= amount;
    enemies::show_status_number(object(), number_kind, amount);
    if (HP <= 0)
        Death_This();
    else
        enemies::flash(*this, Sprite_This, flash_routine, tint);
}

void Enemy_Hunting::GetDamage_Bloody(int a) {
    status_damage(a, enemies::kNumberBloody, "Sprite_Alpha_Bloody", enemies::kBloodyTint);
}
void Enemy_Hunting::GetDamage_Fire(int a) {
    status_damage(a, enemies::kNumberFire, "Sprite_Alpha_Fire", enemies::kFireTint);
}
void Enemy_Hunting::GetDamage_Elect(int a) {
    status_damage(a, enemies::kNumberElect, "Sprite_Alpha_Elect", enemies::kElectTint);
}
void Enemy_Hunting::GetDamage_Ice(int a) {
    status_damage(a, enemies::kNumberIce, "Sprite_Alpha_Ice", enemies::kIceTint);
}

// A boss shakes off stun, slow and ice in a fifth of the time and a knockback in a tenth.
void Enemy_Hunting::start_own_status(bool& flag, int status, float t) {
    // A 5 s stun holds a boss for 1 s and a 5 s knockback for 0.5 s; the statuses not named here
    // keep their full time.
    float w = t;
    if (Boss_Bool) {
        if (status == enemies::kStun || status == enemies::kSlow || status == enemies::kIce) w = t / 5;
        if (status == enemies::kKnockBack) w = t / 10;
    }
    enemies::start_status(*this, flag, status, SuperArmor, w);
}

void Enemy_Hunting::Stun(float t) { start_own_status(S_Stun, enemies::kStun, t); }
void Enemy_Hunting::Slow(float t) { start_own_status(S_Slow, enemies::kSlow, t); }
void Enemy_Hunting::Bloody(float t) { start_own_status(S_Bloody, enemies::kBloody, t); }
void Enemy_Hunting::KnockBack(float t) { start_own_status(S_Knockback, enemies::kKnockBack, t); }
void Enemy_Hunting::Fire(float t) { start_own_status(S_Fire, enemies::kFire, t); }
void Enemy_Hunting::Ice(float t) { start_own_status(S_Ice, enemies::kIce, t); }
void Enemy_Hunting::Elect(float t) { start_own_status(S_Elect, enemies::kElect, t); }

// The order must follow the status numbers, since the markers are chosen by position in this
// array.
std::array<bool, enemies::kStatusSlots> Enemy_Hunting::statuses() const {
    return {false, S_Stun, S_Slow, S_Bloody, S_Knockback, S_Fire, S_Ice, S_Elect};
}

void Enemy_Hunting::Death_This() {
    if (Death_This_Monster) return;
    // Set before anything else, so that a second lethal hit in the same frame cannot pay the loot
    // or report the kill twice.
    Death_This_Monster = true;
    Alive = false;
    // Whatever fails in the drops, the effect is still left, the kill reported and the body
    // removed: a lost report would leave the stage waiting for a zombie that is gone.
    std::exception_ptr failed;
    try {
        // Mode 0 drops gold and items, mode 2 gold and the boss's coins; other modes drop nothing.
        const int mode = enemies::battle_mode();
        if (mode == 0) {
            DropGold();
            DropItem();
        } else if (mode == 2) {
            DropGold();
            DropSliver();
        }
    } catch (...) {
        failed = std::current_exception();
    }
    try {
        // Has a try of its own, so failed drops do not cost the effect. The first error is the one
        // kept.
        if (FX_DIE) eng::instantiate_at(FX_DIE, object());
    } catch (...) {
        if (!failed) failed = std::current_exception();
    }
    enemies::report_kill();
    object().destroy();
    // Last, because nothing after a throw would run.
    if (failed) std::rethrow_exception(failed);
}

void Enemy_Hunting::DropGold() {
    int g = Gold;
    // Defense pays a quarter of the normal table's gold for the kind, bosses included: their hit
    // points grow with the waves much faster than the pay should.
    if (enemies::battle_mode() == 2) {
        // A table value of 100 pays 25 here, against 50 elsewhere.
        Gold = rules().GetData_Zombie_Value(Zombie_Index, LV)[1] / 4;
        g = Gold;
    }
    enemies::drop_gold(object(), enemies::kill_gold(g, Gold));
}

void Enemy_Hunting::DropItem() {
    const RefZombie& row = zombie_row(Boss_Bool, Zombie_Index);
    Item_Index_1 = row.ITEM_DROP_ITEM_1;
    Item_Index_2 = row.ITEM_DROP_ITEM_2;
    Persent_Item_Drop_1 = row.ITEM_DROP_PERSENT_1;
    Persent_Item_Drop_2 = row.ITEM_DROP_PERSENT_2;
    auto& random = world().random();
    Persent_Item_Drop_1_Randnumb = random.range(0, 10000);
    Persent_Item_Drop_2_Randnumb = random.range(0, 10000);
    // The first item's chance grows with the level: 200 at level 4 becomes 200 + 200 * 4 / 2 =
    // 600. It must happen before the bonus is taken, which is worked out from the grown chance.
    if (!Boss_Bool) Persent_Item_Drop_1 += Persent_Item_Drop_1 * LV / 2;
    Persent_Item_Drop_1_added = enemies::drop_bonus(Persent_Item_Drop_1);
    Persent_Item_Drop_2_added = enemies::drop_bonus(Persent_Item_Drop_2);

    if (enemies::drops(Persent_Item_Drop_1 + Persent_Item_Drop_1_added, Persent_Item_Drop_1_Randnumb))
        enemies::drop_material(object(), Item_Index_1);
    // Rolled apart from the first item, so one kill can drop both, or neither.
    if (enemies::drops(Persent_Item_Drop_2 + Persent_Item_Drop_2_added, Persent_Item_Drop_2_Randnumb)) {
        if (Boss_Bool)
            enemies::drop_scroll(object(), Item_Index_2);
        else
            enemies::drop_material(object(), Item_Index_2);
    }
}

void Enemy_Hunting::DropSliver() {
    if (Boss_Bool) enemies::drop_count_coin(object(), 35, Sliver);
}

// ---- Enemy_Shield ----

Enemy_Shield::Enemy_Shield() {
    on(msg::SETHP, &Enemy_Shield::SETHP);
    on(msg::GetDamage, &Enemy_Shield::GetDamage);
}

void Enemy_Shield::start() {
    if (auto* c = ThisCollider.get()) enemies::grace(*this, *c);
}

// Rounds down: an owner with 1000 and a divisor of 4 gives 250, while one with 3 gives 0, so the
// first hit breaks the shield.
void Enemy_Shield::SETHP(int owner_hp) {
    // A divisor below 1 is a template fault; it is read as 1 rather than dividing by zero.
    HP = owner_hp / std::max(1, Persent_Hp);
}

void Enemy_Shield::GetDamage(int d) {
    // A destroyed object can still be reached until it is freed; the flag keeps a late hit from
    // leaving a second break effect.
    if (breaken_this) return;
    HP -= d;
    if (HP > 0) {
        std::vector<eng::Ref<eng::SpriteRenderer>> sprite{SD_SPRITE};
        enemies::flash(*this, sprite, "Sprite_Alpha", enemies::kHitTint);
        return;
    }
    breaken_this = true;
    if (Des_Ob) eng::instantiate_at(Des_Ob, object());
    object().destroy();
}

// ---- Boss_Body ----

Boss_Body::Boss_Body() {
    // The owner may be gone before this box is, so the reference is looked up at each hit.
    on(msg::GetDamage, [this](int d) {
        if (auto* p = Parent_Ob.get()) p->send(msg::GetDamage, d);
    });
    for (int s = enemies::kStun; s <= enemies::kElect; ++s) {
        const auto& m = *msg::kStatus[std::size_t(s)];
        // The captured reference is bound to the message that kStatus points at, not to a loop
        // variable, so it still holds after the loop.
        on(m, [this, &m](float t) {
            if (auto* p = Parent_Ob.get()) p->send(m, t);
        });
    }
}

// ---- Bim_Trigger_Zombie ----

Bim_Trigger_Zombie::Bim_Trigger_Zombie() { on(msg::SetDamage, &Bim_Trigger_Zombie::SetDamage); }

void Bim_Trigger_Zombie::start() {
    // A shot is pushed against its own right, so turning the attacker turns the flight as well.
    if (Range)
        if (auto* body = object().get<eng::Body>()) body->add_force(object().right() * -Speed);
    if (Life_Time > 0) object().destroy(Life_Time);
}

// Contacts with anything but the wall are ignored and do not use up the strike. The flag is set
// before the damage is sent, so a contact that arises from it finds the strike already spent.
void Bim_Trigger_Zombie::on_trigger_enter(eng::Collider& other) {
    if (struck_ || other.object().tag() != enemies::kTagWall) return;
    struck_ = true;
    other.object().send(msg::getdamage, Damage);
    if (auto* c = This_Collider.get()) c->set_enabled(false);
    if (FX_HIT) eng::instantiate_at(FX_HIT, object());
    // A shot ends at the wall; a strike in place stays, with its collider off, until Life_Time
    // removes it.
    if (Range) object().destroy();
}
