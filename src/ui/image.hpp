#pragma once
// Sprite widgets: a whole sprite, a nine-slice that keeps its borders at any size, or a sprite
// filled to an amount (bars, timers). The tint is the widget's colour with its final alpha.
#include <string>
#include <string_view>
#include <vector>

#include "ui/widget.hpp"

namespace ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Widget {
  public:
    Image() = default;
    explicit Image(std::string name, ImageType t = ImageType::Simple) : sprite(std::move(name)), type(t) {}

    std::string sprite;  // atlas name; empty draws nothing
    ImageType type = ImageType::Simple;
    FillMethod fill = FillMethod::Horizontal;
    float fill_amount = 1;       // 0..1
    bool fill_from_end = false;  // fill from the right (or the top) instead
    float border_scale = 1;      // nine-slice borders drawn this many times their size
    bool flip_x = false, flip_y = false;
    bool preserve_aspect = false;  // a simple image keeps the sprite's shape, centred in the rect

    void draw(eng::DrawList& out) override;
    // The tint drawing uses: the colour with the alpha of every widget above.
    Color tint() const { return color.with_alpha(final_alpha()); }
};

// A part of a sprite (0..1 of its width and height, y up) and where it goes.
struct Piece {
    Rect src, dst;
};

// The pieces of a nine-slice drawn into dst; borders shrink evenly when dst is too small for them.
// A sprite without borders is one piece.
std::vector<Piece> slice(const eng::SpriteInfo& info, const Rect& dst, float border_scale = 1);
// The pieces of a sprite filled to amount: a bordered sprite keeps its ends around a shorter middle,
// any other sprite is cut.
// The largest rect of the sprite's shape centred in r.
Rect fit_aspect(const eng::SpriteInfo* info, const Rect& r);
std::vector<Piece> fill_pieces(const eng::SpriteInfo* info, const Rect& dst, FillMethod method, float amount,
                               bool from_end = false, float border_scale = 1);

void draw_sliced(eng::DrawList& out, std::string_view sprite, const Rect& dst, Color tint,
                 float border_scale = 1);
void draw_filled(eng::DrawList& out, std::string_view sprite, const Rect& dst, Color tint, FillMethod method,
                 float amount, bool from_end = false, float border_scale = 1);

}  // namespace ui
