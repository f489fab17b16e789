/*
 * Fills the game's lookup tables from CSV files and, when a stored preference asks for it, takes
 * the two stage tables from downloaded sheets instead. Startup publishes the instance, reads the
 * preference and runs Initialize, which clears the tables and passes each file's rows to the adder
 * of its table. With downloading on, Initialize leaves the stage tables empty, and
 * Set_Download_Stage must follow to start one routine per table or fall back to the files. A
 * downloaded sheet takes over only if it yields at least one row. Until then, lookups see whatever
 * the stage table held before.
 */
#include "core/tables/data_table_manager.hpp"

#include <chrono>
#include <memory>

#include "core/services.hpp"
#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/web.hpp"

namespace {

template <class R>
void add_row(core::RefTable<R>& table, const std::vector<std::string>& row) {
    // The adders all end here: the row type R selects the parser, and the record is moved so that
    // its strings are not copied again.
    auto [key, record] = core::parse_row<R>(row);
    table.add(key, std::move(record));
}

// Text tables have no quoting, so a comma inside a text splits it and shifts every later language.
template <class R>
void add_text_row(core::RefTable<R>& table, const std::vector<std::string>& row) {
    constexpr std::size_t kCells = 11;  // the key and ten languages
    // Only a surplus is refused here: one stray comma turns 11 cells into 12 and throws. Shorter
    // rows go on to parse_row.
    if (row.size() > kCells)
        throw std::invalid_argument(fmt::format(
            "{} cells where a text row has {}: is there a comma inside a text?", row.size(), kCells));
    add_row(table, row);
}

// Sheet ids go into a query string: anything but the unreserved characters is escaped.
std::string url_escape(std::string_view s) {
    std::string out;
    // The unsigned type matters: std::isalnum is undefined for negative values, and a byte from
    // 0x80 up must print as two hex digits. A space becomes %20.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += char(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

// Trailing slashes are dropped from the host because the pattern supplies its own. The escaped id
// is used in both the path and the query, while the host and gid go in as given.
std::string sheet_url(std::string_view host, std::string_view id, std::string_view gid) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    const std::string sid = url_escape(id);
    return fmt::format("{}/spreadsheets/u/0/d/{}/export?format=csv&id={}&gid={}", host, sid, sid, gid);
}

}  // namespace

// Other code reaches the tables through this pointer, so it has to be set before the first lookup.
void DataTableManager::awake() { Instance = this; }

void DataTableManager::start() {
    // Must be read before Initialize, which uses the flag to decide whether to load the stage
    // files.
    Down_By_Server = core::prefs().get_int("serverdown") != 0;
    Initialize();
    // Has to come after Initialize: stages loaded earlier by the fallback would be cleared again.
    if (Down_By_Server) Set_Download_Stage();
}

std::string DataTableManager::table_path(const std::string& name) const {
    // A nonempty Table_Dir replaces the asset folder for all the tables.
    const std::string dir = Table_Dir.empty() ? eng::assets::path("tables") : Table_Dir;
    return dir + "/" + name + ".csv";
}

void DataTableManager::Initialize() {
    // A second call reloads rather than finding every key repeated.
    refLanguage.clear();
    refInforText.clear();
    refZombie.clear();
    refZombie_Boss.clear();
    refDataText.clear();
    refWeapons.clear();
    refWeaponName.clear();
    refSkin.clear();
    refSkinName.clear();
    refSkinCollect.clear();
    refMaterial.clear();
    refRobot.clear();
    refDrone.clear();
    refBase.clear();
    refStage.clear();
    refStage_B.clear();
    refStage_A.clear();

    auto load = [this](const std::string& name,
                       void (DataTableManager::*add)(const std::vector<std::string>&)) {
        // The adder is a member pointer, so one loader serves tables with different record types;
        // this is why the AddDictionaryRef methods share a signature.
        RUKUtils::CSVLoad(table_path(name),
                          [this, add](const std::vector<std::string>& row) { (this->*add)(row); });
    };
    load(csv_Language, &DataTableManager::AddDictionaryRefLanguage);
    load(csv_Language2, &DataTableManager::AddDictionaryRefInforText);
    load(csv_Zombie, &DataTableManager::AddDictionaryRefZombie);
    load(csv_Zombie_Boss, &DataTableManager::AddDictionaryRefZombie_Boss);
    load(csv_Zombie_Name, &DataTableManager::AddDictionaryRefDataText);
    load(csv_Weapons, &DataTableManager::AddDictionaryRefWeapons);
    load(csv_Weapon_Name, &DataTableManager::AddDictionaryRefWeaponName);
    load(csv_Skin, &DataTableManager::AddDictionaryRefSkin);
    load(csv_SkinName, &DataTableManager::AddDictionaryRefSkinName);
    load(csv_Skin_Collect, &DataTableManager::AddDictionaryRefSkinCollect);
    load(csv_Material, &DataTableManager::AddDictionaryRefMaterial);
    load(csv_Robot, &DataTableManager::AddDictionaryRefRobot);
    load(csv_Drone, &DataTableManager::AddDictionaryRefDrone);
    load(csv_Base, &DataTableManager::AddDictionaryRefBase);
    // With downloading on, the stage tables stay empty at this point. Calling Initialize again by
    // itself would leave them so until Set_Download_Stage runs.
    if (!Down_By_Server) load_stage_files();
    eng::log::info("csv...LOAD done");
}

