#pragma once
// A small battle world for the shooter tests: a blank player record, the shipped tables, the rules,
// and a shot registry whose every template is a probe that remembers what it was sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "battle/shots/ob_manager.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/rules/support.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace herotest {

// What a probe object was: its template's name, where it stood and what it received.
struct Made {
    std::string kind;
    eng::Ref<eng::Object> obj;
    std::vector<msg::DamagePayload> damage;
    std::vector<int> divided;
};

class Probe : public eng::Component {
  public:
    Made* record = nullptr;
};

class ShooterWorld : public ::testing::Test {
  protected:
    rulestest::TempDir dir;
    std::unique_ptr<app::Game> game;
    std::vector<std::unique_ptr<Made>> made;

    eng::World& world() { return game->world(); }
    core::GameData& data() { return core::record(); }

    void SetUp() override {
        eng::log::reset_errors();
        app::GameOptions o;
        o.data_dir = dir.path.string();
        o.asset_dir = LW_ASSET_DIR;
        o.echo_log = false;
        o.seed = 11;
        game = std::make_unique<app::Game>(o);
        world().create("tables").add<DataTableManager>();
        world().create("rules").add<DataBaseScript>();
        auto& ob = world().create("ObManager").add<ObManager>();
        for (int i = 0; i < 50; ++i) ob.OB_Bullet.push_back(probe("bullet"));
        for (int i = 0; i < 5; ++i) ob.OB_Gunfire.push_back(probe("flash"));
        for (int i = 0; i < 5; ++i) ob.OB_Bullet_Empty.push_back(probe("casing"));
        ob.OB_Bullet_Sp.push_back({});
        for (int i = 1; i <= 7; ++i) ob.OB_Bullet_Sp.push_back(probe("special" + std::to_string(i)));
        // The first-run loadout: weapon 1 in every hand, friends in skins 2 and 3.
        auto& d = core::record();
        d.Skin_Equiped = 1;
        for (int i = 0; i < 3; ++i) d.Weapon_Equiped.at(i) = d.Weapon_Friend_Equiped.at(i) = 1;
        d.Friend_Equiped.at(0) = 2;
        d.Friend_Equiped.at(1) = 3;
        frames(1);
    }

    void TearDown() override {
        made.clear();
        game.reset();
        for (const auto& e : eng::log::unexpected_errors()) ADD_FAILURE() << e;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world().frame(1.0 / 60);
    }

    eng::Template probe(const std::string& kind) {
        return {kind, [this, kind](eng::Object& o) {
                    made.push_back(std::make_unique<Made>());
                    Made* m = made.back().get();
                    m->kind = kind;
                    m->obj = o;
                    auto& p = o.add<Probe>();
                    p.record = m;
                    p.on(msg::SET_DAMAGE, [m](const msg::DamagePayload& d) { m->damage.push_back(d); });
                    p.on(msg::SET_DIDIVE_DAM, [m](int d) { m->divided.push_back(d); });
                }};
    }

    // The objects made of one kind, in order.
    std::vector<Made*> of(const std::string& kind) {
        std::vector<Made*> out;
        for (auto& m : made)
            if (m->kind == kind) out.push_back(m.get());
        return out;
    }
    std::size_t count(const std::string& kind) { return of(kind).size(); }
};

}  // namespace herotest
