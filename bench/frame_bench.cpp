// One frame of the world with 200 updating objects, alone and beside 10,000 switched-off ones.
// Inactive objects must cost nothing per frame, so the two timings should match.
#include <benchmark/benchmark.h>

#include "engine/log.hpp"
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
    for (int i = 0; i < inactive; ++i) {
        auto& o = w.create("parked");
        o.set_active(false);
        o.add<Walker>();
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

}  // namespace

BENCHMARK(BM_Frame200Active);
BENCHMARK(BM_Frame200ActivePlus10kInactive);
