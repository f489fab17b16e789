/*
 * Lays out and draws text through one cached block that drawing and measuring share. Each call
 * builds its style afresh from the label's public fields, so a changed field needs no notice.
 * Drawing stores the pixel scale it used and later measurements reuse it; before the first draw
 * that scale is 1.
 */
#include "ui/label.hpp"

#include <cmath>

#include "engine/text.hpp"
#include "engine/world.hpp"

namespace ui {

struct Label::Cache {
    eng::TextBlock block;
    float scale = 1;  // of the last layout
};

Label::Label() : cache_(std::make_unique<Cache>()) {}
Label::~Label() = default;
Label::Label(std::string t, float size) : Label() {
    text = std::move(t);
    font_size = size;
}

namespace {

float align_of(HAlign a) { return a == HAlign::Left ? 0.f : a == HAlign::Right ? 1.f : 0.5f; }
float valign_of(VAlign a) { return a == VAlign::Bottom ? 0.f : a == VAlign::Top ? 1.f : 0.5f; }

eng::TextStyle style_of(const Label& l) {
    eng::TextStyle s;
    s.text = l.text;
    s.family = l.font;
    // Fading is the tint's job, so a fade never rasterises the text again.
    s.color = l.color.with_alpha(1);
    s.outline = l.outline;
    s.outline_color = l.outline_color;
    s.align = align_of(l.align);
    s.box.size = l.font_size;
    s.box.min_size = l.min_font_size;
    // A negative widget size counts as zero bounds.
    s.box.bounds = {std::max(0.f, l.size.x), std::max(0.f, l.size.y)};
    s.box.wrap = l.wrap;
    s.box.shrink = l.shrink_to_fit;
    return s;
}

}  // namespace

Vec2 Label::text_size() const {
    if (text.empty()) return {};
    auto& fonts = object().world().service<eng::Fonts>();
    return cache_->block.layout(fonts, style_of(*this), cache_->scale).extent;
}

const eng::TextLayout& Label::layout() const {
    auto& fonts = object().world().service<eng::Fonts>();
    return cache_->block.layout(fonts, style_of(*this), cache_->scale);
}

void Label::draw(eng::DrawList& out) {
    if (text.empty()) return;
    const float alpha = final_alpha();
    if (alpha <= 0) return;
    auto& fonts = object().world().service<eng::Fonts>();
    cache_->scale = out.pixel_scale();
    cache_->block.layout(fonts, style_of(*this), cache_->scale);
    const Rect r = rect();
    // Layout uses the widget's own size, so the zoom is the shown height over it: 50 shown 100
    // tall gives 2. Without a height there is no ratio, and the object's overall scale stands in.
    const float zoom = size.y > 0 ? r.h / size.y : std::abs(object().lossy_scale().y);
    if (zoom <= 0) return;
    cache_->block.draw(out, fonts, r, valign_of(valign), zoom, eng::colors::white.with_alpha(alpha));
}

}  // namespace ui
