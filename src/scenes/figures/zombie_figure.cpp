/*
 * Builds zombies from sprite parts and animates them with clips computed from the same joint
 * tables that place the parts. A key selects a rig and its traits, Poser turns that rig into walk,
 * hit, attack and death clips at the figure's size, and an Animator on the parent switches between
 * them. Finished clips are cached by key and boss flag and shared by later figures. The parts are
 * direct children of the figure, so a motion several of them share has to be keyed on each one or
 * on the figure itself. The gallery shows every kind and pulls triggers on some of them.
 */
#include "scenes/figures/zombie_figure.hpp"

#include <fmt/format.h>

#include <array>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/animation.hpp"
#include "engine/camera.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "engine/world_text.hpp"

namespace scenes {
namespace {

using eng::Vec2;

constexpr float kPx = 1.f / 60;  // one canvas pixel in world units

enum class Rig { Thin, Fat, Brute, Crawl };

// Names are the contract between the tables, the sprite names and the clip paths, so renaming a
// part means changing all three.
struct Part {
    const char* name;
    Vec2 joint;   // where the part's pivot sits, in canvas pixels from the feet
    float angle;  // resting rotation, degrees
    int order;    // back to front
};
// The shield and crown lie in front of the front arm's 5. The plates at 3 cover the body's 2 but
// stay below the head's 4.
constexpr int kShieldOrder = 6, kCrownOrder = 6, kPlatesOrder = 3;  // plates under the head

// The joints match the pivots the art gives each rig's parts.
constexpr std::array<Part, 6> kThin{{
    {"leg_b", {5, 50}, 0, 0},
    {"arm_b", {6, 92}, 0, 1},
    {"body", {0, 50}, 0, 2},
    {"leg_f", {-3, 50}, 0, 3},
    {"head", {-2, 96}, 0, 4},
    {"arm_f", {-4, 90}, 0, 5},
}};
// Uses the same six names as the thin rig with lower hips, 38 pixels against 50, so the clip code
// serves both without a special case.
constexpr std::array<Part, 6> kFat{{
    {"leg_b", {8, 38}, 0, 0},
    {"arm_b", {8, 84}, 0, 1},
    {"body", {0, 38}, 0, 2},
    {"leg_f", {-6, 38}, 0, 3},
    {"head", {-4, 94}, 0, 4},
    {"arm_f", {-6, 82}, 0, 5},
}};
constexpr std::array<Part, 6> kBrute{{
    {"leg_b", {8, 50}, 0, 0},
    {"arm_b", {10, 96}, 0, 1},
    {"body", {0, 50}, 0, 2},
    {"leg_f", {-8, 50}, 0, 3},
    {"head", {-10, 100}, 0, 4},
    {"arm_f", {-6, 94}, 0, 5},
}};
// Crawlers drag themselves on their arms; the legs are part of the body.
constexpr std::array<Part, 4> kCrawl{{
    {"arm_b", {-14, 28}, 25, 1},
    {"body", {0, 16}, 0, 2},
    {"head", {-36, 26}, 0, 4},
    {"arm_f", {-24, 26}, 35, 5},
}};
// Measured from the feet like a part joint, because the shield hangs on the figure itself and not
// on an arm.
constexpr Vec2 kShieldJoint{-26, 70};

struct Kind {
    Rig rig;
    // A kind that names only its rig, such as {Rig::Fat}, gets false for both.
    bool runner = false, shield = false;
};

// Unlisted keys fall through to a plain thin zombie, and so would a number out of range; callers
// therefore run check_key first.
Kind kind_of(int key) {
    switch (key) {
        case 4:
        case 17:
        case 30:
            return {Rig::Crawl};
        case 7:
        case 10:
        case 12:
        case 21:
        case 31:
        case 36:
            return {Rig::Fat};
        case 14:
        case 18:
        case 22:
        case 27:
        case 28:
        case 34:
        case 38:
        case 40:
            return {Rig::Brute};
        case 6:
        case 19:
        case 23:
        case 33:
            return {Rig::Thin, true};
        case 15:
            return {Rig::Thin, false, true};
        default:
            return {Rig::Thin};
    }
}

// Returns a vector because the rigs differ in length: a crawler has four parts, the others six.
std::vector<Part> parts_of(Rig rig) {
    switch (rig) {
        case Rig::Fat:
            return {kFat.begin(), kFat.end()};
        case Rig::Brute:
            return {kBrute.begin(), kBrute.end()};
        case Rig::Crawl:
            return {kCrawl.begin(), kCrawl.end()};
        case Rig::Thin:
            break;
    }
    return {kThin.begin(), kThin.end()};
}

// Where the boss gear sits on its part, in canvas pixels from the part's pivot.
constexpr Vec2 kCrownOnHead{0, 28};
constexpr float kCrownScale = 0.8f;
// Offsets count from the body's pivot, not from the feet: on the fat rig 52 above a pivot at 38
// puts the plates 90 pixels up. A crawler's body lies flat, so its plates also shift 20 pixels
// forward.
Vec2 plates_on_body(Rig rig) {
    switch (rig) {
        case Rig::Fat:
            return {0, 52};
        case Rig::Brute:
            return {0, 54};
        case Rig::Crawl:
            return {-20, 14};
        case Rig::Thin:
            break;
    }
    return {0, 42};
}

// Valid keys run from 1 to kZombieKinds inclusive.
void check_key(int key) {
    if (key < 1 || key > kZombieKinds) throw std::out_of_range("zombie key " + std::to_string(key));
}

// Key 7 with "body" gives "zombie7_body".
std::string sprite_for(int key, const char* part_name) {
    return "zombie" + std::to_string(key) + "_" + part_name;
}

// Builds clips for one rig at one size: every key is in canvas pixels, times `s` world units.
struct Poser {
    std::vector<Part> parts;
    // Already includes the boss scale, so joints spread apart in step with the enlarged sprites.
    float s;  // world units per canvas pixel of the art
    bool crawl;
    // In degrees. Positive angles tip the figure the way it faces, which is why being hit and
    // dying turn it negative.
    float lean;  // runners pitch forward

