/*
 * Picks the data folder, makes sure it exists and can be written, and holds an exclusive flock on
 * its lock file for as long as the DataDir lives. The constructor does this in a fixed order,
 * since the lock file can only be made in a folder that is there and writable. A failed step
 * throws, except that failing to note the process id is only logged.
 */
#include "platform/data_dir.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/log.hpp"

namespace plat {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "lastwall";

std::string error_text(int err) { return std::strerror(err); }

// An empty HOME counts as unset; the password database is asked next.
std::string home() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    throw std::runtime_error("no data folder: neither --data-dir, XDG_DATA_HOME nor HOME is set");
}

// Creating a file is the only sure test: permissions alone lie for root and for read-only mounts.
void check_writable(const std::string& dir) {
    // The probe runs before the lock is held, so two instances may be here at once. The process id
    // in the name keeps them off each other's file.
    const std::string probe = fmt::format("{}/.write-test-{}", dir, getpid());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error(fmt::format("data folder {} is not writable: {}", dir, error_text(errno)));
    // A byte is written because opening can succeed on a full disk where writing fails.
    bool wrote = ::write(fd, "x", 1) == 1;
    // Kept now, because close and unlink may overwrite errno.
    int err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!wrote)
        throw std::runtime_error(fmt::format("data folder {} is not writable: {}", dir, error_text(err)));
}

}  // namespace

std::string DataDir::resolve(const std::string& explicit_dir) {
    if (!explicit_dir.empty()) return explicit_dir;
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/')
        return (fs::path(x) / kFolder).string();
    return (fs::path(home()) / ".local" / "share" / kFolder).string();
}

DataDir::DataDir(const std::string& explicit_dir) : path_(resolve(explicit_dir)) {
    std::error_code ec;
    fs::create_directories(path_, ec);
    // is_directory sets ec anew, so an unset ec in the message means that only the file type was
    // wrong.
    if (ec || !fs::is_directory(path_, ec))
        throw std::runtime_error(fmt::format("data folder {} can't be created: {}", path_,
                                             ec ? ec.message() : "a file of that name is in the way"));
    check_writable(path_);

    // Opened below without truncation, so a refused instance can still read the holder's id.
    const std::string lock = file("lock");
    // Close-on-exec: a launched browser must not inherit the lock and outlive the game holding it.
    lock_fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_fd_ < 0)
        throw std::runtime_error(
            fmt::format("data folder {}: can't open {}: {}", path_, lock, error_text(errno)));
    if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved before pread and close can change it. The destructor doesn't run when a
        // constructor throws, so this branch closes the descriptor itself.
        int err = errno;
        char buf[32] = {};
        ssize_t n = ::pread(lock_fd_, buf, sizeof buf - 1, 0);
        std::string holder = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : "";
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
        ::close(lock_fd_);
        lock_fd_ = -1;
        if (err == EWOULDBLOCK)
            throw std::runtime_error(fmt::format("data folder {} is in use by another running instance{}",
                                                 path_, holder.empty() ? "" : " (process " + holder + ")"));
        throw std::runtime_error(
            fmt::format("data folder {}: can't lock {}: {}", path_, lock, error_text(err)));
    }
    // The holder's process id, for the message a second instance shows.
    const std::string pid = fmt::format("{}\n", getpid());
    // Emptied first, or a shorter id would leave old digits behind: "678\n" written over "12345\n"
    // would read "678\n5\n".
    if (::ftruncate(lock_fd_, 0) != 0 || ::pwrite(lock_fd_, pid.data(), pid.size(), 0) < 0)
        eng::log::warning("data folder {}: can't note the process id in {}", path_, lock);
}

// The lock file stays on disk; the flock, not the file's presence, marks the folder as in use.
DataDir::~DataDir() {
    if (lock_fd_ >= 0) ::close(lock_fd_);  // closing releases the lock
}

void DataDir::open_log() const { eng::log::open_file(log_path()); }

}  // namespace plat
