// The loading screens' tip: one of the five tip texts, never its neighbours.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/log.hpp"
#include "lobby/display/tip_text.hpp"

namespace {

TEST(TipText, ShowsOneOfTheFiveTipsAndNothingBesides) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lastwall-tip-XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data());
    eng::log::reset_errors();
    {
        app::GameOptions o;
        o.data_dir = dir;
        o.echo_log = false;
        app::Game game(o);
        eng::World& w = game.world();
        w.create("tables").add<DataTableManager>();
        w.frame(1.0 / 60);  // the tables load when they start
        for (int id : {text::ui::kTipFirst, text::ui::kTipLast}) {
            auto& o2 = w.create("tip");
            auto& label = o2.add<ui::Label>();
            w.looks().script({id});
            o2.add<TipText>().Label_TipText = &label;
            w.frame(1.0 / 60);
            EXPECT_EQ(label.text, DataTableManager::Instance->GetLanguageData(id));
            EXPECT_FALSE(label.text.empty());
        }
        // A draw of 115 lies outside what the tip asks for.
        auto& o3 = w.create("tip");
        auto& label = o3.add<ui::Label>();
        w.looks().script({text::ui::kTipLast + 1});
        o3.add<TipText>().Label_TipText = &label;
        w.frame(1.0 / 60);
        EXPECT_TRUE(label.text.empty());
        ASSERT_EQ(eng::log::unexpected_errors().size(), 1u);
        eng::log::reset_errors();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
