#include "platform/pref_store.hpp"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/log.hpp"

namespace plat {
namespace {

namespace fs = std::filesystem;

// A statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            code_ = sqlite3_errcode(db);
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    int code() const { return code_; }
    sqlite3_stmt* get() const { return stmt_; }
    // Steps once; returns SQLITE_ROW, SQLITE_DONE or the error code.
    int step() {
        if (!stmt_) return code_;
        int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) code_ = sqlite3_extended_errcode(db_);
        return rc;
    }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

// Thrown inside opening when the file itself is at fault, so it is set aside rather than reported.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool is_damage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string utc_stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

void bind_key(sqlite3_stmt* s, int index, std::string_view key) {
    // Keys are bytes: bound as a blob so NUL and invalid UTF-8 survive and compare bytewise.
    sqlite3_bind_blob64(s, index, key.data(), key.size(), SQLITE_TRANSIENT);
}

}  // namespace

PrefStore::PrefStore(const std::string& dir) : path_((fs::path(dir) / "prefs.db").string()) {
    open_or_set_aside();
}

PrefStore::~PrefStore() {
    if (pending()) commit();
    sqlite3_close_v2(db_);
}

void PrefStore::open_or_set_aside() {
    for (int attempt = 0;; ++attempt) {
        int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw std::runtime_error(fmt::format("cannot open preference store {}: {}", path_, why));
        }
        sqlite3_extended_result_codes(db_, 1);
        // SQLite falls back to reading a file it may not write; every save would then fail.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw std::runtime_error(
                fmt::format("preference store {} can't be written: it is read-only", path_));
        }
        try {
            load();
            return;
        } catch (const Damaged& e) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            values_.clear();
            if (attempt > 0)
                throw std::runtime_error(fmt::format("preference store {}: {}", path_, e.what()));
            // Kept, never deleted: the player's progress may still be recoverable by hand.
            std::string aside = path_ + ".damaged-" + utc_stamp();
            for (int n = 2; fs::exists(aside); ++n)
                aside = fmt::format("{}.damaged-{}-{}", path_, utc_stamp(), n);
            std::error_code ec;
            fs::rename(path_, aside, ec);
            if (ec)
                throw std::runtime_error(fmt::format(
                    "preference store {} is damaged and can't be renamed: {}", path_, ec.message()));
            // A journal left beside the damaged file belongs to it, not to the fresh one.
            for (const char* side : {"-wal", "-shm", "-journal"})
                if (fs::exists(path_ + side)) fs::rename(path_ + side, aside + side, ec);
            eng::log::error("preference store {} was damaged ({}); set aside as {}, starting afresh", path_,
                            e.what(), aside);
        } catch (...) {
            // The constructor fails, so no destructor will close the connection.
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw;
        }
    }
}

void PrefStore::load() {
    auto fail = [&](const char* what, int code) {
        std::string text = fmt::format("{}: {}", what, sqlite3_errstr(code));
        if (is_damage(code)) throw Damaged(text);
        throw std::runtime_error(fmt::format("preference store {}: {}", path_, text));
    };
    // A store made just now has nothing to lose: its switch to the write-ahead log and its table are
    // made without the disk flushes that guard what a file holds, six on the game's first launch,
    // which on a busy disk took longer than opening the window. Synchronous mode is set for good
    // once the table is there.
    bool fresh = false;
    {
        Statement pages(db_, "PRAGMA page_count");
        fresh = pages.step() == SQLITE_ROW && sqlite3_column_int64(pages.get(), 0) == 0;
        if (fresh) sqlite3_exec(db_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    }
    auto set_synchronous = [&] {
        if (int rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
            rc != SQLITE_OK)
            fail("setting synchronous mode", sqlite3_extended_errcode(db_));
    };
    {
        Statement wal(db_, "PRAGMA journal_mode=WAL");
        int rc = wal.step();
        if (rc != SQLITE_ROW) fail("setting the journal mode", wal.code());
        std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(wal.get(), 0));
        if (mode != "wal") eng::log::warning("preference store {} runs in journal mode {}", path_, mode);
    }
    if (!fresh) set_synchronous();
    {
        Statement check(db_, "PRAGMA integrity_check(1)");
        int rc = check.step();
        if (rc != SQLITE_ROW) fail("checking integrity", check.code());
        std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        for (char& c : verdict)
            if (c == '\n') c = ' ';  // the report spans lines; the log wants one
        if (verdict != "ok") throw Damaged("integrity check: " + verdict);
    }
    if (sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY, value)", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        int code = sqlite3_extended_errcode(db_);
        if (is_damage(code)) fail("creating the table", code);
        // Read-only files and full disks end up here.
        throw std::runtime_error(
            fmt::format("preference store {} can't be written: {}", path_, sqlite3_errmsg(db_)));
    }
    if (fresh) set_synchronous();
    Statement all(db_, "SELECT key, value FROM prefs");
    if (!all.ok()) throw Damaged(fmt::format("reading: {}", sqlite3_errmsg(db_)));
    int rc;
    while ((rc = all.step()) == SQLITE_ROW) {
        sqlite3_stmt* s = all.get();
        const char* key_bytes = static_cast<const char*>(sqlite3_column_blob(s, 0));
        std::string key(key_bytes ? key_bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER:
                values_[key] = std::int64_t{sqlite3_column_int64(s, 1)};
                break;
            case SQLITE_FLOAT:
                values_[key] = sqlite3_column_double(s, 1);
                break;
            case SQLITE_TEXT: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
                values_[key] =
                    std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
                break;
            }
            default:  // NULL or BLOB: nothing this store writes; left in the file, unseen
                eng::log::warning("preference store {}: key of {} bytes holds no readable value", path_,
                                  key.size());
        }
    }
    if (rc != SQLITE_DONE) fail("reading", all.code());
}

