#include "services/social_manager.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "core/messages.hpp"
#include "core/services.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/json.hpp"

namespace fs = std::filesystem;
using plat::Json;

namespace {

constexpr std::int64_t kNoScore = std::numeric_limits<std::int64_t>::min();
// The preference that remembers a sign-in made in the dialog, for the next start.
constexpr const char* kNamePref = "SOCIAL_NAME";
constexpr const char* kProfileFile = "profile.json";

std::int64_t now_seconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A name as a folder name: lowercase letters and digits stay, every other byte is written as _xx,
// so names that differ only in case share one profile and no name escapes the folder.
std::string folder_of(const std::string& name) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : name) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += char(c);
        } else {
            out += '_';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::size_t utf8_length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json read_json(const fs::path& path) {
    const std::string text = read_file(path);
    try {
        return plat::parse_json(text);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

}  // namespace

void SocialManager::awake() {
    CloudLink::current = this;
    best_.fill(kNoScore);
    std::string name = Clean_Name(core::settings().get_string("signed_in_as"));
    if (name.empty()) name = Clean_Name(core::prefs().get_string(kNamePref));
    if (utf8_length(name) > kMaxNameLength) {
        eng::log::error("Game services: the name '{}' is longer than {} letters; not signed in", name,
                        kMaxNameLength);
        name.clear();
    }
    if (!name.empty()) {
        name_ = name;
        load_profile();
    }
}

void SocialManager::start() { instance = this; }

void SocialManager::on_destroy() {
    if (CloudLink::current == this) CloudLink::current = nullptr;
}

void SocialManager::update() {
    if (pending_.empty()) return;
    const long long frame = world().time().frame;
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        if (p.frame >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (const Pending& p : due) {
        eng::Object* to = Listener.get();
        eng::log::info("Game services: {}{}", p.message, to ? "" : " with nobody listening");
        if (!to) continue;
        if (p.with_text)
            to->send_named(p.message, eng::MessageArg(p.text));
        else
            to->send_named(p.message);
    }
}

void SocialManager::post(std::string message) {
    pending_.push_back({world().time().frame, std::move(message), {}, false});
}

void SocialManager::post_text(std::string message, std::string text) {
    pending_.push_back({world().time().frame, std::move(message), std::move(text), true});
}

// ---- signing in ----

bool SocialManager::Signed_In() const { return !name_.empty(); }

std::string SocialManager::CheckPlayer_Name() const { return name_.empty() ? kDefaultName : name_; }

std::string SocialManager::Clean_Name(const std::string& name) {
    std::string out;
    bool space = false;
    for (char c : name) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !out.empty();
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

void SocialManager::SignIn() {
    if (SocialScreens* s = Screens.get())
        s->Open_SignIn();
    else
        eng::log::info("Game services: no sign-in screen here");
}

bool SocialManager::Sign_In_As(const std::string& name) {
    const std::string clean = Clean_Name(name);
    if (clean.empty() || utf8_length(clean) > kMaxNameLength) return false;
    name_ = clean;
    load_profile();
    save_profile();
    core::prefs().set_string(kNamePref, name_);
    eng::log::info("Game services: signed in as {}", name_);
    return true;
}

void SocialManager::Sign_Out() {
    name_.clear();
    best_.fill(kNoScore);
    unlocked_at_.fill(0);
    core::prefs().erase(kNamePref);
}

// ---- the profile ----

std::string SocialManager::Cloud_Dir() const {
    std::string dir = core::settings().get_string("cloud_dir");
    if (!dir.empty()) return dir;
    return (fs::path(core::prefs().path()).parent_path() / "cloud").string();
}

std::string SocialManager::Profile_Dir() const {
    if (name_.empty()) return "";
    return (fs::path(Cloud_Dir()) / "profiles" / folder_of(name_)).string();
}

void SocialManager::load_profile() {
    best_.fill(kNoScore);
    unlocked_at_.fill(0);
    const fs::path file = fs::path(Profile_Dir()) / kProfileFile;
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    Json j;
    try {
        j = read_json(file);
        j.members();  // anything else is no profile
    } catch (const std::exception& e) {
        // Kept aside rather than written over by the next score: the player's bests may be
        // mended from it by hand.
        const fs::path aside = file.string() + ".unreadable";
        fs::rename(file, aside, ec);
        eng::log::error("Game services: the profile {} does not read ({}); {}", file.string(), e.what(),
                        ec ? "it stays where it is" : "it was moved to " + aside.string());
        return;
    }
    // The name as first signed in keeps its casing.
    if (const Json* name = j.find("name"); name && name->is_string() && !name->string().empty())
        name_ = name->string();
    const Json* scores = j.find("scores");
    for (int b = 0; b < kBoards && scores; ++b)
        if (const Json* best = scores->find(A_Rank[b]); best && best->is_integer())
            best_[b] = best->integer();
    const Json* done = j.find("achievements");
    for (int a = 0; a < kAchievements && done; ++a)
        if (const Json* at = done->find(A_Achieve[a]); at && at->is_integer())
            unlocked_at_[a] = at->integer();
}

void SocialManager::save_profile() const {
    Json j;
    j["name"] = name_;
    j["scores"] = Json::object();
    for (int b = 0; b < kBoards; ++b)
        if (best_[b] != kNoScore) j["scores"][A_Rank[b]] = best_[b];
    j["achievements"] = Json::object();
    for (int a = 0; a < kAchievements; ++a)
        if (unlocked_at_[a] != 0) j["achievements"][A_Achieve[a]] = unlocked_at_[a];
    Write_Atomic((fs::path(Profile_Dir()) / kProfileFile).string(), plat::write_json(j, 2) + "\n");
}

void SocialManager::Write_Atomic(const std::string& path, const std::string& bytes) {
    const fs::path target(path);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot make the folder of " + path + ": " + ec.message());
    const fs::path temp = target.string() + ".tmp-" + std::to_string(::getpid());
    // On the disk before it takes the old file's place, so that a power cut leaves one or the other.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    const bool written = done == bytes.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        fs::remove(temp, ec);
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw std::runtime_error("cannot write " + path + ": " + ec.message());
    }
}

// ---- leaderboards and achievements ----

namespace {
void check_index(int i, int count, const char* what) {
    if (i < 0 || i >= count)
        throw std::out_of_range(std::string(what) + " " + std::to_string(i) + " out of range");
}
}  // namespace

void SocialManager::RankEnd(int board, int score) {
    check_index(board, kBoards, "leaderboard");
    if (!Signed_In()) return;
    const auto s = std::int64_t(score);
    if (best_[board] != kNoScore && s <= best_[board]) return;
    best_[board] = s;
    save_profile();
}

void SocialManager::AchieveEnd(int achievement) {
    check_index(achievement, kAchievements, "achievement");
    if (!Signed_In() || unlocked_at_[achievement] != 0) return;
    unlocked_at_[achievement] = now_seconds();
    save_profile();
    if (SocialScreens* s = Screens.get()) s->Notice_Unlock(achievement);
}

void SocialManager::Show_Leaderboard() {
    if (!Signed_In()) return SignIn();
    if (SocialScreens* s = Screens.get()) s->Open_Leaderboard(-1);
}

void SocialManager::Show_Leaderboard_Select(int board) {
    check_index(board, kBoards, "leaderboard");
    if (!Signed_In()) return SignIn();
    if (SocialScreens* s = Screens.get()) s->Open_Leaderboard(board);
}

void SocialManager::Show_Achievement() {
    if (!Signed_In()) return SignIn();
    if (SocialScreens* s = Screens.get()) s->Open_Achievements();
}

std::int64_t SocialManager::Best(int board) const {
    check_index(board, kBoards, "leaderboard");
    return best_[board] == kNoScore ? -1 : best_[board];
}

bool SocialManager::Unlocked(int achievement) const { return Unlocked_At(achievement) != 0; }

std::int64_t SocialManager::Unlocked_At(int achievement) const {
    check_index(achievement, kAchievements, "achievement");
    return unlocked_at_[achievement];
}

std::vector<SocialManager::Entry> SocialManager::Board(int board) const {
    check_index(board, kBoards, "leaderboard");
    std::vector<Entry> out;
    const fs::path root = fs::path(Cloud_Dir()) / "profiles";
    const std::string mine = name_.empty() ? "" : folder_of(name_);
    std::error_code ec;
    if (fs::is_directory(root, ec))
        for (const auto& dir : fs::directory_iterator(root, ec)) {
            const std::string folder = dir.path().filename().string();
            if (folder == mine) continue;  // ours comes from memory, which is never behind the file
            const fs::path file = dir.path() / kProfileFile;
            if (!fs::exists(file, ec)) continue;
            try {
                const Json j = read_json(file);
                j.members();
                const Json* scores = j.find("scores");
                const Json* best = scores ? scores->find(A_Rank[board]) : nullptr;
                if (!best || !best->is_integer()) continue;
                out.push_back({j.string_or("name", folder), best->integer(), false});
            } catch (const std::exception& e) {
                eng::log::warning("Game services: skipped a profile: {}", e.what());
            }
        }
    if (!mine.empty() && best_[board] != kNoScore) out.push_back({name_, best_[board], true});
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.player < b.player;
    });
    return out;
}

// ---- snapshots ----

namespace {
fs::path snapshot_file(const std::string& profile, const std::string& name) {
    return fs::path(profile) / "snapshots" / (folder_of(name) + ".json");
}
}  // namespace

void SocialManager::Save_Snapshot(const core::SnapshotSave& save) {
    if (!Signed_In()) return post(std::string(msg::saveend_error.name));
    try {
        const fs::path file = snapshot_file(Profile_Dir(), save.name);
        std::error_code ec;
        if (!save.create_if_missing && !fs::exists(file, ec))
            throw std::runtime_error("no snapshot " + save.name + " to update");
        Json j;
        j["name"] = save.name;
        j["description"] = save.description;
        j["data"] = save.data;
        j["modified"] = now_seconds();
        j["played_time_ms"] = save.played_time_ms;
        j["progress"] = save.progress;
        // One file per name: the copy written last is the one kept, as the conflict rule asks.
        Write_Atomic(file.string(), plat::write_json(j) + "\n");
        post(std::string(msg::saveend.name));
    } catch (const std::exception& e) {
        eng::log::warning("Game services: save failed: {}", e.what());
        post(std::string(msg::saveend_error.name));
    }
}

void SocialManager::Load_Snapshot(const std::string& name) {
    if (!Signed_In()) return post(std::string(msg::loadend_error_2.name));
    const fs::path file = snapshot_file(Profile_Dir(), name);
    std::error_code ec;
    if (!fs::exists(file, ec)) return post(std::string(msg::loadend_error.name));
    try {
        const Json j = read_json(file);
        const std::string data = j.string_or("data", "");
        if (data.empty()) return post(std::string(msg::loadend_error.name));
        post_text(std::string(msg::loadend.name), data);
    } catch (const std::exception& e) {
        eng::log::warning("Game services: load failed: {}", e.what());
        post(std::string(msg::loadend_error_2.name));
    }
}

std::vector<SocialManager::SnapshotInfo> SocialManager::Snapshots() const {
    std::vector<SnapshotInfo> out;
    if (!Signed_In()) return out;
    const fs::path dir = fs::path(Profile_Dir()) / "snapshots";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (const auto& f : fs::directory_iterator(dir, ec)) {
        if (f.path().extension() != ".json") continue;
        try {
            const Json j = read_json(f.path());
            out.push_back({j.string_or("name", ""), j.string_or("description", ""),
                           j.integer_or("modified", 0), j.string_or("data", "").size()});
        } catch (const std::exception& e) {
            eng::log::warning("Game services: skipped a snapshot: {}", e.what());
        }
    }
    std::sort(out.begin(), out.end(), [](const SnapshotInfo& a, const SnapshotInfo& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
    return out;
}

void SocialManager::Show_Saved_Games(int max_count, const std::string& title, bool, bool) {
    // The list offers neither adding nor deleting: the game writes one snapshot and reads it back.
    if (!Signed_In()) return SignIn();
    if (SocialScreens* s = Screens.get())
        s->Open_Saved_Games(max_count, title);
    else
        post(std::string(msg::load_cancel_new.name));
}

void SocialManager::Pick_Saved_Game(const std::string&) { post(std::string(msg::load_data_new.name)); }

void SocialManager::Cancel_Saved_Games() { post(std::string(msg::load_cancel_new.name)); }

// ---- the scene pieces ----

void Services_Login::start() { start_routine("Login", Login()); }

// The client and its screens publish themselves when they start, which in the game's first frame
// may come after this: the sign-in is asked for a frame later.
eng::Routine Services_Login::Login() {
    co_await eng::NextFrame();
    SocialManager* social = SocialManager::instance.get();
    if (!social) throw std::runtime_error("no game-services client to sign in with");
    if (!social->Signed_In()) social->SignIn();
}

WORLDSCORE::WORLDSCORE() {
    on(showleaderboard, [] { SocialManager::instance->Show_Leaderboard(); });
    on(ShowAchieve, [] { SocialManager::instance->Show_Achievement(); });
}
