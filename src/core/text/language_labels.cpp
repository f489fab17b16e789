/*
 * Each start() looks its text up first and only then touches the label, so a lookup that throws
 * changes nothing on screen. Table-driven labels pass the finished text to show(), which reads the
 * language and sets font, renderer language and text in that order. Language_Own_Name and
 * Language_Set bypass show(), because the first ignores the player's language and the second picks
 * its font by group.
 */
#include "core/text/language_labels.hpp"

#include <array>

#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/font_manager.hpp"
#include "ui/label.hpp"

namespace {

int language() { return core::prefs().get_int("Language"); }

const DataTableManager& tables() { return DataTableManager::Instance(); }

// Sets the label's font for the language and then its text; the font comes first so that a
// language without a font entry leaves the whole label untouched.
void show(eng::Component& c, std::string text) {
    ui::Label& label = c.object().need<ui::Label>();
    const int lang = language();
    if (FontManager* fonts = FontManager::Instance.get()) {
        label.font = fonts->font_for(lang);
        fonts->apply_language(lang);
    }
    label.text = std::move(text);
}

}  // namespace

void Language_Set_Csv::start() { show(*this, tables().GetLanguageData(CSVNUM)); }

void Language_Set_Csv_InGame::start() { show(*this, tables().GetLanguageData(CSVNUM)); }

void Language_Csv_2_Data::start() { show(*this, tables().GetInfortextData(CSVNUM)); }

void Language_Set_Csv_Added::start() { show(*this, f_string + tables().GetLanguageData(CSVNUM) + b_string); }

void Set_Csv_Added::start() {
    const std::string middle = LC2 ? tables().GetInfortextData(CSVNUM) : tables().GetLanguageData(CSVNUM);
    show(*this, FOR + middle + BAC);
}

void Language_Set_Csv_mix::start() {
    show(*this,
         F_STRING + tables().GetLanguageData(F_CSV) + M_STRING + tables().GetLanguageData(B_CSV) + B_STRING);
}

void Language_Set_Csv2_mix::start() {
    auto part = [](bool interface_text, int key) {
        // On means interface text here, the reverse of LC2 in Set_Csv_Added.
        return interface_text ? tables().GetLanguageData(key) : tables().GetInfortextData(key);
    };
    // Both lookups finish in locals before a member changes; if the second throws, csv_1 and csv_2
    // still match what was last shown.
    std::string first = part(LC1_F, F_CSV);
    std::string second = part(LC1_B, B_CSV);
    csv_1 = std::move(first);
    csv_2 = std::move(second);
    show(*this, F_STRING + csv_1 + M_STRING + csv_2 + B_STRING);
}

void Language_Own_Name::start() {
    const RefLanguage& row = tables().refLanguage.at(CSVNUM);
    // LANGUAGE is the scene's value, not the preference; 12, say, falls back to EN.
    const std::string& own = LANGUAGE >= 0 && LANGUAGE <= 9 ? row.column(LANGUAGE) : row.EN;
    object().need<ui::Label>().text = own.empty() ? row.EN : own;
}

int Language_Set::font_group(int language) {
    if (language < 0 || language > 9) return -1;
    if (language == 0) return 0;
    return language <= 3 ? 1 : 4;
}

void Language_Set::start() {
    const int lang = language();
    const int group = font_group(lang);
    ui::Label& label = object().need<ui::Label>();
    auto set_font = [&] {
        if (FontManager* fonts = FontManager::Instance.get()) {
            // The font goes by group but the renderer by language: language 6 takes Font_UI[4] and
            // the code "ru".
            label.font = fonts->font_for(group);
            fonts->apply_language(lang);
        }
    };
    if (JUSTFONT) {
        if (group >= 0) set_font();
        return;
    }
    // Fills the members themselves, so an empty KOR holds ENG's text from here on.
    for (std::string* text : {&KOR, &JAP, &CHA, &THI, &IND, &RUA, &VIT, &POR, &GER})
        if (text->empty()) *text = ENG;
    if (group < 0) return;
    const std::array<const std::string*, 10> texts{&ENG, &KOR, &JAP, &CHA, &THI,
                                                   &IND, &RUA, &VIT, &POR, &GER};
    set_font();
    // A group of 0 or more means lang is within 0..9, so this index is in range.
    label.text = *texts.at(static_cast<std::size_t>(lang));
}
