#pragma once
// The player record's owner. Reach it through the accessor and fetch the record each time it is
// used, since a load replaces it:
//
//   DataManager::Instance().gameData->gold += 10;   or   core::record().gold += 10;
//   DataManager::Instance().SaveData();
//
// Waking keys the encrypted store with the setting "save_passphrase". Starting loads the record
// stored under "gameData", or, with none stored and the current scene named by ThisScene, builds
// the first-run record, writes the first-run preferences and saves. A stored record that cannot be
// read is copied aside under "gameData.unreadable-<UTC time>" before a first-run record replaces it.
// A stored record that reads but holds values the game never writes is mended in memory once the
// tables are up (see record_ranges.hpp), with one logged error per such field.
#include <memory>
#include <stdexcept>
#include <string>

#include "core/record/game_data.hpp"
#include "core/record/singleton.hpp"

class DataManager;

namespace core {

// The manager's record: checked access, replaced only by the manager. Using it while there is no
// record (between a reset and the next first run) throws instead of reading freed memory.
class RecordSlot {
  public:
    GameData* operator->() const { return &checked(); }
    GameData& operator*() const { return checked(); }
    GameData* get() const { return p_.get(); }
    explicit operator bool() const { return p_ != nullptr; }

  private:
    friend class ::DataManager;
    GameData& checked() const {
        if (!p_) throw std::runtime_error("the player record is gone (reset) and not made again yet");
        return *p_;
    }
    std::unique_ptr<GameData> p_ = std::make_unique<GameData>();
};

}  // namespace core

class DataManager : public Singleton<DataManager> {
  public:
    using GameData = core::GameData;
    static constexpr const char* kTypeName = "DataManager";
    static constexpr const char* kRecordKey = "gameData";
    static constexpr const char* kRescuePrefix = "gameData.unreadable";
    static constexpr const char* kSnapshotName = "USERDATA_BRHD";

    std::string ThisScene;  // the scene in which a first-run record may be made
    std::string UserID;     // the id CheckID last read or made
    core::RecordSlot gameData;
    bool TestMode = false;  // shows the "Delete" and "Save" debug buttons

    void awake() override;
    void start() override;
    void update() override;
    void on_gui() override;

    void SaveData();
    void SaveData_Cloud();
    void LoadData_Cloud(const std::string& text);
    void LoadData();
    std::string CheckID();
    void CheckLanguage();
    void DeleteAllData_Debug();
    void SaveAllData_Debug();

    // Runs the start steps again on a record dropped by the reset: called when the first scene is
    // built once more, which finds this manager standing instead of making a second one. That scene
    // becomes the first-run scene.
    void Begin_Again();
    // A game opened straight on a scene (from the command line) starts its managers before that
    // scene is built; with nothing stored, the first-run record is made then.
    void First_Run_If_None();
    bool started() const { return started_; }

  private:
    void load_or_create();
    void first_run();
    void apply_edits();
    void replace(std::unique_ptr<GameData> data);
    void rescue_unreadable(const std::exception& why);
    void check_ranges();
    bool started_ = false;
    bool unchecked_ = false;  // a stored record was read and its ranges are not checked yet
};

namespace core {

// The live record through the accessor.
inline GameData& record() { return *DataManager::Instance().gameData; }

// The language index of a system language, by ISO code ("ko") or English name ("Korean"): English 0,
// Korean 1, Japanese 2, Chinese 3, Thai 4, Indonesian 5, Russian 6, Vietnamese 7, Portuguese 8,
// German 9, anything else 0.
int language_index(std::string_view system_language);

}  // namespace core
