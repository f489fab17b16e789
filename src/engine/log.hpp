#pragma once
// The engine's log: plain lines to a file and to standard error. Errors are counted so that
// tests and the driver can fail on an error they did not expect.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view text);

template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warning(fmt::format_string<A...> f, A&&... a) {
    write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

// Where lines go besides the listeners. An empty path keeps the file closed.
void open_file(const std::string& path);
void close_file();
void set_echo(bool to_stderr);

// Every logged line reaches each listener; the id removes it again.
using Listener = std::function<void(Level, std::string_view)>;
int listen(Listener listener);
void unlisten(int id);

// Errors logged since the last reset that no allow() pattern matched.
const std::vector<std::string>& unexpected_errors();
void allow(std::string pattern);
void reset_errors();

}  // namespace eng::log
