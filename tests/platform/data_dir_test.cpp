// The data folder: where it is, that it is writable, and that one instance holds it.
#include "platform/data_dir.hpp"

#include "support.hpp"

using namespace plat;
using plat::test::EnvVar;
using plat::test::TempDir;

namespace {

// Checks how the data folder is chosen, created, logged into and locked, with the fixture's
// temporary folder as the place for real files. The choice is tested through resolve() alone,
// which takes the given path first, then XDG_DATA_HOME, then HOME. The other tests construct a
// DataDir, which takes the folder's lock and keeps it until it is destroyed.
class DataDirTest : public plat::test::LogWatch {
  protected:
    TempDir tmp;
};

TEST_F(DataDirTest, ResolvesExplicitThenXdgThenHome) {
    struct Case {
        std::string given;
        std::optional<std::string> xdg, home;
        std::string expect;
    };
    const Case cases[] = {
        {"/given", "/xdg", "/home/p", "/given"},
        {"", "/xdg", "/home/p", "/xdg/lastwall"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/lastwall"},  // relative ones don't count
        {"", "", "/home/p", "/home/p/.local/share/lastwall"},
        {"", std::nullopt, "/home/p", "/home/p/.local/share/lastwall"},
    };
    for (const auto& c : cases) {
        // An XDG_DATA_HOME that is set but empty gives the same path as one that is not set at
        // all.
        EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(DataDir::resolve(c.given), c.expect) << c.given << " " << c.xdg.value_or("(unset)");
    }
}

TEST_F(DataDirTest, CreatesTheFolderAndLogsIntoIt) {
    EnvVar xdg("XDG_DATA_HOME", tmp / "deep/er");
    DataDir d;
    EXPECT_EQ(d.path(), tmp / "deep/er/lastwall");
    EXPECT_TRUE(std::filesystem::is_directory(d.path()));
    d.open_log();
    eng::log::info("into the data folder");
    // Closed before reading, so that the logged line is in the file.
    eng::log::close_file();
    EXPECT_NE(plat::test::read_file(d.log_path()).find("into the data folder"), std::string::npos);
}

TEST_F(DataDirTest, SecondInstanceOnTheSameFolderIsRefused) {
    // Held in an optional so that reset() can release the lock in the middle of the test.
    std::optional<DataDir> first(std::in_place, tmp / "a");
    try {
        DataDir second(tmp / "a");
        FAIL() << "took a held lock";
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        EXPECT_NE(what.find(tmp / "a"), std::string::npos) << what;
        EXPECT_NE(what.find("in use"), std::string::npos) << what;
        // Both instances live in this process, so the holder's process id in the message is our
        // own.
        EXPECT_NE(what.find(std::to_string(getpid())), std::string::npos) << what;
    }
    EXPECT_NO_THROW(DataDir other(tmp / "b"));
    first.reset();
    EXPECT_NO_THROW(DataDir again(tmp / "a"));
}

TEST_F(DataDirTest, UnusableFolderGivesOneLineNamingIt) {
    plat::test::write_file(tmp / "file", "");
    // One path is a regular file and the other lies beneath it, so neither can become a folder.
    for (const std::string& dir : {tmp / "file", tmp / "file/sub"}) {
        try {
            DataDir d(dir);
            ADD_FAILURE() << "accepted " << dir;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(dir), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

}  // namespace
