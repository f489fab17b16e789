// Bodies, contacts and queries on the fixed step.
#include "engine/physics.hpp"

#include <gtest/gtest.h>

#include "engine/clean_log.hpp"

#include <algorithm>
#include <optional>

#include "engine/log.hpp"
#include "engine/world.hpp"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;
using Heard = std::vector<std::string>;

// Writes down every contact its object hears, as "enter other", "exit other" or "hit other".
struct Contacts : Component {
    Heard heard;
    void on_trigger_enter(Collider& o) override { heard.push_back("enter " + o.object().name()); }
    void on_trigger_exit(Collider& o) override { heard.push_back("exit " + o.object().name()); }
    void on_collision_enter(Collider& o) override { heard.push_back("hit " + o.object().name()); }
};

// Moves its object by code every frame, as a walking enemy does.
struct Walk : Component {
    Vec2 per_frame{};
    void update() override { object().set_position(object().position() + per_frame); }
};

void run(World& w, int frames) {
    for (int i = 0; i < frames; ++i) w.frame(kFrame);
}

// An object that records contacts, with a gravity-free body of the given type (none: static).
Object& thing(World& w, std::string name, Vec2 at, std::optional<BodyType> type, Vec2 velocity = {}) {
    Object& o = w.create(std::move(name));
    o.set_position(at);
    o.add<Contacts>();
    if (type) {
        auto& b = o.add<Body>(*type);
        b.gravity_scale = 0;
        b.set_velocity(velocity);
    }
    return o;
}

const Heard& heard(Object& o) { return o.need<Contacts>().heard; }

class PhysicsTest : public engtest::CleanLog {};

