#pragma once
// The intro comic "3_Comic": four pages that turn by themselves, a skip, then the lobby.
namespace eng {
class World;
class Object;
class Animator;
}  // namespace eng

namespace scenes {

inline constexpr const char* kComicScene = "3_Comic";

void add_comic_scene(eng::World& world);

// A black sheet over the canvas that darkens on the comic's "TODARK" trigger and stays dark; the
// comics of the side scenes use it too.
eng::Animator& comic_black_sheet(eng::Object& canvas);

}  // namespace scenes
