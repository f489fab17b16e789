#include "core/record/data_manager.hpp"

#include <cctype>
#include <chrono>
#include <ctime>

#include "core/record/cloud_link.hpp"
#include "core/record/encrypted_prefs.hpp"
#include "core/record/record_fields.hpp"
#include "core/record/record_ranges.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "engine/debug_gui.hpp"
#include "engine/log.hpp"
#include "ui/canvas.hpp"

namespace core {

bool CloudLink::Signed_In() const { return !settings().get_string("signed_in_as").empty(); }

bool cloud_signed_in() { return CloudLink::current && CloudLink::current->Signed_In(); }

int language_index(std::string_view system_language) {
    std::string s(system_language);
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::pair<const char*, const char*> kLanguages[] = {
        {"en", "english"},    {"ko", "korean"},  {"ja", "japanese"},   {"zh", "chinese"},    {"th", "thai"},
        {"id", "indonesian"}, {"ru", "russian"}, {"vi", "vietnamese"}, {"pt", "portuguese"}, {"de", "german"},
    };
    for (int i = 0; i < int(std::size(kLanguages)); ++i)
        if (s == kLanguages[i].first || s == kLanguages[i].second) return i;
    return 0;
}

}  // namespace core

namespace {

std::string utc_stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

void DataManager::awake() {
    claim_instance(*this);
    // The passphrase comes from the settings and goes no further than the key: never log it.
    const std::string passphrase = core::settings().get_string("save_passphrase");
    if (passphrase.empty()) {
        eng::log::error("DataManager: the setting save_passphrase is empty; the record cannot be kept");
        EncryptedPrefs::Forget();
        return;
    }
    EncryptedPrefs::Init(passphrase);
}

void DataManager::start() {
    started_ = true;
    load_or_create();
}

// At boot the tables load after this manager has read the record, so its first frame checks it.
void DataManager::update() {
    if (unchecked_) check_ranges();
}

void DataManager::check_ranges() {
    const DataTableManager* tables = DataTableManager::Instance.get();
    if (!gameData || !tables || tables->refWeapons.empty()) return;  // not loaded yet: a later frame
    unchecked_ = false;
    core::clamp_record(*gameData, core::record_ranges(tables, DataBaseScript::instance.get()));
}

void DataManager::apply_edits() {
    // Tools' changes to the loaded or first-run record (the driver's `set` lines), saved at once.
    auto* edits = world().find_service<core::RecordEdits>();
    if (!edits || edits->empty() || !gameData) return;
    edits->apply(*gameData);
    SaveData();
}

void DataManager::Begin_Again() {
    if (!started_ || gameData) return;  // not started yet: its own start runs the steps
    // The boot starts over in the scene being built, so the first run belongs there, whichever
    // scene this manager was first brought up in; else a blank record would be played and saved.
    ThisScene = world().scene_name();
    gameData.p_ = std::make_unique<GameData>();
    load_or_create();
    if (auto* timers = DataStreamManager::instance.get()) timers->Take_Record_Timers();
}

void DataManager::First_Run_If_None() {
    if (!EncryptedPrefs::Ready() || EncryptedPrefs::HasKey(kRecordKey)) return;
    // The managers' first frame ran on a blank record (the timers may have refilled into it).
    gameData.p_ = std::make_unique<GameData>();
    first_run();
    apply_edits();
    if (auto* timers = DataStreamManager::instance.get()) timers->Take_Record_Timers();
}

void DataManager::load_or_create() {
    if (!EncryptedPrefs::Ready()) return;  // no passphrase (logged at waking): leave the store alone
    if (EncryptedPrefs::HasKey(kRecordKey)) {
        std::unique_ptr<GameData> stored;
        try {
            stored = std::make_unique<GameData>(EncryptedPrefs::GetClass<GameData>(kRecordKey));
        } catch (const std::exception& e) {
            // Keep the player's text before anything may write over it, then start afresh.
            rescue_unreadable(e);
        }
        if (stored) {
            eng::log::info("Data Load : 기존데이터");
            replace(std::move(stored));
            unchecked_ = true;
        } else {
            replace(std::make_unique<GameData>());
            first_run();
        }
        apply_edits();
        if (unchecked_) check_ranges();
        return;
    }
    // Elsewhere, and always for a manager without a first-run scene (one the accessor made), the
    // record stays blank and nothing is written.
    if (ThisScene.empty() || world().scene_name() != ThisScene) return;
    first_run();
    apply_edits();
}

void DataManager::rescue_unreadable(const std::exception& why) {
    auto& prefs = core::prefs();
    const std::string key = EncryptedPrefs::HashedName(kRecordKey);
    std::string aside = std::string(kRescuePrefix) + "-" + utc_stamp();
    for (int n = 2; prefs.has(aside); ++n)
        aside = std::string(kRescuePrefix) + "-" + utc_stamp() + "-" + std::to_string(n);
    switch (prefs.type(key)) {
        case plat::PrefType::String:
            prefs.set_string(aside, prefs.get_string(key));
            break;
        case plat::PrefType::Int:
            prefs.set_string(aside, std::to_string(prefs.get_int(key)));
            break;
        case plat::PrefType::Float:
            prefs.set_string(aside, std::to_string(prefs.get_float(key)));
            break;
        case plat::PrefType::None:
            break;
    }
    eng::log::error(
        "Data Load: the stored record cannot be read ({}); it is kept under '{}' and a new one is made",
        why.what(), aside);
}

void DataManager::first_run() {
    GameData& g = *gameData;
    g.Zombie_Attract_Bool.at(0) = g.Zombie_Attract_Bool.at(1) = true;
    g.Selected_Zombie_Attract = 1;
    for (int i = 0; i < 3; ++i) {
        g.Weapon_Equiped.at(i) = 1;
        g.Weapon_Equiped_Plus.at(i) = 0;
        g.Weapon_Friend_Equiped.at(i) = 1;
        g.Weapon_Friend_Equiped_Plus.at(i) = 0;
    }
    g.Unlock_Weapon.at(0) = g.Unlock_Weapon.at(1) = true;
    g.Weapon_Book.at(1) = true;
    g.Zombie_Book.at(0) = g.Zombie_Book.at(1) = true;
    g.Skin_Equiped = 1;
    for (int i = 0; i <= 3; ++i) g.Skin_Bool.at(i) = true;
    for (int i = 1; i <= 3; ++i) g.Skin_Book.at(i) = true;
    g.Weapon_Book_Reward.at(1) = true;
    g.Zombie_Book_Reward.at(0) = g.Zombie_Book_Reward.at(1) = true;
    for (int i = 1; i <= 3; ++i) g.Skin_Book_Reward.at(i) = true;
    g.Skin_Ticket = 1;
    g.HVIRUS = 0;
    g.Friend_Equiped.at(0) = 2;
    g.Friend_Equiped.at(1) = 3;
    g.Map_Unlock.at(0) = g.Map_Unlock.at(1) = true;
    g.Selected_Map_Number = 1;
    g.playerLevel = g.playerExp = g.sp = 0;
    g.Item_Material.at(0) = 9;
    g.Item_Material.at(2) = 10;
    g.Item_Material.at(3) = 16;

    auto& prefs = core::prefs();
    prefs.set_int("NowMat_State", 1);
    prefs.set_int("FrameSet", 1);
    g.playerName = CheckID();
    CheckLanguage();
    SaveData();
    eng::log::info("NotFound : gameData Key");
    eng::log::info("Data Create : 데이터 생성");
}

void DataManager::replace(std::unique_ptr<GameData> data) {
    gameData.p_ = std::move(data);
    // The running timers follow the record in use, so a later save cannot write old ones over it.
    if (auto* timers = DataStreamManager::instance.get()) timers->Take_Record_Timers();
}

void DataManager::SaveData() { EncryptedPrefs::SetClass(kRecordKey, *gameData); }

void DataManager::SaveData_Cloud() {
    if (!core::cloud_signed_in()) return;
    core::SnapshotSave save;
    save.name = kSnapshotName;
    save.create_if_missing = true;
    save.data = EncryptedPrefs::GetStringData(kRecordKey, *gameData);  // Base64 is ASCII, so UTF-8 as is
    save.description = "USERDATA";
    save.conflict = core::SnapshotConflict::MostRecentlyModified;
    save.played_time_ms = 0;
    save.progress = -1;
    core::CloudLink::current->Save_Snapshot(save);
}

void DataManager::LoadData_Cloud(const std::string& text) {
    if (text.empty()) return;
    // A text that does not read throws here, leaving the record and the local store as they were.
    auto loaded = std::make_unique<GameData>(EncryptedPrefs::GetClass_String<GameData>(kRecordKey, text));
    replace(std::move(loaded));
    unchecked_ = true;
    check_ranges();
    Instance().SaveData();
}

void DataManager::LoadData() {
    if (EncryptedPrefs::HasKey(kRecordKey)) {
        replace(std::make_unique<GameData>(EncryptedPrefs::GetClass<GameData>(kRecordKey)));
        unchecked_ = true;
        check_ranges();
    } else {
        eng::log::info("NotFound : gameData Key");
    }
}

std::string DataManager::CheckID() {
    auto& prefs = core::prefs();
    std::string id = prefs.get_string("USERID");
    if (id.empty()) {
        id = std::to_string(world().random().range(0, 1000000)) + "Player";
        prefs.set_string("USERID", id);
    }
    UserID = id;
    return id;
}

void DataManager::CheckLanguage() {
    const std::string& language = core::device().language;
    core::prefs().set_int("Language", core::language_index(language));
    eng::log::info("System language: {}", language);
}

void DataManager::DeleteAllData_Debug() {
    EncryptedPrefs::DeleteAll();
    gameData.p_.reset();
    if (auto* timers = DataStreamManager::instance.get()) timers->Take_Record_Timers();
    world().load_scene("0_Logo");
}

void DataManager::SaveAllData_Debug() {
    SaveData();
    world().load_scene("0_Logo");
}

void DataManager::on_gui() {
    if (!TestMode) return;
    auto& gui = world().service<eng::DebugGui>();
    // Canvas rects are y-up from the bottom-left; the buttons sit along the top edge.
    const float top = ui::kCanvasSize.y;
    if (gui.button({float(int(ui::kCanvasSize.x) / 2), top - 50, 100, 50}, "Delete")) DeleteAllData_Debug();
    if (gui.button({0, top - 100, 100, 100}, "Save")) SaveAllData_Debug();
}