TEST_F(PhysicsTest, FastBulletNeverSkipsAThinTarget) {
    struct Case {
        const char* name;
        bool bullet_trigger;
        std::optional<BodyType> target;  // none: a collider without a body
        bool target_trigger;
        float target_speed;
        bool swept;
        const char* expect;  // the first thing each side hears; empty when the bullet passes through
    };
    const Case cases[] = {
        {"trigger into static trigger", true, std::nullopt, true, 0, true, "enter"},
        {"trigger into kinematic trigger", true, BodyType::Kinematic, true, 0, true, "enter"},
        {"trigger into kinematic solid", true, BodyType::Kinematic, false, 0, true, "enter"},
        {"trigger into oncoming target", true, BodyType::Kinematic, true, -60, true, "enter"},
        {"solid into kinematic solid", false, BodyType::Kinematic, false, 0, true, "hit"},
        {"solid into static solid", false, std::nullopt, false, 0, true, "hit"},
        // Without the sweep a trigger going two units a step jumps right over the target.
        {"unswept trigger", true, std::nullopt, true, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Object& target = thing(w, "target", {5, 0}, c.target, {c.target_speed, 0});
        target.add<BoxCollider>(Vec2{0.02f, 2}).is_trigger = c.target_trigger;
        Object& bullet = thing(w, "bullet", {0, 0}, BodyType::Dynamic, {120, 0});
        bullet.need<Body>().bullet = c.swept;
        bullet.add<CircleCollider>(0.05f).is_trigger = c.bullet_trigger;
        run(w, 6);
        if (*c.expect) {
            ASSERT_FALSE(heard(target).empty());
            ASSERT_FALSE(heard(bullet).empty());
            EXPECT_EQ(heard(target)[0], std::string(c.expect) + " bullet");
            EXPECT_EQ(heard(bullet)[0], std::string(c.expect) + " target");
            EXPECT_EQ(std::count(heard(target).begin(), heard(target).end(), heard(target)[0]), 1);
        } else {
            EXPECT_EQ(heard(target), Heard{});
        }
    }
}

TEST_F(PhysicsTest, TriggerEnterAndExitOncePerPassForEveryKindOfMover) {
    struct Case {
        const char* name;
        BodyType mover;
        bool mover_trigger;
        bool moved_by_code;
        std::optional<BodyType> zone;
    };
    const Case cases[] = {
        {"dynamic solid through static zone", BodyType::Dynamic, false, false, std::nullopt},
        {"two triggers, one dynamic", BodyType::Dynamic, true, false, std::nullopt},
        {"dynamic through kinematic zone", BodyType::Dynamic, true, false, BodyType::Kinematic},
        {"kinematic through static zone", BodyType::Kinematic, true, false, std::nullopt},
        {"kinematic walked by code through kinematic zone", BodyType::Kinematic, true, true,
         BodyType::Kinematic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Object& zone = thing(w, "zone", {0, 0}, c.zone);
        zone.add<BoxCollider>(Vec2{4, 1}).is_trigger = true;
        Object& mover = thing(w, "mover", {0, 3}, c.mover, c.moved_by_code ? Vec2{} : Vec2{0, -6});
        if (c.moved_by_code) mover.add<Walk>().per_frame = {0, -0.1f};
        mover.add<CircleCollider>(0.25f).is_trigger = c.mover_trigger;
        run(w, 120);
        EXPECT_LT(mover.position().y, -3);
        EXPECT_EQ(heard(zone), (Heard{"enter mover", "exit mover"}));
        EXPECT_EQ(heard(mover), (Heard{"enter zone", "exit zone"}));
    }
}

// Destroys itself and whatever it touches, as a bullet does; or only switches off the other's collider.
struct Burst : Component {
    bool destroy = true;
    Heard* log = nullptr;
    void on_trigger_enter(Collider& other) override {
        log->push_back(object().name() + " bursts " + other.object().name());
        if (!destroy) {
            other.set_enabled(false);
            return;
        }
        other.object().destroy();
        object().destroy();
    }
};

// Notes what it hears in a list that outlives its object.
struct Tell : Component {
    Heard* log = nullptr;
    void on_trigger_enter(Collider& other) override {
        log->push_back(object().name() + " hears " + other.object().name());
    }
};

TEST_F(PhysicsTest, AHandlerThatEndsTheOtherSideEndsEveryFurtherContact) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroys both" : "switches the other's collider off");
        World w;
        Heard log;
        // All three overlap from the start; pairs are told in the order made, each side's
        // components in turn. a's handler ends the target, so neither a's later Tell, nor the
        // target, nor b hears of that pair.
        auto make = [&](const char* name, bool bullet) -> Object& {
            Object& o = w.create(name);
            o.add<Body>(bullet ? BodyType::Dynamic : BodyType::Kinematic).gravity_scale = 0;
            o.add<CircleCollider>(0.3f).is_trigger = true;
            if (bullet) {
                auto& burst = o.add<Burst>();
                burst.destroy = destroy;
                burst.log = &log;
            }
            o.add<Tell>().log = &log;
            return o;
        };
        Object& a = make("a", true);
        make("target", false);
        Object& b = make("b", true);
        Ref<Object> ra(a), rb(b);
        w.frame(kFrame);
        run(w, 5);  // and no exit for what is gone
        EXPECT_EQ(bool(ra), !destroy);
        ASSERT_TRUE(rb);
        // Switched off, b's collider hears nothing either: a's second burst was b's end.
        EXPECT_EQ(log, destroy ? Heard{"a bursts target"} : (Heard{"a bursts target", "a bursts b"}));
    }
}

