#include "scenes/battle/raid.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/numbers/floating_numbers.hpp"
#include "enemies/egg/event_target.hpp"
#include "enemies/raid/enemy_bossraid.hpp"
#include "enemies/zombie/looks.hpp"
#include "engine/animation.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "scenes/battle/zombies.hpp"

namespace scenes {

namespace {

using eng::Vec2;

// The family's physics layers: enemies and their attacks never touch one another.
using enemies::kEnemyAttackLayer;
using enemies::kEnemyLayer;

// A boss stands about 3.4 units tall from its feet; its box takes every lane's shot while it stands.
// In the air its rig rises 1.8 units, over the muzzles, and its box rises with it (Follow_Rig): a
// flying boss is out of the shooters' reach and the player shoots its bombs down instead.
constexpr float kBossHeight = 3.4f, kBossWidth = 2.2f;
// The spawner sets a boss's feet well to the right; the picture stands this far left of them so that
// its tail stays on screen.
constexpr float kShift = -1.2f;
constexpr float kShotTurnBase = -2.7f;  // falling shots level out from here to 1.1 above
constexpr float kBubbleRadius = 3.1f;   // the drawn shield bubble, its outline included
constexpr float kBubbleShards = 2.5f;   // the shield's shards, scaled from a zombie's to the bubble
constexpr double kFxLife = 0.6;         // long enough for every raised burst and shard
constexpr float kMeleeLife = 0.45f;
constexpr int kBarOrder = 60, kMarkerOrder = 62, kShotOrder = 45, kFxOrder = 57;

// What tells the five bosses apart in a fight. A wall starts with ten points: a first boss's blow
// takes two, as a giant zombie's does, and its shots one each.
struct BossStats {
    int hp, shield;
    std::array<float, 3> phase;   // wait, flying, landed
    std::array<float, 3> period;  // flying shot, landed shot, melee
    float walk;                   // units a second
    bool super_armor;
    // Shots: sprite, tint, speed, damage, hit points in percent of the boss's
    const char* fly_shot;
    const char* land_shot;
    eng::Color tint;
    float fly_speed, land_speed;
    int fly_damage, land_damage, melee_damage;
    int fly_hp, land_hp;
};

constexpr std::array<BossStats, kRaidBosses> kBosses{{
    {1500,
     250,
     {3, 6, 8},
     {1.6f, 1.3f, 1.4f},
     0.8f,
     false,
     "sp_bullet_1",
     "bullet_energy_2",
     eng::Color{0.7f, 1, 0.4f, 1},
     3.2f,
     5.0f,
     1,
     1,
     2,
     2,
     1},
    {2500,
     400,
     {3, 6, 8},
     {1.4f, 1.1f, 1.3f},
     0.9f,
     false,
     "sp_bullet_3",
     "bullet_rocket_2",
     eng::Color{1, 0.75f, 0.4f, 1},
     3.4f,
     5.5f,
     1,
     1,
     2,
     2,
     1},
    {4000,
     700,
     {2.5f, 7, 8},
     {1.2f, 1.0f, 1.2f},
     1.0f,
     false,
     "sp_bullet_5",
     "bullet_energy_3",
     eng::Color{0.5f, 0.85f, 1, 1},
     3.6f,
     6.0f,
     2,
     1,
     3,
     3,
     1},
    {6000,
     1000,
     {2.5f, 7, 9},
     {1.0f, 0.9f, 1.1f},
     1.1f,
     false,
     "sp_bullet_6",
     "bullet_energy_4",
     eng::Color{1, 0.45f, 0.55f, 1},
     3.8f,
     6.5f,
     2,
     1,
     3,
     3,
     2},
    {9000,
     1500,
     {2, 8, 10},
     {0.9f, 0.8f, 1.0f},
     1.2f,
     true,
     "sp_bullet_7",
     "bullet_energy_5",
     eng::Color{0.85f, 0.6f, 1, 1},
     4.0f,
     7.0f,
     2,
     2,
     4,
     4,
     2},
}};

const BossStats& stats_of(int boss) {
    if (boss < 1 || boss > kRaidBosses)
        throw std::out_of_range("no raid boss " + std::to_string(boss) + "; bosses run 1.." +
                                std::to_string(kRaidBosses));
    return kBosses[std::size_t(boss - 1)];
}

void keep_layers_apart(eng::World& world) {
    auto& physics = world.service<eng::Physics>();
    physics.set_collides(kEnemyLayer, kEnemyLayer, false);
    physics.set_collides(kEnemyLayer, kEnemyAttackLayer, false);
    physics.set_collides(kEnemyAttackLayer, kEnemyAttackLayer, false);
}

eng::SpriteRenderer& sprite(eng::Object& o, std::string name, int order, Vec2 size) {
    auto& s = o.add<eng::SpriteRenderer>(std::move(name), order);
    s.size = size;
    return s;
}

// A bar over the head: a dark back, a pale trailing bar and the fill, both growing from the left.
struct Bar {
    eng::Object *holder, *fill, *slow;
};
Bar add_bar(eng::World& world, eng::Object& root, const char* name, float top, float width, const char* fill,
            eng::Color trail) {
    eng::Object& holder = world.create(name, &root);
    holder.set_local_position({0, top});
    sprite(world.create("back", &holder), "ui_bar_back", kBarOrder, {width + 0.12f, 0.28f});
    const float left = -width / 2;
    eng::Object& slow = world.create("slow", &holder);
    slow.set_local_position({left, 0});
    auto& s = sprite(slow, "ui_bar_fill_white", kBarOrder + 1, {width, 0.17f});
    s.pivot = {0, 0.5f};
    s.color = trail;
    eng::Object& f = world.create("fill", &holder);
    f.set_local_position({left, 0});
    sprite(f, fill, kBarOrder + 2, {width, 0.17f}).pivot = {0, 0.5f};
    return {&holder, &f, &slow};
}

void add_markers(eng::World& world, eng::Object& root, enemies::Markers& markers, float top) {
    eng::Object& row = world.create("status", &root);
    row.set_local_position({0, top});
    constexpr float kStep = 0.46f;
    row.add<enemies::Marker_Row>().spacing = kStep;
    for (int i = enemies::kStun; i <= enemies::kElect; ++i) {
        eng::Object& m = world.create(enemies::status_sprite(i), &row);
        m.set_local_position({(float(i) - 4) * kStep, 0});
        sprite(m, enemies::status_sprite(i), kMarkerOrder, {0.5f, 0.5f});
        m.set_active(false);
        markers[std::size_t(i)] = m;
    }
}

// A short burst of a flip book that fades, with a sound.
eng::Template burst_template(std::string name, std::vector<std::string> frames, float size, eng::Color tint,
                             const char* clip, float volume) {
    return {std::move(name), [frames, size, tint, clip, volume](eng::Object& o) {
                auto& s = sprite(o, frames.front(), kFxOrder, {size, size});
                s.color = tint;
                auto& anim = o.add<eng::Animation>();
                const float length = 0.1f * float(frames.size()) + 0.1f;
                eng::Clip c("burst", length, false);
                c.flip_book("", frames, 0.1f)
                    .scale("", {{0, {0.6f, 0.6f}}, {0.15f, {1, 1}}, {length, {1.15f, 1.15f}}})
                    .color("", {{0, tint}, {length * 0.6f, tint}, {length, tint.with_alpha(0)}});
                anim.add(std::move(c));
                anim.default_clip = "burst";
                if (clip) o.add<enemies::Sound_On_Start>(clip, volume);
                o.destroy(length + 0.05);
            }};
}

// An effect that its maker places at its own origin (a boss's or an egg's feet), raised to the
// middle of the picture: `by` above that point, plus the height `rig` has risen to when one is
// given, and scaled to the picture's size. The holder goes when the effect has played.
eng::Template raised(eng::Template t, Vec2 by, float scale, double life, eng::Ref<eng::Object> rig = {}) {
    const std::string name = t.name;
    return {name, [t = std::move(t), by, scale, life, rig](eng::Object& o) {
                eng::Object& fx = o.world().create(t.name, &o);
                fx.set_local_position(by + Vec2{0, rig ? rig->local_position().y : 0.f});
                fx.set_local_scale({scale, scale});
                t.build(fx);
                o.destroy(life);
            }};
}

// Keeps the boss's hit boxes, bars and markers with its picture: the rig rises into the air for
// the flying phase, and shots should meet the boss where it is drawn. Flying, the body is over
// every muzzle and out of reach; the shield's bubble still dips into the hero's line.
class Follow_Rig : public eng::Component {
  public:
    eng::Ref<eng::Object> rig;
    eng::Ref<eng::BoxCollider> body;
    float body_rest = 0;                        // the body box's offset height on the ground
    std::vector<eng::Ref<eng::Object>> riders;  // lifted as the rig is, from where they stand
    std::vector<Vec2> rest;

