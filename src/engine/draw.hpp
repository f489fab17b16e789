#pragma once
// What a frame draws into. Everything here is in canvas pixels (1280 x 720, origin lower left,
// y up); the renderer scales the canvas to the window. Sprites come from the baked atlases by name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math.hpp"

namespace eng {

// A sprite's size at canvas scale and its nine-slice borders (left, bottom, right, top; 0 = none).
struct SpriteInfo {
    Vec2 size{};
    float border[4] = {0, 0, 0, 0};
    Vec2 pivot{0.5f, 0.5f};  // the atlas's pivot (0..1, y up); the centre when it names none
    bool has_pivot = false;
};

// Pixels made while running (rasterised text), held by the drawing device. The last handle frees them.
class Texture {
  public:
    virtual ~Texture() = default;
    virtual int width() const = 0;  // pixels
    virtual int height() const = 0;
};

class DrawList {
  public:
    virtual ~DrawList() = default;
    // The whole sprite into dst, turned by rotation degrees about dst's centre.
    virtual void sprite(std::string_view name, const Rect& dst, Color tint, float rotation = 0,
                        bool flip_x = false, bool flip_y = false) = 0;
    // The part src of the sprite (0..1 of its width and height, y up) into dst: nine-slices and fills.
    virtual void sprite_part(std::string_view name, const Rect& src, const Rect& dst, Color tint) = 0;
    // A flat rectangle.
    virtual void fill(const Rect& dst, Color color) = 0;
    // Drawing is cut to the intersection of every pushed rectangle.
    virtual void push_clip(const Rect& r) = 0;
    virtual void pop_clip() = 0;
    // nullptr for a name the atlases lack.
    virtual const SpriteInfo* info(std::string_view name) const = 0;

    // Window pixels per canvas pixel: text is rasterised at this scale to stay sharp.
    virtual float pixel_scale() const { return 1; }
    // A texture from straight-alpha RGBA bytes, rows top first; nullptr where this list keeps none.
    virtual std::shared_ptr<Texture> make_texture(int /*width*/, int /*height*/,
                                                  const std::uint8_t* /*rgba*/) {
        return nullptr;
    }
    // The whole texture into dst. False when it was made for a device that is gone: make it again.
    virtual bool texture(const Texture& /*t*/, const Rect& /*dst*/, Color /*tint*/) { return false; }
};

}  // namespace eng
