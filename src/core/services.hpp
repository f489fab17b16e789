#pragma once
// Short ways to the platform modules that the game assembly hands the world. Each throws
// std::runtime_error when there is no current world or it carries no such module.
#include "engine/world.hpp"
#include "platform/device.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"
#include "platform/web.hpp"

namespace core {

inline plat::PrefStore& prefs() { return eng::World::current().need_service<plat::PrefStore>(); }
inline plat::Settings& settings() { return eng::World::current().need_service<plat::Settings>(); }
inline plat::Device& device() { return eng::World::current().need_service<plat::Device>(); }
inline plat::Web& web() { return eng::World::current().need_service<plat::Web>(); }

}  // namespace core
