#pragma once
// Fields of the player record by name, for tools: "gold", "Item_Material[25]". The names and types
// come from GameData::visit_fields, the one list the stored document uses too.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/game_data.hpp"

namespace eng {
class World;
}

namespace core {

// Sets one field, or one entry of an array field, from text: a number, true/false, or for a text
// field the text itself ("null" for none). Throws std::runtime_error naming what is wrong: an
// unknown field, a missing or out-of-range index, a value that does not fit.
void set_field(GameData& data, std::string_view path, std::string_view value);
// One field or entry as text: numbers as the document writes them, flags as true/false, texts as
// they are ("null" for none). A whole array is its JSON. Throws as set_field does.
std::string get_field(const GameData& data, std::string_view path);

// Changes to make to the record once it is loaded or made at the manager's start, then saved: the
// driver's `set` lines. The world makes it on first use.
class RecordEdits {
  public:
    explicit RecordEdits(eng::World&) {}
    void add(std::string path, std::string value);
    bool empty() const { return edits_.empty(); }
    // Applies every edit in order and forgets them.
    void apply(GameData& data);

  private:
    std::vector<std::pair<std::string, std::string>> edits_;
};

}  // namespace core
