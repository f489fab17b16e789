// Kills in the middle of saving. A child plays the lobby while it changes the record and saves it
// every frame, writing to its log the digest of each stored record before its commit ("pend") and
// once the commit is done ("done"). The parent kills it with SIGKILL at a random moment; the next
// child opens the folder and logs the digest of the record it finds ("loaded"), which must be the
// last one done or one pending after it: never a blend, never empty, never a fresh record when one
// had been saved.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "app/game.hpp"
#include "core/record/data_manager.hpp"
#include "core/record/encrypted_prefs.hpp"
#include "engine/world.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"
#include "stress/stress.hpp"

namespace stress {
namespace fs = std::filesystem;
namespace {

constexpr const char* kNone = "none";

// Lines written straight to the file, so that a kill loses nothing already written.
class Log {
  public:
    explicit Log(const std::string& path) : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644)) {
        if (fd_ < 0) throw std::runtime_error("cannot write " + path);
    }
    ~Log() { ::close(fd_); }
    void line(const std::string& text) {
        const std::string l = text + "\n";
        if (::write(fd_, l.data(), l.size()) != ssize_t(l.size()))
            throw std::runtime_error("log write failed");
    }

  private:
    int fd_;
};

std::string digest_of_stored(const std::string& text) {
    if (text.empty()) return kNone;
    return hex(core::md5(EncryptedPrefs::Decrypt(text)));
}

struct ChildLog {
    std::string loaded;              // empty: not reached
    std::vector<std::string> after;  // "pend X" / "done X" in order
    bool ready = false;
};

ChildLog read_log(const std::string& path) {
    ChildLog out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("loaded ", 0) == 0)
            out.loaded = line.substr(7);
        else if (line == "ready")
            out.ready = true;
        else if (line.rfind("pend ", 0) == 0 || line.rfind("done ", 0) == 0)
            out.after.push_back(line);
    }
    return out;
}

// What the folder may hold after a child died: the last record whose commit it saw finish (or
// what it found when none did), and any it stored after that.
std::set<std::string> may_hold(const ChildLog& log) {
    std::set<std::string> out;
    std::size_t last_done = log.after.size();
    for (std::size_t i = log.after.size(); i-- > 0;)
        if (log.after[i].rfind("done ", 0) == 0) {
            last_done = i;
            break;
        }
    if (last_done == log.after.size()) {
        out.insert(log.loaded);
        last_done = 0;
    }
    for (std::size_t i = last_done; i < log.after.size(); ++i) out.insert(log.after[i].substr(5));
    return out;
}

std::string tail(const std::string& path, std::size_t bytes = 3000) {
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.size() > bytes ? all.substr(all.size() - bytes) : all;
}

}  // namespace

int kill_child_main(int argc, char** argv) {
    CLI::App cli{"One life of the killed game (started by the kills command)."};
    std::string dir, log_path;
    std::uint64_t seed = 1;
    bool check_only = false;
    cli.add_option("--dir", dir)->required();
    cli.add_option("--log", log_path)->required();
    cli.add_option("--seed", seed);
    cli.add_flag("--check-only", check_only, "Only load the record, and open the lobby on it");
    CLI11_PARSE(cli, argc, argv);

    Log log(log_path);
    Session s(dir, seed);
    app::Game& game = s.driver().game();
    plat::PrefStore& prefs = game.prefs();
    EncryptedPrefs::Init(game.settings().get_string("save_passphrase"));
    const std::string key = EncryptedPrefs::HashedName(DataManager::kRecordKey);
    // The record as the folder holds it, read whole before anything may save over it.
    std::string found = prefs.get_string(key);
    if (!found.empty()) (void)EncryptedPrefs::GetClass_String<core::GameData>(DataManager::kRecordKey, found);
    log.line("loaded " + digest_of_stored(found));

    std::string pending_text = found, done_text = found;
    bool changing = false;
    std::mt19937_64 rng(seed);
    auto note_pending = [&] {
        const std::string text = prefs.get_string(key);
        if (text == pending_text) return;
        pending_text = text;
        log.line("pend " + digest_of_stored(text));
    };
    eng::World& world = game.world();
    world.on_phase(eng::Phase::Animation, [&] {
        if (changing) {
            // A counter, a scattered count and a text of changing length, saved the game's way.
            auto& r = core::record();
            r.gold += 1;
            r.Item_Material.at(rng() % 100) = int(rng() % 1000);
            r.UserName = std::string(rng() % 3000, char('a' + rng() % 26));
            DataManager::Instance().SaveData();
        }
        note_pending();
    });
    // Registered after the game's own commit, so it runs once that is through.
    world.on_phase(eng::Phase::Commit, [&] {
        note_pending();  // saved while the scene changed, after the hook above
        if (prefs.pending() || pending_text == done_text) return;
        done_text = pending_text;
        log.line("done " + digest_of_stored(done_text));
    });

    try {
        s.run(boot_script("new"));
        log.line("ready");
        if (check_only) return 0;
        changing = true;
        // The parent kills long before this ends.
        s.run("wait 120");
    } catch (const std::exception& e) {
        fmt::print("kill-child: {}\n", e.what());
        return 1;
    }
    return 0;
}

