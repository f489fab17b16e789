#include "enemies/zombie/looks.hpp"

#include <algorithm>
#include <cmath>
#include <map>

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
    // Most frames show the same markers as the last one; only a change lays the row out again.
    unsigned shown = 0, count = 0;
    const auto& kids = object().children();
    for (std::size_t i = 0; i < kids.size() && i < 32; ++i)
        if (kids[i]->active_self()) {
            shown |= 1u << i;
            ++count;
        }
    if (shown == shown_ && spacing == laid_spacing_) return;
    shown_ = shown;
    laid_spacing_ = spacing;
    float x = -spacing * float(count - (count > 0 ? 1 : 0)) / 2;
    for (std::size_t i = 0; i < kids.size() && i < 32; ++i)
        if (shown & (1u << i)) {
            kids[i]->set_local_position({x, 0});
            x += spacing;
        }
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