    // Null when the rig lacks the part, as with a crawler's legs. The pointer refers into `parts`.
    const Part* find(std::string_view name) const {
        for (const Part& p : parts)
            if (name == p.name) return &p;
        return nullptr;
    }
    // Both this and rest() need a name the rig has, because they use the result of find()
    // directly. On the ordinary thin rig, at("head", {4, 0}) is (2, 96) pixels, or about (0.03,
    // 1.6) units.
    Vec2 at(std::string_view name, Vec2 offset = {}) const { return (find(name)->joint + offset) * s; }
    float rest(std::string_view name) const { return find(name)->angle; }
    bool has(std::string_view name) const { return find(name) != nullptr; }

    // Every clip poses every channel it or another clip touches, so nothing is left mid-move.
    void settle(eng::Clip& c) const {
        // Runs first in each clip; tracks set afterwards for the same channel take the place of
        // these resting ones.
        for (const Part& p : parts) {
            c.position(p.name, {{0, p.joint * s}});
            c.rotation(p.name, {{0, p.angle}});
            // Dividing s by kPx gives back the figure's size, 1 or kZombieBossScale, the same
            // scale the parts are built with. A plain 1 here would shrink a boss as soon as a clip
            // played.
            c.scale(p.name, {{0, {s / kPx, s / kPx}}});
            c.color(p.name, {{0, eng::colors::white}});
        }
        // The empty path is the figure's own object, so the clips own its rotation. Its position
        // and scale are not keyed and stay with the caller.
        c.rotation("", {{0, lean}});
    }

    eng::Clip walk(bool runner) const {
        // One cycle is two steps: h is where the second begins, and q is the middle of the first.
        const float t = runner ? 0.56f : 1.1f, h = t / 2, q = t / 4;
        eng::Clip c("walk", t);
        settle(c);
        // Has to return before the leg tracks below, since this rig has no legs. The arms work in
        // opposite phase around their resting angles: the front one goes from 15 to 47 degrees and
        // back, around its rest of 35.
        if (crawl) {
            // A heave on one arm, then the other; the body drags after.
            c.rotation("arm_f", {{0, rest("arm_f") - 20}, {h, rest("arm_f") + 12}, {t, rest("arm_f") - 20}})
                .rotation("arm_b",
                          {{0, rest("arm_b") + 12}, {h, rest("arm_b") - 20}, {t, rest("arm_b") + 12}})
                .position("body", {{0, at("body")},
                                   {q, at("body", {-2, 2})},
                                   {h, at("body")},
                                   {h + q, at("body", {-2, 2})},
                                   {t, at("body")}})
                .rotation("head", {{0, 0.f}, {q, 6.f}, {h, 0.f}, {h + q, 6.f}, {t, 0.f}});
            return c;
        }
        const float swing = runner ? 30.f : 18.f, sway = runner ? 14.f : 6.f;
        const Vec2 bob{0, runner ? 4.f : 3.f};
        // The legs swing against each other and the arms do too. Each track ends on its first
        // value, so the cycle repeats without a jump.
        c.rotation("leg_f", {{0, -swing}, {h, swing}, {t, -swing}})
            .rotation("leg_b", {{0, swing}, {h, -swing}, {t, swing}})
            .rotation("arm_f", {{0, -sway}, {h, sway}, {t, -sway}})
            .rotation("arm_b", {{0, sway}, {h, -sway}, {t, sway}})
            .rotation("body", {{0, 3.f}, {q, 0.f}, {h, 3.f}, {h + q, 0.f}, {t, 3.f}})
            .rotation("head", {{0, 4.f}, {q, -6.f}, {h, 4.f}, {h + q, -6.f}, {t, 4.f}});
        // These parts are siblings, so moving the body alone would leave the head and arms hanging
        // in the air. All four dip together at q and h + q, while the hips stay at their height.
        for (const char* name : {"body", "head", "arm_f", "arm_b"}) {
            const Vec2 a = at(name), b = at(name, Vec2{0, -bob.y});
            c.position(name, {{0, a}, {q, b}, {h, a}, {h + q, b}, {t, a}});
        }
        return c;
    }

