/*
 * Resets stored values on waking, keeps an object across scene loads and logs pauses.
 */
#include "core/flow/lasting.hpp"

#include "core/services.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

void Global_GameData::awake() {
    instance = this;
    auto& prefs = core::prefs();
    prefs.set_string("VERSION", Version);
    // The stored wave does not outlive a new wake.
    prefs.set_int("Wave", 0);
}

void Main_DontDes::start() { world().keep_across_scenes(object()); }

void BackGroundManager::on_application_pause(bool paused) {
    if (paused)
        eng::log::info("go to Background");
    else
        eng::log::info("go to Foreground");
}
