#pragma once
// What every enemy of the battle shares: the tags that shots look for, the seven statuses with their
// markers, waits and flashes, the trailing hit-point bar, status damage numbers and the drop bonuses.
// The enemies (hunting zombie, raid boss, egg, orb, lobby zombie) are separate classes that compose
// these pieces:
//
//   bool S_Stun = false;
//   std::array<eng::Ref<eng::Object>, 8> EF_STATE{};
//   void Stun(float t) { enemies::start_status(*this, S_Stun, enemies::kStun, SuperArmor, t); }
//   ...
//   enemies::show_markers(EF_STATE, {S_Stun, S_Slow, ...});
//   enemies::flash(*this, Sprite_This, "Sprite_Alpha_Fire", enemies::kFireTint);
#include <array>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

namespace enemies {

// Collider tags that decide what a shot does on contact.
inline constexpr std::string_view kTagEnemy = "ENEMY";
inline constexpr std::string_view kTagShield = "ENEMY_SHIELD";         // damage, no status
inline constexpr std::string_view kTagShieldCri = "ENEMY_SHIELD_CRI";  // only critical shots hurt
inline constexpr std::string_view kTagShieldOne = "ENEMY_SHIELD_1";    // loses 1 a hit
inline constexpr std::string_view kTagDivided = "ENEMY_DIV";           // only divided damage hurts
inline constexpr std::string_view kTagStopBox = "DES_BOX";             // stops shots
inline constexpr std::string_view kTagWall = "WALL";

// Physics layers of the enemies and of their blows and shots. Pickups hold 10, shots 9, the wall
// 12; enemies never touch each other, and their blows pass through them.
inline constexpr int kEnemyLayer = 13;
inline constexpr int kEnemyAttackLayer = 14;

// The four shield kinds, each with its tag and look.
enum class ShieldKind { Normal, Critical, One, Divided };
std::string_view shield_tag(ShieldKind k);
std::string_view shield_sprite(ShieldKind k);  // "shield_normal", "shield_cri", "shield_one", "shield_div"

// The seven statuses in their fixed order; slot 0 of every status array is unused.
enum Status : int { kStun = 1, kSlow, kBloody, kKnockBack, kFire, kIce, kElect };
inline constexpr int kStatusSlots = 8;
using Markers = std::array<eng::Ref<eng::Object>, kStatusSlots>;
// Routine names of the status waits, by status: "WaitStun", "WaitSlow"...
std::string_view status_wait_name(int status);
// The marker sprite of a status: "status_1".."status_7".
std::string status_sprite(int status);

// Number templates of status damage (entries of ItemManager::Sprite_Number).
inline constexpr int kNumberFire = 8, kNumberIce = 9, kNumberBloody = 10, kNumberElect = 11;

// Flash tints: a hit red, bleeding green, burning black, electric yellow, ice cyan.
inline constexpr eng::Color kHitTint = eng::colors::red;
inline constexpr eng::Color kBloodyTint = eng::colors::green;
inline constexpr eng::Color kFireTint = eng::colors::black;
inline constexpr eng::Color kElectTint = eng::colors::yellow;
inline constexpr eng::Color kIceTint = eng::colors::cyan;
inline constexpr float kFlashSeconds = 0.1f;
inline constexpr float kFlashStrength = 0.5f;  // how much of the tint covers the sprite, so it stays readable
inline constexpr float kGraceSeconds = 0.5f;

// Starts a status unless it is refused (super armour, or the same status already running): sets
// `flag` and starts the status's wait routine on `owner`, which clears it after `seconds`.
// Returns whether it started.
bool start_status(eng::Component& owner, bool& flag, int status, bool super_armor, float seconds);

// Shows marker i while on[i] is set and hides it otherwise; empty slots are skipped.
void show_markers(const Markers& markers, const std::array<bool, kStatusSlots>& on);

// Tints every renderer, waits 0.1 s and tints them white again, as a routine of `owner` under
// `routine` (so that routine_running tells it runs). Overlapping flashes are not coordinated.
// The tint is laid over the sprite (its `flash`), so that the clips that pose its colour keep it.
void flash(eng::Component& owner, const std::vector<eng::Ref<eng::SpriteRenderer>>& sprites,
           std::string_view routine, eng::Color tint);

// The tint a renderer shows now: a flash's colour, or white without one.
eng::Color flash_tint(const eng::SpriteRenderer& r);

// Turns a collider off for `seconds` of game time, then on again, as the routine "Visible" of owner.
void grace(eng::Component& owner, eng::Component& collider, float seconds = kGraceSeconds,
           std::string_view routine = "Visible");

// A tick clock of bleeding or burning: true on the frame the period is reached (and the clock
// restarts). Ticks only while the flag is set; the clock is kept between runs of the status.
bool tick_clock(bool running, float& clock, float period, float dt);

// The trailing hit-point bar: `slow` chases `hp` at `speed` points a second; the two bars get the
// fractions hp / max and slow / max as their horizontal scale.
struct BarFractions {
    float bar = 0, slow = 0;
};
BarFractions step_hp_bar(float& slow, int hp, int max_hp, float speed, float dt, eng::Object* bar,
                         eng::Object* slow_bar);

// A status damage number: unless the preference "texton1" is set, number template `kind` of the
// item registry two units above `at`, turned as it is, showing `amount` (0 is shown too).
void show_status_number(const eng::Object& at, int kind, int amount);

// Bonus sums: base + base·b/100 for every bonus b, each quotient truncated on its own.
int add_percent_bonuses(int base, const std::vector<int>& bonuses);
// The part a set of whole-percent bonuses adds: Σ base·b/100, each truncated.
int percent_bonus_part(int base, const std::vector<int>& bonuses);
// The six battle gold bonuses (passive, ability, accessory, skin collection, manual, drone).
std::vector<int> gold_bonuses();
// The six battle item-drop bonuses, in the same order.
std::vector<int> item_drop_bonuses();
// The gold of a kill with its six bonuses, plus `buff_base` / 2 while the gold buff runs.
int kill_gold(int gold, int buff_base);
// The chance that the six item-drop bonuses add to a drop chance.
int drop_bonus(int chance);
// Whether the gold buff (entry 0 of the buff timers) is running.
bool gold_buff_on();
// An item drops when its chance plus bonuses reaches the roll.
inline bool drops(int chance_with_bonus, int roll) { return chance_with_bonus >= roll; }

// Drops through the battle's item registry, placed at `at` and turned as it is. A key the registry
// lacks throws, after which the caller's kill report still goes out.
void drop_gold(const eng::Object& at, int amount);                  // gold pickup, "Set_Gold"
void drop_material(const eng::Object& at, int index);               // material pickup `index`, "Set_Material"
void drop_scroll(const eng::Object& at, int weapon_key);            // the scroll of the weapon's star grade
void drop_count_coin(const eng::Object& at, int index, int count);  // silver or alien coins

// The battle is being played (state 0); true where there is no battle state holder, as in tests of
// a lone enemy.
bool battle_running();
// The battle mode of the spawner (0 hunting, 1 raid, 2 defense, 3 event); -1 without one.
int battle_mode();
// Reports one kill to the spawner, when there is one.
void report_kill();

}  // namespace enemies
