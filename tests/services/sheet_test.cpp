// The boot's sheet: cells cut from its text, and the title scene against a loopback server giving a
// good sheet, the shut-off, a short sheet, garbage, an oversized reply and no answer at all.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "core/record/record_world.hpp"
#include "platform/web.hpp"
#include "services/loopback_server.hpp"
#include "services/png_fixture.hpp"
#include "services/sheet/remote_sheet.hpp"
#include "services/sheet/sheet_driver.hpp"
#include "ui/picture.hpp"

namespace {

using namespace std::chrono_literals;

// Columns and rows count from one, so 0 in either place finds nothing. Row 2 holds "d", an empty
// cell and "f \r": the space and the carriage return stay in the cell, since only the line feed
// ends a row. An empty cell that exists gives "", while one past the end of its row or of the
// sheet gives nullopt.
TEST(SheetCell, CellsAreCutAtTabsAndLineFeedsWithNothingTrimmed) {
    const std::string sheet = "a\tb\tc\nd\t\tf \r\n\tlast";
    struct Case {
        int column, row;
        std::optional<std::string> cell;
    } cases[] = {
        {1, 1, "a"},          {3, 1, "c"},          {2, 2, ""},           {3, 2, "f \r"},
        {1, 3, ""},           {2, 3, "last"},       {4, 1, std::nullopt}, {1, 4, std::nullopt},
        {0, 1, std::nullopt}, {1, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheet_cell(sheet, c.column, c.row), c.cell) << c.column << "," << c.row;
    // The closing line feed does not begin a second row, so the result is nullopt and not an empty
    // cell.
    EXPECT_EQ(sheet_cell("one\n", 1, 2), std::nullopt);
}

TEST(SheetCell, TheSheetIdIsEscapedIntoItsAddress) {
    // The id stands in the address twice, in the path and in the query, and both must be escaped:
    // a bare slash would add a path segment and a bare question mark would start the query early.
    // The host's closing slash is not doubled.
    EXPECT_EQ(
        sheet_address("https://sheets.test/", "a b/c?d"),
        "https://sheets.test/spreadsheets/u/0/d/a%20b%2Fc%3Fd/export?format=tsv&id=a%20b%2Fc%3Fd&gid=0");
}

using test::icon_png;

// Serves the sheet named by the id in the address, and a picture.
class SheetServer {
  public:
    // The handler keeps this object's address, so a SheetServer must stay where it was built.
    SheetServer() : server_([this](const std::string& path) { return reply(path); }) {}
    std::string host() const { return server_.host(); }

    // Five promoted apps (this one first, so the draw must skip it) and this app's event rows.
    std::string good_sheet(const std::string& notice, const std::string& picture = "") const {
        // With no picture given, the rows point at this server's own /p.png, which reply() also
        // serves.
        const std::string at = picture.empty() ? host() + "/p.png" : picture;
        // Rows 1 and 2 are heads, 3 to 7 the promoted apps, 8 a head again, and 9 to 11 the event
        // rows. The app id is in column 2 in both blocks.
        std::string s = "head\nhead\n";
        s += "x\tlastwall\t\t\thttp://store.test/own\t\n";
        for (int i = 1; i < 5; ++i)
            s += fmt::format("x\tother{}\t{}\t{}\tftp://store.test/{}\t\n", i, at, at, i);
        s += "head\n";
        s += "x\tlastwall\tE5\tE6\tE7\tfirst row\n";
        // Another app's row lies between the two of this app, so a reader that ignores the id
        // column would be caught.
        s += "x\tother1\tE1\tE1\tE1\tTRUE\n";
        s += fmt::format("x\tlastwall\tE10\tE20\tEx\t{}\n", notice);
        return s;
    }

    // All five promoted rows carry this app's id, which leaves the draw no candidate, yet the
    // event row below them is valid and must still be stored.
    std::string only_this_app() const {
        std::string s = "head\nhead\n";
        for (int i = 0; i < 5; ++i) s += "x\tlastwall\tp\tl\thttp://store.test/own\t\n";
        return s + "head\nx\tlastwall\tE1\tE2\tE3\tTRUE\n";
    }

  private:
    // The tests are tried in order and the first match wins. Sheet ids are matched with their
    // slashes, which finds them in the path and not in the query's id=.
    test::Reply reply(const std::string& path) const {
        auto has = [&](const char* part) { return path.find(part) != std::string::npos; };
        if (has("/d/never/")) return {"", 200, true};
        if (has("/d/good/")) return {good_sheet("Double gold all week")};
        if (has("/d/off/")) return {good_sheet("FALSE")};
        if (has("/d/short/")) return {"head\nhead\nx\tother1\tp\tl\n"};
        // The length 12 is given because the second byte is zero: built from the bare literal, the
        // string would end after one byte.
        if (has("/d/junk/"))
            return {std::string("\x89\x00\x13garbage\xff\xfe", 12) + std::string(500, '\x01')};
        // The good sheet comes first and the padding alone fills the limit, so the reply is too
        // long whatever the sheet's length. A client that kept the front part of it would store
        // event numbers, which the test would notice.
        if (has("/d/huge/")) return {good_sheet("TRUE") + std::string(RemoteSheet::kSizeLimit, '\n')};
        if (has("/d/self/")) return {only_this_app()};
        if (has("/d/bigpic/")) return {good_sheet("TRUE", host() + "/big.png")};
        if (has("/d/badpic/")) return {good_sheet("TRUE", host() + "/bad.png")};
        if (has("/d/filepic/")) return {good_sheet("TRUE", "file:///etc/hostname")};
        if (has("/p.png")) return {icon_png()};
        if (has("/big.png")) return {test::png_claiming(30000)};
        // Only the first 60 bytes of a good picture, so it starts correctly and then breaks off.
        if (has("/bad.png")) return {icon_png().substr(0, 60)};
        return {"", 404};
    }
    test::LoopbackServer server_;
};

class Sheet : public core::test::CoreTest {
  protected:
    // Declared first and so destroyed last, after the web client and the game that talk to it.
    SheetServer server;
    core::test::RecordWorld game;
    plat::Web web;
    eng::Ref<SheetDriver> driver;  // empty once the title scene is left
    eng::Object* promotion = nullptr;

    // Prepares settings and saved values before the title scene opens. Each call builds the scene
    // anew and points driver and promotion at its objects, so a test may call it again after
    // game.reopen().
    void open(const std::string& sheet_id, bool first_play_done = true) {
        game.world().provide(web);
        game.world().on_phase(eng::Phase::Input, [this] { web.poll(); });
        // set_json takes JSON text, so a string value brings its own quotes.
        game.settings().set_json("sheet_host", "\"" + server.host() + "\"");
        game.settings().set_json("sheet_id", "\"" + sheet_id + "\"");
        game.settings().set_json("app_id", "\"lastwall\"");
        if (first_play_done) game.prefs().set_int("FIRSTPLAY", 1);
        // Seeded so that a test can tell a notice that was cleared ("") from one that was never
        // touched.
        game.prefs().set_string("NOTICE1", "old notice");
        game.add_scene("Next", [](eng::World&) {});
        game.add_scene("Title", [this](eng::World& w) {
            auto& o = w.create("Sheet");
            auto& sheets = o.add<RemoteSheet>();
            sheets.Download_Time_Limit = 2;
            driver = &o.add<SheetDriver>();
            driver->sheets = &sheets;
            driver->NextScene = "Next";
            promotion = &w.create("Promotion");
            driver->AD_OB = promotion;
            driver->Img_Texture = &w.create("Picture", promotion).add<ui::Picture>();
        });
        game.open_scene("Title");
    }
    // Frames of 1/60 s with a little real time between them, so that the server is heard.
    bool run_until(const std::function<bool()>& done, double game_seconds) {
        // Six game seconds are 360 frames, which take at least 0.36 s of real time through the
        // sleep. The condition is asked before each frame, so one that already holds costs no
        // frame.
        for (int i = 0; i < int(game_seconds * 60); ++i) {
            if (done()) return true;
            game.frames(1);
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, or a result of the very last frame would be missed.
        return done();
    }
    bool left() { return game.world().scene_name() == "Next"; }
    int pref(const char* key) { return game.prefs().get_int(key); }
};

TEST_F(Sheet, AGoodSheetPromotesAnotherAppAndStoresThisAppsLastEventRow) {
    open("good");
    ASSERT_TRUE(run_until([&] { return driver->picture_shown(); }, 6));
    EXPECT_TRUE(promotion->active_self());
    // The own app is the first of the promoted rows, so a draw that did not skip it could land on
    // it.
    EXPECT_NE(driver->APP_ID[std::size_t(driver->randnum)], "lastwall");
    // The last row of this app wins; a cell that is no number stores 0.
    EXPECT_EQ(pref("EVENT1"), 10);
    EXPECT_EQ(pref("EVENT2"), 20);
    EXPECT_EQ(pref("EVENT3"), 0);
    EXPECT_EQ(game.prefs().get_string("NOTICE1"), "Double gold all week");
    EXPECT_FALSE(game.world().quit_requested());
    // The close button leaves one second later; the store link is no web address, so it stays shut.
    driver->OpenURL_();
    driver->object().send(msg::ToX);
    // No frame has run since the message: the promotion must go at once, and only the change of
    // scene waits.
    EXPECT_FALSE(promotion->active_self());
    EXPECT_TRUE(run_until([&] { return left(); }, 1.1));
}

// FIRSTPLAY is left unset here. The scene must set it itself, and EVENT1 shows that the sheet is
// still read and stored before the scene is left.
TEST_F(Sheet, TheFirstLaunchShowsNoPromotionAndGoesOnAtOnce) {
    open("good", false);
    ASSERT_TRUE(run_until([&] { return left(); }, 6));
    EXPECT_EQ(pref("FIRSTPLAY"), 1);
    EXPECT_EQ(pref("EVENT1"), 10);
}

TEST_F(Sheet, WithNothingElseToPromoteTheDrawGivesUpAndLeavesSooner) {
    open("self");
    // The two waits bracket the moment: not yet left 0.1 s before the sum of both times, but left
    // within 0.6 s after that check.
    ASSERT_FALSE(run_until([&] { return left(); }, SheetDriver::kWaitNothing + SheetDriver::kLeave - 0.1));
    // Read between the waits, while the scene and its driver still exist.
    EXPECT_EQ(driver->MoveNumber, 0);
    EXPECT_TRUE(run_until([&] { return left(); }, 0.6));
    EXPECT_EQ(pref("EVENT3"), 3);
}

// The notice cell of this app's last row decides. The TRUE in the other app's row must not count,
// and the word FALSE is stored as the notice all the same.
TEST_F(Sheet, FalseInThisAppsRowShutsTheGameDown) {
    open("off");
    EXPECT_TRUE(run_until([&] { return game.world().quit_requested(); }, 6));
    EXPECT_EQ(game.prefs().get_string("NOTICE1"), "FALSE");
}

TEST_F(Sheet, ShortGarbageOversizedAndSilentRepliesAllMoveOn) {
    for (const char* id : {"short", "junk", "huge", "never"}) {
        SCOPED_TRACE(id);
        // The cases share one fixture, so the game is reopened before open() seeds it again.
        game.reopen();
        open(id);
        EXPECT_TRUE(run_until([&] { return left(); }, SheetDriver::kWait + SheetDriver::kLeave + 0.2)) << id;
        EXPECT_FALSE(game.world().quit_requested());
        // The reference is empty once the scene is left, so it is checked before it is used.
        EXPECT_FALSE(driver && driver->picture_shown());
        EXPECT_EQ(pref("EVENT1"), 0);
        // The seeded "old notice" must be gone: a failed sheet clears it.
        EXPECT_EQ(game.prefs().get_string("NOTICE1"), "");
    }
}

// These sheets are good apart from the picture address. The stored notice TRUE proves that the
// sheet was accepted and only the picture refused.
TEST_F(Sheet, APictureTooLargeUndecodableOrNotFromTheWebIsNeverShown) {
    for (const char* id : {"bigpic", "badpic", "filepic"}) {
        SCOPED_TRACE(id);
        game.reopen();
        open(id);
        EXPECT_TRUE(run_until([&] { return left(); }, SheetDriver::kWait + SheetDriver::kLeave + 0.2));
        EXPECT_FALSE(driver && driver->picture_shown());
        EXPECT_EQ(game.prefs().get_string("NOTICE1"), "TRUE");
    }
}

TEST_F(Sheet, NoHostAsksNothingAndWaitsForTheTapOrItsSeconds) {
    open("good");
    // Emptied after open() but before the first frame, so the test relies on the driver reading
    // the host no earlier than that.
    game.settings().set_json("sheet_host", "\"\"");
    game.frames(1);
    EXPECT_TRUE(driver->offline());
    EXPECT_FALSE(promotion->active_self());
    EXPECT_EQ(web.running(), 0u);
    EXPECT_TRUE(run_until([&] { return left(); }, SheetDriver::kWait + SheetDriver::kLeave + 0.1));
    EXPECT_EQ(game.prefs().get_string("NOTICE1"), "");
}

}  // namespace
