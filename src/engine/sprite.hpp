#pragma once
// A sprite drawn in the world from the atlases, by name.
#include <string>

#include "engine/object.hpp"

namespace eng {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string name, int sorting_order = 0) : sprite(std::move(name)), order(sorting_order) {}

    std::string sprite;        // atlas name; empty draws nothing
    Color color = colors::white;  // tint, alpha included
    int order = 0;             // higher draws later; equal orders draw in creation order
    bool flip_x = false, flip_y = false;
    Vec2 pivot{0.5f, 0.5f};    // the point of the sprite that sits at the object's position
    Vec2 size{0, 0};           // world units; zero takes the sprite's own size at 60 px a unit
    Color flash = colors::clear;  // the hit flash lays this colour over the sprite by its alpha
};

}  // namespace eng
