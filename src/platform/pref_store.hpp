#pragma once
// The player's preferences: typed values under byte-string keys, kept in memory and written to
// <dir>/prefs.db once per frame that changed something.
//
// A key is any sequence of bytes (NUL included). A value is an integer, a float or a string.
// Reading a key that is missing, or holds another type, gives the fallback; the one exception is
// that an integer reads as a float too, since a whole number typed by hand lands as an integer.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace plat {

enum class PrefType { None, Int, Float, String };

class PrefStore {
  public:
    // Opens or creates <dir>/prefs.db and reads it whole. A damaged file is renamed aside
    // (prefs.db.damaged-<UTC time>) and a fresh one begun. Throws std::runtime_error, naming the
    // file, when it can't be opened or written.
    explicit PrefStore(const std::string& dir);
    ~PrefStore();  // commits what is pending
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0.0f) const;
    std::string get_string(std::string_view key, std::string_view fallback = "") const;
    bool has(std::string_view key) const;
    PrefType type(std::string_view key) const;

    void set_int(std::string_view key, int value);
    void set_float(std::string_view key, float value);  // throws std::invalid_argument on NaN
    void set_string(std::string_view key, std::string_view value);
    void erase(std::string_view key);
    void erase_all();

    // Writes every change since the last successful commit in one transaction; does nothing when
    // nothing changed. A failed write is logged and kept for the next call. Never waits on a lock.
    bool commit();
    bool pending() const { return clear_pending_ || !pending_.empty(); }

    const std::string& path() const { return path_; }

  private:
    using Value = std::variant<std::int64_t, double, std::string>;
    void open_or_set_aside();
    void load();
    void put(std::string_view key, Value value);
    const Value* find(std::string_view key) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    // What the next commit writes: a value to store, or nothing to delete the key.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clear_pending_ = false;
    bool failing_ = false;  // the last commit failed; logged once until a write succeeds
};

}  // namespace plat
