#pragma once
// The reference tables: loaded once when the component starts, then read by everybody through
// DataTableManager::Instance and never changed.
//
//   const RefWeapons& w = DataTableManager::Instance().refWeapons.at(key);   // a missing key throws
//   std::string name = DataTableManager::Instance->GetWeaponName(w.W_NAME);  // -> works as well
//
// Scene set-up: Table_Dir is the folder that holds <name>.csv for every csv_ field (usually
// app::Game::asset_dir() + "/tables"); left empty it is the asset folder's "tables". The language
// switches KR..GE are on unless the scene turns one off; a language switched off shows English.
//
// Stage download: with the preference "serverdown" not 0 the two stage tables come from the
// comma-separated export of an online spreadsheet at the setting "sheet_host", with the sheet ids
// URL_SHEET_STAGE and URL_SHEET_STAGE_BR (when the scene leaves them empty, the settings
// "sheet_stage_id" and "sheet_raid_id"). With no host or no id nothing is requested and the stage
// tables are read from the files as usual. A download that fails, times out or gives no row that
// reads is logged ("ERROR DOWN STAGE") and leaves its stage table as it was; a table left empty
// that way is read from its file, so a run never lacks the stages of a mode.
#include <string>
#include <vector>

#include "core/tables/instance_ref.hpp"
#include "core/tables/records.hpp"
#include "core/tables/ref_table.hpp"
#include "core/tables/rukutils.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

class DataTableManager : public eng::Component {
  public:
    inline static core::InstanceRef<DataTableManager> Instance;

    // Spreadsheet tabs of the two stage sheets.
    static constexpr const char* kStageGid = "790451019";
    static constexpr const char* kStageBrGid = "1775396860";

    // ---- scene values ----
    std::string Table_Dir;  // folder of the table files; empty: the asset folder's "tables"
    // Table file names without ".csv", in load order.
    std::string csv_Language = "Language";
    std::string csv_Language2 = "Language2";
    std::string csv_Zombie = "Zombie";
    std::string csv_Zombie_Boss = "Zombie_Boss";
    std::string csv_Zombie_Name = "Zombie_Name";
    std::string csv_Weapons = "Weapons";
    std::string csv_Weapon_Name = "Weapon_Name";
    std::string csv_Skin = "Skin";
    std::string csv_SkinName = "SkinName";
    std::string csv_Skin_Collect = "Skin_Collect";
    std::string csv_Material = "Material";
    std::string csv_Robot = "Robot";
    std::string csv_Drone = "Drone";
    std::string csv_Base = "Base";
    std::string csv_Stage = "Stage";
    std::string csv_Stage_B = "Stage_B";

    // Language switches: English is always on (EN is not read).
    bool EN = true, KR = true, JP = true, CN = true, TI = true, IN = true, RU = true, VI = true, PO = true,
         GE = true;

    bool Down_By_Server = false;                                // the stage tables come from the download
    std::string URL_SHEET_STAGE;                                // spreadsheet id of the hunting stages
    std::string URL_SHEET_STAGE_BR;                             // spreadsheet id of the boss-raid stages
    std::string url_intostring_Stage, url_intostring_Stage_BR;  // the addresses last requested
    double Download_Time_Limit = 30;                            // seconds for each whole download

    // ---- the tables ----
    core::RefTable<RefLanguage> refLanguage{"Language"};
    core::RefTable<RefInforText> refInforText{"Language2"};
    core::RefTable<RefZombie> refZombie{"Zombie"};
    core::RefTable<RefZombie> refZombie_Boss{"Zombie_Boss"};
    core::RefTable<RefDataText> refDataText{"Zombie_Name"};
    core::RefTable<RefWeapons> refWeapons{"Weapons"};
    core::RefTable<RefWeaponName> refWeaponName{"Weapon_Name"};
    core::RefTable<RefSkin> refSkin{"Skin"};
    core::RefTable<RefSkinName> refSkinName{"SkinName"};
    core::RefTable<RefSkinCollect> refSkinCollect{"Skin_Collect"};
    core::RefTable<RefMaterial> refMaterial{"Material"};
    core::RefTable<RefRobot> refRobot{"Robot"};
    core::RefTable<RefDrone> refDrone{"Drone"};
    core::RefTable<RefBase> refBase{"Base"};
    core::RefTable<RefStage> refStage{"Stage"};
    core::RefTable<RefStage_BR> refStage_B{"Stage_B"};
    core::RefTable<RefStage> refStage_A{"Stage_A"};  // same columns as refStage; never filled

    void awake() override;
    void start() override;

    // Loads every table from its file (the stage tables only when Down_By_Server is off), after
    // emptying what an earlier call loaded.
    void Initialize();
    // Builds the two download addresses and starts the two downloads; with no host or sheet id it
    // requests nothing and reads the stage tables from their files instead.
    void Set_Download_Stage();
    eng::Routine GetSheet_down_stage(std::string url);
    eng::Routine GetSheet_down_stage_br(std::string url);

    // Row callbacks: each adds one record to its table; a bad or repeated row throws.
    void AddDictionaryRefZombie(const std::vector<std::string>& row);
    void AddDictionaryRefZombie_Boss(const std::vector<std::string>& row);
    void AddDictionaryRefWeapons(const std::vector<std::string>& row);
    void AddDictionaryRefSkin(const std::vector<std::string>& row);
    void AddDictionaryRefSkinCollect(const std::vector<std::string>& row);
    void AddDictionaryRefMaterial(const std::vector<std::string>& row);
    void AddDictionaryRefRobot(const std::vector<std::string>& row);
    void AddDictionaryRefDrone(const std::vector<std::string>& row);
    void AddDictionaryRefBase(const std::vector<std::string>& row);
    void AddDictionaryRefStage(const std::vector<std::string>& row);
    void AddDictionaryRefStage_B(const std::vector<std::string>& row);
    void AddDictionaryRefStage_A(const std::vector<std::string>& row);
    void AddDictionaryRefLanguage(const std::vector<std::string>& row);
    void AddDictionaryRefInforText(const std::vector<std::string>& row);
    void AddDictionaryRefDataText(const std::vector<std::string>& row);
    void AddDictionaryRefWeaponName(const std::vector<std::string>& row);
    void AddDictionaryRefSkinName(const std::vector<std::string>& row);

    // Text of the current language (preference "Language"): English for 0 and for a language
    // switched off or whose cell is empty, the empty text outside 0..9. A key without a row throws.
    std::string GetLanguageData(int key) const;   // interface texts
    std::string GetInfortextData(int key) const;  // information texts
    std::string GetDatatext(int key) const;       // enemy names
    std::string GetWeaponName(int key) const;     // weapon names
    std::string GetSkinName(int key) const;       // skin, drone, material and set names

    // Whether language 0..9 is switched on; false outside that.
    bool language_on(int language) const;
    // The whole file path of a table.
    std::string table_path(const std::string& name) const;

  private:
    void load_stage_files();
    void load_stage_file(bool raid);
    eng::Routine download_stage(std::string url, bool raid);
};
