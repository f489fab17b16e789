#pragma once
// The player's data folder: prefs.db, the log, settings.json. One running game holds its lock, so a
// second instance on the same folder is refused while one on another folder runs freely.
#include <string>

namespace plat {

class DataDir {
  public:
    // --data-dir if given, else $XDG_DATA_HOME/lastwall, else ~/.local/share/lastwall.
    static std::string resolve(const std::string& explicit_dir = "");

    // Creates the folder, checks that it can be written and takes its lock. Throws
    // std::runtime_error with one line naming the folder when any of that fails.
    explicit DataDir(const std::string& explicit_dir = "");
    ~DataDir();  // releases the lock
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string log_path() const { return file("log"); }
    // Sends the engine's log to log_path() as well.
    void open_log() const;

  private:
    std::string path_;
    int lock_fd_ = -1;
};

}  // namespace plat
