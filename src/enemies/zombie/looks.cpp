#include "enemies/zombie/zombie_sfx.hpp"

#include <map>

#include "core/services.hpp"
#include "engine/audio.hpp"
#include "engine/world.hpp"

namespace enemies {

namespace {
constexpr double kRepeatGap = 0.06;  // seconds between two starts of one clip
}

void Sound_On_Start::start() {
    if (clip.empty() || core::prefs().get_int("effectoff") != 0) return;
    // Per world, so that a test world or a fresh run starts with no memory of an old one.
    struct Recent {
        const eng::World* world = nullptr;
        std::map<std::string, double, std::less<>> started;
    };
    static Recent recent;
    if (recent.world != &world()) recent = {&world(), {}};
    const double now = world().time().unscaled_time;
    if (auto it = recent.started.find(clip);
        it != recent.started.end() && now >= it->second && now - it->second < kRepeatGap)
        return;
    recent.started[clip] = now;
    world().service<eng::Audio>().play(clip, volume);
}

}  // namespace enemies
