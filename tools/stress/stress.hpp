#pragma once
// Long-running checks that play the real game through the driver: the monkey over records of
// several sizes, kills in the middle of saving, and a lobby left idle for hours.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.hpp"

namespace core {
struct GameData;
}

namespace stress {

// A driver with the checks every mode shares: script lines that fail on any logged error, and
// questions about the screen that answer instead of failing.
class Session {
  public:
    Session(std::string data_dir, std::uint64_t seed);
    // Runs script lines; throws std::runtime_error naming the line when one fails or the game logs
    // an error it was not told to expect.
    void run(std::string_view script);
    bool holds(std::string_view condition);
    // Handlers of the buttons that could be tapped now.
    std::vector<std::string> reachable_buttons();
    std::string scene();
    app::Driver& driver() { return driver_; }

  private:
    std::ostringstream out_;
    app::Driver driver_;
};

// The lines that bring a player of the given kind ("new", "middling", "maxed") to the lobby.
std::string boot_script(const std::string& record_kind);

// Names of the record's numbers (with the index for arrays) that are below zero.
std::vector<std::string> negative_fields(const core::GameData& data);

std::string hex(std::string_view bytes);
// Resident memory of this process, in bytes.
std::size_t resident_bytes();

int monkey_main(int argc, char** argv);
int kills_main(int argc, char** argv);
int kill_child_main(int argc, char** argv);
int idle_main(int argc, char** argv);

}  // namespace stress
