/*
 * Turns an atlas.json document into a table of sprite rectangles and the list of page image paths
 * they index into. load reads the file and hands its text to parse, which throws on the first bad
 * entry it meets, so a caller gets a complete atlas or none. After that, find and names only read
 * the table.
 */
#include "engine/atlas.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace eng {

namespace {

std::runtime_error bad(const std::string& origin, const std::string& what) {
    return std::runtime_error("atlas " + origin + ": " + what);
}

float number(const nlohmann::json& e, const char* key, const std::string& origin, const std::string& name) {
    auto it = e.find(key);
    if (it == e.end() || !it->is_number())
        throw bad(origin, "sprite '" + name + "' needs a number '" + key + "'");
    return it->get<float>();
}

// The caller checks the array's length first, since operator[] on a const json array does no
// bounds check.
float element(const nlohmann::json& a, int i, const std::string& origin, const std::string& name) {
    const auto& v = a[std::size_t(i)];
    if (!v.is_number())
        throw bad(origin, "sprite '" + name + "' has a list holding something other than numbers");
    return v.get<float>();
}

}  // namespace

Atlas Atlas::load(const std::string& dir) {
    const std::string path = dir + "/atlas.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("atlas file missing: " + path);
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), dir, path);
}

Atlas Atlas::parse(std::string_view json, const std::string& dir, const std::string& origin) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        throw bad(origin, std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) throw bad(origin, "the top level must be an object keyed by sprite name");

    Atlas atlas;
    std::map<std::string, int> page_index;
    for (auto& [name, e] : doc.items()) {
        if (!e.is_object()) throw bad(origin, "sprite '" + name + "' is not an object");
        auto page = e.find("page");
        if (page == e.end() || !page->is_string()) throw bad(origin, "sprite '" + name + "' needs a 'page'");
        const std::string file = page->get<std::string>();
        // emplace keeps the number of a file already met; for a new one, the current size is the
        // slot the push_back fills. Sprites on a.png, b.png, a.png get pages 0, 1, 0, and pages_
        // holds two paths.
        auto [it, fresh] = page_index.emplace(file, int(atlas.pages_.size()));
        if (fresh) atlas.pages_.push_back(dir.empty() ? file : dir + "/" + file);

        AtlasSprite s;
        s.page = it->second;
        // The casts cut toward zero: 12.9 becomes 12, and a width of 0.5 becomes 0, which the
        // check below rejects.
        s.x = int(number(e, "x", origin, name));
        s.y = int(number(e, "y", origin, name));
        s.w = int(number(e, "w", origin, name));
        s.h = int(number(e, "h", origin, name));
        s.scale = e.contains("scale") ? number(e, "scale", origin, name) : 1.f;
        if (s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 || s.scale <= 0)
            throw bad(origin, "sprite '" + name + "' has an empty or negative rectangle or scale");
        // Dividing by scale gives the logical size: 64 pixels at scale 2 count as 32. The check
        // above keeps zero out of the divisor.
        s.info.size = {s.w / s.scale, s.h / s.scale};
        if (auto b = e.find("border"); b != e.end()) {
            if (!b->is_array() || b->size() != 4)
                throw bad(origin, "sprite '" + name + "': border needs 4 numbers");
            for (int i = 0; i < 4; ++i) s.info.border[i] = element(*b, i, origin, name);
        }
        if (auto p = e.find("pivot"); p != e.end()) {
            if (!p->is_array() || p->size() != 2)
                throw bad(origin, "sprite '" + name + "': pivot needs 2 numbers");
            s.info.pivot = {element(*p, 0, origin, name), element(*p, 1, origin, name)};
            // Tells a pivot given as 0, 0 from one left out.
            s.info.has_pivot = true;
        }
        atlas.sprites_.emplace(name, s);
    }
    return atlas;
}

const AtlasSprite* Atlas::find(std::string_view name) const {
    // The result points into the table, so it must not outlive the atlas.
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (auto& [name, s] : sprites_) out.push_back(name);
    // Sorting makes the result independent of the table's own order.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
