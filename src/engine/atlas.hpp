#pragma once
// The baked sprite atlas: atlas.json beside its PNG pages. Each entry names a page and a rectangle
// in page pixels (top-left origin), how many page pixels make one canvas pixel, and optionally
// nine-slice borders (canvas pixels) and a pivot (0..1, y up).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/draw.hpp"

namespace eng {

struct AtlasSprite {
    int page = 0;                    // index into Atlas::pages()
    int x = 0, y = 0, w = 0, h = 0;  // page pixels, top-left origin
    float scale = 1;                 // page pixels per canvas pixel
    SpriteInfo info;                 // size and borders at canvas scale
};

class Atlas {
  public:
    // Reads <dir>/atlas.json. Throws std::runtime_error naming the file when it is missing or malformed.
    static Atlas load(const std::string& dir);
    // The same from text; page paths are taken relative to dir. `origin` names the source in errors.
    static Atlas parse(std::string_view json, const std::string& dir,
                       const std::string& origin = "atlas.json");

    const AtlasSprite* find(std::string_view name) const;
    const std::vector<std::string>& pages() const { return pages_; }  // full paths
    std::size_t size() const { return sprites_.size(); }
    std::vector<std::string> names() const;  // sorted

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, AtlasSprite, Hash, std::equal_to<>> sprites_;
    std::vector<std::string> pages_;
};

}  // namespace eng
