/*
 * Draws the pixels it keeps through a texture made when a visible draw needs one, and made again
 * after new pixels are set or the draw list turns the old texture down.
 */
#include "ui/picture.hpp"

#include "ui/image.hpp"

namespace ui {

void Picture::set(eng::Pixels pixels) {
    pixels_ = std::move(pixels);
    texture_.reset();
}

Rect Picture::shown_rect() const {
    if (!preserve_aspect || empty()) return rect();
    eng::SpriteInfo shape;
    // Describing the pixels as a sprite of their size lets fit_aspect do the centring.
    shape.size = {float(pixels_.width), float(pixels_.height)};
    return fit_aspect(&shape, rect());
}

void Picture::draw(eng::DrawList& out) {
    if (empty()) return;
    const Color tint = color.with_alpha(final_alpha());
    if (tint.a <= 0) return;
    const Rect r = shown_rect();
    if (texture_ && out.texture(*texture_, r, tint)) return;
    // Not made yet, or made for a device that is gone.
    texture_ = out.make_texture(pixels_.width, pixels_.height, pixels_.rgba.data());
    if (texture_) out.texture(*texture_, r, tint);
}

}  // namespace ui
