#include "scenes/figures/hero_figure.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/animation.hpp"
#include "engine/camera.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "engine/world_text.hpp"

namespace scenes {
namespace {

using eng::Vec2;

constexpr float kPx = 1.f / 60;  // one canvas pixel in world units

struct Part {
    const char* name;
    Vec2 joint;  // where the part's pivot sits on the figure, in canvas pixels from the feet
    int order;   // back to front
};
// The joints match the pivots the art gives each part.
constexpr std::array<Part, 6> kParts{{
    {"leg_b", {-7, 30}, 1},
    {"arm_b", {-4, 57}, 2},
    {"leg_f", {5, 30}, 3},
    {"body", {0, 30}, 4},
    {"head", {2, 62}, 5},
    {"arm_f", {4, 56}, 7},
}};
constexpr int kGunOrder = 6;  // under the front hand, over the body
constexpr Vec2 kHand{24 * kPx, -10 * kPx};
constexpr float kGunScale = 0.7f;
// In the gun's own space: weapon sprites put the grip at the pivot and point right.
constexpr Vec2 kMuzzle{84 * kPx, 17 * kPx};
constexpr Vec2 kCasing{20 * kPx, 12 * kPx};

Vec2 at(const Part& p) { return p.joint * kPx; }
const Part& part(const char* name) {
    for (const Part& p : kParts)
        if (std::string_view(p.name) == name) return p;
    throw std::logic_error("no hero part " + std::string(name));
}

void check_skin(int skin) {
    if (skin < 1 || skin > kHeroSkins) throw std::out_of_range("hero skin " + std::to_string(skin));
}

std::string sprite_for(int skin, const char* part_name) {
    return "hero" + std::to_string(skin) + "_" + part_name;
}

eng::Clip idle_clip() {
    const Vec2 head = at(part("head")), body = at(part("body"));
    const Vec2 arm_f = at(part("arm_f")), arm_b = at(part("arm_b"));
    const Vec2 dip{0, -1.5f * kPx};
    eng::Clip c("idle", 1.4f);
    c.rotation("", {{0, 0.f}})
        .position("body", {{0, body}, {0.7f, body + dip * 0.5f}, {1.4f, body}})
        .scale("body", {{0, {1, 1}}, {0.7f, {1.02f, 0.97f}}, {1.4f, {1, 1}}})
        .position("head", {{0, head}, {0.7f, head + dip}, {1.4f, head}})
        .rotation("head", {{0, 0.f}, {0.7f, -2.f}, {1.4f, 0.f}})
        .position("arm_f", {{0, arm_f}, {0.7f, arm_f + dip}, {1.4f, arm_f}})
        .rotation("arm_f", {{0, 0.f}, {0.7f, 2.f}, {1.4f, 0.f}})
        .position("arm_b", {{0, arm_b}, {0.7f, arm_b + dip}, {1.4f, arm_b}})
        .rotation("arm_b", {{0, 0.f}})
        .rotation("body", {{0, 0.f}});
    return c;
}

// The gun kicks up and back, the shoulders follow, then everything settles.
eng::Clip attack_clip() {
    const Vec2 arm_f = at(part("arm_f")), arm_b = at(part("arm_b")), head = at(part("head"));
    const Vec2 back{-4 * kPx, 0};
    eng::Clip c("attack", 0.24f, false);
    c.rotation("", {{0, 0.f}})
        .position("arm_f", {{0, arm_f}, {0.04f, arm_f + back}, {0.24f, arm_f}})
        .rotation("arm_f", {{0, 0.f}, {0.04f, 14.f}, {0.24f, 0.f}})
        .position("arm_b", {{0, arm_b}, {0.04f, arm_b + back}, {0.24f, arm_b}})
        .rotation("arm_b", {{0, 0.f}, {0.04f, 10.f}, {0.24f, 0.f}})
        .rotation("body", {{0, 0.f}, {0.06f, 4.f}, {0.24f, 0.f}})
        .position("head", {{0, head}, {0.06f, head + back * 0.5f}, {0.24f, head}});
    return c;
}

// Knocked back onto the ground behind: the figure tips over its heels, bounces once, and lies still.
eng::Clip death_clip() {
    const Vec2 head = at(part("head"));
    eng::Clip c("death", 0.7f, false);
    c.rotation("", {{0, 0.f}, {0.1f, 8.f}, {0.45f, 92.f}, {0.55f, 84.f}, {0.7f, 90.f}})
        .rotation("arm_f", {{0, 0.f}, {0.3f, 40.f}, {0.7f, 70.f}})
        .rotation("arm_b", {{0, 0.f}, {0.3f, 30.f}, {0.7f, 60.f}})
        .rotation("head", {{0, 0.f}, {0.45f, 12.f}, {0.7f, -6.f}})
        .position("head", {{0, head}, {0.7f, head + Vec2{-2 * kPx, -2 * kPx}}})
        .rotation("body", {{0, 0.f}});
    return c;
}

}  // namespace

std::vector<std::string> hero_part_sprites(int skin) {
    check_skin(skin);
    std::vector<std::string> names;
    for (const Part& p : kParts) names.push_back(sprite_for(skin, p.name));
    return names;
}

std::string hero_portrait(int skin) {
    check_skin(skin);
    return "c_" + std::to_string(skin);
}

eng::Object& build_hero_figure(eng::World& world, eng::Object& parent, int skin) {
    check_skin(skin);
    for (const Part& p : kParts) {
        eng::Object& o = world.create(p.name, &parent);
        o.set_local_position(at(p));
        o.add<eng::SpriteRenderer>(sprite_for(skin, p.name), p.order);
    }
    eng::Object& arm = parent.need("arm_f");
    eng::Object& gun = world.create("gun", &arm);
    gun.set_local_position(kHand);
    gun.set_local_scale({kGunScale, kGunScale});
    gun.add<eng::SpriteRenderer>("", kGunOrder);
    world.create("muzzle", &gun).set_local_position(kMuzzle);
    world.create("casing", &gun).set_local_position(kCasing);

    auto& anim = parent.add<eng::Animator>();
    anim.add(idle_clip()).add(attack_clip()).add(death_clip());
    anim.state("idle").state("attack").state("death");
    anim.on_trigger("idle", "attack", "attack");
    anim.on_trigger("attack", "attack", "attack");
    anim.on_trigger(eng::Animator::kAny, "death", "death");
    anim.on_end("attack", "idle");
    anim.on_end("death", "death");  // the fallen stay down
    return parent;
}

void set_hero_skin(eng::Object& figure, int skin) {
    check_skin(skin);
    for (const Part& p : kParts)
        figure.need(p.name).need<eng::SpriteRenderer>().sprite = sprite_for(skin, p.name);
}

void set_hero_gun(eng::Object& figure, int weapon_key) {
    figure.need("arm_f/gun").need<eng::SpriteRenderer>().sprite =
        weapon_key > 0 ? fmt::format("g{}", weapon_key) : std::string();
}

namespace {

// Sets a trigger on the figure's animator `delay` seconds in, and again every `every` seconds
// when that is above zero.
class Cue : public eng::Component {
  public:
    std::string trigger;
    double delay = 0, every = 0;

