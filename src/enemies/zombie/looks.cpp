#include "enemies/zombie/looks.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/services.hpp"
#include "engine/audio.hpp"
#include "engine/sprite.hpp"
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

void Marker_Row::update() {
    std::vector<eng::Object*> shown;
    for (eng::Object* c : object().children())
        if (c->active_self()) shown.push_back(c);
    const float left = -spacing * float(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->set_local_position({left + spacing * float(i), 0});
}

int Lane_Depth::offset_for(float feet_y) {
    const int band = int(std::floor((kFarFeet - feet_y) / kBand));
    return std::clamp(band, 0, kBands - 1) * kStep;
}

void Lane_Depth::start() {
    const int add = offset_for(object().position().y);
    if (add == 0) return;
    for (auto* r : object().get_all_in_children<eng::SpriteRenderer>(true))
        // Bars and markers float above every walker already.
        if (r->order < kBands * kStep) r->order += add;
}

void Hide_With::on_destroy() {
    if (auto* t = target.get(); t && !t->destroyed()) t->set_active(false);
}

}  // namespace enemies
