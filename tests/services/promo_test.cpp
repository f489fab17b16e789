// The reward log and its screen, the user id, and the cross-promotion scene against a loopback
// file store that answers well, short, with garbage, too much, or not at all.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include <fmt/format.h>

#include "core/record/record_world.hpp"
#include "engine/input.hpp"
#include "platform/link.hpp"
#include "platform/web.hpp"
#include "services/loopback_server.hpp"
#include "services/png_fixture.hpp"
#include "services/promo/cross_promo.hpp"
#include "services/promo/promo_picture.hpp"
#include "services/promo/reward_log.hpp"
#include "ui/label.hpp"
#include "ui/picture.hpp"

namespace {

using namespace std::chrono_literals;

using test::icon_png;

// Drives the log and its screen as one scene: entries go in through `log`, and come out in the
// prefs, in `DebugText` and on the labels.
class RewardLog : public core::test::CoreTest {
  protected:
    core::test::RecordWorld game;
    eng::Ref<RewardManager> log;
    eng::Ref<RewardScene> screen;
    std::vector<ui::Label*> labels;

    void open() {
        game.add_scene("Back", [](eng::World&) {});
        game.add_scene("Log", [this](eng::World& w) {
            auto& o = w.create("Log");
            log = &o.add<RewardManager>();
            // A fixed clock gives all entries the same stamp, so the tests can compare whole
            // lines.
            log->Now = [] { return std::time_t(1'700'000'000); };
            screen = &o.add<RewardScene>();
            screen->BackScene = "Back";
            // The scene is built again after a reopen, and the old pointers belong to labels of
            // the earlier run.
            labels.clear();
            for (std::size_t i = 0; i < promo::kLogEntries; ++i) {
                labels.push_back(&w.create("Label", &o).add<ui::Label>());
                screen->Label_Reard[i] = labels.back();
            }
        });
        game.open_scene("Log");
        game.frames(1);
    }
};

// Eleven notices go into ten slots: "notice 11" lands in RM_01, "notice 2" in RM_10, and "notice
// 1" is gone. `DebugText` counts from 0, so its entry 9 matches RM_10.
TEST_F(RewardLog, TheNewestComesFirstAndAnEleventhDropsTheOldest) {
    open();
    for (int i = 1; i <= 11; ++i) log->GetData(fmt::format("notice {}", i));
    // Stamping an empty text yields the bare prefix. The date in it isn't spelled out here; the
    // checks below fix only its opening "(" and closing ") ".
    const std::string stamp = promo::stamped(1'700'000'000, "");
    EXPECT_EQ(log->DebugText[0], stamp + "notice 11");
    EXPECT_EQ(game.prefs().get_string("RM_01"), stamp + "notice 11");
    EXPECT_EQ(game.prefs().get_string("RM_10"), stamp + "notice 2");
    EXPECT_EQ(stamp.front(), '(');
    EXPECT_EQ(stamp.substr(stamp.size() - 2), ") ");
    // A new run loads the ten, and the screen shows them on its labels.
    game.reopen();
    open();
    EXPECT_EQ(log->DebugText[9], stamp + "notice 2");
    EXPECT_EQ(labels[0]->text, stamp + "notice 11");
    EXPECT_EQ(labels[9]->text, stamp + "notice 2");
}

// The message and the key are two separate ways back: after the message the scene must still be
// "Log" two frames later, and the key changes it within one.
TEST_F(RewardLog, TobackOnlyHidesTheOverlayAndTheBackKeyLeaves) {
    open();
    log->ShowText = true;
    screen->object().send(msg::Toback);
    EXPECT_FALSE(log->ShowText);
    game.frames(2);
    EXPECT_EQ(game.world().scene_name(), "Log");
    game.world().service<eng::Input>().key_down(eng::Key::Back);
    game.frames(1);
    EXPECT_EQ(game.world().scene_name(), "Back");
}

TEST_F(RewardLog, TheOfferBootstrapKeepsAStoredIdAndMakesOneOtherwise) {
    // Starts at 3 so that the 0 expected below shows that the scene wrote it.
    game.prefs().set_int("TAVURIADS", 3);
    eng::Ref<RewardOffer_Main_Drovika> offer;
    game.add_scene("Offer",
                   [&](eng::World& w) { offer = &w.create("Offer").add<RewardOffer_Main_Drovika>(); });
    game.open_scene("Offer");
    game.frames(1);
    const std::string made = game.prefs().get_string("USERID");
    // "Player" has six letters, so seven characters leave at least one digit for stoi.
    ASSERT_GE(made.size(), 7u);
    EXPECT_EQ(made.substr(made.size() - 6), "Player");
    const int number = std::stoi(made.substr(0, made.size() - 6));
    EXPECT_TRUE(number >= 0 && number <= 999999);
    EXPECT_EQ(offer->UserID, made);
    EXPECT_EQ(game.prefs().get_int("TAVURIADS"), 0);
    game.prefs().set_string("USERID", "42Player");
    game.open_scene("Offer");
    game.frames(1);
    EXPECT_EQ(offer->UserID, "42Player");
    EXPECT_EQ(game.prefs().get_string("USERID"), "42Player");
}

// A promotion list of six apps whose pictures and links the test chooses.
std::string promo_list(const std::string& picture, const std::string& link) {
    std::string entity;
    for (int i = 1; i <= 6; ++i)
        entity += fmt::format(R"("UUID_IMG_{}": "{}", "URL_{}": "{}",)", i, picture, i, link);
    // Each round ends in a comma, and JSON allows none after the last member.
    entity.pop_back();
    // In the format string a doubled brace prints one brace. The second entity is a decoy: a
    // parser that read past the first would pick up "not read".
    return fmt::format(R"({{"entities": [{{{}}}, {{"UUID_IMG_1": "not read"}}]}})", entity);
}

TEST(PromoList, TwelveTextsInTheFirstEntityOrNothing) {
    const auto good = promo::parse_promo_list(promo_list("img", "https://store.test/a"));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->pictures[5], "img");
    EXPECT_EQ(good->links[0], "https://store.test/a");
    std::string missing = promo_list("img", "u");
    // The text replaced is 12 characters long, quotes included. Renaming its key leaves eleven of
    // the twelve fields, which must fail the whole list.
    missing.replace(missing.find(R"("URL_6": "u")"), 12, R"("URL_7": "u")");
    // After the missing key come an empty list, an entity that is no object, a root that is no
    // object, bytes that are no JSON, and a number in place of a text.
    for (const std::string& bad :
         {missing, std::string(R"({"entities": []})"), std::string("{\"entities\": [1]}"), std::string("[]"),
          std::string("\x89garbage"), std::string(R"({"entities": [{"UUID_IMG_1": 5}]})")})
        EXPECT_FALSE(promo::parse_promo_list(bad)) << bad;
}

// A slash within an id becomes %2F, so it adds no path segment. The base may end in a slash or
// not; one slash joins them either way.
TEST(PromoList, FileIdsAreEscapedIntoTheStoresAddress) {
    EXPECT_EQ(promo::file_address("https://files.test/f/", "a b/../c?"),
              "https://files.test/f/a%20b%2F%2E%2E%2Fc%3F");
    EXPECT_EQ(promo::picture_address("https://files.test/f", "id-1"), "https://files.test/f/id-1/data");
    EXPECT_EQ(promo::file_address("https://files.test/f", ".."), "https://files.test/f/%2E%2E");
}

TEST(PromoPicture, TheHeaderSizeDecidesBeforeDecoding) {
    const std::string png = icon_png();
    ASSERT_TRUE(promo::picture_size(png));
    EXPECT_FALSE(promo::decode_picture(png).empty());
    // The checksum matches the false size, so a refusal can't come from a damaged header.
    // picture_size still reports the 30000; the limit belongs to decode_picture.
    const std::string huge = test::png_claiming(30000);
    EXPECT_EQ(promo::picture_size(huge)->width, 30000);
    try {
        promo::decode_picture(huge);
        ADD_FAILURE() << "a picture of 30000 pixels a side was decoded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
    // 60 bytes hold the whole header, which ends at byte 33, but not the picture data.
    EXPECT_THROW(promo::decode_picture(png.substr(0, 60)), std::runtime_error);
    EXPECT_THROW(promo::decode_picture("GIF89a"), std::runtime_error);
    // A JPEG's start of frame after another segment.
    const char jpeg_bytes[] = "\xFF\xD8\xFF\xE0\x00\x04xx\xFF\xC0\x00\x11\x08\x01\x40\x02\x80";
    // The length is passed because the bytes contain zeros, which would end a C string early; the
    // 1 taken off is the literal's own terminator.
    const std::string jpeg(jpeg_bytes, sizeof jpeg_bytes - 1);
    ASSERT_TRUE(promo::picture_size(jpeg));
    // The frame header stores the height first: 0x0140 is 320, then 0x0280 is 640.
    EXPECT_EQ(promo::picture_size(jpeg)->width, 640);
    EXPECT_EQ(promo::picture_size(jpeg)->height, 320);
}

class CrossPromotion : public core::test::CoreTest {
  protected:
    // Declared before `server`, whose handler reads it on the server's thread, so it outlives that
    // thread. There is no lock: tests fill it before open() starts the scene that asks for it.
    std::string list_body;
    test::LoopbackServer server{[this](const std::string& path) { return reply(path); }};
    core::test::RecordWorld game;
    plat::Web web;
    eng::Ref<opernurl> promo;
    std::vector<std::string> opened;

    // The two special lists also start with "/files/list", so they must be matched before the
    // prefix test. Paths not named here, such as a picture "gone", get a 404.
    test::Reply reply(const std::string& path) {
        if (path == "/files/list-never") return {"", 200, true};
        // Trailing spaces are valid JSON, so this list is wrong in its size alone.
        if (path == "/files/list-huge") return {list_body + std::string(opernurl::kListBytes, ' ')};
        if (path.rfind("/files/list", 0) == 0) return {list_body};
        if (path == "/files/good/data") return {icon_png()};
        if (path == "/files/bad/data") return {"not a picture"};
        return {"", 404};
    }
    // Opens the scene on this list id, in the loopback store unless another is named.
    void open(const std::string& list_id, std::optional<std::string> store = std::nullopt) {
        game.world().provide(web);
        // Downloads are polled from the game's input phase, so they move on as frames run.
        game.world().on_phase(eng::Phase::Input, [this] { web.poll(); });
        // An empty `store` is still a value and is used as given; nullopt is what selects the
        // loopback server.
        game.settings().set_json("file_store", "\"" + store.value_or(server.host() + "/files") + "\"");
        game.settings().set_json("service_ids", fmt::format(R"({{"promo_list": "{}"}})", list_id));
        // Records the link, the last argument, and starts no browser.
        plat::set_link_launcher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        game.add_scene("Next", [](eng::World&) {});
        game.add_scene("Promo", [this](eng::World& w) {
            auto& o = w.create("Promo");
            promo = &o.add<opernurl>();
            promo->NEXTSCENE = "Next";
            promo->uitexture = &w.create("Picture", &o).add<ui::Picture>();
        });
        game.open_scene("Promo");
    }
    void TearDown() override {
        // The launcher captures this fixture and is held outside it, so it must be dropped before
        // the fixture goes.
        plat::set_link_launcher({});
        CoreTest::TearDown();
    }
    // Runs up to 60 frames per game second, so 5 seconds are 300 frames. The real 1 ms sleep per
    // frame gives the server's thread time to answer, as game time alone would rush past it. The
    // last check covers the final frame.
    bool run_until(const std::function<bool()>& done, double game_seconds) {
        for (int i = 0; i < int(game_seconds * 60); ++i) {
            if (done()) return true;
            game.frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    bool left() { return game.world().scene_name() == "Next"; }
};

TEST_F(CrossPromotion, AGoodListShowsAPictureWhoseLinkOpensOnlyOnTheWeb) {
    list_body = promo_list("good", "https://store.test/game");
    open("list");
    ASSERT_TRUE(run_until([&] { return promo->picture_shown(); }, 5));
    EXPECT_EQ(promo->severin, server.host() + "/files/list");
    EXPECT_EQ(promo->uuid_img, "good");
    promo->object().send(msg::intoad);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/game"});
    // Swapped in after the picture is up, so the link has to be checked at the press, not just
    // when the list arrives.
    promo->url_game = "javascript:alert(1)";
    promo->object().send(msg::intoad);
    EXPECT_EQ(opened.size(), 1u);
    // The scene still leaves on its own after 15 seconds.
    EXPECT_TRUE(run_until([&] { return left(); }, opernurl::kAutoNext + 0.1));
}

// Six of the cases must leave within 3 game seconds, far too early for the scene's own timer. The
// silent server gives no failure to react to, so that case is allowed the full time.
TEST_F(CrossPromotion, EveryFailedDownloadLeavesAtOnce) {
    constexpr double kSoon = 3;  // well before the 15 seconds
    const std::string good = promo_list("good", "https://store.test/game");
    std::string short_list = good;
    short_list.replace(short_list.find("\"URL_6\""), 7, "\"URL_X\"");
    struct Case {
        const char* name;
        std::string list_id, body;
        double within;
    } cases[] = {
        {"missing file", "nothing", good, kSoon},
        {"short list", "list", short_list, kSoon},
        {"garbage", "list", "\x89PNG not json", kSoon},
        {"oversized", "list-huge", good, kSoon},
        {"picture is no picture", "list", promo_list("bad", "https://store.test/game"), kSoon},
        {"picture missing", "list", promo_list("gone", "https://store.test/game"), kSoon},
        {"never answers", "list-never", good, opernurl::kAutoNext + 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.reopen();
        list_body = c.body;
        open(c.list_id);
        EXPECT_TRUE(run_until([&] { return left(); }, c.within));
        // The promo scene has been left by now, so the reference is tested before it is used.
        EXPECT_FALSE(promo && promo->picture_shown());
    }
}

// Languages without a page of their own, here "th" and "de", fall to page 0. The stored 7 is no
// page number, and must survive the choice of a page.
TEST_F(CrossPromotion, NoStoreAsksNothingAndThePageKeepsToFourLanguagesButLeavesThePlayers) {
    struct Case {
        const char* language;
        int page;
    } cases[] = {{"th", 0}, {"ja", 2}, {"zh", 3}, {"de", 0}, {"Korean", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        game.reopen();
        game.device().language = c.language;
        game.prefs().set_int("Language", 7);
        open("list", "");
        game.frames(2);
        EXPECT_EQ(promo->lang, c.page);
        EXPECT_EQ(game.prefs().get_int("Language"), 7);
    }
    EXPECT_TRUE(promo->offline());
    EXPECT_EQ(web.running(), 0u);
    // The server lives through all five rounds, so an empty list covers each of them.
    EXPECT_TRUE(server.paths().empty());
    promo->object().send(msg::exitbtn);
    game.frames(1);
    EXPECT_TRUE(left());
}

// Unlike an empty store, which waits for the exit button above, a file address makes the scene
// leave by itself within two frames.
TEST_F(CrossPromotion, AStoreThatIsNotTheWebIsNeverAsked) {
    list_body = promo_list("good", "https://store.test/game");
    open("list", "file:///etc");
    game.frames(2);
    EXPECT_TRUE(left());
    EXPECT_TRUE(server.paths().empty());
}

}  // namespace