    // Knocked back a step: the whole figure rocks back on its heels, the head snaps back.
    eng::Clip hit() const {
        eng::Clip c("hit", 0.3f, false);
        settle(c);
        // Angles are relative to the lean: a runner goes from 12 to 2 and back, others from 0 to
        // -10 and back. Ending on the resting pose lets the walk take over smoothly.
        c.rotation("", {{0, lean}, {0.06f, lean - 10}, {0.3f, lean}})
            .rotation("head", {{0, 0.f}, {0.06f, -16.f}, {0.3f, 0.f}})
            .position("head", {{0, at("head")}, {0.06f, at("head", {4, 0})}, {0.3f, at("head")}})
            .rotation("arm_f", {{0, rest("arm_f")}, {0.06f, rest("arm_f") - 20}, {0.3f, rest("arm_f")}})
            .rotation("arm_b", {{0, rest("arm_b")}, {0.06f, rest("arm_b") - 14}, {0.3f, rest("arm_b")}});
        return c;
    }

    // The front arm rears up and clubs down; the blow lands at the message.
    eng::Clip attack() const {
        // One constant times both the lowest point of the swing and the event, so the strike
        // message cannot drift away from the picture.
        constexpr float kBlow = 0.32f, kLength = 0.6f;
        eng::Clip c("attack", kLength, false);
        settle(c);
        const float f = rest("arm_f"), b = rest("arm_b");
        // The arm winds up for 0.22 s and comes down in 0.1 s. With a resting angle of 0 it goes
        // to -75 and then 30; a crawler's 35 gives -40 and 65.
        c.rotation("arm_f", {{0, f}, {0.22f, f - 75}, {kBlow, f + 30}, {kLength, f}})
            .rotation("arm_b", {{0, b}, {0.22f, b - 30}, {kBlow, b + 15}, {kLength, b}})
            .rotation("body", {{0, 0.f}, {0.22f, -8.f}, {kBlow, 10.f}, {kLength, 0.f}})
            .rotation("head", {{0, 0.f}, {0.22f, -10.f}, {kBlow, 12.f}, {kLength, 0.f}})
            .position("head", {{0, at("head")}, {kBlow, at("head", {-5, -3})}, {kLength, at("head")}})
            .event(kBlow, kZombieStrike);
        return c;
    }

