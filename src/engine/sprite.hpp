#pragma once
// A sprite drawn in the world from the atlases, by name.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/object.hpp"

namespace eng {

struct AtlasSprite;

// Creation order shared by everything drawn in the world, so sprites and world text sort together.
long long next_draw_seq();

namespace detail {
// The atlas entry a name was last found as, so that drawing looks a name up only when it changes.
struct SpriteLookup {
    std::string name;
    const AtlasSprite* found = nullptr;
    unsigned atlas = 0;  // the renderer's atlas generation it was found in
    int rank = -1;       // where it stood in the last sorted draw list: a hint for the next sort
};
}  // namespace detail

class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string name, int sorting_order = 0)
        : sprite(std::move(name)), order(sorting_order) {}

    std::string sprite;           // atlas name; empty draws nothing
    Color color = colors::white;  // tint, alpha included
    int order = 0;                // higher draws later; equal orders by atlas page, then creation order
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
    int draw_slot_ = -1;                    // where the renderer lists it while it draws
    detail::SpriteLookup lookup_;
};

// Several sprites that one object draws, such as the digits of a floating number: each part is
// centred at a point of the object's space and turns and scales with it. One component in place of
// an object per sprite. Parts sort with the world's sprites by the strip's order, in part order.
//
//   auto& row = number.add<eng::SpriteStrip>(kNumberOrder);
//   row.add({"num_n_4", {0.3f, 0}, {0.4f, 0.55f}});
//
// Parts change through the calls below, so that drawing reads a strip's parts again only after
// one changed: a fade, which sets every part's alpha each frame, leaves them be.
class SpriteStrip : public Component {
  public:
    struct Part {
        std::string sprite;  // atlas name; empty draws nothing
        Vec2 offset{};       // the part's centre in the object's space (world units)
        Vec2 size{};         // world units; zero takes the sprite's own size at 60 px a unit
        Color color = colors::white;
        bool shown = true;
    };

    SpriteStrip() = default;
    explicit SpriteStrip(int sorting_order) : order(sorting_order) {}

    int order = 0;

    const std::vector<Part>& parts() const {
        if (alpha_unwritten_) write_alpha();
        return parts_;
    }
    void set_parts(std::vector<Part> parts);
    void add(Part part);
    // Out-of-range parts throw std::out_of_range.
    void set_sprite(std::size_t part, const std::string& name);
    void set_shown(std::size_t part, bool shown);
    void set_color(std::size_t part, Color color);
    // Every part's alpha. A fade sets it each frame while the parts are seldom read, so the parts
    // take it when they are next read or changed.
    void set_alpha(float alpha);

    void on_enable() override;
    void on_disable() override;

  private:
    friend class Renderer;
    // What the renderer keeps of a part that may draw: read again when the parts have changed, or
    // the atlas has.
    struct Drawn {
        const AtlasSprite* sprite;
        Vec2 offset, size;
        Color color;
        int part;
        int rank;       // where it stood in the last sorted draw list: a hint for the next sort
        bool resolved;  // sprite has been looked up: a part first drawn at alpha 0 waits for it
    };
    Part& at(std::size_t part);
    void write_alpha() const;

    long long draw_seq_ = next_draw_seq();
    int draw_slot_ = -1;  // where the renderer lists it while it draws
    unsigned changes_ = 1, drawn_changes_ = 0, drawn_atlas_ = 0;
    bool one_alpha_ = false;  // every part's alpha is alpha_, set since the parts were last read
    mutable bool alpha_unwritten_ = false;  // alpha_ is not yet in the parts' colours
    float alpha_ = 1;
    std::vector<Drawn> drawn_;
    mutable std::vector<Part> parts_;
    std::vector<detail::SpriteLookup> lookups_;  // by part, kept by the renderer
};

}  // namespace eng
