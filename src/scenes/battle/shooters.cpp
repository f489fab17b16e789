/*
 * Builds the shooters' figures and wires each component to the objects it works on. The builders
 * share one path: a root at the feet, the figure under it, sprite orders raised by depth, then the
 * component with its references. The references are looked up by name inside the figure, so the
 * figure must stand before the wiring starts. Shot points are taken from the muzzle's place at
 * build time and hang on the root, not on the arm. Friends and robots end up inactive, the hero
 * stays active.
 */
#include "scenes/battle/shooters.hpp"

#include <cmath>
#include <string>

#include "battle/allies/skin_display.hpp"
#include "engine/animation.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "scenes/battle/shots.hpp"
#include "scenes/figures/hero_figure.hpp"
#include "scenes/figures/robot_figure.hpp"

namespace scenes {
namespace {

using eng::Vec2;

constexpr float kFriendScale = 0.92f;     // friends stand a step behind the hero
constexpr float kRobotSmallScale = 0.8f;  // the nearest robot slot is the small one
constexpr Vec2 kSkillPing{0.1f, 2.3f};    // over the hero's head, from the feet
constexpr Vec2 kReloadBar{0.0f, 2.55f};
constexpr Vec2 kReloadBarSize{1.5f, 0.26f};
// Margin on all four sides: the fill is 1.5 - 0.12 = 1.38 wide and 0.26 - 0.12 = 0.14 high.
constexpr float kReloadFillInset = 0.06f;
// Robot bullets by level band (five levels each): pistol, rifle, energy, launcher.
constexpr int kRobotBullets[] = {0, 10, 40, 30};
constexpr int kRobotFlash = 1;

// Sprites nearer the camera (lower feet) draw over farther ones.
int depth_order(Vec2 feet) { return int(std::lround(-feet.y * 10)) * 10; }

// Adds to the orders instead of setting them, so the parts keep their stacking within the figure.
// Feet at y -3 add 300, feet at y -2.4 only 240. A second call on the same root would add the
// depth twice.
void raise_orders(eng::Object& root, int by) {
    root.each([by](eng::Object& o) {
        if (auto* s = o.get<eng::SpriteRenderer>()) s->order += by;
    });
}

// A point that stays where the muzzle rests, turned like the shooter: shots leave level whatever
// pose the arm is in.
eng::Object& rest_point(eng::World& world, eng::Object& root, const eng::Object& marker, const char* name) {
    eng::Object& p = world.create(name, &root);
    // The marker sits deep in the figure, so its world position is converted into the root's own
    // space. That cancels the root's place and scale, and a friend at scale 0.92 still gets its
    // point exactly on the muzzle.
    p.set_local_position(root.inverse_transform_point(marker.position()));
    return p;
}

// The figure's parts and gun answer "SetSkin" and "SetGun" by the sprite naming rule.
void wire_looks(eng::Object& figure) {
    auto& skin = figure.add<SetSkin_HR>();
    auto part = [&](const char* name) -> eng::Object& {
        eng::Object& o = figure.need(name);
        o.add<Skin_Part>(name);
        return o;
    };
    skin.OB_HEAD = part("head");
    skin.OB_BODY = part("body");
    skin.OB_L_ARM = part("arm_b");
    skin.OB_R_ARM = part("arm_f");
    skin.OB_LEGS = {part("leg_f"), part("leg_b")};
    eng::Object& gun = figure.need("arm_f/gun");
    gun.add<Gun_Select_Object>().Gun_Sprite = gun;
}

// The reload bar over the hero: a back and a fill that grows from the left.
void add_reload_bar(eng::World& world, eng::Object& hero, Player_Hero_Lobby& h, int order) {
    eng::Object& panel = world.create("reload", &hero);
    panel.set_local_position(kReloadBar);
    // The bar is created after raise_orders has run over the hero, so the depth has to come in
    // through `order`: at y -3 the back draws at 320 and the fill at 321.
    auto& back = panel.add<eng::SpriteRenderer>("ui_bar_back", order + 20);
    back.size = kReloadBarSize;
    eng::Object& fill = world.create("fill", &panel);
    fill.set_local_position({-kReloadBarSize.x / 2 + kReloadFillInset, 0});
    auto& f = fill.add<eng::SpriteRenderer>("ui_bar_fill_yellow", order + 21);
    f.size = {kReloadBarSize.x - 2 * kReloadFillInset, kReloadBarSize.y - 2 * kReloadFillInset};
    // With the pivot on the left edge, a change of the x scale moves only the right end. The fill
    // starts at x scale 0, which is an empty bar.
    f.pivot = {0, 0.5f};
    fill.set_local_scale({0, 1});
    panel.set_active(false);
    h.UI_RELOAD = panel;
    h.BAR_RELOAD = fill;
}

Parts_Friends& add_friend(eng::World& world, eng::Object& field, int slot) {
    const Vec2 feet = kFriendFeet[std::size_t(slot)];
    eng::Object& root = world.create("Friend_" + std::to_string(slot + 1), &field);
    root.set_local_position(feet);
    root.set_local_scale({kFriendScale, kFriendScale});
    // Figure 1 is the hero, so slots 0 and 1 take figures 2 and 3.
    build_hero_figure(world, root, 2 + slot);
    raise_orders(root, depth_order(feet));
    wire_looks(root);
    auto& f = root.add<Parts_Friends>();
    f.Friend_Numb = slot;
    f.Player_Ob = root;
    f.Gun_Ob = root.need("arm_f/gun");
    f.Ani_Player = root.need<eng::Animator>();
    f.Pos_Slash = rest_point(world, root, root.need("arm_f/gun/muzzle"), "shot_point");
    root.set_active(false);
    return f;
}

Parts_Tower& add_robot(eng::World& world, eng::Object& field, int slot) {
    const Vec2 feet = kRobotFeet[std::size_t(slot)];
    eng::Object& root = world.create("Robot_" + std::to_string(slot + 1), &field);
    root.set_local_position(feet);
    if (slot == 3) root.set_local_scale({kRobotSmallScale, kRobotSmallScale});
    eng::Animator& anim = build_robot_figure(world, root, slot + 1);
    raise_orders(root, depth_order(feet));
    auto& t = root.add<Parts_Tower>();
    t.Robot_Numb = slot;
    t.Ani_Robot = anim;
    t.Pos_Bim = rest_point(world, root, root.need("turret/muzzle"), "shot_point");
    // The position in Ob_Bim_All is the level band, so the push order must stay that of
    // kRobotBullets. All four indices end in 0, the bullets without a status.
    for (int index : kRobotBullets) t.Ob_Bim_All.push_back(bullet_template(index));
    t.Ob_Gunfire = gunfire_template(kRobotFlash);
    root.set_active(false);
    return t;
}

}  // namespace

Player_Hero_Lobby& add_hero(eng::World& world, eng::Object& field, bool hunting, Vec2 feet) {
    eng::Object& root = world.create("Hero", &field);
    root.set_local_position(feet);
    build_hero_figure(world, root, 1);
    const int order = depth_order(feet);
    raise_orders(root, order);
    wire_looks(root);
    auto& h = root.add<Player_Hero_Lobby>();
    h.Mode_Hunting = hunting;
    h.Player_Ob = root;
    h.Gun_Ob = root.need("arm_f/gun");
    h.Player_Animator = root.need<eng::Animator>();
    h.Pos_Slash = rest_point(world, root, root.need("arm_f/gun/muzzle"), "shot_point");
    h.Pos_Bullet_Empty = root.need("arm_f/gun/casing");
    eng::Object& ping = world.create("skill_point", &root);
    ping.set_local_position(kSkillPing);
    h.Pos_Skill_Ping = ping;
    h.EF_Ping = ping_template(false);
    h.EF_Ping_SP = ping_template(true);
    h.Bomb_Ob = {skill_bomb_template()};
    add_reload_bar(world, root, h, order);
    return h;
}

Shooters add_shooters(eng::World& world, eng::Object& field, bool hunting) {
    Shooters s;
    for (int slot = 0; slot < 4; ++slot) s.robots[std::size_t(slot)] = add_robot(world, field, slot);
    for (int slot = 0; slot < 2; ++slot) s.friends[std::size_t(slot)] = add_friend(world, field, slot);
    s.hero = add_hero(world, field, hunting);
    return s;
}

}  // namespace scenes
