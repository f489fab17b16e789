// Starting the game on bad input: one clear line naming the file, and nothing overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game.hpp"
#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "platform/pref_store.hpp"

namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp replaces the X characters in place with a unique ending, so it needs a writable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "lastwall-game-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

// The temporary stream closes at the end of the statement, so the file is complete before a game
// reads it.
void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// Returns the exception's text, or an empty string when the game could be built. That game is
// destroyed again before the return.
std::string failure(const app::GameOptions& o) {
    try {
        app::Game game(o);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class GameStart : public ::testing::Test {
  protected:
    // googletest builds a new fixture for each test, so tests share no folder. Games local to a
    // test body are destroyed before it is removed.
    TempDir data;
    app::GameOptions options() {
        app::GameOptions o;
        o.data_dir = data.path.string();
        o.echo_log = false;
        o.seed = 1;
        return o;
    }
    void SetUp() override { eng::log::reset_errors(); }
};

TEST_F(GameStart, MalformedPlayerSettingsNameTheFileAndLeaveTheStoreAlone) {
    {
        // The inner scope ends this game before the next one starts; two at once on one folder
        // would fail for another reason than the malformed file.
        app::Game game(options());
        game.prefs().set_int("kept", 7);
    }
    write(data.path / "settings.json", "{\"country\": \"KR\",,}");
    const std::string why = failure(options());
    EXPECT_NE(why.find((data.path / "settings.json").string()), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos);
    // The store is opened directly, since no game can start on this folder now.
    plat::PrefStore prefs(data.path.string());
    EXPECT_EQ(prefs.get_int("kept"), 7);
}

TEST_F(GameStart, ASecondGameOnTheSameFolderIsRefused) {
    app::Game first(options());
    EXPECT_NE(failure(options()).find(data.path.string()), std::string::npos);
    TempDir other;
    auto o = options();
    o.data_dir = other.path.string();
    // A second game on another folder starts while the first still lives, so the refusal is tied
    // to the folder.
    EXPECT_EQ(failure(o), "");
}

TEST_F(GameStart, MissingAssetsAndUnwritableFoldersAreNamed) {
    TempDir assets;
    // Valid settings let the start get as far as the atlas that is not there.
    write(assets.path / "settings.json", "{}");
    auto o = options();
    o.asset_dir = assets.path.string();
    EXPECT_NE(failure(o).find((assets.path / "atlas.json").string()), std::string::npos);

    // A broken atlas or a missing page stops the start too, rather than drawing blank screens.
    const std::string sprite = R"("x": 0, "y": 0, "w": 4, "h": 4)";
    // The first text is malformed JSON, so the atlas itself is named; the second parses but points
    // to a page that does not exist.
    const std::vector<std::pair<std::string, std::string>> atlases{
        {"{\"a\": {" + sprite + ",,}}", "atlas.json"},
        {"{\"a\": {\"page\": \"p0.png\", " + sprite + "}}", "p0.png"},
    };
    for (const auto& [text, named] : atlases) {
        write(assets.path / "atlas.json", text);
        const std::string why = failure(o);
        EXPECT_NE(why.find((assets.path / named).string()), std::string::npos) << why;
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    }

    // A plain file stands where a parent folder is needed, so the folder cannot be created
    // whatever the user's permissions.
    write(data.path / "a-file", "");
    o = options();
    o.data_dir = (data.path / "a-file" / "lastwall").string();
    EXPECT_NE(failure(o).find(o.data_dir), std::string::npos) << failure(o);
}

TEST_F(GameStart, TheGameCanBeBuiltAndTornDownManyTimes) {
    // Each game is gone before the next is built on the same folder, so a hold on the folder that
    // outlived its game would fail the next pass.
    for (int i = 0; i < 3; ++i) {
        app::Game game(options());
        EXPECT_TRUE(eng::assets::exists("settings.json"));  // the game's components read from there
        game.start();
        for (int f = 0; f < 5; ++f) game.frame(1.0 / 60);
    }
    EXPECT_TRUE(eng::log::unexpected_errors().empty());
}

}  // namespace
