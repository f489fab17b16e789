#pragma once
// A game assembly with a blank player record, small tables of our own and the rule component, for
// the rule tests. Every text reads as its table and id ("I74" an information text, "L309" an
// interface text), so an expected string shows which ids a rule joins.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/rules/lobby_facts.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/log.hpp"

namespace rulestest {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "lastwall-rules-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

struct FakeWallet : core::WalletFacts {
    int gold = 0, chest = 0, chest_base = 0, chest_lab = 0;
    int Now_Gold() const override { return gold; }
    int Added_Chest() const override { return chest; }
    int Added_Chest_Base() const override { return chest_base; }
    int Added_Chest_Lab() const override { return chest_lab; }
};

class Rules : public ::testing::Test {
  protected:
    TempDir dir;
    std::unique_ptr<app::Game> game;
    DataBaseScript* db = nullptr;
    DataTableManager* tables = nullptr;
    core::GameData* data = nullptr;
    FakeWallet wallet;
    core::UnlockLevels unlocks;

    void SetUp() override {
        eng::log::reset_errors();
        app::GameOptions o;
        o.data_dir = dir.path.string();
        o.asset_dir = LW_ASSET_DIR;
        o.echo_log = false;
        o.seed = 7;
        game = std::make_unique<app::Game>(o);
        eng::World& w = game->world();
        tables = &w.create("tables").add<DataTableManager>();
        db = &w.create("rules").add<DataBaseScript>();
        data = &core::record();
        for (int id = 0; id < 500; ++id) {
            RefLanguage l;
            l.EN = fmt::format("L{}", id);
            add(tables->refLanguage, id, l);
            RefInforText i;
            i.EN = fmt::format("I{}", id);
            add(tables->refInforText, id, i);
        }
        set_table();
        core::WalletFacts::current = &wallet;
        core::UnlockLevels::current = &unlocks;
    }

    void TearDown() override {
        core::WalletFacts::current = nullptr;
        core::UnlockLevels::current = nullptr;
        db = nullptr;
        tables = nullptr;
        data = nullptr;
        game.reset();
        EXPECT_TRUE(eng::log::unexpected_errors().empty());
    }

    template <class R>
    static void add(core::RefTable<R>& table, int key, R row) {
        table.add(key, std::move(row));
    }

    // Skin sets: 1..15 stand in the table as sets without members and bonus; set() gives one its
    // members and bonus slot.
    std::map<int, RefSkinCollect> sets;
    void set(int key, std::vector<int> members, int slot, int value) {
        RefSkinCollect c;
        int* places[] = {&c.S_SCO_S1, &c.S_SCO_S2, &c.S_SCO_S3, &c.S_SCO_S4, &c.S_SCO_S5, &c.S_SCO_S6};
        for (std::size_t i = 0; i < members.size(); ++i) *places[i] = members[i];
        c.S_SCO_SP_INDEX = slot;
        c.S_SCO_SP_VALUE = value;
        sets[key] = c;
        set_table();
    }
    void set_table() {
        tables->refSkinCollect.clear();
        for (int key = 1; key <= 15; ++key) sets.try_emplace(key);
        for (const auto& [key, row] : sets) tables->refSkinCollect.add(key, row);
    }

    eng::Random& random() { return game->world().random(); }

    // A weapon row with the columns the rules read.
    void weapon(int key, int star, int damage = 10) {
        RefWeapons w;
        w.W_NAME = key;
        w.W_STAR = star;
        w.W_DAMAGE = damage;
        add(tables->refWeapons, key, w);
    }
    void skin(int key, int star) {
        RefSkin s;
        s.S_STAR = star;
        add(tables->refSkin, key, s);
    }
};

}  // namespace rulestest