void DataTableManager::load_stage_files() {
    load_stage_file(false);
    load_stage_file(true);
}

// Clears and reloads one stage table without touching the other, so that a failed download of one
// kind can be repaired while the other is still running or already filled.
void DataTableManager::load_stage_file(bool raid) {
    if (raid) {
        refStage_B.clear();
        RUKUtils::CSVLoad(table_path(csv_Stage_B), [this](const auto& row) { AddDictionaryRefStage_B(row); });
    } else {
        refStage.clear();
        RUKUtils::CSVLoad(table_path(csv_Stage), [this](const auto& row) { AddDictionaryRefStage(row); });
    }
}

void DataTableManager::Set_Download_Stage() {
    const std::string host = core::settings().get_string("sheet_host");
    // An id already set on the object wins over the settings. Once filled, the ids are kept for
    // later calls, whereas the host is read afresh each time.
    if (URL_SHEET_STAGE.empty()) URL_SHEET_STAGE = core::settings().get_string("sheet_stage_id");
    if (URL_SHEET_STAGE_BR.empty()) URL_SHEET_STAGE_BR = core::settings().get_string("sheet_raid_id");
    // Never ask an address that names no host or no sheet: the shipped tables stand instead.
    if (host.empty() || URL_SHEET_STAGE.empty() || URL_SHEET_STAGE_BR.empty()) {
        eng::log::warning(
            "stage download is on but the sheet host or a sheet id is not set; "
            "the stage tables are read from their files");
        // One missing value sends both tables to their files, even if the other sheet could have
        // been fetched.
        load_stage_files();
        return;
    }
    // A second call starts over rather than running two downloads of one table.
    stop_routine("GetSheet_down_stage");
    stop_routine("GetSheet_down_stage_br");
    // The names are the link between stopping and starting: the string given to start_routine must
    // be the one given to stop_routine above.
    url_intostring_Stage = sheet_url(host, URL_SHEET_STAGE, kStageGid);
    start_routine("GetSheet_down_stage", GetSheet_down_stage(url_intostring_Stage));
    url_intostring_Stage_BR = sheet_url(host, URL_SHEET_STAGE_BR, kStageBrGid);
    start_routine("GetSheet_down_stage_br", GetSheet_down_stage_br(url_intostring_Stage_BR));
}

// The address is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle once the caller has moved on.
eng::Routine DataTableManager::GetSheet_down_stage(std::string url) {
    co_await download_stage(std::move(url), false);
}

eng::Routine DataTableManager::GetSheet_down_stage_br(std::string url) {
    co_await download_stage(std::move(url), true);
}

