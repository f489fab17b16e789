/*
 * Plays a script against a live game, one line at a time, and stops at the first line that fails
 * or makes the game log an error. The game is made on first need but not started, so that prefs,
 * settings and record edits can go in before `start`; most later commands work by feeding pointer
 * and key events to the game's input and then running frames. Buttons and labels are read afresh
 * from the UI layer whenever they are needed, because a frame may change what is shown. started_
 * and pressed_ carry the state between lines, and `new-device` clears both. Temporary data folders
 * live until the driver is destroyed.
 */
#include "app/driver.hpp"

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "app/game.hpp"
#include "app/record_presets.hpp"
#include "core/record/data_manager.hpp"
#include "core/record/record_fields.hpp"
#include "core/record/record_json.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/debug_gui.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/renderer.hpp"
#include "engine/text.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"
#include "ui/button.hpp"
#include "ui/canvas.hpp"
#include "ui/label.hpp"
#include "ui/pointer.hpp"
#include "ui/scroll_list.hpp"

namespace app {
using eng::Rect;
namespace {

std::runtime_error fail(const std::string& why) { return std::runtime_error(why); }

// std::stod stops at the first character it cannot use, so the count of characters read is
// compared with the length: "12" passes, "12s" is refused. Empty or out-of-range text makes stod
// throw, and that ends in the same message.
double to_number(const std::string& s, const char* what) {
    try {
        std::size_t used = 0;
        const double v = std::stod(s, &used);
        if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    throw fail(fmt::format("{} must be a number, not '{}'", what, s));
}

// A missing word means "any number" to the callers, which is different from 0. A fraction is cut
// off, so "2.7" asks for button 2.
std::optional<int> optional_number(const std::vector<std::string>& w, std::size_t at) {
    if (w.size() <= at) return std::nullopt;
    return int(to_number(w[at], "a button number"));
}

// Handlers the monkey leaves alone: they leave the game or wipe the record.
bool monkey_avoids(std::string_view handler) {
    // The search is case-sensitive and matches anywhere in the name, hence both spellings of each
    // word: a handler called OnExitGame is avoided because it contains "Exit".
    for (const char* word : {"Quit", "quit", "Exit", "exit", "Reset", "reset", "Delete", "delete"})
        if (handler.find(word) != std::string_view::npos) return true;
    return false;
}

// A pref given as JSON: a whole number, a real number or a string, as the store holds them.
void set_pref(plat::PrefStore& prefs, const std::string& key, const std::string& json) {
    // How the number is written picks the stored type: 1 is stored as an int, 1.0 as a float.
    // true, null, arrays and objects are refused.
    nlohmann::json v;
    try {
        v = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        throw fail(fmt::format("pref {}: the value is not JSON: {}", key, e.what()));
    }
    if (v.is_string()) {
        prefs.set_string(key, v.get<std::string>());
    } else if (v.is_number_integer()) {
        // Positive numbers parse as unsigned: compare them as such, so a huge one cannot wrap.
        const bool fits = v.is_number_unsigned()
                              ? v.get<unsigned long long>() <= unsigned(std::numeric_limits<int>::max())
                              : v.get<long long>() >= std::numeric_limits<int>::min() &&
                                    v.get<long long>() <= std::numeric_limits<int>::max();
        // 2147483647 is the largest value that passes; 3000000000 arrives as unsigned, compares
        // greater and is refused rather than stored as a negative number.
        if (!fits) throw fail(fmt::format("pref {}: {} does not fit a 32-bit integer", key, json));
        prefs.set_int(key, v.get<int>());
    } else if (v.is_number_float()) {
        prefs.set_float(key, v.get<float>());
    } else {
        throw fail(fmt::format("pref {}: the value must be a number or a string, not {}", key, json));
    }
}

}  // namespace

// The + 1 gives seed 0 the state 1: the xorshift in monkey() would return 0 for ever from a zero
// state. The seed is read from options_ because the parameter has already been moved from, so the
// class must declare options_ before monkey_state_.
Driver::Driver(DriverOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out), monkey_state_(options_.seed * 2654435761u + 1) {
    if (options_.data_dir.empty()) {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "lastwall-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw fail("could not make a temporary data folder");
        // temp_dir_ is set only for a folder made here; a data folder the caller named is never
        // put in it, so the destructor leaves that one alone.
        temp_dir_ = pattern;
        options_.data_dir = temp_dir_;
    }
}

Driver::~Driver() {
    // The game goes before its folders, so that nothing it does while closing meets a folder
    // already removed. The error_code overloads keep a failed removal from throwing out of the
    // destructor.
    game_.reset();
    if (!temp_dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temp_dir_, ec);
    }
    for (const std::string& dir : device_dirs_) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
}

// The reference holds only until `new-device`, which destroys this game and makes another.
Game& Driver::game() {
    ensure_game();
    return *game_;
}

// Does nothing when a game exists, so any command may call it. It only constructs the game;
// loading a scene is left to `start`.
void Driver::ensure_game() {
    if (game_) return;
    GameOptions o;
    o.data_dir = options_.data_dir;
    o.seed = options_.seed;
    o.echo_log = false;
    game_ = std::make_unique<Game>(o);
}

// Returns 0 when the whole script ran and 1 at the first failure, with the later lines not run.
// Errors logged before the call are dropped, and the log is looked at after each line, so an error
// is blamed on the line that caused it.
int Driver::run(const std::vector<ScriptLine>& script) {
    eng::log::reset_errors();
    for (const auto& line : script) {
        try {
            execute(line);
            check_errors();
        } catch (const std::exception& e) {
            fmt::print(out_, "line {}: {}\n  {}\n", line.number, line.text, e.what());
            return 1;
        }
    }
    return 0;
}

// The texts are joined before the list is emptied, and it is emptied before the throw, so the same
// errors are not reported a second time.
void Driver::check_errors() {
    const auto& errors = eng::log::unexpected_errors();
    if (errors.empty()) return;
    std::string all;
    for (auto& e : errors) all += (all.empty() ? "" : "\n  ") + e;
    eng::log::reset_errors();
    throw fail("the game logged an error: " + all);
}

// Expects at least one word in the line: w[0] is read unchecked, and the argument counts below
// subtract one from an unsigned size.
void Driver::execute(const ScriptLine& line) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    auto need = [&](std::size_t lo, std::size_t hi, const char* form) {
        if (w.size() - 1 < lo || w.size() - 1 > hi) throw fail(fmt::format("expected: {}", form));
    };
    auto after_start = [&] {
        if (!started_) throw fail(fmt::format("'{}' needs the game started", cmd));
    };
    // Also makes the game, since the commands that use this write straight into its prefs,
    // settings or services.
    auto before_start = [&] {
        if (started_) throw fail(fmt::format("'{}' goes before start", cmd));
        ensure_game();
    };
    if (cmd == "pref" || cmd == "setting") {
        // VALUE is JSON and runs to the end of the line, spaces and quotes included.
        if (w.size() < 3) throw fail(fmt::format("expected: {} KEY VALUE", cmd));
        before_start();
        const std::string value = text_after_words(line.text, 2);
        if (cmd == "setting")
            game_->settings().set_json(w[1], value);
        else
            set_pref(game_->prefs(), w[1], value);
    } else if (cmd == "set") {
        // Changes the record that the start loads or makes, as in `set Item_Material[25] 4`.
        need(2, 2, "set FIELD VALUE");
        before_start();
        game_->world().service<core::RecordEdits>().add(w[1], w[2]);
    } else if (cmd == "preset") {
        // Sets the record to a test player's, as a run of `set` lines: `preset middling|maxed`.
        need(1, 1, "preset middling|maxed");
        before_start();
        const app::RecordPreset preset = app::record_preset_named(w[1]);
        // A preset is worked out from the tables, so a set of them is read here from the game's
        // own asset folder and dropped again at the end of this branch.
        DataTableManager tables;
        tables.Table_Dir = game_->asset_dir() + "/tables";
        tables.Initialize();
        auto& edits = game_->world().service<core::RecordEdits>();
        for (auto& [field, value] : app::record_preset_edits(preset, tables)) edits.add(field, value);
    } else if (cmd == "start") {
        need(0, 1, "start [SCENE]");
        if (started_) throw fail("the game has already started");
        ensure_game();
        game_->start(w.size() > 1 ? w[1] : "");
        // Set only after start() returns, so a start that throws does not count as started. The
        // one frame after it lets the next line look at a scene that has already run.
        started_ = true;
        frames(1);
    } else if (cmd == "new-device") {
        // The same player on another machine: this run ends, and the next start opens the game on a
        // fresh data folder that shares this one's cloud folder.
        need(0, 0, "new-device");
        ensure_game();
        // Both the setting and the default must be read before the game and data_dir are replaced.
        // With no setting and a data folder /a, the next device gets /a/cloud.
        std::string cloud = game_->settings().get_string("cloud_dir");
        if (cloud.empty()) cloud = (std::filesystem::path(options_.data_dir) / "cloud").string();
        game_.reset();
        // With started_ cleared, the lines that go before start are accepted again for the new
        // device.
        started_ = pressed_ = false;
        std::string pattern = (std::filesystem::temp_directory_path() / "lastwall-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw fail("could not make a temporary data folder");
        // The old data folder is not deleted here, because the shared cloud folder may lie inside
        // it.
        device_dirs_.push_back(pattern);
        options_.data_dir = pattern;
        ensure_game();
        // set_json takes JSON, so the path is dumped as a quoted and escaped string.
        game_->settings().set_json("cloud_dir", nlohmann::json(cloud).dump());
    } else if (cmd == "wait") {
        need(1, 1, "wait SECONDS");
        wait(to_number(w[1], "the time"));
    } else if (cmd == "tap" || cmd == "press") {
        need(1, 2, "tap HANDLER [N]");
        Shown b = find_button(w[1], w, 2, true);
        // `tap` presses and lets go; `press` keeps the pointer down until a `release` line.
        tap_object(*b.object, cmd == "tap");
    } else if (cmd == "release") {
        need(0, 0, "release");
        if (!pressed_) throw fail("nothing is pressed");
        auto& input = game_->world().service<eng::Input>();
        input.pointer_up(input.pointer());
        pressed_ = false;
        frames(2);
    } else if (cmd == "open") {
        need(1, 2, "open HANDLER [N]");
        open(w[1], optional_number(w, 2));
    } else if (cmd == "tap-at") {
        need(2, 2, "tap-at X Y");
        after_start();
        tap_at(float(to_number(w[1], "X")), float(to_number(w[2], "Y")));
    } else if (cmd == "key") {
        need(1, 1, "key back");
        after_start();
        if (w[1] != "back") throw fail("the only key is 'back'");
        auto& input = game_->world().service<eng::Input>();
        // Down and up fall in different frames, so the game sees the key held for one frame
        // instead of both changes at once.
        input.key_down(eng::Key::Back);
        frames(1);
        input.key_up(eng::Key::Back);
        frames(1);
    } else if (cmd == "type") {
        need(1, 1, "type TEXT");
        after_start();
        game_->world().service<eng::Input>().type(w[1]);
        frames(1);
    } else if (cmd == "expect") {
        // Judged on the state as it stands, with no frame run first; `until` is the command that
        // waits.
        const Condition c = parse_condition({w.begin() + 1, w.end()});
        if (!holds(c)) throw fail("not so");
    } else if (cmd == "until") {
        auto within = std::find(w.begin(), w.end(), "within");
        // "within" must be the last word but one. The search takes the first such word, so a
        // condition cannot hold it as a word of its own.
        if (within == w.end() || within + 2 != w.end()) throw fail("expected: until COND within SECONDS");
        const Condition c = parse_condition({w.begin() + 1, within});
        // Seconds become frames at 60 a second, rounded: 1.5 gives 90. The condition is tested
        // before the first frame and again after the last, so a limit of 0 still tests once.
        const int limit = int(to_number(*(within + 1), "the time") * 60 + 0.5);
        for (int i = 0;; ++i) {
            if (holds(c)) break;
            if (i >= limit) throw fail(fmt::format("still not so after {} s", *(within + 1)));
            frames(1);
        }
    } else if (cmd == "monkey") {
        need(1, 1, "monkey SECONDS");
        after_start();
        monkey(to_number(w[1], "the time"));
    } else if (cmd == "allow-error") {
        need(1, 1, "allow-error \"TEXT\"");
        eng::log::allow(w[1]);
    } else if (cmd == "shot") {
        need(1, 1, "shot FILE.png");
        after_start();
        shot(w[1]);
    } else if (cmd == "print") {
        need(1, 1, "print record|labels|buttons");
        if (w[1] == "labels") {
            for (auto& [text, o] : labels()) {
                const auto r = o->get<ui::Label>()->rect();
                // The canvas measures y upwards from the bottom, while scripts count down from the
                // top. On a canvas 720 high, a label with y 600 and height 40 has its top edge at
                // 720 - 600 - 40 = 80.
                fmt::print(out_, "label {:>5.0f} {:>4.0f}  {}\n", r.x, ui::kCanvasSize.y - r.y - r.h, text);
            }
        } else if (w[1] == "buttons") {
            for (auto& b : buttons())
                fmt::print(out_, "button {} {}{}\n", b.bound->bound_handler(), b.bound->bound_number(),
                           b.reachable ? "" : "  (not reachable)");
        } else if (w[1] == "record") {
            fmt::print(out_, "{}\n", core::write_record_json(record()));
        } else {
            throw fail(fmt::format("cannot print '{}'", w[1]));
        }
    } else {
        throw fail(fmt::format("unknown command '{}'", cmd));
    }
}

// Throws at each stage where there is no record to read, rather than returning an empty one. The
// reference is to the game's live record, so use it before running more frames.
const core::GameData& Driver::record() {
    if (!started_) throw fail("the record is there once the game has started");
    DataManager* manager = DataManager::instance.get();
    if (!manager) throw fail("no record manager is standing");
    if (!manager->gameData) throw fail("the record is gone (reset) and not made again yet");
    return *manager->gameData;
}

// Runs up to n frames and stops early once the game asks to quit, so callers cannot count on n
// having run. wait() and `until` reckon 60 frames to a second, which kFrame has to match.
void Driver::frames(int n) {
    if (!started_ && !game_) throw fail("start the game first");
    auto& world = game_->world();
    for (int i = 0; i < n; ++i) {
        if (world.quit_requested()) return;
        game_->frame(kFrame);
        // The window runs the debug buttons while drawing; without one they still take the pointer.
        world.service<eng::DebugGui>().begin();
        world.gui();
    }
}

void Driver::wait(double seconds) {
    const int n = int(seconds * 60 + 0.5);
    frames(std::max(n, 0));
}

// Lists the bound components of the visited widgets, including those that cannot be tapped, so
// that callers can tell a covered button from an absent one. Reachable means both enabled and open
// to the pointer. The entries hold raw pointers into the scene, so take a new list after running
// frames. Without a game the list is empty, not an error.
std::vector<Driver::Shown> Driver::buttons() {
    std::vector<Shown> out;
    if (!game_) return out;
    auto& world = game_->world();
    auto& pointer = world.service<ui::Pointer>();
    for (const auto& v : world.service<ui::Layer>().visit()) {
        auto& o = v.widget->object();
        for (auto& c : o.components()) {
            auto* bound = dynamic_cast<ui::Bound*>(c.get());
            if (!bound || bound->bound_handler().empty()) continue;
            out.push_back({bound, &o, bound->bound_enabled() && pointer.reachable(*v.widget)});
        }
    }
    return out;
}

std::vector<Driver::ShownButton> Driver::shown_buttons() {
    std::vector<ShownButton> out;
    for (auto& b : buttons())
        out.push_back(
            {std::string(b.bound->bound_handler()), b.bound->bound_number(), b.reachable, b.object});
    return out;
}

// Only labels a player could see: not empty, not faded out, and with some part inside their clip
// area, or inside the canvas when nothing clips them.
std::vector<std::pair<std::string, eng::Object*>> Driver::labels() {
    std::vector<std::pair<std::string, eng::Object*>> out;
    if (!game_) return out;
    for (const auto& v : game_->world().service<ui::Layer>().visit()) {
        auto* label = dynamic_cast<ui::Label*>(v.widget);
        if (!label || label->text.empty() || label->final_alpha() <= 0.01f) continue;
        const Rect shown =
            label->rect().intersect(v.clipped ? v.clip : Rect{0, 0, ui::kCanvasSize.x, ui::kCanvasSize.y});
        if (shown.w <= 0 || shown.h <= 0) continue;
        out.emplace_back(eng::strip_marks(label->text), &label->object());
    }
    return out;
}

// The first reachable match wins; without a number, any button with that handler matches. A match
// that cannot be reached is remembered, to be scrolled to or to make the error say what is in the
// way.
Driver::Shown Driver::find_button(const std::string& handler, const std::vector<std::string>& words,
                                  std::size_t at, bool must_reach) {
    const auto number = optional_number(words, at);
    std::optional<Shown> seen;
    for (auto& b : buttons()) {
        if (b.bound->bound_handler() != handler) continue;
        if (number && b.bound->bound_number() != *number) continue;
        if (b.reachable) return b;
        if (!seen) seen = b;
    }
    if (seen && must_reach) {
        // Scroll it into view, then look again.
        for (eng::Object* p = seen->object->parent(); p; p = p->parent())
            if (auto* list = p->get<ui::ScrollList>()) {
                // Only the nearest enclosing list is scrolled. Reachability is known again after a
                // frame, so the buttons are listed anew and the same object is looked for by
                // address.
                list->scroll_to(*seen->object);
                frames(1);
                for (auto& b : buttons())
                    if (b.object == seen->object && b.reachable) return b;
                break;
            }
        if (!seen->bound->bound_enabled()) throw fail(fmt::format("button {} is disabled", handler));
        throw fail(fmt::format("button {} is covered or out of view", handler));
    }
    if (seen) return *seen;
    throw fail(fmt::format("no button bound to {}{} is shown", handler,
                           number ? " " + std::to_string(*number) : ""));
}

// The point is worked out before any frame runs and the object is not touched afterwards, so the
// release lands on the same spot even if the press moves or destroys the button.
void Driver::tap_object(eng::Object& o, bool release) {
    auto* widget = o.get<ui::Widget>();
    if (!widget) throw fail("the button has no widget");
    const eng::Vec2 at = widget->rect().center();
    auto& input = game_->world().service<eng::Input>();
    input.pointer_move(at);
    input.pointer_down(at);
    frames(1);
    pressed_ = true;
    if (release) {
        input.pointer_up(at);
        pressed_ = false;
        frames(2);
    }
}

// Taps whatever lies at the point, with no button looked up. On a canvas 720 high, a script y of
// 80 becomes 640.
void Driver::tap_at(float x, float y) {
    // Script coordinates are as in a shot: canvas pixels from the top-left corner.
    const eng::Vec2 at{x, ui::kCanvasSize.y - y};
    auto& input = game_->world().service<eng::Input>();
    input.pointer_move(at);
    input.pointer_down(at);
    frames(1);
    input.pointer_up(at);
    frames(2);
}

void Driver::open(const std::string& handler, std::optional<int> number) {
    // Being listed is enough here, reachable or not: a button further down a scroll list counts as
    // shown, and a later `tap` scrolls to it.
    auto matches = [&] {
        for (auto& b : buttons())
            if (b.bound->bound_handler() == handler && (!number || b.bound->bound_number() == *number))
                return true;
        return false;
    };
    if (matches()) return;
    // Sub-tabs are the tab-row buttons of what is open; try each in turn.
    std::vector<std::pair<std::string, int>> tabs;
    // Tabs are kept by handler and number instead of by pointer, because tapping one may rebuild
    // the row; each is looked up again just before its tap. If none helps, the panel stays on the
    // last tab tapped.
    for (auto& b : buttons())
        if (b.reachable && b.object->get<ui::TabMark>())
            tabs.emplace_back(std::string(b.bound->bound_handler()), b.bound->bound_number());
    for (auto& [h, n] : tabs) {
        for (auto& b : buttons())
            if (b.reachable && b.bound->bound_handler() == h && b.bound->bound_number() == n) {
                tap_object(*b.object, true);
                break;
            }
        if (matches()) return;
    }
    throw fail(fmt::format("no sub-tab of the open panel shows {}", handler));
}

void Driver::monkey(double seconds) {
    // A xorshift generator whose state lives in the driver, so a second `monkey` line carries on
    // the sequence and the same seed gives the same choices as long as the game shows the same
    // buttons.
    auto next = [&] {
        monkey_state_ ^= monkey_state_ << 13;
        monkey_state_ ^= monkey_state_ >> 7;
        monkey_state_ ^= monkey_state_ << 17;
        return monkey_state_;
    };
    // Measured in unscaled game time, so a game that slows or pauses its own clock does not
    // stretch the run.
    const double end = game_->world().time().unscaled_time + seconds;
    while (game_->world().time().unscaled_time < end && !game_->world().quit_requested()) {
        // About one step in ten presses Back; the others tap a random reachable button, or just
        // let time pass when there is none.
        if (next() % 10 == 0) {
            auto& input = game_->world().service<eng::Input>();
            input.key_down(eng::Key::Back);
            frames(1);
            input.key_up(eng::Key::Back);
        } else {
            std::vector<Shown> options;
            for (auto& b : buttons())
                if (b.reachable && !monkey_avoids(b.bound->bound_handler())) options.push_back(b);
            if (!options.empty()) tap_object(*options[next() % options.size()].object, true);
        }
        // Between 6 and 29 frames, a tenth to half a second, pass between steps. Errors are
        // checked at every step, so the run stops close to the action that caused one.
        frames(int(6 + next() % 24));
        check_errors();
    }
}

void Driver::shot(const std::string& path) {
    auto& renderer = game_->world().service<eng::Renderer>();
    if (!renderer.save_png(path)) throw fail(fmt::format("could not write {}", path));
}

// What cannot be read throws instead of counting as false, so negating a field condition before
// the start still fails, whereas a negated scene condition holds then.
bool Driver::holds(const Condition& c) {
    bool yes = false;
    switch (c.kind) {
        case Condition::Scene:
            yes = game_ && game_->world().scene_name() == c.name;
            break;
        case Condition::Text:
            for (auto& [text, o] : labels()) yes = yes || text.find(c.name) != std::string::npos;
            break;
        case Condition::Button:
            for (auto& b : buttons())
                yes = yes || (b.reachable && b.bound->bound_handler() == c.name &&
                              (!c.number || b.bound->bound_number() == *c.number));
            break;
        case Condition::Quit:
            yes = game_ && game_->world().quit_requested();
            break;
        case Condition::Pref: {
            // Prefs can be checked before `start`, so the game is made here if need be.
            ensure_game();
            auto& prefs = game_->prefs();
            std::string actual;
            switch (prefs.type(c.name)) {
                case plat::PrefType::Int:
                    actual = std::to_string(prefs.get_int(c.name));
                    break;
                case plat::PrefType::Float:
                    // fmt gives the shortest text that reads back as the same float: 0.1, where
                    // std::to_string would give 0.100000.
                    actual = fmt::format("{}", prefs.get_float(c.name));
                    break;
                case plat::PrefType::String:
                    actual = prefs.get_string(c.name);
                    break;
                case plat::PrefType::None:
                    // A key that was never stored compares as 0, the same as one stored as the
                    // integer 0.
                    actual = "0";
                    break;
            }
            std::string expected = c.value;
            // A value that opens with a quote is replaced by the first word split_words makes of
            // it.
            if (!expected.empty() && expected.front() == '"') expected = split_words(expected).at(0);
            yes = compare_values(actual, c.op, expected);
            break;
        }
        case Condition::Field:
            yes = compare_values(core::get_field(record(), c.name), c.op, c.value);
            break;
    }
    // Negation is applied once for every kind: the result flips when negated is true and stays as
    // it is otherwise.
    return yes != c.negated;
}

}  // namespace app