TEST_F(PhysicsTest, LayersThatDoNotCollideIgnoreEachOther) {
    World w;
    constexpr int kPickup = 5;
    w.service<Physics>().set_collides(kPickup, kPickup, false);
    Object& ground = thing(w, "ground", {0, -0.5f}, std::nullopt);
    ground.add<BoxCollider>(Vec2{20, 1});
    // Two pickups dropped one on the other both reach the ground; two crates stack.
    auto drop = [&](const char* name, float x, float y, int layer) -> Object& {
        Object& o = thing(w, name, {x, y}, BodyType::Dynamic);
        o.need<Body>().gravity_scale = 1;
        o.need<Body>().fixed_rotation = true;
        o.set_layer(layer);
        o.add<BoxCollider>(Vec2{0.5f, 0.5f});
        return o;
    };
    Object& low = drop("low", 0, 1, kPickup);
    Object& high = drop("high", 0, 2, kPickup);
    Object& crate_low = drop("crate low", 5, 1, 0);
    Object& crate_high = drop("crate high", 5, 2, 0);
    // Trigger pickups overlapping each other stay quiet; a hero on layer 0 still hears them.
    Object& coin_a = thing(w, "coin a", {-5, 3}, BodyType::Kinematic);
    coin_a.set_layer(kPickup);
    coin_a.add<CircleCollider>(0.3f).is_trigger = true;
    Object& coin_b = thing(w, "coin b", {-5, 3}, BodyType::Kinematic);
    coin_b.set_layer(kPickup);
    coin_b.add<CircleCollider>(0.3f).is_trigger = true;
    Object& hero = thing(w, "hero", {-5, 3}, BodyType::Kinematic);
    hero.add<BoxCollider>(Vec2{1, 1});
    run(w, 120);
    EXPECT_NEAR(low.position().y, 0.25f, 0.05f);
    EXPECT_NEAR(high.position().y, 0.25f, 0.05f);
    EXPECT_NEAR(crate_low.position().y, 0.25f, 0.05f);
    EXPECT_NEAR(crate_high.position().y, 0.75f, 0.05f);
    EXPECT_EQ(heard(coin_a), Heard{"enter hero"});
    EXPECT_EQ(heard(hero), (Heard{"enter coin a", "enter coin b"}));
    EXPECT_TRUE(std::count(heard(high).begin(), heard(high).end(), "hit low") == 0);
    EXPECT_FALSE(w.service<Physics>().collides(kPickup, kPickup));
    EXPECT_TRUE(w.service<Physics>().collides(kPickup, 0));
}

TEST_F(PhysicsTest, ATriggerIsFoundFarFromItsLeftEdgeAmongManySmallOnes) {
    World w;
    constexpr int kZone = 3;
    // A wide zone begins far left of where the walker meets it; a crowd of small triggers on the
    // same layer starts closer, so a search that only looked near the walker would miss the zone.
    Object& zone = thing(w, "zone", {0, 0}, std::nullopt);
    zone.set_layer(kZone);
    zone.add<BoxCollider>(Vec2{40, 1}).is_trigger = true;
    for (int i = 0; i < 30; ++i) {
        Object& crumb = thing(w, "crumb", {15 + 0.1f * float(i), 5}, std::nullopt);
        crumb.set_layer(kZone);
        crumb.add<CircleCollider>(0.05f).is_trigger = true;
    }
    Object& walker = thing(w, "walker", {18, 2}, BodyType::Kinematic, {0, -30});
    walker.add<CircleCollider>(0.2f);
    run(w, 4);  // half a unit a step: in the zone from the third step on
    EXPECT_EQ(heard(walker), Heard{"enter zone"});
    EXPECT_EQ(heard(zone), Heard{"enter walker"});
}

TEST_F(PhysicsTest, APushChangesVelocityByForceTimesTwoHundredthsOverMass) {
    World w;
    Object& o = thing(w, "crate", {0, 0}, BodyType::Dynamic);
    auto& body = o.need<Body>();
    body.mass = 2;
    o.add<BoxCollider>(Vec2{3, 3});  // its own weight at density 1 would be 9: the mass field wins
    body.add_force({10, 0});
    EXPECT_FLOAT_EQ(body.velocity().x, 0.1f);
    run(w, 1);
    EXPECT_FLOAT_EQ(body.velocity().x, 0.1f);
    body.add_force({0, -30});
    EXPECT_FLOAT_EQ(body.velocity().y, -0.3f);
    // Before it lives (built inactive) the push is kept and carried into the body.
    Object& later = w.create("later");
    later.set_active(false);
    auto& lb = later.add<Body>();
    lb.gravity_scale = 0;
    lb.mass = 4;
    lb.add_force({20, 0});
    later.set_active(true);
    run(w, 1);
    EXPECT_FLOAT_EQ(lb.velocity().x, 0.1f);
    EXPECT_NEAR(later.position().x, 0.1f / 60, 1e-6);

    // The mass field also decides collisions: a crate of 1 at 3 meets one of 3 at rest, and
    // without bounce they go on together at 3 / 4.
    World w2;
    auto crate = [&](float x, float mass, float speed) -> Body& {
        Object& c = thing(w2, "c", {x, 0}, BodyType::Dynamic, {speed, 0});
        c.add<BoxCollider>(Vec2{1, 1}).friction = 0;
        c.need<Body>().mass = mass;
        return c.need<Body>();
    };
    Body& light = crate(0, 1, 3);
    Body& heavy = crate(2, 3, 0);
    run(w2, 60);
    EXPECT_NEAR(light.velocity().x, 0.75f, 0.02f);
    EXPECT_NEAR(heavy.velocity().x, 0.75f, 0.02f);
}