const PrefStore::Value* PrefStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PrefStore::get_int(std::string_view key, int fallback) const {
    const Value* v = find(key);
    if (!v || !std::holds_alternative<std::int64_t>(*v)) return fallback;
    std::int64_t i = std::get<std::int64_t>(*v);
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(i);
}

float PrefStore::get_float(std::string_view key, float fallback) const {
    const Value* v = find(key);
    if (!v) return fallback;
    if (auto* d = std::get_if<double>(v)) return static_cast<float>(*d);
    if (auto* i = std::get_if<std::int64_t>(v)) return static_cast<float>(*i);
    return fallback;
}

std::string PrefStore::get_string(std::string_view key, std::string_view fallback) const {
    const Value* v = find(key);
    if (auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return std::string(fallback);
}

bool PrefStore::has(std::string_view key) const { return find(key) != nullptr; }

PrefType PrefStore::type(std::string_view key) const {
    const Value* v = find(key);
    if (!v) return PrefType::None;
    return std::holds_alternative<std::int64_t>(*v) ? PrefType::Int
           : std::holds_alternative<double>(*v)     ? PrefType::Float
                                                    : PrefType::String;
}

void PrefStore::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;  // an unchanged value costs no write
    pending_.insert_or_assign(std::string(key), value);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

void PrefStore::set_int(std::string_view key, int value) { put(key, std::int64_t{value}); }

void PrefStore::set_float(std::string_view key, float value) {
    // SQLite would store NaN as NULL, and the value would vanish at the next start.
    if (std::isnan(value))
        throw std::invalid_argument(fmt::format("preference {:?}: NaN can't be stored", key));
    put(key, double{value});
}

void PrefStore::set_string(std::string_view key, std::string_view value) { put(key, std::string(value)); }

void PrefStore::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PrefStore::erase_all() {
    values_.clear();
    pending_.clear();
    clear_pending_ = true;
}

bool PrefStore::commit() {
    if (!pending()) return true;
    auto failed = [&](const char* step) {
        std::string why = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Once per run of failures: the loop retries every frame.
        if (!failing_) eng::log::error("preference store {}: {} failed, will retry: {}", path_, step, why);
        failing_ = true;
        return false;
    };
    // IMMEDIATE takes the write lock up front, so a busy file fails here and not halfway.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return failed("begin");
    if (clear_pending_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed("erasing all");
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Statement del(db_, "DELETE FROM prefs WHERE key = ?");
    if (!upsert.ok() || !del.ok()) return failed("preparing");
    for (auto& [key, value] : pending_) {
        Statement& s = value ? upsert : del;
        s.reset();
        bind_key(s.get(), 1, key);
        if (value) {
            if (auto* i = std::get_if<std::int64_t>(&*value)) sqlite3_bind_int64(s.get(), 2, *i);
            if (auto* d = std::get_if<double>(&*value)) sqlite3_bind_double(s.get(), 2, *d);
            if (auto* t = std::get_if<std::string>(&*value))
                sqlite3_bind_text64(s.get(), 2, t->data(), t->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        if (s.step() != SQLITE_DONE) return failed("writing");
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed("commit");
    pending_.clear();
    clear_pending_ = false;
    if (failing_) eng::log::info("preference store {}: writing works again", path_);
    failing_ = false;
    return true;
}

}  // namespace plat
