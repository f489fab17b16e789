#pragma once
// A widget that shows pixels made while running rather than an atlas sprite: a downloaded banner or
// icon. Give it decoded pixels; it makes its texture when first drawn, and again for a new device.
//
//   if (banner->ok()) picture.set(eng::decode_image(banner->body()));
#include <memory>

#include "engine/pixels.hpp"
#include "ui/widget.hpp"

namespace ui {

class Picture : public Widget {
  public:
    bool preserve_aspect = true;  // keep the picture's shape, centred in the rect

    void set(eng::Pixels pixels);
    const eng::Pixels& pixels() const { return pixels_; }
    bool empty() const { return pixels_.empty(); }
    // Where the picture lands: the rect, or the largest part of it with the picture's shape.
    Rect shown_rect() const;

    void draw(eng::DrawList& out) override;

  private:
    eng::Pixels pixels_;
    std::shared_ptr<eng::Texture> texture_;
};

}  // namespace ui
