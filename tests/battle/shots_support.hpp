#pragma once
// A bare field for the shot, number and sound tests: a world with a preference store, targets that
// remember what reached them, and probe templates that remember what they were sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/messages.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/world.hpp"
#include "platform/pref_store.hpp"
#include "platform/support.hpp"

namespace shotstest {

// What reached one target.
struct Received {
    std::vector<int> damage;
    std::vector<std::pair<std::string, float>> status;
};

class Target : public eng::Component {
  public:
    Received got;
    void awake() override {
        on(msg::GetDamage, [this](int d) { got.damage.push_back(d); });
        for (int s = 1; s <= 7; ++s) {
            const auto* m = msg::kStatus[std::size_t(s)];
            on(*m, [this, m](float t) { got.status.emplace_back(std::string(m->name), t); });
        }
    }
};

// A made object: its template's name, where it stood and the values it was sent.
struct Made {
    std::string kind;
    eng::Vec2 at{};
    std::vector<int> values;
};

class Probe : public eng::Component {
  public:
    std::vector<Made>* log = nullptr;
    std::size_t index = 0;
    void awake() override {
        on(msg::SetTextData, [this](int v) { (*log)[index].values.push_back(v); });
        on(msg::setdam, [this](int v) { (*log)[index].values.push_back(v); });
        (*log)[index].at = object().position();
    }
    void start() override { (*log)[index].at = object().position(); }
};

class Field : public ::testing::Test {
  protected:
    plat::test::TempDir dir;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<eng::World> world;
    std::vector<Made> made;

    void SetUp() override {
        eng::log::set_echo(false);
        eng::log::reset_errors();
        prefs = std::make_unique<plat::PrefStore>(dir.str());
        world = std::make_unique<eng::World>(11);
        world->provide(*prefs);
        world->time().frame = 0;
    }
    void TearDown() override {
        world.reset();
        EXPECT_TRUE(eng::log::unexpected_errors().empty()) << eng::log::unexpected_errors().front();
        eng::log::reset_errors();
    }

    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world->frame(dt);
    }

    // A template whose every copy is logged in `made` with its position and what it was sent.
    eng::Template probe(std::string kind) {
        return {kind, [this, kind](eng::Object& o) {
                    made.push_back({kind, {}, {}});
                    auto& p = o.add<Probe>();
                    p.log = &made;
                    p.index = made.size() - 1;
                }};
    }
    std::vector<Made> made_of(const std::string& kind) const {
        std::vector<Made> out;
        for (const auto& m : made)
            if (m.kind == kind) out.push_back(m);
        return out;
    }

    // A standing target with a tagged box collider.
    Target& target(const std::string& tag, eng::Vec2 at, eng::Vec2 size = {0.8f, 2.4f}) {
        auto& o = world->create(tag);
        o.set_tag(tag);
        o.set_position(at);
        o.add<eng::BoxCollider>(size);
        return o.add<Target>();
    }
};

}  // namespace shotstest
