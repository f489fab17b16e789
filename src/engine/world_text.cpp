/*
 * Draws a string at its object's place in the world by handing a TextBlock a style measured in
 * canvas pixels, then scaling the finished layout by the object's own zoom.
 */
#include "engine/world_text.hpp"

#include "engine/camera.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"

namespace eng {

WorldText::WorldText() : draw_seq_(next_draw_seq()), block_(std::make_unique<TextBlock>()) {}

WorldText::WorldText(std::string t, float s, Color c) : WorldText() {
    text = std::move(t);
    size = s;
    color = c;
}

WorldText::~WorldText() = default;

void WorldText::draw(DrawList& out, const CameraView& view) {
    if (text.empty() || color.a <= 0) return;
    const float ppu = view.pixels_per_unit();
    TextStyle style;
    style.text = text;
    style.family = font;
    // The style is always opaque and the real alpha goes in as the tint of the final draw, so a
    // fade leaves the style unchanged.
    style.color = color.with_alpha(1);
    style.outline = outline * ppu;
    style.outline_color = outline_color;
    style.box.size = size * ppu;
    Fonts& fonts = world().service<Fonts>();
    const TextLayout& l = block_->layout(fonts, style, out.pixel_scale());
    const Object& o = object();
    const Vec2 scale = o.lossy_scale();
    // Only the height scale counts, and its sign is dropped: -2 draws at zoom 2, while 0 draws
    // nothing.
    const float zoom = std::abs(scale.y);
    if (zoom <= 0) return;
    const Vec2 c = view.world_to_canvas(o.position() + o.draw_offset());
    const Vec2 extent = l.extent * zoom;
    block_->draw(out, fonts, {c.x - extent.x / 2, c.y - extent.y / 2, extent.x, extent.y}, 0.5f, zoom,
                 colors::white.with_alpha(color.a));
}

}  // namespace eng