    void update() override {
        if (done_) return;
        delay -= world().time().delta;
        if (delay > 0) return;
        object().need<eng::Animator>().set_trigger(trigger);
        if (every > 0) {
            delay += every;
        } else {
            done_ = true;
        }
    }

  private:
    bool done_ = false;
};

}  // namespace

void add_hero_gallery(eng::World& world) {
    world.add_scene("Heroes", [](eng::World& w) {
        w.create("Camera").add<eng::Camera>().center = {1280.f * 0.5f * kPx, 2.5f};
        constexpr int kColumns = 9;
        constexpr Vec2 kCell{1280.f / kColumns * kPx, 4};
        constexpr Vec2 kFirst{kCell.x * 0.5f - 0.35f, 6.f};
        for (int skin = 1; skin <= kHeroSkins; ++skin) {
            const int i = skin - 1;
            const Vec2 spot = kFirst + Vec2{kCell.x * float(i % kColumns), -kCell.y * float(i / kColumns)};
            const bool falls = skin % 9 == 4 || skin % 9 == 8;
            eng::Object& hero = w.create("Hero " + std::to_string(skin));
            // The fallen lie behind their feet: stand them further right to keep them in their cell.
            hero.set_local_position(spot + Vec2{falls ? 0.9f : 0.f, 0});
            build_hero_figure(w, hero, skin);
            set_hero_gun(hero, 1 + (i * 7) % 50);
            // Every third fires without pause, so the shot catches it mid-recoil; a few fall.
            if (falls) {
                auto& cue = hero.add<Cue>();
                cue.trigger = "death";
                cue.delay = 0.05;
            } else if (skin % 3 == 2) {
                auto& cue = hero.add<Cue>();
                cue.trigger = "attack";
                cue.every = 0.2;
            }
            eng::Object& label = w.create("Label " + std::to_string(skin));
            label.set_local_position(spot + Vec2{0.35f, -0.35f});
            label.add<eng::WorldText>(std::to_string(skin), 0.35f).order = 10;  // over the fallen
        }
    });
}

}  // namespace scenes