    // Topples backwards, lands with a bounce and fades away; the last pose holds, invisible.
    eng::Clip death() const {
        constexpr float kLength = 1.2f;
        eng::Clip c("death", kLength, false);
        settle(c);
        // A crawler already lies low, so it only tips a little instead of falling flat.
        const float down = crawl ? -20.f : -90.f;
        // The overshoot makes the bounce: a standing figure reaches -94, comes back up to -84 and
        // settles at -90.
        c.rotation("", {{0, lean}, {0.1f, lean - 8}, {0.45f, down - 4}, {0.55f, down + 6}, {0.7f, down}})
            .rotation("head", {{0, 0.f}, {0.45f, -20.f}, {0.7f, 10.f}});
        if (has("arm_f"))
            c.rotation("arm_f", {{0, rest("arm_f")}, {0.4f, rest("arm_f") - 60}, {0.7f, rest("arm_f") - 40}});
        if (has("arm_b"))
            c.rotation("arm_b", {{0, rest("arm_b")}, {0.4f, rest("arm_b") - 40}, {0.7f, rest("arm_b") - 30}});
        // Replaces the steady white from settle(). The figure stays opaque for 0.6 s, until the
        // fall is nearly done, and is fully transparent at 1.2 s.
        for (const Part& p : parts)
            c.color(p.name, {{0, eng::colors::white},
                             {0.6f, eng::colors::white},
                             {kLength, eng::colors::white.with_alpha(0)}});
        return c;
    }
};

// Shield, crown and plates are not in the rig's part list, so settle() and the death fade miss
// them. The fade times repeat those of the death clip, so that gear and body vanish together; the
// other clips hold the gear at plain white.
void add_gear_fade(eng::Clip& c, const std::vector<std::string>& paths, bool fade) {
    for (const std::string& path : paths) {
        if (fade)
            c.color(path, {{0, eng::colors::white},
                           {0.6f, eng::colors::white},
                           {c.length, eng::colors::white.with_alpha(0)}});
        else
            c.color(path, {{0, eng::colors::white}});
    }
}

}  // namespace

// Has to list just what build_zombie_figure puts on screen, under the same conditions for shield
// and boss gear. The boss sprites carry no key because all kinds share them.
std::vector<std::string> zombie_part_sprites(int key, bool boss) {
    check_key(key);
    const Kind k = kind_of(key);
    std::vector<std::string> names;
    for (const Part& p : parts_of(k.rig)) names.push_back(sprite_for(key, p.name));
    if (k.shield) names.push_back(sprite_for(key, "shield"));
    if (boss) {
        names.emplace_back("zombie_boss_crown");
        names.emplace_back("zombie_boss_plates");
    }
    return names;
}

std::string zombie_portrait(int key) {
    check_key(key);
    return fmt::format("z{}", key);
}

eng::Object& build_zombie_figure(eng::World& world, eng::Object& parent, int key, bool boss,
                                 float walk_speed) {
    // Comes before any object is created, so a bad key leaves the parent as it was.
    check_key(key);
    const Kind k = kind_of(key);
    const float size = boss ? kZombieBossScale : 1.f;
    const Poser poser{parts_of(k.rig), kPx * size, k.rig == Rig::Crawl, k.runner ? 12.f : 0.f};
    for (const Part& p : poser.parts) {
        eng::Object& o = world.create(p.name, &parent);
        o.set_local_position(p.joint * poser.s);
        o.set_local_rotation(p.angle);
        // The sprite is scaled here and its joint through poser.s; both must use the same size or
        // a boss's limbs would come apart.
        o.set_local_scale({size, size});
        o.add<eng::SpriteRenderer>(sprite_for(key, p.name), p.order);
    }
    // Paths from the figure to each extra piece, for add_gear_fade.
    std::vector<std::string> gear;
    if (k.shield) {
        eng::Object& o = world.create("shield", &parent);
        o.set_local_position(kShieldJoint * poser.s);
        o.set_local_scale({size, size});
        o.add<eng::SpriteRenderer>(sprite_for(key, "shield"), kShieldOrder);
        gear.emplace_back("shield");
    }
    if (boss) {
        // The head must already exist, so this follows the loop over the parts. It carries the
        // boss scale, which is why the offset uses plain kPx: with poser.s the size would count
        // twice.
        eng::Object& crown = world.create("crown", &parent.need("head"));
        crown.set_local_position(kCrownOnHead * kPx);
        crown.set_local_scale({kCrownScale, kCrownScale});
        crown.add<eng::SpriteRenderer>("zombie_boss_crown", kCrownOrder);
        eng::Object& plates = world.create("plates", &parent.need("body"));
        plates.set_local_position(plates_on_body(k.rig) * kPx);
        plates.add<eng::SpriteRenderer>("zombie_boss_plates", kPlatesOrder);
        gear.emplace_back("head/crown");
        gear.emplace_back("body/plates");
    }

    // Every zombie of a kind moves alike, so they share its clips rather than each holding some
    // forty tracks of its own for the animation step to read.
    static std::map<std::pair<int, bool>, std::array<std::shared_ptr<const eng::Clip>, 4>> made;
    // The first lookup creates four null pointers, so an empty first slot means the clips are
    // still to be made. Walk speed is not part of the key because it belongs to the animator's
    // state, not to the clip.
    auto& clips = made[{key, boss}];
    if (!clips[0]) {
        eng::Clip walk = poser.walk(k.runner), hit = poser.hit(), attack = poser.attack(),
                  death = poser.death();
        // Gear tracks have to go in now, since the clips become const and shared just below. The
        // gear depends only on key and boss, so it is the same for all figures that use this
        // entry.
        for (eng::Clip* c : {&walk, &hit, &attack}) add_gear_fade(*c, gear, false);
        add_gear_fade(death, gear, true);
        clips = {std::make_shared<const eng::Clip>(std::move(walk)),
                 std::make_shared<const eng::Clip>(std::move(hit)),
                 std::make_shared<const eng::Clip>(std::move(attack)),
                 std::make_shared<const eng::Clip>(std::move(death))};
    }

    auto& anim = parent.add<eng::Animator>();
    for (const auto& c : clips) anim.add(c);
    // walk_speed applies to the walk alone; the other three keep their timing however fast the
    // zombie moves.
    anim.state("walk", {}, walk_speed).state("hit").state("attack").state("death");
    // "death" is left out, so a dead zombie answers neither trigger. A hit also breaks off an
    // attack, and before 0.32 s that means the strike event is never reached.
    for (const char* from : {"walk", "hit", "attack"}) {
        anim.on_trigger(from, "hit", "hit");
        anim.on_trigger(from, "attack", "attack");
    }
    anim.on_trigger(eng::Animator::kAny, "death", "death");
    anim.on_end("hit", "walk");
    anim.on_end("attack", "walk");
    anim.on_end("death", "death");  // the dead stay gone
    return parent;
}

namespace {

// Pulls a trigger on a steady beat, starting `delay` seconds in; `every` of zero pulls it once.
class Drill : public eng::Component {
  public:
    std::string trigger = "attack";
    double delay = 0, every = 0.9;