TEST_F(PhysicsTest, ABodyWithNoShapeFliesExactlyAsOneWithAShape) {
    World w;
    auto flier = [&](const char* name, bool shaped) -> Body& {
        Object& o = w.create(name);
        o.set_position({1, 2});
        auto& b = o.add<Body>();
        b.mass = 2;
        b.gravity_scale = 1.5f;
        b.linear_damping = 0.3f;
        b.set_velocity({2, 6});
        b.set_angular_velocity(90);
        if (shaped) o.add<CircleCollider>(0.2f).is_trigger = true;
        return b;
    };
    Body& alone = flier("alone", false);
    Body& shaped = flier("shaped", true);
    for (int i = 0; i < 40; ++i) {
        run(w, 1);
        ASSERT_EQ(alone.object().position(), shaped.object().position()) << "frame " << i;
        ASSERT_EQ(alone.object().rotation(), shaped.object().rotation()) << "frame " << i;
        ASSERT_EQ(alone.velocity(), shaped.velocity()) << "frame " << i;
    }
    // Given a shape, it is found at once, before the next step.
    auto& late = alone.object().add<CircleCollider>(0.2f);
    const auto found = w.service<Physics>().overlap_point(alone.object().position());
    EXPECT_NE(std::find(found.begin(), found.end(), &late), found.end());
    run(w, 1);
    EXPECT_EQ(alone.object().position(), shaped.object().position());
}

TEST_F(PhysicsTest, ABodySwitchedOffLeavesItsCollidersStandingStill) {
    World w;
    Object& o = thing(w, "o", {0, 0}, BodyType::Dynamic, {60, 0});
    auto& box = o.add<BoxCollider>(Vec2{1, 1});
    Body& body = o.need<Body>();
    run(w, 1);
    body.set_enabled(false);
    EXPECT_EQ(box.attached_body(), nullptr);
    run(w, 3);
    EXPECT_NEAR(o.position().x, 1, 1e-4f);  // no longer moves
    Physics& physics = w.service<Physics>();
    EXPECT_EQ(physics.overlap_point({1, 0}), (std::vector<Collider*>{&box}));
    body.set_enabled(true);
    body.set_velocity({60, 0});
    run(w, 1);
    EXPECT_NEAR(o.position().x, 2, 1e-4f);
    EXPECT_EQ(physics.overlap_point({2, 0}), (std::vector<Collider*>{&box}));
    o.set_active(false);
    EXPECT_EQ(physics.overlap_point({2, 0}), std::vector<Collider*>{});
}

TEST_F(PhysicsTest, ABodyAddedAboveAStandingColliderCarriesIt) {
    World w;
    Object& cart = thing(w, "cart", {0, 0}, std::nullopt);
    Object& crate = w.create("crate", &cart);
    crate.set_local_position({0, 1});
    auto& box = crate.add<BoxCollider>(Vec2{0.5f, 0.5f});
    Object& other = thing(w, "other", {5, 0}, BodyType::Dynamic);  // bodies elsewhere change nothing
    Object& gate = thing(w, "gate", {1, 1}, std::nullopt);         // on the way
    gate.add<BoxCollider>(Vec2{0.5f, 0.5f}).is_trigger = true;
    run(w, 1);
    EXPECT_EQ(box.attached_body(), nullptr);
    auto& body = cart.add<Body>();
    body.gravity_scale = 0;
    body.set_velocity({60, 0});
    run(w, 2);
    EXPECT_NEAR(cart.position().x, 2, 1e-4f);
    Physics& physics = w.service<Physics>();
    EXPECT_EQ(physics.overlap_point({2, 1}), (std::vector<Collider*>{&box}));
    EXPECT_EQ(physics.overlap_point({0, 1}), std::vector<Collider*>{});
    // Carried by a body, the crate meets what stands in its way; standing alone it never would.
    EXPECT_EQ(heard(gate), (Heard{"enter crate", "exit crate"}));
    // The body leaves: the crate stands where it was carried to.
    body.set_enabled(false);
    other.destroy();
    run(w, 1);
    EXPECT_EQ(physics.overlap_point({2, 1}), (std::vector<Collider*>{&box}));
}

