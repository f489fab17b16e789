#pragma once
// A line or block of text on the canvas. Inline colour marks: "[ff0000]red[-] plain" (a six-digit
// hex colour opens a span, "[-]" closes the latest). Rasterised again only when what it shows changes.
#include <memory>
#include <string>

#include "ui/widget.hpp"

namespace eng {
struct TextLayout;
}

namespace ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Label : public Widget {
  public:
    Label();
    ~Label() override;
    explicit Label(std::string text, float font_size = 24);

    std::string text;
    float font_size = 24;       // canvas pixels
    float min_font_size = 16;   // shrinking stops here; small print such as a banner's may go to 12
    std::string font = "body";  // "body" or "title"; missing glyphs fall back to other fonts
    Color outline_color = eng::colors::black;
    float outline = 0;  // canvas pixels; 0 draws no outline
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;           // break lines to the widget's width
    bool shrink_to_fit = false;  // make the text smaller until it fits the widget's size

    // The size the text takes as last laid out, in canvas pixels.
    Vec2 text_size() const;
    // The whole layout behind it: the lines, the font size after shrinking, whether it was cut short.
    const eng::TextLayout& layout() const;
    void draw(eng::DrawList& out) override;

  private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

}  // namespace ui
