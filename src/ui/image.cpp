/*
 * Turns a sprite and a target rect into draw calls. The geometry is worked out as pieces, each
 * pairing a part of the sprite in 0..1 with the rect it lands in, and the draw functions hand
 * those pieces to the draw list. A bordered sprite goes through the same nine-slice whether it is
 * sliced or filled. A simple image is a single call, the only one given rotation, flips and
 * aspect. No state is kept between calls.
 */
#include "ui/image.hpp"

#include <algorithm>

namespace ui {
namespace {

bool has_borders(const eng::SpriteInfo& info) {
    return info.border[0] > 0 || info.border[1] > 0 || info.border[2] > 0 || info.border[3] > 0;
}

// Scales a pair of borders down together when the span is too short for both.
void fit(float& a, float& b, float span) {
    const float sum = a + b;
    // When both fit they stay as they are. Otherwise they shrink by one factor and meet with no
    // middle left: 30 and 10 in a span of 20 become 15 and 5. The test for a positive sum avoids
    // dividing by zero.
    if (sum > span && sum > 0) {
        const float k = span / sum;
        a *= k;
        b *= k;
    }
}

}  // namespace

std::vector<Piece> slice(const eng::SpriteInfo& info, const Rect& dst, float border_scale) {
    const Rect whole{0, 0, 1, 1};
    if (!has_borders(info) || info.size.x <= 0 || info.size.y <= 0) return {{whole, dst}};
    // Borders in the order left, bottom, right, top, as drawn.
    float l = info.border[0] * border_scale, b = info.border[1] * border_scale;
    float r = info.border[2] * border_scale, t = info.border[3] * border_scale;
    fit(l, r, dst.w);
    fit(b, t, dst.h);
    const float xs[4] = {dst.x, dst.x + l, dst.x + dst.w - r, dst.x + dst.w};
    const float ys[4] = {dst.y, dst.y + b, dst.y + dst.h - t, dst.y + dst.h};
    // The source cuts use the unscaled borders, since border_scale changes only the size drawn. A
    // border of 20 on a sprite 100 wide is cut at 0.2 for any target width.
    const float us[4] = {0, info.border[0] / info.size.x, 1 - info.border[2] / info.size.x, 1};
    const float vs[4] = {0, info.border[1] / info.size.y, 1 - info.border[3] / info.size.y, 1};
    std::vector<Piece> out;
    out.reserve(9);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect d{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const Rect s{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            // A zero border or a squeezed-out middle leaves empty cells, so fewer than nine pieces
            // may come back.
            if (d.w > 0 && d.h > 0 && s.w > 0 && s.h > 0) out.push_back({s, d});
        }
    return out;
}

std::vector<Piece> fill_pieces(const eng::SpriteInfo* info, const Rect& dst, FillMethod method, float amount,
                               bool from_end, float border_scale) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return {};
    const bool across = method == FillMethod::Horizontal;
    Rect d = dst, s{0, 0, 1, 1};
    if (across) {
        // Position and source move together: 0.25 from the end of a rect at 0 and 200 wide gives a
        // target at 150, 50 wide, and a source from 0.75 to 1.
        d.w = dst.w * amount;
        if (from_end) d.x = dst.x + dst.w - d.w;
        s.w = amount;
        if (from_end) s.x = 1 - amount;
    } else {
        d.h = dst.h * amount;
        if (from_end) d.y = dst.y + dst.h - d.h;
        s.h = amount;
        if (from_end) s.y = 1 - amount;
    }
    // With borders the cut in s is dropped, and the whole sprite is sliced into the shortened
    // rect.
    if (info && has_borders(*info)) return slice(*info, d, border_scale);
    return {{s, d}};
}

Rect fit_aspect(const eng::SpriteInfo* info, const Rect& r) {
    if (!info || info->size.x <= 0 || info->size.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    // The smaller ratio wins so neither side overflows: 200 by 100 in a 100 square gives 0.5, so
    // 100 by 50.
    const float k = std::min(r.w / info->size.x, r.h / info->size.y);
    const Vec2 s = info->size * k;
    return {r.x + (r.w - s.x) / 2, r.y + (r.h - s.y) / 2, s.x, s.y};
}

void draw_sliced(eng::DrawList& out, std::string_view sprite, const Rect& dst, Color tint,
                 float border_scale) {
    const eng::SpriteInfo* info = out.info(sprite);
    if (!info || !has_borders(*info)) {
        out.sprite(sprite, dst, tint);
        return;
    }
    for (const Piece& p : slice(*info, dst, border_scale)) out.sprite_part(sprite, p.src, p.dst, tint);
}

void draw_filled(eng::DrawList& out, std::string_view sprite, const Rect& dst, Color tint, FillMethod method,
                 float amount, bool from_end, float border_scale) {
    for (const Piece& p : fill_pieces(out.info(sprite), dst, method, amount, from_end, border_scale))
        out.sprite_part(sprite, p.src, p.dst, tint);
}

void Image::draw(eng::DrawList& out) {
    if (sprite.empty()) return;
    const Color c = tint();
    if (c.a <= 0) return;
    const Rect r = rect();
    switch (type) {
        case ImageType::Simple:
            out.sprite(sprite, preserve_aspect ? fit_aspect(out.info(sprite), r) : r, c, object().rotation(),
                       flip_x, flip_y);
            break;
        case ImageType::Sliced:
            draw_sliced(out, sprite, r, c, border_scale);
            break;
        case ImageType::Filled:
            draw_filled(out, sprite, r, c, fill, fill_amount, fill_from_end, border_scale);
            break;
    }
}

}  // namespace ui
