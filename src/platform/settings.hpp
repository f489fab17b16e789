#pragma once
// Settings: the shipped <asset dir>/settings.json with the player's <data dir>/settings.json laid over
// it. Objects merge key by key; any other value in the overlay replaces the shipped one.
//
// Getters take a top-level key and give the fallback when it is missing or of another type (a
// mismatch is logged as a warning: it is a typo in a file, not a player's doing). Integers read as
// doubles; nothing else converts.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Settings {
  public:
    Settings();  // empty: every getter gives its fallback
    ~Settings();
    Settings(const Settings&);
    Settings& operator=(const Settings&);
    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;

    // Throws std::runtime_error, one line naming the file (and line and column for bad JSON), when
    // the shipped file is missing or either file is malformed. A missing overlay is fine.
    static Settings load(const std::string& asset_dir, const std::string& data_dir);
    // Lays one more file over these settings; a missing file throws only when required.
    void overlay_file(const std::string& path, bool required);

    bool has(std::string_view key) const;
    std::string get_string(std::string_view key, std::string_view fallback = "") const;
    bool get_bool(std::string_view key, bool fallback = false) const;
    long long get_int(std::string_view key, long long fallback = 0) const;
    double get_double(std::string_view key, double fallback = 0) const;
    // An object's members of the wanted type, e.g. coupons: code → quantity. Others are skipped.
    std::map<std::string, long long> get_int_map(std::string_view key) const;
    std::map<std::string, std::string> get_string_map(std::string_view key) const;
    std::vector<std::string> get_string_list(std::string_view key) const;

    // A key's value as JSON text, "null" when missing.
    std::string get_json(std::string_view key) const;
    // Sets a key to a JSON value given as text, as in set_json("country", "\"KR\"").
    // The value replaces what was there; throws std::invalid_argument on malformed text.
    void set_json(std::string_view key, std::string_view json_text);

  private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace plat
