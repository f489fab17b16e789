/*
 * Drives the real game through script lines and turns what goes wrong into exceptions, for the
 * stress modes to share. Session::run is the centre: holds and reachable_buttons are built on it,
 * so a logged error surfaces through them too. The driver prints into the session's own stream,
 * which reachable_buttons empties and reads back. The free functions supply boot scripts and
 * measure the record and the process.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <type_traits>

#include "app/game.hpp"
#include "core/record/game_data.hpp"
#include "engine/log.hpp"
#include "stress/stress.hpp"

namespace stress {

// out_ is declared before driver_ in the class and so exists by the time the driver is given it;
// keep that order.
Session::Session(std::string data_dir, std::uint64_t seed) : driver_({std::move(data_dir), seed}, out_) {
    eng::log::reset_errors();
}

void Session::run(std::string_view script) {
    for (const auto& line : app::parse_script(script)) {
        try {
            driver_.execute(line);
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("'{}': {}", line.text, e.what()));
        }
        // Looked at after every line, so that an error is reported with the line that brought it
        // up.
        const auto& errors = eng::log::unexpected_errors();
        if (!errors.empty()) {
            std::string all;
            for (const auto& e : errors) all += "\n  " + e;
            // Cleared before the throw, or the next run would fail on the same errors; the monkey
            // still runs a shot after a fault.
            eng::log::reset_errors();
            throw std::runtime_error(fmt::format("'{}': the game logged an error:{}", line.text, all));
        }
    }
}

bool Session::holds(std::string_view condition) {
    try {
        run(fmt::format("expect {}", condition));
        return true;
    } catch (const std::runtime_error& e) {
        // The driver's wording for an expectation that does not hold is the answer no. Other
        // failures, such as a logged error, go on to the caller.
        if (std::string_view(e.what()).find("not so") != std::string_view::npos) return false;
        throw;
    }
}

std::vector<std::string> Session::reachable_buttons() {
    // Drops what earlier lines printed, so that only this listing is parsed.
    out_.str("");
    run("print buttons");
    std::vector<std::string> out;
    std::istringstream lines(out_.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("(not reachable)") != std::string::npos) continue;
        std::istringstream words(line);
        std::string word, handler;
        // From "button toexit" this takes "toexit"; lines that start with another word are passed
        // over.
        words >> word >> handler;
        if (word == "button" && !handler.empty()) out.push_back(handler);
    }
    out_.str("");
    return out;
}

std::string Session::scene() { return driver_.game().world().scene_name(); }

std::string boot_script(const std::string& record_kind) {
    // A "new" record only leaves out the preset line, which lets kill_child_main boot with it on a
    // folder that already holds a record.
    std::string s = "pref Tutorial 1\npref autooff 1\n";
    if (record_kind == "middling" || record_kind == "maxed")
        s += "preset " + record_kind + "\n";
    else if (record_kind != "new")
        throw std::runtime_error(fmt::format("no record kind '{}' (new, middling or maxed)", record_kind));
    return s + "start 2_Loading\nuntil scene GamePlay within 20\nwait 1\n";
}

std::vector<std::string> negative_fields(const core::GameData& data) {
    std::vector<std::string> out;
    auto check = [&](const char* name, const auto& v, int index) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
            // An index of -1 marks a single value: -5 is listed as "name = -5", or as "name[3] =
            // -5" for element 3 of an array.
            if (v < 0)
                out.push_back(index < 0 ? fmt::format("{} = {}", name, v)
                                        : fmt::format("{}[{}] = {}", name, index, v));
        }
    };
    core::GameData::visit_fields([&](const char* name, auto member) {
        const auto& value = data.*member;
        using V = std::decay_t<decltype(value)>;
        if constexpr (requires {
                          value.size();
                          value[0];
                      } &&
                      !std::is_same_v<V, std::optional<std::string>>) {
            for (std::size_t i = 0; i < value.size(); ++i) check(name, value[i], int(i));
        } else {
            check(name, value, -1);
        }
    });
    return out;
}

std::string hex(std::string_view bytes) {
    std::string out;
    // The unsigned type keeps bytes above 0x7f from turning negative; 0x0a gives "0a" and 0xff
    // gives "ff".
    for (unsigned char c : bytes) out += fmt::format("{:02x}", c);
    return out;
}

std::size_t resident_bytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long size = 0, resident = 0;
    const int n = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    // statm counts in pages: 2560 resident pages of 4096 bytes make 10 MiB. A result of 0 means
    // the file could not be read.
    return n == 2 ? std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace stress
