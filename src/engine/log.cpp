/*
 * Sends a line to standard error, the open file and the listeners, all kept in one shared state.
 * write() is the single path: it first records an error that no allowed pattern matches, then
 * prints, then calls the listeners. Patterns are tested as lines arrive, so allow() has to come
 * before the error it excuses.
 */
#include "engine/log.hpp"

#include <cstdio>
#include <ctime>
#include <map>

namespace eng::log {
namespace {
struct State {
    std::FILE* file = nullptr;
    bool echo = true;
    std::map<int, Listener> listeners;
    int next_id = 1;
    std::vector<std::string> errors, allowed;
};
State& state() {
    static State s;
    return s;
}
const char* tag(Level l) { return l == Level::Error ? "ERROR" : l == Level::Warning ? "WARN " : "INFO "; }
}  // namespace

void write(Level level, std::string_view text) {
    auto& s = state();
    if (level == Level::Error) {
        bool ok = false;
        // A pattern matches anywhere in the text: "no receiver" covers "message 'x' has no
        // receiver on 'y'". The line is still printed.
        for (auto& p : s.allowed) ok = ok || text.find(p) != std::string_view::npos;
        if (!ok) s.errors.emplace_back(text);
    }
    if (s.echo) fmt::print(stderr, "{} {}\n", tag(level), text);
    if (s.file) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        fmt::print(s.file, "{} {} {}\n", stamp, tag(level), text);
        // Flushed line by line, so that lines already logged survive a crash of the program.
        std::fflush(s.file);
    }
    auto listeners = s.listeners;  // a listener may unlisten itself
    for (auto& [id, l] : listeners) l(level, text);
}

void open_file(const std::string& path) {
    close_file();
    if (!path.empty()) state().file = std::fopen(path.c_str(), "a");
}
void close_file() {
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}
void set_echo(bool to_stderr) { state().echo = to_stderr; }
int listen(Listener l) {
    auto& s = state();
    s.listeners[s.next_id] = std::move(l);
    return s.next_id++;
}
void unlisten(int id) { state().listeners.erase(id); }
const std::vector<std::string>& unexpected_errors() { return state().errors; }
void allow(std::string pattern) { state().allowed.push_back(std::move(pattern)); }
void reset_errors() {
    state().errors.clear();
    state().allowed.clear();
}

}  // namespace eng::log
