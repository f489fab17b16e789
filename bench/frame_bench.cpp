// One frame of the world with 200 updating objects, alone and beside 10,000 switched-off ones.
// Inactive objects must cost nothing per frame, so the two timings should match.
#include <benchmark/benchmark.h>

#include "engine/animation.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

// A little per-frame work, as a walking enemy does.
struct Walker : eng::Component {
    float speed = 1;
    void update() override {
        auto p = object().local_position();
        p.x += speed * float(world().time().delta);
        if (p.x > 17) p.x = -4;
        object().set_local_position(p);
    }
};

void build(eng::World& w, int active, int inactive) {
    for (int i = 0; i < active; ++i) {
        auto& o = w.create("walker");
        o.add<Walker>().speed = 1 + float(i % 7);
    }
    // Parked as a pooled enemy would be: drawn, animated, with a body and a hitbox.
    for (int i = 0; i < inactive; ++i) {
        auto& o = w.create("parked");
        o.set_active(false);
        o.add<Walker>();
        o.add<eng::SpriteRenderer>("zombie");
        o.add<eng::Animator>().add(eng::Clip("walk", 1)).state("walk");
        o.add<eng::Body>(eng::BodyType::Kinematic);
        o.add<eng::BoxCollider>(eng::Vec2{0.6f, 1.6f}).is_trigger = true;
        w.create("part", &o).add<Walker>();
    }
}

void frame(benchmark::State& state, int inactive) {
    eng::log::set_echo(false);
    eng::World w;
    build(w, 200, inactive);
    w.frame(1.0 / 60);  // the starts
    for (auto _ : state) w.frame(1.0 / 60);
    state.counters["objects"] = double(w.object_count());
    state.counters["updating"] = double(w.updating_count());
}

void BM_Frame200Active(benchmark::State& state) { frame(state, 0); }
void BM_Frame200ActivePlus10kInactive(benchmark::State& state) { frame(state, 10000); }

// A battle's worth of physics: 200 walking hitboxes with a child collider each, 40 bullets
// flying through them and a wall, and the cost of one point query among them.
void physics_field(eng::World& w) {
    auto& wall = w.create("wall");
    wall.set_position({2, 2});
    wall.add<eng::BoxCollider>(eng::Vec2{0.5f, 8}).is_trigger = true;
    for (int i = 0; i < 200; ++i) {
        auto& e = w.create("enemy");
        e.set_position({3 + float(i % 20) * 0.7f, -2 + float(i / 20) * 0.9f});
        auto& b = e.add<eng::Body>(eng::BodyType::Kinematic);
        b.set_velocity({-0.5f, 0});
        e.add<eng::BoxCollider>(eng::Vec2{0.6f, 1.6f}).is_trigger = true;
        w.create("head", &e).add<eng::CircleCollider>(0.3f, eng::Vec2{0, 1}).is_trigger = true;
    }
    for (int i = 0; i < 40; ++i) {
        auto& s = w.create("bullet");
        s.set_position({-1, -2 + float(i) * 0.25f});
        auto& b = s.add<eng::Body>();
        b.gravity_scale = 0;
        b.bullet = true;
        b.set_velocity({25, 0});
        s.add<eng::CircleCollider>(0.08f).is_trigger = true;
    }
}

void BM_FrameWithPhysics(benchmark::State& state) {
    eng::log::set_echo(false);
    eng::World w;
    physics_field(w);
    w.frame(1.0 / 60);
    for (auto _ : state) w.frame(1.0 / 60);
}

void BM_PointQuery(benchmark::State& state) {
    eng::log::set_echo(false);
    eng::World w;
    physics_field(w);
    w.frame(1.0 / 60);
    auto& physics = w.service<eng::Physics>();
    for (auto _ : state) benchmark::DoNotOptimize(physics.overlap_point({5, 0}));
}

}  // namespace

BENCHMARK(BM_Frame200Active);
BENCHMARK(BM_Frame200ActivePlus10kInactive);
BENCHMARK(BM_FrameWithPhysics);
BENCHMARK(BM_PointQuery);
