// The five text lookups of DataTableManager: one row of a text table in the player's language.
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"

namespace {

constexpr int kLanguages = 10;

// Reads the language preference on each call, so a changed setting shows at the next lookup.
template <class R>
std::string text_of(const DataTableManager& tables, const core::RefTable<R>& table, int key) {
    const int language = core::prefs().get_int("Language");
    // Checked before the row is fetched: a preference of -1 or 10 yields an empty string whatever
    // the key. kLanguages must grow together with the cases of language_on.
    if (language < 0 || language >= kLanguages) return {};
    const RefTextRow& row = table.at(key);
    // English needs no switch, and a language whose flag is off falls back to it: with preference
    // 3 and CN false the result is row.EN.
    if (language == 0 || !tables.language_on(language)) return row.EN;
    // A cell not yet translated shows English rather than an empty label.
    const std::string& text = row.column(language);
    return text.empty() ? row.EN : text;
}

}  // namespace

// Maps the preference number to its flag. The numbers must match the column numbers that text_of
// passes to row.column.
bool DataTableManager::language_on(int language) const {
    switch (language) {
        case 0:
            return true;
        case 1:
            return KR;
        case 2:
            return JP;
        case 3:
            return CN;
        case 4:
            return TI;
        case 5:
            return IN;
        case 6:
            return RU;
        case 7:
            return VI;
        case 8:
            return PO;
        case 9:
            return GE;
        default:
            return false;
    }
}

std::string DataTableManager::GetLanguageData(int key) const { return text_of(*this, refLanguage, key); }
std::string DataTableManager::GetInfortextData(int key) const { return text_of(*this, refInforText, key); }
std::string DataTableManager::GetDatatext(int key) const { return text_of(*this, refDataText, key); }
std::string DataTableManager::GetWeaponName(int key) const { return text_of(*this, refWeaponName, key); }
std::string DataTableManager::GetSkinName(int key) const { return text_of(*this, refSkinName, key); }
