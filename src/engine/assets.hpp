#pragma once
// The baked asset folder and the text files in it (tables, word lists). The app sets the folder
// once at start; everything else reads by a path relative to it, such as "tables/Language.csv".
#include <string>
#include <string_view>

namespace eng::assets {

void set_dir(std::string dir);
const std::string& dir();
// The full path of a file in the folder.
std::string path(std::string_view relative);
bool exists(std::string_view relative);
// The whole file, bytes as they are. Throws std::runtime_error naming the file when it can't be read.
std::string read_text(std::string_view relative);

}  // namespace eng::assets