TEST_F(PhysicsTest, ManyLeavingInOneFrameLeaveTheRestWhole) {
    // Loot collected at once: every other body goes with its collider, some bodies leave their
    // collider standing on a child, and what stays keeps moving and meeting.
    World w;
    Object& gate = thing(w, "gate", {0, 5}, std::nullopt);
    gate.add<BoxCollider>(Vec2{50, 0.5f}).is_trigger = true;
    std::vector<Object*> all, kept, bare;
    for (int i = 0; i < 40; ++i) {
        Object& o = thing(w, "o" + std::to_string(i), {float(i) - 20, 0}, BodyType::Dynamic, {0, 60});
        Object& child = w.create("c" + std::to_string(i), &o);
        child.add<CircleCollider>(0.2f).is_trigger = true;
        all.push_back(&o);
    }
    run(w, 1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i % 2 == 0) {
            all[i]->destroy();
        } else if (i % 4 == 1) {
            all[i]->need<Body>().set_enabled(false);
            bare.push_back(all[i]);
        } else {
            kept.push_back(all[i]);
        }
    }
    run(w, 5);  // from y = 1 to y = 6, through the gate at 5
    Physics& physics = w.service<Physics>();
    for (Object* o : kept) {
        EXPECT_NEAR(o->position().y, 6, 1e-3f);
        EXPECT_EQ(physics.overlap_point(o->position()),
                  (std::vector<Collider*>{&o->children()[0]->need<CircleCollider>()}));
    }
    for (Object* o : bare) {
        EXPECT_NEAR(o->position().y, 1, 1e-3f);
        EXPECT_EQ(physics.overlap_point(o->position()),
                  (std::vector<Collider*>{&o->children()[0]->need<CircleCollider>()}));
    }
    EXPECT_EQ(heard(gate).size(), 2 * kept.size());
    for (Object* o : kept) EXPECT_EQ(heard(*o), (Heard{"enter gate", "exit gate"}));
    for (Object* o : bare) EXPECT_EQ(heard(*o), Heard{});
}

