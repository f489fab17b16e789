#pragma once
// What the battle controller asks of the music, the game services and the interface sounds; each
// does nothing when its manager is not in the scene.
namespace eng {
class World;
}

namespace battle_links {

void set_lobby_music();                              // the lobby tune, muted under the battle's own
void rank(int board, int score);                     // a leaderboard entry
void achieve(int n);                                 // an achievement
void play_success(int clip);                         // an interface success sound
void show_blueprint(eng::World& world, int weapon);  // the popup of a weapon unlocked by scrolls

}  // namespace battle_links
