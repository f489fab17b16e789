// The preference store: byte keys, type rules, one transaction a commit, damage and failed writes.
#include "platform/pref_store.hpp"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>

#include "support.hpp"

using namespace plat;
using plat::test::TempDir;

namespace {

namespace fs = std::filesystem;

// Exercises PrefStore through its public calls and checks the results on disk, mostly by opening a
// second store on the same folder. Each test gets its own scratch folder, with the database at
// prefs.db inside it. Helpers count transactions in SQLite's write-ahead log, damage a table page,
// and open a store without root rights. Tests that provoke an error must first allow its text in
// the log, or the base class fails them at the end.
class Prefs : public plat::test::LogWatch {
  protected:
    TempDir dir;
    std::string db() const { return dir / "prefs.db"; }
};

// Reads four bytes, most significant first, so 00 00 10 00 gives 4096. The cast through unsigned
// char keeps bytes from 0x80 up from being sign-extended. The caller must make sure that at + 3
// lies inside the string.
std::uint32_t be32(const std::string& b, std::size_t at) {
    auto u = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// Commit frames in a write-ahead log: each finished transaction ends with exactly one.
int wal_commits(const std::string& wal_path) {
    std::string wal = plat::test::read_file(wal_path);
    // The log's header takes 32 bytes. A missing file reads as empty and so counts as no commits.
    if (wal.size() < 32) return 0;
    const std::size_t page = be32(wal, 8);
    const std::uint32_t salt1 = be32(wal, 16), salt2 = be32(wal, 20);
    int commits = 0;
    // Each frame is a 24-byte header followed by one page, so with 4096-byte pages the frames
    // start at 32, 4152 and so on. A frame counts only if its salts match the header, since a
    // restarted log can keep stale frames behind the new ones. The field at offset 4 is nonzero
    // only in the frame that ends a transaction.
    for (std::size_t at = 32; at + 24 + page <= wal.size(); at += 24 + page)
        if (be32(wal, at + 8) == salt1 && be32(wal, at + 12) == salt2 && be32(wal, at + 4) != 0) ++commits;
    return commits;
}

// The length is given because a string built from the bare literal would stop at the NUL and
// become "a".
const std::string kNulKey("a\0b", 3);
const std::string kHangul = "\xEB\xB3\xB4\xEC\x84\x9D";  // UTF-8 for a two-syllable word
const std::string kRawKey = "\xff\xfe\x80";              // not UTF-8 at all

TEST_F(Prefs, ByteKeysAndTypedValuesSurviveReopening) {
    const std::string nul_value("x\0y", 3);
    {
        PrefStore p(dir.str());
        p.set_int(kNulKey, 7);
        p.set_int("a", 1);  // must not collide with "a\0b"
        p.set_float(kHangul, 2.5f);
        p.set_string(kRawKey, nul_value);
        p.set_string("", kHangul);
        p.set_int("gone", 3);
        ASSERT_TRUE(p.commit());
        p.erase("gone");
        // No explicit commit: closing writes what is pending.
    }
    PrefStore p(dir.str());
    EXPECT_EQ(p.get_int(kNulKey), 7);
    EXPECT_EQ(p.get_int("a"), 1);
    EXPECT_FLOAT_EQ(p.get_float(kHangul), 2.5f);
    EXPECT_EQ(p.get_string(kRawKey), nul_value);
    EXPECT_EQ(p.get_string(""), kHangul);
    EXPECT_FALSE(p.has("gone"));
    // Neither the shorter key "a" nor the longer "a\0b" may answer for this two-byte key.
    EXPECT_FALSE(p.has(std::string("a\0", 2)));
}

TEST_F(Prefs, MissingAndMismatchedTypesReadAsFallback) {
    PrefStore p(dir.str());
    p.set_int("i", 4);
    p.set_float("f", 1.5f);
    p.set_string("s", "12");

    EXPECT_EQ(p.get_int("none"), 0);
    EXPECT_EQ(p.get_float("none"), 0.0f);
    EXPECT_EQ(p.get_string("none"), "");
    EXPECT_EQ(p.get_int("none", 9), 9);

    EXPECT_FLOAT_EQ(p.get_float("i"), 4.0f);  // a whole number widens
    EXPECT_EQ(p.get_int("f", -1), -1);        // but a float never truncates
    EXPECT_EQ(p.get_int("s", -1), -1);        // and text is not parsed
    EXPECT_EQ(p.get_string("i", "fb"), "fb");

    p.set_string("i", "now text");  // a set replaces the type too
    EXPECT_EQ(p.type("i"), PrefType::String);
    EXPECT_THROW(p.set_float("nan", std::nanf("")), std::invalid_argument);
    EXPECT_FALSE(p.has("nan"));
}

TEST_F(Prefs, EraseAllThenSetKeepsOnlyTheNewKeys) {
    {
        PrefStore p(dir.str());
        for (int i = 0; i < 5; ++i) p.set_int("old" + std::to_string(i), i);
        ASSERT_TRUE(p.commit());
        // The order matters: the erase covers the five committed keys, while the key set after it
        // must survive the same commit.
        p.erase_all();
        p.set_int("new", 1);
        ASSERT_TRUE(p.commit());
    }
    PrefStore p(dir.str());
    EXPECT_FALSE(p.has("old0"));
    EXPECT_FALSE(p.has("old4"));
    EXPECT_EQ(p.get_int("new"), 1);
}

TEST_F(Prefs, EachCommitIsOneTransactionAndAnIdleCommitWritesNothing) {
    PrefStore p(dir.str());
    const std::string wal = db() + "-wal";
    // Opening the store may itself have written to the log, so the counts below are relative to
    // this one.
    const int before = wal_commits(wal);

    for (int i = 0; i < 300; ++i) p.set_string("key" + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(wal_commits(wal), before + 1);

    // An added transaction would make the log longer here, so an unchanged size shows that neither
    // of the next two commits wrote anything.
    const auto size = fs::file_size(wal);
    EXPECT_TRUE(p.commit());
    p.set_string("key7", std::string(40, 'v'));  // the same value again is no change
    EXPECT_FALSE(p.pending());
    EXPECT_TRUE(p.commit());
    EXPECT_EQ(fs::file_size(wal), size);

    // A change of type and an erase are both real changes, and together they must add one commit,
    // not two.
    p.set_int("key7", 1);
    p.erase("key8");
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(wal_commits(wal), before + 2);
}

// Makes a store of many keys and overwrites one of its table pages.
void corrupt_a_page(const std::string& dir, const std::string& db) {
    {
        // 400 values of 100 bytes make about 40 KB, well above the three pages asked for below.
        // The scope closes the store, so that the data is in the main file when it is read back.
        PrefStore p(dir);
        for (int i = 0; i < 400; ++i) p.set_string("key" + std::to_string(i), std::string(100, 'x'));
    }
    std::string bytes = plat::test::read_file(db);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Only the second 4096-byte block is overwritten. The first holds the SQLite header, so the
    // file still looks like a database and the damage shows only when its content is read.
    for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    plat::test::write_file(db, bytes);
}

TEST_F(Prefs, DamagedFileIsSetAsideAndKept) {
    struct Case {
        const char* name;
        std::function<void(const std::string& dir, const std::string& db)> damage;
    };
    const Case cases[] = {
        {"not a database", [](auto&, auto& db) { plat::test::write_file(db, std::string(5000, 'Z')); }},
        {"corrupt page", corrupt_a_page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the set-aside file of one case out of the count of the
        // next.
        TempDir d;
        const std::string db = d / "prefs.db";
        c.damage(d.str(), db);
        // Taken before the store opens the file, to compare with the copy that is set aside.
        const std::string damaged = plat::test::read_file(db);
        eng::log::allow("was damaged");
        {
            PrefStore p(d.str());
            EXPECT_FALSE(p.has("key1"));
            p.set_int("fresh", 5);
        }
        std::vector<fs::path> aside;
        for (auto& e : fs::directory_iterator(d.str()))
            if (e.path().filename().string().starts_with("prefs.db.damaged-")) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(plat::test::read_file(aside[0].string()), damaged);
        // prefs.db.damaged-YYYYMMDDTHHMMSSZ
        EXPECT_EQ(aside[0].filename().string().size(),
                  std::string("prefs.db.damaged-20240101T000000Z").size());
        // Opening once more shows that the replacement database was written and holds the new key.
        EXPECT_EQ(PrefStore(d.str()).get_int("fresh"), 5);
    }
}

TEST_F(Prefs, FailedWriteIsLoggedOnceKeptAndRetried) {
    PrefStore p(dir.str());
    p.set_int("kept", 1);
    ASSERT_TRUE(p.commit());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's single write lock, so commits by the store fail until this
    // connection ends its transaction.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    int logged = 0;
    int id =
        eng::log::listen([&](eng::log::Level l, std::string_view) { logged += l == eng::log::Level::Error; });
    eng::log::allow("will retry");
    p.set_int("kept", 2);
    p.erase_all();
    p.set_string("late", "yes");
    EXPECT_FALSE(p.commit());
    EXPECT_FALSE(p.commit());
    // Two commits failed, but the error is logged for the first one only.
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(p.get_string("late"), "yes");  // memory still holds the change

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(p.commit());
    // The listener writes to the local counter, so it is removed before that goes out of scope.
    eng::log::unlisten(id);

    // Opened while the first store is still alive, so these values come from the disk and not from
    // its memory. The missing "kept" shows that the retry carried the erase as well as the new
    // key.
    PrefStore again(dir.str());
    EXPECT_FALSE(again.has("kept"));
    EXPECT_EQ(again.get_string("late"), "yes");
}

TEST_F(Prefs, AFullDiskFailsTheCommitAndTheNextOneWritesEverything) {
    PrefStore p(dir.str());
    p.set_int("kept", 1);
    ASSERT_TRUE(p.commit());
    // A file size limit stands in for a full disk: writes past it fail with EFBIG.
    rlimit was{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    // By default SIGXFSZ ends the process; ignoring it turns the oversized write into an ordinary
    // error.
    auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = was;
    // The limit holds for each file by itself. Adding both sizes keeps it above what either file
    // has now, so that only growth fails. The hard limit is left alone, which is what allows the
    // soft one to be raised again afterwards.
    tight.rlim_cur = fs::file_size(db()) + fs::file_size(db() + "-wal") + 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    eng::log::allow("will retry");
    p.set_string("big", std::string(256 * 1024, 'x'));
    p.set_int("kept", 2);
    // The result is kept and checked only after the limit and the handler are restored, so that
    // the checks run under normal conditions.
    const bool full = p.commit();
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(full);
    EXPECT_EQ(PrefStore(dir.str()).get_int("kept"), 1);  // the failed transaction left nothing half done

    EXPECT_TRUE(p.commit());
    PrefStore again(dir.str());
    EXPECT_EQ(again.get_int("kept"), 2);
    EXPECT_EQ(again.get_string("big").size(), 256u * 1024);
}

TEST_F(Prefs, UnopenableFolderGivesOneLineNamingTheFile) {
    // A plain file stands where the store expects a folder, so prefs.db can't be created below it.
    plat::test::write_file(dir / "file", "");
    try {
        PrefStore p(dir / "file");
        FAIL() << "opened a store inside a file";
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        EXPECT_NE(what.find(dir / "file/prefs.db"), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
}

// Run as another user where this one is root, for whom no file is read-only.
std::string open_failure_as_player(const std::string& folder) {
    // Gives the message of the exception, or an empty string if the store opened.
    auto attempt = [&]() -> std::string {
        try {
            PrefStore p(folder);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    };
    if (geteuid() != 0) return attempt();
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_fds[0]);
        // The group goes first, because after setuid has given up root the process may no longer
        // change it.
        std::string why = setgid(65534) == 0 && setuid(65534) == 0 ? attempt() : "could not drop root";
        if (write(pipe_fds[1], why.data(), why.size()) < 0) _exit(2);
        // _exit ends the child without running the test program's exit handlers or the destructors
        // of the copied fixture.
        _exit(0);
    }
    // The parent must close its own write end, or the read loop below would never see the end of
    // the pipe and would hang.
    close(pipe_fds[1]);
    std::string why;
    char buf[256];
    for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) why.append(buf, std::size_t(n));
    close(pipe_fds[0]);
    // Reaped after the pipe is drained, so a child with a long message can't block on a full pipe
    // while the parent waits for it.
    waitpid(child, nullptr, 0);
    return why;
}

TEST_F(Prefs, AReadOnlyStoreIsRefusedAtOnceNamingTheFile) {
    {
        PrefStore p(dir.str());
        p.set_int("kept", 3);
    }
    // mkdtemp makes the folder accessible to its owner only, so without this the other user would
    // fail on the folder and never reach the file.
    fs::permissions(dir.str(), fs::perms::all);  // the folder stays writable
    fs::permissions(db(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string why = open_failure_as_player(dir.str());
    EXPECT_NE(why.find(db()), std::string::npos) << why;
    EXPECT_NE(why.find("read-only"), std::string::npos) << why;
    // Write access comes back before the last open, which would otherwise be refused too when the
    // tests don't run as root.
    fs::permissions(db(), fs::perms::owner_all);
    EXPECT_EQ(PrefStore(dir.str()).get_int("kept"), 3);
}

}  // namespace
