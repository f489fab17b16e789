#pragma once
// A sprite drawn in the world from the atlases, by name.
#include <string>

#include "engine/object.hpp"

namespace eng {

// Creation order shared by everything drawn in the world, so sprites and world text sort together.
long long next_draw_seq();

class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string name, int sorting_order = 0)
        : sprite(std::move(name)), order(sorting_order) {}

    std::string sprite;           // atlas name; empty draws nothing
    Color color = colors::white;  // tint, alpha included
    int order = 0;                // higher draws later; equal orders draw in creation order
    bool flip_x = false, flip_y = false;
    Vec2 pivot{0.5f, 0.5f};       // the point of the sprite that sits at the object's position; left at
                                  // the centre, the atlas's pivot for the sprite applies where it has one
    Vec2 size{0, 0};              // world units; zero takes the sprite's own size at 60 px a unit
    Color flash = colors::clear;  // the hit flash lays this colour over the sprite by its alpha

    // The renderer draws what is active and enabled; a subclass that overrides these calls them.
    void on_enable() override;
    void on_disable() override;

  private:
    friend class Renderer;
    long long draw_seq_ = next_draw_seq();  // creation order, to keep equal orders stable
};

}  // namespace eng