    void update() override {
        // Below zero marks a drill that has finished its single pull.
        if (delay < 0) return;
        delay -= world().time().delta;
        if (delay > 0) return;
        // Needs the Animator on the same object, which is where build_zombie_figure puts it.
        object().need<eng::Animator>().set_trigger(trigger);
        // Adding to the remainder carries a late frame's overshoot into the next wait: at -0.01
        // with a beat of 0.9 the next pull is 0.89 s away, so the beat does not drift.
        delay = every > 0 ? delay + every : -1;
    }
};

}  // namespace

void add_zombie_gallery(eng::World& world) {
    world.add_scene("Zombies", [](eng::World& w) {
        w.create("Camera").add<eng::Camera>();
        constexpr int kColumns = 10;
        constexpr float kShrink = 0.7f;
        constexpr Vec2 kCell{1.5f, 2.3f}, kFirst{-3.1f, 6.1f};
        auto place = [&w](int key, bool boss, Vec2 at) -> eng::Object& {
            eng::Object& z = w.create(std::string(boss ? "Boss " : "Zombie ") + std::to_string(key));
            z.set_local_position(at);
            z.set_local_scale({kShrink, kShrink});
            build_zombie_figure(w, z, key, boss);
            // As a child of the figure, the label shares its shrink and turns with the clips' root
            // rotation.
            eng::Object& label = w.create("Label", &z);
            label.set_local_position({0, -0.4f});
            label.add<eng::WorldText>((boss ? "Boss " : "") + std::to_string(key), 0.4f);
            return z;
        };
        for (int key = 1; key <= kZombieKinds; ++key) {
            // Counting from zero fills rows of ten: key 12 has i = 11, so column 1, row 1, at
            // (-1.6, 3.8).
            const int i = key - 1;
            eng::Object& z = place(
                key, false, kFirst + Vec2{kCell.x * float(i % kColumns), -kCell.y * float(i / kColumns)});
            // The first matching test wins: key 10 fits this one and the next, and attacks. Key 2
            // starts after 0.2 s, key 3 takes hits, and key 12 dies once.
            if (key % 4 == 2) {
                auto& drill = z.add<Drill>();
                drill.delay = 0.1 * double(key % 5);
            } else if (key % 7 == 3) {
                auto& drill = z.add<Drill>();
                drill.trigger = "hit";
                drill.every = 0.5;
            } else if (key % 13 == 12) {
                auto& drill = z.add<Drill>();
                drill.trigger = "death";
                drill.delay = 0.4;
                drill.every = 0;
            }
        }
        // The grid's last column is at x 10.4, so both bosses stand to its right. Key 40 shows the
        // brute rig; key 15 is the shielded kind and wears shield, crown and plates together.
        place(40, true, {12.6f, 1.4f});
        place(15, true, {15.6f, 1.4f}).add<Drill>().every = 1.3;
    });
}

}  // namespace scenes
