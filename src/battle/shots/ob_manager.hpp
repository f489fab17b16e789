#pragma once
// The scene's registry of what shooters fire: bullets by the weapon table's bullet index, spent
// casings, the seven special bullets and muzzle flashes. The hero and the friends read it whenever
// they recompute their stats; the battle scene fills the lists from the shot templates.
#include <vector>

#include "engine/object.hpp"

namespace eng {
class Body;
}

class ObManager : public eng::Component {
  public:
    inline static eng::Ref<ObManager> instance;

    std::vector<eng::Template> OB_Bullet;        // by W_BULLET_INDEX
    std::vector<eng::Template> OB_Bullet_Empty;  // by W_BULLET_EMPTY_INDEX
    std::vector<eng::Template> OB_Bullet_Sp;     // by special-option index 1..7; entry 0 unused
    std::vector<eng::Template> OB_Gunfire;       // by W_GUNFIRE_INDEX

    void awake() override;
    void on_destroy() override;

    // Entry i of a list; throws std::out_of_range naming the list when it has no such entry.
    static const eng::Template& pick(const std::vector<eng::Template>& list, int i, const char* what);
};

// The physics layer of everything the player's side fires: shots never touch one another.
inline constexpr int kShotLayer = 9;

// The spent casing a shooter ejects: pushed up and back on its start, bounces once on the ground
// and is removed 3 s later.
class Item_Bullet_Empty : public eng::Component {
  public:
    float Speed = 50;
    float Life = 3;

    void start() override;
    void update() override;

  private:
    eng::Body* body_ = nullptr;  // on the same object, so it lasts as long as this
    float floor_y_ = 0;
    int bounces_ = 0;
};
