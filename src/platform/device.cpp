/*
 * Works out the language, country and model of the machine. Each field is looked up by itself:
 * first the setting, then the locale variables or the product file, then a default, which for the
 * country is empty. The helpers turn unusable locale text into empty strings, and emptiness is
 * what sends detect on to the next source.
 */
#include "platform/device.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plat {
namespace {

bool all_of(const std::string& s, int (*pred)(int)) {
    // Taken as unsigned char, since the ctype functions are undefined for negative values other
    // than EOF.
    return std::all_of(s.begin(), s.end(), [&](unsigned char c) { return pred(c) != 0; });
}

std::string trimmed(std::string s) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), space));
    // base() of the reverse search points just past the last character that is not a space.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), space).base(), s.end());
    return s;
}

struct Locale {
    std::string language, country;
};

// "ko_KR.UTF-8", "sr_RS@latin", "es_419": language_territory.codeset@modifier.
Locale parse_locale(const std::string& name) {
    // Without a "." or "@" the search gives npos and substr keeps the whole name.
    const std::string base = name.substr(0, name.find_first_of(".@"));
    const auto underscore = base.find('_');
    std::string language = base.substr(0, underscore);
    std::string country = underscore == std::string::npos ? "" : base.substr(underscore + 1);
    // Anything else, "C" and "POSIX" among them, names no language.
    if (language.size() < 2 || language.size() > 3 || !all_of(language, isalpha)) return {};
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "KR" and "419" pass; "Latn" is dropped while the language before it is kept.
    bool territory = (country.size() == 2 && all_of(country, isalpha)) ||
                     (country.size() == 3 && all_of(country, isdigit));
    if (!territory) country.clear();
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return {language, country};
}

// Firmware fills the name with these when the maker didn't.
bool placeholder(std::string name) {
    // Works on a copy, so the caller's name keeps its case. Only a whole name matches, not a part
    // of one.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* p : {"to be filled by o.e.m.", "system product name", "default string", "not specified",
                          "not applicable", "none"})
        if (name == p) return true;
    return false;
}

}  // namespace

Device Device::detect(const Settings& settings, const DeviceSources& from) {
    auto env = [&](const char* name) -> std::string {
        if (from.env) return from.env(name);
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    // The first of these that is set decides, as it does for the C library.
    std::string locale_name;
    // An empty variable counts as unset, but one that names no language still ends the search:
    // LC_ALL=C with LANG=ko_KR gives "en" and no country.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale_name = env(var); !locale_name.empty()) break;
    const Locale locale = parse_locale(locale_name);

    Device d;
    d.language = settings.get_string("system_language");
    if (d.language.empty()) d.language = locale.language.empty() ? "en" : locale.language;
    d.country = settings.get_string("country");
    // Independent of the language: a system_language of "ko" on an en_US machine gives "ko" with
    // "US".
    if (d.country.empty()) d.country = locale.country;
    d.model = settings.get_string("device_model");
    if (d.model.empty()) {
        // A file that can't be opened leaves the text empty, which leads to the default below.
        std::ifstream in(from.product_file);
        std::stringstream text;
        text << in.rdbuf();
        d.model = trimmed(text.str());
        if (d.model.empty() || placeholder(d.model)) d.model = "Linux PC";
    }
    return d;
}

}  // namespace plat