    void update() override {
        const float y = rig ? rig->local_position().y : 0.f;
        if (y == lifted_) return;
        lifted_ = y;
        if (auto* b = body.get()) b->offset.y = body_rest + y;
        for (std::size_t i = 0; i < riders.size(); ++i)
            if (auto* r = riders[i].get()) r->set_local_position(rest[i] + Vec2{0, y});
    }

  private:
    float lifted_ = 0;
};

eng::Template muzzle_template(eng::Color tint) {
    return {"RaidMuzzle", [tint](eng::Object& o) {
                auto& s = sprite(o, "muzzle_2", kFxOrder, {1.2f, 0.8f});
                s.flip_x = true;
                s.color = tint;
                o.add<enemies::Sound_On_Start>("shot_special", 0.45f);
                o.destroy(0.1);
            }};
}

eng::Template shot_hit_template() {
    return burst_template("RaidShotHit", {"explosion_0", "explosion_1", "explosion_2"}, 1.3f,
                          eng::colors::white, "explosion_small", 0.6f);
}

eng::Template boss_death_template() {
    return burst_template("RaidBossDeath", {"explosion_2", "explosion_3", "explosion_4", "explosion_5"}, 4.2f,
                          eng::colors::white, "explosion", 1.f);
}

void build_boss(eng::World& world, eng::Object& root, int key) {
    const BossStats& st = stats_of(key);
    keep_layers_apart(world);
    root.set_tag(std::string(enemies::kTagEnemy));
    root.set_layer(kEnemyLayer);
    auto& body = root.add<eng::Body>(eng::BodyType::Kinematic);
    body.gravity_scale = 0;
    auto& box = root.add<eng::BoxCollider>(Vec2{kBossWidth, kBossHeight}, Vec2{kShift, kBossHeight / 2});
    box.is_trigger = true;
    box.set_enabled(false);  // out of reach until the shield comes up

    auto& b = root.add<Enemy_BossRaid>();
    b.Boss_Collider = box;
    b.HP = st.hp;
    b.SHIELD = st.shield;
    b.PHASE_WAIT_TIME = st.phase;
    b.AS_AT = st.period;
    b.MoveSpeed = st.walk;
    b.SuperArmor = st.super_armor;
    // The wall's face is near x -4.7 and the boss's claws reach about 3.6 left of its origin.
    b.attack_range = -0.9f;

    eng::Object& figure = world.create("figure", &root);
    figure.set_local_position({kShift, 0});
    eng::Object& fig = build_raid_figure(world, figure, key);
    auto& anim = fig.need<eng::Animator>();
    b.AniThis = anim;
    b.AniThis_In = anim;
    for (eng::Object* part : fig.need("rig").children())
        if (auto* r = part->get<eng::SpriteRenderer>(); r && part->name() != "shield")
            b.Sprite_Boss.push_back(r);
    eng::Ref<eng::Object> fig_ref = fig;
    b.Show_Shield = [fig_ref](bool on) {
        if (auto* f = fig_ref.get()) set_raid_shield(*f, on);
    };

    // The shield's hit area is its bubble as drawn, so a shot meets it where it reaches the bubble.
    eng::Object& rig = fig.need("rig");
    const Vec2 bubble = fig.need("rig/shield").local_position();
    eng::Object& shield = world.create("shield_box", &root);
    shield.set_local_position({kShift, 0});
    shield.set_tag(std::string(enemies::kTagShield));
    shield.set_layer(kEnemyLayer);
    auto& sbox = shield.add<eng::CircleCollider>(kBubbleRadius, bubble);
    sbox.is_trigger = true;
    sbox.set_enabled(false);
    shield.add<Boss_Shield>().Parent_Ob = root;
    b.Shield_Collider = sbox;

    const float top = kBossHeight + 0.9f;
    eng::Object& over = world.create("over", &root);  // bars and markers above the picture
    over.set_local_position({kShift, 0});
    const Bar hp =
        add_bar(world, over, "hp_bar", top, 2.4f, "ui_bar_fill_red", eng::Color{1, 0.93f, 0.6f, 1});
    const Bar sd =
        add_bar(world, over, "sd_bar", top + 0.34f, 2.4f, "ui_bar_fill_blue", eng::Color{0.75f, 0.9f, 1, 1});
    b.HPBAR_ACTIVE = hp.holder;
    b.Hp_Bar = hp.fill;
    b.Hp_Bar_Slow = hp.slow;
    b.SDBAR_ACTIVE = sd.holder;
    b.Sd_Bar = sd.fill;
    b.Sd_Bar_Slow = sd.slow;
    add_markers(world, over, b.EF_STATE, top + 0.8f);
    b.OB_ACTIVE = over.need("status");

    auto& follow = root.add<Follow_Rig>();
    follow.rig = rig;
    follow.body = box;
    follow.body_rest = box.offset.y;
    follow.riders = {shield, over};
    follow.rest = {shield.local_position(), over.local_position()};

    // Attack 0 leaves the flying boss's mouth high up, 1 the landed boss's chest, 2 its claws.
    const std::array<Vec2, 3> points{Vec2{-1.4f, 3.9f}, Vec2{-1.5f, 1.1f}, Vec2{-1.4f, 1.1f}};
    for (std::size_t i = 0; i < 3; ++i) {
        eng::Object& p = world.create("attack_" + std::to_string(i), &root);
        p.set_local_position(points[i] + Vec2{kShift, 0});
        b.Pos_Attack[i] = p;
        b.Ob_Attack[i] = raid_attack_template(key, int(i));
    }
    b.Ob_Gunfire[0] = muzzle_template(st.tint);
    b.Ob_Gunfire[1] = muzzle_template(st.tint);
    b.FX_DIE = raised(boss_death_template(), {kShift, kBossHeight / 2}, 1, kFxLife, rig);
    b.FX_DIE_SD = raised(shield_break_template(), Vec2{kShift, 0} + bubble, kBubbleShards, kFxLife, rig);
}

// Eggs and orbs: tougher and richer with every grade. Eggs leave materials of their grade, orbs
// upgrade stones.
struct TargetStats {
    int hp, term, chance;
};
constexpr std::array<TargetStats, kEggGrades> kTargets{{
    {5000, 1000, 3000},
    {12000, 2000, 3000},
    {30000, 4000, 3500},
    {70000, 8000, 4000},
    {150000, 15000, 4500},
}};

void check_grade(int grade) {
    if (grade < 1 || grade > kEggGrades)
        throw std::out_of_range("no egg or orb grade " + std::to_string(grade) + "; grades run 1.." +
                                std::to_string(kEggGrades));
}

constexpr float kTargetMiddle = 1.3f;  // an egg's or orb's middle above its foot point
constexpr float kTargetBar = 3.1f;     // its health bar above its foot point

// The crack at the third stage: a puff from the target's middle.
eng::Template target_crack(bool orb, eng::Color tint) {
    return raised(
        burst_template(orb ? "OrbCrack" : "EggCrack", {"fx_die_0", "fx_die_1", "fx_die_2", "fx_die_3"}, 2.4f,
                       tint, "egg_crack", 0.9f),
        {0, kTargetMiddle}, 1, kFxLife);
}

// The death: a burst from the target's middle, and its shell flying apart in pieces that spin and
// fade, so the target is seen to break before its successor stands in its place.
eng::Template target_death(bool orb, eng::Color tint) {
    eng::Template pop = burst_template(orb ? "OrbBurst" : "EggBurst", {"pop_0", "pop_1", "pop_2", "pop_3"},
                                       3.2f, tint, "explosion", 0.8f);
    const std::string bit = orb ? "orb_shard" : "egg_shell_bit";
    return {
        pop.name, [pop, bit](eng::Object& o) {
            eng::World& world = o.world();
            const Vec2 mid{0, kTargetMiddle};
            eng::Object& burst = world.create(pop.name, &o);
            burst.set_local_position(mid);
            pop.build(burst);
            constexpr float kFly = 0.5f;
            const Vec2 dirs[] = {{-1.3f, 1.0f}, {1.2f, 1.2f}, {-1.5f, -0.8f}, {1.4f, -0.7f}, {0.1f, 1.7f}};
            int n = 0;
            for (Vec2 d : dirs) {
                eng::Object& piece = world.create("piece_" + std::to_string(n++), &o);
                piece.set_local_position(mid);
                piece.add<eng::SpriteRenderer>(bit, kFxOrder - 1);
                auto& anim = piece.add<eng::Animation>();
                eng::Clip c("fly", kFly, false);
                c.position("", {{0, mid}, {kFly, mid + d}})
                    .rotation("", {{0, 0.f}, {kFly, d.x * 200}})
                    .color("", {{0, eng::colors::white},
                                {kFly * 0.6f, eng::colors::white},
                                {kFly, eng::colors::white.with_alpha(0)}});
                anim.add(std::move(c));
                anim.default_clip = "fly";
            }
            o.destroy(kFxLife);
        }};
}

void build_target(eng::World& world, eng::Object& root, bool orb, int grade) {
    const TargetStats& st = kTargets[std::size_t(grade - 1)];
    keep_layers_apart(world);
    root.set_tag(std::string(enemies::kTagEnemy));
    root.set_layer(kEnemyLayer);
    auto& body = root.add<eng::Body>(eng::BodyType::Kinematic);
    body.gravity_scale = 0;
    // The egg stands 2.6 tall; its box reaches every muzzle from the middle lane.
    auto& box = root.add<eng::BoxCollider>(Vec2{1.9f, 2.8f}, Vec2{0, 1.4f});
    box.is_trigger = true;

    Egg_Enemy& t = orb ? root.add<Orbs_Enemy>() : root.add<Egg_Enemy>();
    t.ThisCollider = box;
    t.HP = st.hp;
    t.Term_Drop = st.term;
    t.Stone_Persent = st.chance;
    t.Mat_Index = orb ? 25 + (grade - 1) : (grade - 1) * 5 + (grade % 5);
    t.NEXT_EGG_NUMBER = grade < kEggGrades ? grade + 1 : grade;

    eng::Object& holder = world.create("figure", &root);
    eng::Object& fig = build_egg_figure(world, holder, orb, grade);
    t.Egg_Ani = fig.need<eng::Animator>();
    if (auto* shell = fig.need("shell").get<eng::SpriteRenderer>()) t.EggSprite.push_back(shell);
    eng::Ref<eng::Object> fig_ref = fig;
    t.Show_Stage = [fig_ref](int stage) {
        if (auto* f = fig_ref.get()) set_egg_crack(*f, stage);
    };

    const Bar hp =
        add_bar(world, root, "hp_bar", kTargetBar, 2.0f, "ui_bar_fill_red", eng::Color{1, 0.93f, 0.6f, 1});
    // Hits come from a lane low on the egg, so their numbers would pop on the bar: lift them over it.
    root.add<NumberFloor>().Top = kTargetBar + 0.8f;
    hp.holder->set_active(false);
    t.HPBAR_ACTIVE = hp.holder;
    t.Hp_Bar = hp.fill;
    t.Hp_Bar_Slow = hp.slow;
    add_markers(world, root, t.EF_STATE, 3.55f);
    const eng::Color tint = orb ? eng::Color{0.7f, 0.85f, 1, 1} : eng::Color{1, 0.95f, 0.8f, 1};
    t.BREAK_OB = target_crack(orb, tint);
    t.DIE_OB = target_death(orb, tint);
}

}  // namespace

eng::Template raid_boss_template(int boss) {
    stats_of(boss);
    return {"RaidBoss_" + std::to_string(boss), [boss](eng::Object& o) { build_boss(o.world(), o, boss); }};
}

std::vector<eng::Template> raid_boss_templates() {
    std::vector<eng::Template> out(kRaidBosses + 1);
    for (int b = 1; b <= kRaidBosses; ++b) out[std::size_t(b)] = raid_boss_template(b);
    return out;
}

eng::Template raid_attack_template(int boss, int attack) {
    const BossStats& st = stats_of(boss);
    if (attack < 0 || attack > 2) throw std::out_of_range("no raid attack " + std::to_string(attack));
    return {"RaidAttack_" + std::to_string(boss) + "_" + std::to_string(attack),
            [st, attack](eng::Object& o) {
                o.set_layer(kEnemyAttackLayer);
                auto& body = o.add<eng::Body>(eng::BodyType::Kinematic);
                body.gravity_scale = 0;
                auto& a = o.add<Bim_Trigger_BR>();
                a.FX_HIT = shot_hit_template();
                if (attack == 2) {
                    // The blow sweeps from the claws to the wall and is gone; it cannot be shot.
                    auto& box = o.add<eng::BoxCollider>(Vec2{1.2f, 1.6f});
                    box.is_trigger = true;
                    a.This_Collider = box;
                    a.Speed = 6;
                    a.Damage = st.melee_damage;
                    a.Life_Time = kMeleeLife;
                    a.FX_HIT = burst_template("RaidBlow", {"hit_spark"}, 1.4f, eng::Color{1, 0.8f, 0.6f, 1},
                                              "hit_wall", 0.9f);
                    return;
                }
                // Shots are enemies to the shooters: each carries hit points and can be shot down.
                o.set_tag(std::string(enemies::kTagEnemy));
                const bool falling = attack == 0;
                auto& c = o.add<eng::CircleCollider>(falling ? 0.45f : 0.38f);
                c.is_trigger = true;
                a.This_Collider = c;
                a.DownBim = falling;
                a.Pos_Y_Base = kShotTurnBase;
                a.Speed = falling ? st.fly_speed : st.land_speed;
                a.Damage = falling ? st.fly_damage : st.land_damage;
                a.get_persent = falling ? st.fly_hp : st.land_hp;
                auto& look = sprite(o, falling ? st.fly_shot : st.land_shot, kShotOrder,
                                    falling ? Vec2{0.95f, 0.95f} : Vec2{1.0f, 0.55f});
                look.color = st.tint;
                look.flip_x = true;
                if (falling) {
                    auto& spin = o.add<eng::Animation>();
                    eng::Clip c2("spin", 0.6f, true);
                    c2.rotation("", {{0, 0.f}, {0.6f, 360.f}});
                    spin.add(std::move(c2));
                    spin.default_clip = "spin";
                }
            }};
}

eng::Template event_target_template(bool orb, int grade) {
    check_grade(grade);
    return {(orb ? "Orb_" : "Egg_") + std::to_string(grade),
            [orb, grade](eng::Object& o) { build_target(o.world(), o, orb, grade); }};
}

std::vector<eng::Template> event_chain_templates(bool orb) {
    std::vector<eng::Template> out(kEggGrades + 1);
    for (int g = 1; g <= kEggGrades; ++g) out[std::size_t(g)] = event_target_template(orb, g);
    return out;
}

std::vector<eng::Template> event_first_templates() {
    return {eng::Template{}, event_target_template(false, 1), event_target_template(true, 1)};
}

}  // namespace scenes
