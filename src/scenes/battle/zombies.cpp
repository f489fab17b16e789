#include "scenes/battle/zombies.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/fx/sound_players.hpp"
#include "core/tables/data_table_manager.hpp"
#include "enemies/zombie/enemy_hunting.hpp"
#include "enemies/zombie/looks.hpp"
#include "engine/physics.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "scenes/battle/shots.hpp"

namespace scenes {

namespace {

using enemies::kEnemyAttackLayer;
using enemies::kEnemyLayer;
using enemies::ShieldKind;

// The figure's feet are the object's origin. Shots fly between y -2.6 and -1.4 and lanes put feet
// between -3.6 and -2.0, so the hit box runs from 0.7 below the feet (the far lane's feet stand
// above the lowest muzzle) to 2.4 above them (the near lane's head is below the highest).
constexpr float kHitHeight = 2.4f, kHitBelow = 0.7f;
constexpr float kHitWidth = 1.0f, kBossHitWidth = 1.5f;
constexpr float kBossHeadBox = 1.3f;  // a boss's head stands above the body box

// Where they stop: x at most attack_range + 2.4. The wall's face is about x -4.7.
constexpr float kMeleeStopX = -4.3f, kBossMeleeStopX = -3.9f, kRangedStopX = 1.6f;
constexpr float kRangedShotPush = 380;  // a push of 380 on a mass of 1: 7.6 units a second
constexpr float kStrikeLife = 0.25f, kShotLife = 4.f;

constexpr int kBarOrder = 60, kMarkerOrder = 62, kShieldOrder = 7;  // the shield over the rig

struct Kind {
    bool ranged = false;
    bool has_shield = false;
    ShieldKind shield = ShieldKind::Normal;
    int shield_divisor = 1;
    bool super_armor = false;
};

// What sets a kind apart beyond its table row: spitters strike from afar, armoured kinds carry a
// shield that must break before their body is open, and the two largest bosses shrug off statuses.
Kind kind_of(int key, bool boss) {
    Kind k;
    k.ranged = key == 16 || key == 17 || key == 32 || key == 37;
    auto shield = [&](ShieldKind s, int divisor) {
        k.has_shield = true;
        k.shield = s;
        k.shield_divisor = divisor;
    };
    if (!boss) {
        if (key == 15 || key == 22) shield(ShieldKind::Normal, 2);
        if (key == 27) shield(ShieldKind::Critical, 3);
        if (key == 31 || key == 36) shield(ShieldKind::Normal, 2);
        if (key == 35) shield(ShieldKind::Divided, 4);
    } else {
        if (key >= 9 && key % 3 == 0) shield(ShieldKind::Normal, 3);
        if (key >= 20 && key % 5 == 0) shield(ShieldKind::Critical, 4);
        // A one-point shield counts hits, not damage; a boss's hit points over 150 give a few dozen.
        if (key >= 30 && key % 3 == 1) shield(ShieldKind::One, 150);
        if (key == 35) shield(ShieldKind::Divided, 4);
        k.super_armor = key == 34 || key == 40;
    }
    return k;
}

void check_key(int key) {
    if (key < 1 || key > kZombieKinds)
        throw std::out_of_range("no zombie kind " + std::to_string(key) + "; kinds run 1.." +
                                std::to_string(kZombieKinds));
}

void keep_layers_apart(eng::World& world) {
    auto& physics = world.service<eng::Physics>();
    physics.set_collides(kEnemyLayer, kEnemyLayer, false);
    physics.set_collides(kEnemyLayer, kEnemyAttackLayer, false);
    physics.set_collides(kEnemyAttackLayer, kEnemyAttackLayer, false);
}

int table_damage(int key, bool boss) {
    auto* tables = DataTableManager::Instance.get();
    if (!tables) return 1;
    const auto& table = boss ? tables->refZombie_Boss : tables->refZombie;
    if (!table.contains(key)) return 1;
    return std::max(1, table.at(key).ITEM_DAMAGE);
}

eng::SpriteRenderer& sprite(eng::Object& o, std::string name, int order, eng::Vec2 size) {
    auto& s = o.add<eng::SpriteRenderer>(std::move(name), order);
    s.size = size;
    return s;
}

// The hit-point bar over the head: a dark back, a pale trailing bar and the red fill, both growing
// from the left end.
void add_hp_bar(eng::World& world, eng::Object& root, Enemy_Hunting& z, float top, float width) {
    eng::Object& holder = world.create("hp_bar", &root);
    holder.set_local_position({0, top});
    sprite(world.create("back", &holder), "ui_bar_back", kBarOrder, {width + 0.12f, 0.26f});
    const float inner = width, left = -inner / 2;
    eng::Object& slow = world.create("slow", &holder);
    slow.set_local_position({left, 0});
    auto& s = sprite(slow, "ui_bar_fill_white", kBarOrder + 1, {inner, 0.15f});
    s.pivot = {0, 0.5f};
    s.color = eng::Color{1, 0.93f, 0.6f, 1};
    eng::Object& fill = world.create("fill", &holder);
    fill.set_local_position({left, 0});
    sprite(fill, "ui_bar_fill_red", kBarOrder + 2, {inner, 0.15f}).pivot = {0, 0.5f};
    z.HPBAR_ACTIVE = holder;
    z.Hp_Bar = fill;
    z.Hp_Bar_Slow = slow;
}

// The seven status markers in a row above the bar, hidden until a status runs.
void add_markers(eng::World& world, eng::Object& root, Enemy_Hunting& z, float top) {
    eng::Object& row = world.create("status", &root);
    row.set_local_position({0, top});
    row.add<enemies::Marker_Row>().spacing = 0.56f;
    for (int i = enemies::kStun; i <= enemies::kElect; ++i) {
        eng::Object& m = world.create(enemies::status_sprite(i), &row);
        sprite(m, enemies::status_sprite(i), kMarkerOrder, {0.55f, 0.55f});
        m.set_active(false);
        z.EF_STATE[std::size_t(i)] = m;
    }
}

// A shield in front of the body. A figure that carries a shield of its own shows it; others get the
// look of their shield kind.
void add_shield(eng::World& world, eng::Object& root, eng::Object& figure, Enemy_Hunting& z, const Kind& k,
                bool boss) {
    const float scale = boss ? 1.45f : 1.f;
    eng::Object& o = world.create("enemy_shield", &root);
    o.set_tag(std::string(enemies::shield_tag(k.shield)));
    o.set_layer(kEnemyLayer);
    o.set_local_position({-0.75f * scale, 1.25f * scale});
    eng::SpriteRenderer* look = nullptr;
    if (eng::Object* own = figure.child("shield"); own && k.shield == ShieldKind::Normal) {
        look = own->get<eng::SpriteRenderer>();
        o.add<enemies::Hide_With>().target = own;
    } else {
        look = &sprite(o, std::string(enemies::shield_sprite(k.shield)), kShieldOrder,
                       {1.1f * scale, 1.65f * scale});
        look->flip_x = true;  // the rim faces the wall, as the zombie does
    }
    // Tall enough that every lane's shot meets it before the body.
    const float bottom = -kHitBelow, top = kHitHeight + 0.2f * scale;
    auto& box = o.add<eng::BoxCollider>(eng::Vec2{0.5f * scale, top - bottom},
                                        eng::Vec2{0, (top + bottom) / 2 - o.local_position().y});
    box.is_trigger = true;
    auto& shield = o.add<Enemy_Shield>();
    shield.SD_SPRITE = look;
    shield.ThisCollider = box;
    shield.Persent_Hp = k.shield_divisor;
    shield.Des_Ob = shield_break_template();
    z.OB_SHILED = o;
}

// A zombie that does not walk (stunned, frozen, knocked back, waiting at the wall, or the battle
// not running) stands in the clips' rest pose instead of shambling on the spot.
// The flinch's first frame is that pose, and a flinch or a blow ends in it, so no pose jumps.
void add_standing(eng::Animator* anim) {
    if (!anim) return;
    const std::string stand(Enemy_Hunting::kStandState), flag(Enemy_Hunting::kStandFlag);
    anim->state(stand, "hit", 0);
    anim->on_bool("walk", flag, true, stand).on_bool(stand, flag, false, "walk");
    anim->on_trigger(stand, "hit", "hit").on_trigger(stand, "attack", "attack");
    anim->on_end("hit", stand).on_end("attack", stand);
}

void build_zombie(eng::World& world, eng::Object& root, int key, bool boss) {
    keep_layers_apart(world);
    const Kind k = kind_of(key, boss);
    root.set_tag(std::string(enemies::kTagEnemy));
    root.set_layer(kEnemyLayer);

    auto& body = root.add<eng::Body>(eng::BodyType::Kinematic);
    body.gravity_scale = 0;
    const float width = boss ? kBossHitWidth : kHitWidth;
    auto& box = root.add<eng::BoxCollider>(eng::Vec2{width, kHitHeight + kHitBelow},
                                           eng::Vec2{0, (kHitHeight - kHitBelow) / 2});
    box.is_trigger = true;

    auto& z = root.add<Enemy_Hunting>();
    z.Boss_Bool = boss;
    z.ThisCollider = box;
    z.SuperArmor = k.super_armor;
    z.Damage = table_damage(key, boss);

    eng::Object& figure = world.create("figure", &root);
    build_zombie_figure(world, figure, key, boss);
    z.AniThis = figure.need<eng::Animator>();
    // The whole figure flashes, its gear (shield, crown, plates) too.
    for (auto* r : figure.get_all_in_children<eng::SpriteRenderer>(true)) z.Sprite_This.push_back(r);
    add_standing(z.AniThis.get());

    const float top = boss ? kHitHeight * kZombieBossScale + 0.2f : 2.55f;
    add_hp_bar(world, root, z, top, boss ? 1.7f : 1.1f);
    add_markers(world, root, z, top + 0.42f);

    if (boss) {
        eng::Object& head = world.create("head_box", &root);
        head.set_tag(std::string(enemies::kTagEnemy));
        head.set_layer(kEnemyLayer);
        auto& hb = head.add<eng::BoxCollider>(eng::Vec2{1.0f, kBossHeadBox},
                                              eng::Vec2{0, kHitHeight + kBossHeadBox / 2});
        hb.is_trigger = true;
        head.add<Boss_Body>().Parent_Ob = root;
    }
    if (k.has_shield) add_shield(world, root, figure, z, k, boss);

    eng::Object& point = world.create("attack_point", &root);
    point.set_local_position(k.ranged ? eng::Vec2{-0.6f, 1.5f} : eng::Vec2{boss ? -1.0f : -0.7f, 1.1f});
    z.Pos_Attack = point;
    z.Ob_Attack = zombie_attack_template(k.ranged);
    const float stop = k.ranged ? kRangedStopX : boss ? kBossMeleeStopX : kMeleeStopX;
    z.attack_range = stop - 2.4f;
    z.FX_DIE = zombie_corpse_template(key, boss);
    root.add<enemies::Lane_Depth>();
}

}  // namespace

eng::Template zombie_template(int key, bool boss) {
    check_key(key);
    return {(boss ? "ZombieBoss_" : "Zombie_") + std::to_string(key),
            [key, boss](eng::Object& root) { build_zombie(root.world(), root, key, boss); }};
}

std::vector<eng::Template> zombie_templates(bool boss) {
    std::vector<eng::Template> out(std::size_t(kZombieKinds) + 1);
    for (int key = 1; key <= kZombieKinds; ++key) out[std::size_t(key)] = zombie_template(key, boss);
    return out;
}

eng::Template zombie_attack_template(bool ranged) {
    return {ranged ? "ZombieSpit" : "ZombieStrike", [ranged](eng::Object& o) {
                eng::World& world = o.world();
                o.set_layer(kEnemyAttackLayer);
                auto& body = o.add<eng::Body>(ranged ? eng::BodyType::Dynamic : eng::BodyType::Kinematic);
                body.gravity_scale = 0;
                body.bullet = ranged;
                auto& trigger = ranged ? static_cast<eng::Collider&>(o.add<eng::CircleCollider>(0.22f))
                                       : o.add<eng::BoxCollider>(eng::Vec2{1.1f, 1.3f});
                trigger.is_trigger = true;
                auto& a = o.add<Bim_Trigger_Zombie>();
                a.Range = ranged;
                a.Speed = ranged ? kRangedShotPush : 0;
                a.This_Collider = trigger;
                a.Life_Time = ranged ? kShotLife : kStrikeLife;
                a.FX_HIT = zombie_wall_hit_template();
                if (ranged) {
                    auto& look = sprite(o, "bullet_energy_1", 45, {0.6f, 0.36f});
                    look.color = eng::Color{0.55f, 1, 0.3f, 1};
                    look.flip_x = true;
                    o.add<INGAME_SFX_ATTACK>().ATTACK_SOUND_NUM = kAttackSoundGroan;
                }
                (void)world;
            }};
}

eng::Template zombie_wall_hit_template() {
    return {"ZombieWallHit", [](eng::Object& o) {
                auto& s = sprite(o, "hit_spark", 58, {0.9f, 0.9f});
                s.color = eng::Color{1, 0.85f, 0.7f, 1};
                auto& anim = o.add<eng::Animation>();
                eng::Clip pop("pop", 0.25f, false);
                pop.scale("", {{0, {0.5f, 0.5f}}, {0.08f, {1.1f, 1.1f}}, {0.25f, {1.3f, 1.3f}}})
                    .color("", {{0, eng::colors::white}, {0.25f, eng::colors::white.with_alpha(0)}});
                anim.add(std::move(pop));
                anim.default_clip = "pop";
                o.add<INGAME_SFX_ATTACK>().ATTACK_SOUND_NUM = kAttackSoundWallHit;
                o.destroy(0.3);
            }};
}

eng::Template zombie_death_template(bool boss) {
    return {boss ? "ZombieBossDeath" : "ZombieDeath", [boss](eng::Object& o) {
                const float size = boss ? 3.2f : 2.0f;
                eng::Object& puff = o.world().create("puff", &o);
                puff.set_local_position({0, boss ? 1.6f : 1.0f});
                sprite(puff, "fx_die_0", 56, {size, size});
                auto& anim = puff.add<eng::Animation>();
                eng::Clip c("burst", 0.5f, false);
                c.flip_book("", {"fx_die_0", "fx_die_1", "fx_die_2", "fx_die_3"}, 0.12f)
                    .scale("", {{0, {0.6f, 0.6f}}, {0.2f, {1.f, 1.f}}, {0.5f, {1.15f, 1.15f}}})
                    .color("", {{0, eng::colors::white},
                                {0.3f, eng::colors::white},
                                {0.5f, eng::colors::white.with_alpha(0)}});
                anim.add(std::move(c));
                anim.default_clip = "burst";
                o.add<enemies::Sound_On_Start>(boss ? "boss_roar" : "zombie_die", boss ? 0.9f : 0.55f);
                o.destroy(0.6);
            }};
}

eng::Template zombie_corpse_template(int key, bool boss) {
    check_key(key);
    return {(boss ? "ZombieBossCorpse_" : "ZombieCorpse_") + std::to_string(key),
            [key, boss](eng::Object& o) {
                eng::World& world = o.world();
                eng::Object& figure = world.create("figure", &o);
                build_zombie_figure(world, figure, key, boss);
                figure.need<eng::Animator>().play("death");
                figure.add<enemies::Lane_Depth>();
                world.instantiate(zombie_death_template(boss), &o);
                o.destroy(1.4);
            }};
}

eng::Template shield_break_template() {
    return {"ShieldBreak", [](eng::Object& o) {
                eng::World& world = o.world();
                // Four shards fly apart, spin and fade.
                const eng::Vec2 dirs[] = {{-0.9f, 0.8f}, {0.6f, 1.0f}, {-0.5f, -0.6f}, {0.8f, -0.3f}};
                int n = 0;
                for (eng::Vec2 d : dirs) {
                    eng::Object& shard = world.create("shard_" + std::to_string(n++), &o);
                    sprite(shard, "hit_shield", 57, {0.55f, 0.55f});
                    auto& anim = shard.add<eng::Animation>();
                    eng::Clip c("fly", 0.5f, false);
                    c.position("", {{0, {0, 0}}, {0.5f, d * 1.2f}})
                        .rotation("", {{0, 0.f}, {0.5f, d.x * 220}})
                        .color("", {{0, eng::colors::white}, {0.5f, eng::colors::white.with_alpha(0)}});
                    anim.add(std::move(c));
                    anim.default_clip = "fly";
                }
                o.add<enemies::Sound_On_Start>("hit_shield", 0.8f);
                o.destroy(0.55);
            }};
}

void preload_zombie_pages(eng::World& world) {
    // Every kind's rig shares the pages of zombie1's (art/pages.json).
    if (auto* r = world.find_service<eng::Renderer>()) r->preload("zombie1_body");
}

}  // namespace scenes
