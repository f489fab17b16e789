#pragma once
// Opening a web page in the player's browser.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// An http or https URL with a host, and no whitespace or control characters anywhere.
bool is_web_url(std::string_view url);

// Hands a filtered URL to the launcher; false, with a warning logged, for anything else or when
// launching fails. Never waits for the browser.
bool open_link(std::string_view url);

// Starts a program from an argument vector and returns whether it started. The default runs
// xdg-open without a shell; tests put a recorder in its place. An empty one restores the default.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
void set_link_launcher(Launcher launcher);

}  // namespace plat
