#include "battle/hunting/neighbours.hpp"

#include "core/messages.hpp"
#include "engine/world.hpp"

namespace battle_links {

void set_lobby_music() {}

void rank(int, int) {}

void achieve(int) {}

void play_success(int) {}

void show_blueprint(eng::World&, int) {}

}  // namespace battle_links