TEST_F(PhysicsTest, QueriesSeeEnabledCollidersOnly) {
    World w;
    Physics& physics = w.service<Physics>();
    Object& box = thing(w, "box", {2, 0}, std::nullopt);
    auto& box_c = box.add<BoxCollider>(Vec2{2, 2});
    Object& coin = thing(w, "coin", {2.5f, 0}, BodyType::Kinematic);
    coin.set_layer(3);
    auto& coin_c = coin.add<CircleCollider>(0.5f);
    coin_c.is_trigger = true;
    Object& far = thing(w, "far", {8, 0}, std::nullopt);
    auto& far_c = far.add<BoxCollider>(Vec2{1, 4});

    using Found = std::vector<Collider*>;
    EXPECT_EQ(physics.overlap_point({2.6f, 0}), (Found{&box_c, &coin_c}));  // in the order made
    EXPECT_EQ(physics.overlap_point({2.6f, 0}, 1u << 3), (Found{&coin_c}));
    EXPECT_EQ(physics.overlap_point({0.5f, 0}), Found{});
    EXPECT_EQ(physics.overlap_box({5, 0}, {7, 0.5f}), (Found{&box_c, &coin_c, &far_c}));
    EXPECT_EQ(physics.overlap_box({5, 0}, {2, 0.5f}), Found{});

    auto hit = physics.ray_cast({-2, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box_c);
    EXPECT_NEAR(hit->point.x, 1, 0.02f);
    EXPECT_NEAR(hit->distance, 3, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    EXPECT_EQ(physics.ray_cast({-2, 0}, {1, 0}, 2), std::nullopt);  // too short
    hit =
        physics.ray_cast({4, 0}, {1, 0}, 20, ~(1u << 3));  // from inside the box: it and the coin are skipped
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &far_c);

    box_c.set_enabled(false);
    EXPECT_EQ(physics.overlap_point({2.6f, 0}), (Found{&coin_c}));
    coin.set_active(false);
    EXPECT_EQ(physics.overlap_point({2.6f, 0}), Found{});
    coin.set_active(true);
    box_c.set_enabled(true);
    EXPECT_EQ(physics.overlap_point({2.6f, 0}).size(), 2u);
    far.destroy();  // gone at once, though freed at the end of the frame
    EXPECT_EQ(physics.overlap_point({8, 0}), Found{});
    // A static collider follows its object when code moves it.
    box.set_position({8, 0});
    EXPECT_EQ(physics.overlap_point({8, 0}), (Found{&box_c}));
}

TEST_F(PhysicsTest, ChildColliderRidesItsBodyAndTellsTheBodysObject) {
    World w;
    Object& zone = thing(w, "zone", {3, -10}, std::nullopt);
    zone.add<BoxCollider>(Vec2{1, 1}).is_trigger = true;
    Object& enemy = thing(w, "enemy", {2, 0}, BodyType::Dynamic);
    enemy.need<Body>().gravity_scale = 1;
    Object& hitbox = w.create("hitbox", &enemy);
    hitbox.set_local_position({1, 0});
    hitbox.add<Contacts>();
    auto& box = hitbox.add<BoxCollider>(Vec2{0.5f, 0.5f});
    box.is_trigger = true;
    run(w, 60);
    EXPECT_EQ(box.attached_body(), &enemy.need<Body>());
    const Vec2 at = hitbox.position();
    EXPECT_NEAR(at.x, 3, 1e-4f);
    EXPECT_LT(at.y, -4);
    EXPECT_EQ(w.service<Physics>().overlap_point(at), (std::vector<Collider*>{&box}));
    run(w, 60);
    EXPECT_EQ(heard(hitbox), (Heard{"enter zone", "exit zone"}));
    EXPECT_EQ(heard(enemy), (Heard{"enter zone", "exit zone"}));
    EXPECT_EQ(heard(zone), (Heard{"enter hitbox", "exit hitbox"}));
}

TEST_F(PhysicsTest, DrawingShowsBodiesBetweenTheirLastTwoSteps) {
    World w;
    Object& o = thing(w, "ball", {0, 0}, BodyType::Dynamic, {6, 0});  // 0.1 a step
    o.add<CircleCollider>(0.2f);
    w.frame(1.5 * kFrame);  // one step, half a step left over
    EXPECT_NEAR(o.position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(o.position().x + o.draw_offset().x, 0.05f, 1e-5f);
    w.frame(kFrame);  // the second step, still half behind
    EXPECT_NEAR(o.position().x + o.draw_offset().x, 0.15f, 1e-5f);
    // A teleport by code is drawn where it lands, and the body goes on from there.
    struct Teleport : Component {
        void update() override { object().set_position({10, 0}); }
    };
    auto& t = o.add<Teleport>();
    w.frame(kFrame);
    EXPECT_EQ(o.draw_offset(), (Vec2{0, 0}));
    t.set_enabled(false);
    w.frame(kFrame);
    EXPECT_NEAR(o.position().x, 10.1f, 1e-4f);
}

TEST_F(PhysicsTest, ABrokenColliderIsReportedOnceAndTheRestGoOn) {
    World w;
    Object& bad = thing(w, "bad", {0, 0}, std::nullopt);
    auto& box = bad.add<BoxCollider>(Vec2{0, 1});
    Object& good = thing(w, "good", {0, 0}, std::nullopt);
    good.add<CircleCollider>(1.f);
    run(w, 10);
    ASSERT_EQ(log::unexpected_errors().size(), 1u);
    EXPECT_NE(log::unexpected_errors()[0].find("bad"), std::string::npos);
    log::reset_errors();
    EXPECT_EQ(w.service<Physics>().overlap_point({0, 0}).size(), 1u);
    box.size = {1, 1};  // mended: it joins
    EXPECT_EQ(w.service<Physics>().overlap_point({0, 0}).size(), 2u);
}

}  // namespace