eng::Routine DataTableManager::download_stage(std::string url, bool raid) {
    plat::WebOptions options;
    // The limit is given in seconds: 2.5 becomes 2500 ms, and fractions of a millisecond are cut
    // off.
    options.time_limit = std::chrono::milliseconds(static_cast<long long>(Download_Time_Limit * 1000));
    // Connecting may not be allowed longer than the whole request, so a short total limit lowers
    // this one too.
    options.connect_timeout = std::min(options.connect_timeout, options.time_limit);
    std::shared_ptr<plat::Request> request = core::web().get(url, options);
    // The request outlives the wait (it is this routine's own); the condition reads it by pointer.
    const plat::Request* pending = request.get();
    auto finished = [pending] { return pending->done(); };
    // The routine is suspended here while the game goes on. The lines after it run only when the
    // request has finished, whether it succeeded or failed.
    co_await eng::Until(finished);

    const char* table = raid ? "Stage_B" : "Stage";
    // A failed download must not leave the run without stages of that kind: a table that is still
    // empty then takes the stages shipped with the game.
    auto fall_back = [&] {
        // A table that already has rows is kept, for instance when a repeated download fails after
        // an earlier one succeeded.
        if (!(raid ? refStage_B.empty() : refStage.empty())) return;
        eng::log::warning("stage table {} is read from its file after the failed download", table);
        load_stage_file(raid);
    };
    // A successful reply with no body counts as a failure too, and the log line tells the two
    // cases apart.
    if (!request->ok() || request->body().empty()) {
        eng::log::error("ERROR DOWN STAGE: {} from {}: {}", table, url,
                        request->ok() ? "empty reply" : request->error());
        fall_back();
        co_return;
    }
    // The sheet replaces the table only when it gives rows: a reply of nothing usable (an error
    // page, a moved sheet) leaves the table as it was.
    auto replace = [&](auto& target, auto add) {
        auto kept = target;  // a few hundred rows at most
        // The loader adds rows to the target, so old rows must go first; otherwise stages no
        // longer in the sheet would remain and the others would meet their own keys again.
        target.clear();
        const RUKUtils::Result r = RUKUtils::CSVLoad_Text(request->body(), add, table);
        // One readable row is enough to accept the sheet: 300 rows with 5 skipped still replace
        // the table, and the skipped ones are not filled in from the old contents.
        if (r.rows == 0) {
            // The old rows must be back before fall_back runs, because it tests for an empty table
            // and would otherwise load the file over stages that were still good.
            target = std::move(kept);
            eng::log::error("ERROR DOWN STAGE: {} from {}: no row could be read", table, url);
            fall_back();
            return;
        }
        eng::log::info("stage sheet {}: {} rows loaded, {} skipped", table, r.rows, r.skipped);
    };
    if (raid)
        replace(refStage_B, [this](const auto& row) { AddDictionaryRefStage_B(row); });
    else
        replace(refStage, [this](const auto& row) { AddDictionaryRefStage(row); });
}

void DataTableManager::AddDictionaryRefZombie(const std::vector<std::string>& row) {
    add_row(refZombie, row);
}
void DataTableManager::AddDictionaryRefZombie_Boss(const std::vector<std::string>& row) {
    add_row(refZombie_Boss, row);
}
void DataTableManager::AddDictionaryRefWeapons(const std::vector<std::string>& row) {
    add_row(refWeapons, row);
}
void DataTableManager::AddDictionaryRefSkin(const std::vector<std::string>& row) { add_row(refSkin, row); }
void DataTableManager::AddDictionaryRefSkinCollect(const std::vector<std::string>& row) {
    add_row(refSkinCollect, row);
}
void DataTableManager::AddDictionaryRefMaterial(const std::vector<std::string>& row) {
    add_row(refMaterial, row);
}
void DataTableManager::AddDictionaryRefRobot(const std::vector<std::string>& row) { add_row(refRobot, row); }
void DataTableManager::AddDictionaryRefDrone(const std::vector<std::string>& row) { add_row(refDrone, row); }
void DataTableManager::AddDictionaryRefBase(const std::vector<std::string>& row) { add_row(refBase, row); }
// The two stage adders serve both the file loader and the download, so a sheet must have the same
// column layout as the file.
void DataTableManager::AddDictionaryRefStage(const std::vector<std::string>& row) { add_row(refStage, row); }
void DataTableManager::AddDictionaryRefStage_B(const std::vector<std::string>& row) {
    add_row(refStage_B, row);
}
void DataTableManager::AddDictionaryRefStage_A(const std::vector<std::string>& row) {
    add_row(refStage_A, row);
}
// From here on the adders are for text tables and go through add_text_row, which checks the cell
// count before parsing.
void DataTableManager::AddDictionaryRefLanguage(const std::vector<std::string>& row) {
    add_text_row(refLanguage, row);
}
void DataTableManager::AddDictionaryRefInforText(const std::vector<std::string>& row) {
    add_text_row(refInforText, row);
}
void DataTableManager::AddDictionaryRefDataText(const std::vector<std::string>& row) {
    add_text_row(refDataText, row);
}
void DataTableManager::AddDictionaryRefWeaponName(const std::vector<std::string>& row) {
    add_text_row(refWeaponName, row);
}
void DataTableManager::AddDictionaryRefSkinName(const std::vector<std::string>& row) {
    add_text_row(refSkinName, row);
}
