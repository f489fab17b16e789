/*
 * These components use the preference "Language" directly: one writes it, the others choose a text
 * or a label's visibility by it.
 */
#include "core/text/language_misc.hpp"

#include "core/services.hpp"

void Language_Core::awake() { instance = this; }

std::string Language_Core::OutText(std::string_view code) const {
    const int language = core::prefs().get_int("Language");
    const char* number = code == "T001" ? "001" : code == "T002" ? "002" : nullptr;
    // Checked before the language, so an unknown code gives the same error text in all of them.
    if (!number) return "Error _001";
    switch (language) {
        case 1:
            return std::string("테스트") + number;
        case 2:
            return std::string("テスト") + number;
        case 3:
            return std::string("测试") + number;
        default:
            return std::string("TEST") + number;
    }
}

void Language_Test::awake() {
    // Overwrites the stored preference, but only with 0..3.
    if (TestMode && Language_ >= English && Language_ <= Chianese)
        core::prefs().set_int("Language", Language_);
}

void Main_Start::start() {
    const int language = core::prefs().get_int("Language");
    UI_LABEL_GAMENAME->set_active(language >= 1 && language <= 3);
}
