/*
 * Turns the preference "Language" into a short code and hands it to eng::Fonts, once at start and
 * again whenever a label asks through apply_language.
 */
#include "core/text/font_manager.hpp"

#include "core/services.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"

void FontManager::awake() { Instance = this; }

void FontManager::start() { apply_language(core::prefs().get_int("Language")); }

void FontManager::apply_language(int language) {
    const std::string_view code = language_code(language);
    // Index 10 gives an empty code, so the renderer keeps its last language.
    if (code.empty() || code == applied_) return;
    world().service<eng::Fonts>().set_language(code);
    applied_ = code;
}

std::string_view FontManager::language_code(int language) {
    static constexpr std::string_view kCodes[] = {"en", "ko", "ja", "zh", "th", "id", "ru", "vi", "pt", "de"};
    if (language < 0 || language >= int(std::size(kCodes))) return {};
    return kCodes[language];
}
