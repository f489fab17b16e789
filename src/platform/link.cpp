/*
 * Checks a link's text and, if it passes, hands it as a single argument to a replaceable launcher,
 * which by default starts a child process. open_link runs the check first, then the launcher, and
 * logs a refusal or a failed start. The launcher and the list of started children live in
 * function-local statics, so both last across calls, and each default launch first collects the
 * children that have ended.
 */
#include "platform/link.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>

#include "engine/log.hpp"

extern char** environ;

namespace plat {
namespace {

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Children started before; reaped without waiting whenever another link is opened.
std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

void reap_finished() {
    auto& pids = children();
    // waitpid gives 0 while a child still runs, so only those stay listed; a collected child, or
    // an error such as ECHILD, drops the entry. Asking pid by pid leaves the process's other
    // children alone.
    std::erase_if(pids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool spawn(const std::vector<std::string>& args) {
    reap_finished();
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The browser gets ordinary signal handling whatever the game ignores or blocks.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so these two are put back to their defaults by
    // name.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Without these flags the mask and the default set above would have no effect.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    // The error number is the return value and not errno, hence strerror(rc) below.
    int rc = posix_spawnp(&pid, argv[0], &files, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        eng::log::warning("can't start {}: {}", args[0], std::strerror(rc));
        return false;
    }
    children().push_back(pid);
    return true;
}

Launcher& launcher() {
    static Launcher l = spawn;
    return l;
}

}  // namespace

bool is_web_url(std::string_view url) {
    // Spaces and control bytes could split or smuggle arguments in whatever parses the URL next.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        return false;
    std::string_view rest;
    if (starts_with_nocase(url, "https://"))
        rest = url.substr(8);
    else if (starts_with_nocase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority, port;
    if (!authority.empty() && authority.front() == '[') {  // an IPv6 literal
        auto close = authority.find(']');
        if (close == std::string_view::npos || close == 1) return false;
        host = authority.substr(0, close + 1);
        port = authority.substr(close + 1);
        if (!port.empty() && port.front() != ':') return false;
    } else {
        if (auto colon = authority.find(':'); colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            // The colon stays in port so that "host:", refused below for lacking digits, differs
            // from "host", which names no port.
            port = authority.substr(colon);
        }
        if (host.find_first_of("\\[]") != std::string_view::npos) return false;
    }
    if (host.empty()) return false;
    if (!port.empty()) {
        port.remove_prefix(1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
    }
    return true;
}

bool open_link(std::string_view url) {
    if (!is_web_url(url)) {
        eng::log::warning("not opening {:?}: only http and https links with a host are opened", url);
        return false;
    }
    if (!launcher()({"xdg-open", std::string(url)})) {
        eng::log::warning("could not open {}", url);
        return false;
    }
    return true;
}

void set_link_launcher(Launcher l) { launcher() = l ? std::move(l) : Launcher(spawn); }

}  // namespace plat
