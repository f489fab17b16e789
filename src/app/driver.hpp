#pragma once
// The driver plays a script against the real game without a window, at 1/60 s a frame.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/script.hpp"

namespace eng {
class Object;
}
namespace core {
struct GameData;
}
namespace ui {
class Bound;
}

namespace app {

class Game;

struct DriverOptions {
    std::string data_dir;  // empty: a fresh temporary folder, removed afterwards
    std::uint64_t seed = 1;
};

class Driver {
  public:
    Driver(DriverOptions options, std::ostream& out);
    ~Driver();
    // Runs every line; returns 0, or 1 after printing the failing line and why.
    int run(const std::vector<ScriptLine>& script);
    // One command; throws std::runtime_error when it fails.
    void execute(const ScriptLine& line);
    Game& game();

    static constexpr double kFrame = 1.0 / 60;

    // What a player sees and may tap, for programs that play the game through the driver.
    struct ShownButton {
        std::string handler;
        int number;
        bool reachable;  // enabled and not covered
        eng::Object* object;
    };
    std::vector<ShownButton> shown_buttons();
    std::vector<std::pair<std::string, eng::Object*>> shown_labels() { return labels(); }
    void run_frames(int n) { frames(n); }

  private:
    struct Shown {  // a button that could be tapped, or is there but not reachable
        ui::Bound* bound;
        eng::Object* object;
        bool reachable;
    };
    void frames(int n);
    void wait(double seconds);
    bool holds(const Condition& c);
    std::vector<Shown> buttons();
    std::vector<std::pair<std::string, eng::Object*>> labels();
    Shown find_button(const std::string& handler, const std::vector<std::string>& words, std::size_t at,
                      bool must_reach);
    void tap_object(eng::Object& o, bool release);
    void tap_at(float x, float y);
    void open(const std::string& handler, std::optional<int> number);
    void monkey(double seconds);
    void shot(const std::string& path);
    void ensure_game();
    const core::GameData& record();
    void check_errors();

    DriverOptions options_;
    std::ostream& out_;
    std::string temp_dir_;
    std::vector<std::string> device_dirs_;  // data folders of the devices after the first
    std::unique_ptr<Game> game_;
    bool started_ = false, pressed_ = false;
    std::uint64_t monkey_state_;
};

}  // namespace app
