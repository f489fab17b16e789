#pragma once
// A world with a preference store, settings and web requests, as the game assembly provides them,
// a scratch table folder, and a watch on the log that fails on any error a test did not allow.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/tables/data_table_manager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"
#include "platform/support.hpp"
#include "platform/web.hpp"

namespace tables_test {

class TablesWorld : public plat::test::LogWatch {
  protected:
    plat::test::TempDir dir;
    plat::PrefStore prefs{dir.str()};
    plat::Settings settings;
    plat::Web web;
    eng::World world{7};  // last member: torn down before what it was handed
    std::vector<std::string> infos;
    int listener = 0;

    void SetUp() override {
        LogWatch::SetUp();
        world.provide(prefs);
        world.provide(settings);
        world.provide(web);
        world.on_phase(eng::Phase::Input, [this] { web.poll(); });
        listener = eng::log::listen([this](eng::log::Level level, std::string_view line) {
            if (level != eng::log::Level::Error) infos.emplace_back(line);
        });
        std::filesystem::create_directory(table_dir());
    }
    void TearDown() override {
        eng::log::unlisten(listener);
        LogWatch::TearDown();
    }

    std::string table_dir() const { return dir / "tables"; }
    void write_table(const std::string& name, const std::string& text) {
        plat::test::write_file(table_dir() + "/" + name + ".csv", text);
    }
    // A manager on its own object, woken now and started by the next frame.
    DataTableManager& add_tables() {
        auto& t = world.create("tables").add<DataTableManager>();
        t.Table_Dir = table_dir();
        return t;
    }
    void frame() { world.frame(1 / 60.0); }
    bool logged(std::string_view part) const {
        for (auto& l : infos)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// A text-table file: header, then each row's key and its ten language cells.
inline std::string text_table(const std::vector<std::pair<int, std::vector<std::string>>>& rows) {
    std::string out = "key,EN,KO,JP,CN,TI,IN,RU,VI,PO,GE";
    for (auto& [key, cells] : rows) {
        out += "\n" + std::to_string(key);
        for (int i = 0; i < 10; ++i) out += "," + (i < int(cells.size()) ? cells[i] : std::string());
    }
    return out;
}

}  // namespace tables_test
