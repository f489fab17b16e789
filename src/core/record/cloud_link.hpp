#pragma once
// What the player record needs of the game-services client: whether a player is signed in, and a
// cloud snapshot save. The client sets `current` when it comes up and clears it when it goes; the
// outcome of a save reaches the options panel later as a message ("saveend", "saveend_error").
#include <cstdint>
#include <string>

namespace core {

enum class SnapshotConflict { MostRecentlyModified };

struct SnapshotSave {
    std::string name;  // "USERDATA_BRHD"
    bool create_if_missing = true;
    std::string data;         // the encrypted record's UTF-8 bytes
    std::string description;  // "USERDATA"
    SnapshotConflict conflict = SnapshotConflict::MostRecentlyModified;
    std::int64_t played_time_ms = 0;
    std::int64_t progress = -1;
};

class CloudLink {
  public:
    inline static CloudLink* current = nullptr;

    // Signed in as the setting "signed_in_as" says: empty means nobody is.
    virtual bool Signed_In() const;
    virtual void Save_Snapshot(const SnapshotSave& save) = 0;

  protected:
    ~CloudLink() = default;
};

// Whether a game-services client is there and a player signed in.
bool cloud_signed_in();

}  // namespace core
