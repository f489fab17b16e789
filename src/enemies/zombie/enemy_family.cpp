/*
 * Supplies the timed and computed pieces that enemies build on: statuses, flashes, collider
 * pauses, tick clocks, trailing bars and bonus sums. No enemy state is kept here; callers pass in
 * their flags, clocks and bar values by reference and these functions change them in place. Timed
 * effects run as named routines on the owning component, while ticks and bars advance by the frame
 * time the caller hands in once a frame. Bonus percentages come from the registered rules, and
 * reading them without a rules instance throws.
 */
#include "enemies/zombie/enemy_family.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/rules/data_base_script.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "engine/routine.hpp"
#include "engine/world.hpp"

namespace enemies {

namespace {

// Indexed by status number, so the order must match the Status enum; slot 0 is a filler.
constexpr std::array<std::string_view, kStatusSlots> kWaitNames{
    "", "WaitStun", "WaitSlow", "WaitBloody", "WaitKnockback", "WaitFire", "WaitIce", "WaitElect"};

// The flag is held by reference across the wait, so it must live as long as the routine. A member
// of the component that runs the routine fits; a local variable would not.
eng::Routine clear_after(bool& flag, float seconds) {
    co_await eng::Seconds(seconds);
    flag = false;
}

// The tint goes on the renderer's flash layer, not its colour: the figures' clips pose the colour
// every frame and would wipe it before it is drawn.
eng::Routine tint_for_a_moment(std::vector<eng::Ref<eng::SpriteRenderer>> sprites, eng::Color tint) {
    // The list is the routine's own copy, since a reference to the caller's vector might not last
    // through the wait.
    for (auto& s : sprites)
        if (auto* r = s.get()) r->flash = tint.with_alpha(kFlashStrength);
    co_await eng::Seconds(kFlashSeconds);
    // Each reference is looked up again, as a renderer may have gone during the wait.
    for (auto& s : sprites)
        if (auto* r = s.get()) r->flash = eng::colors::clear;
}

eng::Routine collider_off_for(eng::Ref<eng::Component> collider, float seconds) {
    if (auto* c = collider.get()) c->set_enabled(false);
    co_await eng::Seconds(seconds);
    if (auto* c = collider.get()) c->set_enabled(true);
}

const DataBaseScript& rules() {
    if (auto* db = DataBaseScript::instance.get()) return *db;
    throw std::runtime_error("the rules are not registered");
}

}  // namespace

std::string_view shield_tag(ShieldKind k) {
    switch (k) {
        case ShieldKind::Normal:
            return kTagShield;
        case ShieldKind::Critical:
            return kTagShieldCri;
        case ShieldKind::One:
            return kTagShieldOne;
        case ShieldKind::Divided:
            return kTagDivided;
    }
    // Reached when a number outside the four kinds was cast to ShieldKind.
    throw std::out_of_range("no such shield kind");
}

std::string_view shield_sprite(ShieldKind k) {
    switch (k) {
        case ShieldKind::Normal:
            return "shield_normal";
        case ShieldKind::Critical:
            return "shield_cri";
        case ShieldKind::One:
            return "shield_one";
        case ShieldKind::Divided:
            return "shield_div";
    }
    throw std::out_of_range("no such shield kind");
}

std::string_view status_wait_name(int status) {
    // Valid numbers are 1 to 7; 0 is refused as well, although the name table has a slot for it.
    if (status < kStun || status > kElect) throw std::out_of_range("no status " + std::to_string(status));
    return kWaitNames[std::size_t(status)];
}

std::string status_sprite(int status) {
    if (status < kStun || status > kElect) throw std::out_of_range("no status " + std::to_string(status));
    return "status_" + std::to_string(status);
}

eng::Color flash_tint(const eng::SpriteRenderer& r) {
    // A flash is stored at half strength, so its alpha is put back to 1 to give the plain tint. An
    // alpha of 0 means no flash.
    return r.flash.a > 0 ? r.flash.with_alpha(1) : eng::colors::white;
}

bool start_status(eng::Component& owner, bool& flag, int status, bool super_armor, float seconds) {
    // A repeat neither extends nor restarts a running status: a 3 s stun followed by another after
    // 2 s still ends at 3 s.
    if (super_armor || flag) return false;
    // Set before the routine is started, so the status counts from this call on and a second
    // request in the same frame is refused.
    flag = true;
    owner.start_routine(std::string(status_wait_name(status)), clear_after(flag, seconds));
    return true;
}

void show_markers(const Markers& markers, const std::array<bool, kStatusSlots>& on) {
    // Starts at kStun to pass over the unused slot. set_active is called just for markers whose
    // state differs, so unchanged ones are not touched every frame.
    for (int i = kStun; i <= kElect; ++i)
        if (auto* m = markers[std::size_t(i)].get())
            if (m->active_self() != on[std::size_t(i)]) m->set_active(on[std::size_t(i)]);
}

void flash(eng::Component& owner, const std::vector<eng::Ref<eng::SpriteRenderer>>& sprites,
           std::string_view routine, eng::Color tint) {
    owner.start_routine(std::string(routine), tint_for_a_moment(sprites, tint));
}

void grace(eng::Component& owner, eng::Component& collider, float seconds, std::string_view routine) {
    owner.start_routine(std::string(routine), collider_off_for(eng::Ref<eng::Component>(collider), seconds));
}

bool tick_clock(bool running, float& clock, float period, float dt) {
    if (!running) return false;
    // Gives at most one tick a call and drops the overshoot: with a period of 1 and frames of 0.4
    // s, the third call reaches 1.2, returns true and restarts from 0, not from 0.2.
    clock += dt;
    if (clock < period) return false;
    clock = 0;
    return true;
}

BarFractions step_hp_bar(float& slow, int hp, int max_hp, float speed, float dt, eng::Object* bar,
                         eng::Object* slow_bar) {
    // At 200 points a second and a frame of 0.1 s, a trail at 1000 above 700 hit points moves to
    // 980. The front bar shows the new value at once; the trail also climbs when hit points rise.
    const float step = speed * dt;
    if (slow < float(hp))
        slow += step;
    else if (slow > float(hp))
        slow -= step;
    BarFractions f;
    // A maximum of 0, as before the enemy is set up, leaves both fractions at 0 and avoids the
    // division.
    if (max_hp != 0) {
        f.bar = float(hp) / float(max_hp);
        f.slow = slow / float(max_hp);
    }
    if (bar) bar->set_local_scale({f.bar, 1});
    if (slow_bar) slow_bar->set_local_scale({f.slow, 1});
    return f;
}

bool gold_buff_on() {
    auto* streams = DataStreamManager::instance.get();
    return streams && streams->BuffBool[0];
}

int percent_bonus_part(int base, const std::vector<int>& bonuses) {
    return core::bonus_sum(base, bonuses.data(), bonuses.size());
}

int add_percent_bonuses(int base, const std::vector<int>& bonuses) {
    // Widened before the addition, so a large base plus its bonus cannot overflow int on the way
    // to clamp_int.
    return core::clamp_int((long long)base + percent_bonus_part(base, bonuses));
}

std::vector<int> gold_bonuses() {
    const auto b = rules().Battle_Gold_Bonuses();
    return {b.begin(), b.end()};
}

std::vector<int> item_drop_bonuses() {
    const auto b = rules().Battle_ItemDrop_Bonuses();
    return {b.begin(), b.end()};
}

int kill_gold(int gold, int buff_base) {
    // The buff's share is added after the percentages and is not raised by them: 100 gold with
    // bonuses of 10 and 5 gives 115, and a buff_base of 101 adds 50, for 165.
    return core::clamp_int((long long)add_percent_bonuses(gold, gold_bonuses()) +
                           (gold_buff_on() ? buff_base / 2 : 0));
}

// Returns the added part alone, so a caller has to add the base chance itself, unlike with
// add_percent_bonuses.
int drop_bonus(int chance) { return core::bonus_sum(chance, rules().Battle_ItemDrop_Bonuses()); }

}  // namespace enemies
