// The table loader on any text: the first byte picks which table's rows it is read as, the rest
// is the file. Rows that do not read are skipped and logged; nothing may crash, and every row the
// loader counts as taken must be in the table.
#include <array>
#include <string>

#include "core/tables/data_table_manager.hpp"
#include "fuzz_target.hpp"

namespace {

using Add = void (DataTableManager::*)(const std::vector<std::string>&);

struct Table {
    Add add;
    std::size_t (*size)(const DataTableManager&);
};

#define LW_TABLE(add, field)                                                             \
    Table {                                                                              \
        &DataTableManager::add, [](const DataTableManager& t) { return t.field.size(); } \
    }

const std::array kTables = {
    LW_TABLE(AddDictionaryRefLanguage, refLanguage),
    LW_TABLE(AddDictionaryRefInforText, refInforText),
    LW_TABLE(AddDictionaryRefZombie, refZombie),
    LW_TABLE(AddDictionaryRefZombie_Boss, refZombie_Boss),
    LW_TABLE(AddDictionaryRefDataText, refDataText),
    LW_TABLE(AddDictionaryRefWeapons, refWeapons),
    LW_TABLE(AddDictionaryRefWeaponName, refWeaponName),
    LW_TABLE(AddDictionaryRefSkin, refSkin),
    LW_TABLE(AddDictionaryRefSkinName, refSkinName),
    LW_TABLE(AddDictionaryRefSkinCollect, refSkinCollect),
    LW_TABLE(AddDictionaryRefMaterial, refMaterial),
    LW_TABLE(AddDictionaryRefRobot, refRobot),
    LW_TABLE(AddDictionaryRefDrone, refDrone),
    LW_TABLE(AddDictionaryRefBase, refBase),
    LW_TABLE(AddDictionaryRefStage, refStage),
    LW_TABLE(AddDictionaryRefStage_B, refStage_B),
    LW_TABLE(AddDictionaryRefStage_A, refStage_A),
};

#undef LW_TABLE

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quiet();
    if (size == 0) return 0;
    const Table& table = kTables[data[0] % kTables.size()];
    DataTableManager t;
    const RUKUtils::Result r = RUKUtils::CSVLoad_Text(
        fuzz::bytes(data + 1, size - 1), [&](const std::vector<std::string>& row) { (t.*table.add)(row); });
    if (r.rows < 0 || r.skipped < 0 || std::size_t(r.rows) != table.size(t))
        fuzz::fault("the rows counted as loaded are not the rows in the table");
    return 0;
}
