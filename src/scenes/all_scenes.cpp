#include "scenes/all_scenes.hpp"

#include "scenes/boot.hpp"
#include "scenes/kit_gallery.hpp"

namespace scenes {

void add_all(eng::World& world) {
    add_kit_gallery(world);
    add_boot_scenes(world);
}

}  // namespace scenes