int kills_main(int argc, char** argv) {
    CLI::App cli{
        "Kills the game with SIGKILL at random moments while it saves, and checks what it finds after."};
    std::string dir;
    int count = 40;
    std::uint64_t seed = 1;
    int max_delay_ms = 400;
    cli.add_option("--count", count, "Kills");
    cli.add_option("--dir", dir, "Data folder (default: a fresh temporary one, removed afterwards)");
    cli.add_option("--seed", seed);
    cli.add_option("--max-delay", max_delay_ms, "Longest wait after the child is saving, in ms");
    CLI11_PARSE(cli, argc, argv);

    bool temporary = false;
    if (dir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "lastwall-kills-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("could not make a temporary folder");
        dir = pattern;
        temporary = true;
    }
    const std::string data = dir + "/data";
    fs::create_directories(data);
    std::mt19937_64 rng(seed);
    std::set<std::string> expected{kNone};
    int saving_kills = 0, failures = 0;
    std::size_t commits = 0;

    auto life = [&](int n, bool check_only) -> ChildLog {
        const std::string log_path = fmt::format("{}/life-{}.log", dir, n % 2);
        const std::string out_path = fmt::format("{}/life-{}.out", dir, n % 2);
        fs::remove(log_path);
        const std::string child_seed = std::to_string(seed * 100003 + std::uint64_t(n));
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) {
            const int fd = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            std::vector<std::string> args{"lastwall-stress", "kill-child", "--dir",  data,
                                          "--log",           log_path,     "--seed", child_seed};
            if (check_only) args.push_back("--check-only");
            std::vector<char*> argv_c;
            for (auto& a : args) argv_c.push_back(a.data());
            argv_c.push_back(nullptr);
            execv("/proc/self/exe", argv_c.data());
            _exit(127);
        }
        // Wait until it saves, then let it go on for a random while.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(180);
        ChildLog log;
        int status = 0;
        bool exited = false;
        while (!(log = read_log(log_path)).ready) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                break;
            }
            if (std::chrono::steady_clock::now() > give_up) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!exited && !check_only && log.ready) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(rng() % (std::uint64_t(max_delay_ms) * 1000 + 1)));
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        } else if (!exited) {
            if (!log.ready) kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        log = read_log(log_path);
        if (!log.ready) {
            ++failures;
            fmt::print("life {}: did not reach the lobby (status {}):\n{}\n", n, status, tail(out_path));
        } else if (check_only && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            ++failures;
            fmt::print("life {}: the check failed (status {}):\n{}\n", n, status, tail(out_path));
        }
        if (!log.loaded.empty() && !expected.count(log.loaded)) {
            ++failures;
            fmt::print(
                "life {}: found record {}, which was never saved as the last one (expected one of {})\n", n,
                log.loaded, fmt::join(expected, ", "));
        }
        return log;
    };

    for (int n = 0; n < count && failures == 0; ++n) {
        const ChildLog log = life(n, false);
        if (!log.ready) break;
        bool saved = false;
        for (const auto& l : log.after) {
            saved = saved || l.rfind("done ", 0) == 0;
            commits += l.rfind("done ", 0) == 0;
        }
        saving_kills += saved;
        expected = may_hold(log);
    }
    if (failures == 0) life(count, true);
    fmt::print("kills: {} kills ({} after commits had begun), {} commits seen, {} faults\n", count,
               saving_kills, commits, failures);
    if (temporary && failures == 0) fs::remove_all(dir);
    if (failures) fmt::print("kills: the folder is kept in {}\n", dir);
    return failures == 0 ? 0 : 1;
}

}  // namespace stress
