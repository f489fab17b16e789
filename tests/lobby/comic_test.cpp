// The comic turned by the player: the end button shows on the last page, and its end goes on once
// however often it is pressed (the page count's rules are the tutorial's, tested with it).
#include <gtest/gtest.h>

#include "core/messages.hpp"
#include "core/record/record_world.hpp"
#include "engine/clean_log.hpp"
#include "lobby/comic/comic_script.hpp"
#include "ui/label.hpp"

namespace {

class Comic : public engtest::CleanLog {
  protected:
    core::test::RecordWorld game;
};

TEST_F(Comic, TheEndGoesOnOnceFromTheLastPage) {
    int next_loads = 0;
    game.add_scene("Next", [&](eng::World&) { ++next_loads; });
    game.add_scene("Comic", [](eng::World& w) {
        auto& c = w.create("Comic").add<Comic_Script>();
        c.NextScene = "Next";
        for (int i = 0; i < 3; ++i) {
            auto& page = w.create("Page", &c.object());
            page.set_active(i == 0);
            c.UI_INVEN_TUTORIAL.push_back(page.ref());
        }
        c.BTN_END = w.create("End", &c.object()).ref();
        c.BTN_END->set_active(false);
        c.Label_Number = &c.object().add<ui::Label>();
    });
    game.open_scene("Comic");
    game.frames(2);
    auto& c = *game.world().find_component<Comic_Script>();
    c.object().send(msg::toright);
    c.object().send(msg::toleft);
    c.object().send(msg::toright);
    c.object().send(msg::toright);
    EXPECT_EQ(c.Label_Number->text, "( 3 / 3 )");
    EXPECT_TRUE(c.BTN_END->active_self());
    EXPECT_TRUE(c.UI_INVEN_TUTORIAL[2]->active_self());
    EXPECT_FALSE(c.UI_INVEN_TUTORIAL[1]->active_self());
    c.object().send(msg::toend);
    c.object().send(msg::toend);
    game.frames(3);
    EXPECT_EQ(next_loads, 1);
}

}  // namespace
