/*
 * Joins relative paths onto one process-wide folder string, which is empty until set_dir runs, so
 * paths then resolve against the working directory.
 */
#include "engine/assets.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace eng::assets {
namespace {
std::string& folder() {
    static std::string d;
    return d;
}
}  // namespace

void set_dir(std::string d) { folder() = std::move(d); }
const std::string& dir() { return folder(); }

std::string path(std::string_view relative) {
    return (std::filesystem::path(folder()) / std::filesystem::path(relative)).string();
}

bool exists(std::string_view relative) {
    // With the error code, a failed lookup counts as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path(relative), ec);
}

std::string read_text(std::string_view relative) {
    const std::string full = path(relative);
    std::ifstream in(full, std::ios::binary);
    if (!in || std::filesystem::is_directory(full)) throw std::runtime_error("asset missing: " + full);
    std::ostringstream text;
    // An empty file sets failbit on `text`, not `in`, so it yields an empty string without
    // throwing.
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("asset cannot be read: " + full);
    return text.str();
}

}  // namespace eng::assets
