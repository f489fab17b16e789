#pragma once
// Text: colour marks, line breaking, shrinking to fit, and the fonts that measure and rasterise it.
//
// The layout works in canvas pixels through a TextMetrics, so it can be checked without fonts or a
// window; Fonts gives the real metrics and turns a layout into pixels at the window's scale.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw.hpp"
#include "engine/math.hpp"

namespace eng {

class World;

// A run of text in one colour.
struct TextSpan {
    std::string text;
    Color color;
    bool operator==(const TextSpan&) const = default;
};

// "[ff0000]red[-] plain": a six-digit (or eight, with alpha) hex colour opens a span and "[-]"
// closes the latest. Anything else in brackets is plain text; an unclosed span runs to the end.
std::vector<TextSpan> parse_marks(std::string_view text, Color base);
// The text without its marks.
std::string strip_marks(std::string_view text);

// Widths and heights in canvas pixels at a font size in canvas pixels.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual float width(std::string_view utf8, float size) const = 0;  // one line, no marks
    virtual float line_height(std::string_view utf8, float size) const = 0;
};

struct TextLine {
    std::vector<TextSpan> spans;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float size = 0;  // the font size used, after shrinking
    float line_height = 0;
    Vec2 extent{};              // the widest line, and every line's height
    bool elided = false;        // cut short with "..."
    std::string plain() const;  // the lines joined with '\n'
};

struct TextBox {
    float size = 24;  // wanted font size; never below min_size
    float min_size = 16;
    Vec2 bounds{};        // 0 leaves that side unbounded
    bool wrap = false;    // break lines to bounds.x
    bool shrink = false;  // step the size down to fit bounds; too long even at min_size, take two
                          // or more lines if bounds.y has room for them, and elide only then
    bool operator==(const TextBox&) const = default;
};

// Lines break at spaces, after the hyphen of a compound, anywhere between CJK or Thai characters
// (never before a combining mark, a following vowel or closing punctuation, nor after a leading
// vowel or opening punctuation), inside a word only when it alone is too wide, and always at '\n'.
TextLayout layout_text(std::string_view marked_text, Color base, const TextBox& box,
                       const TextMetrics& metrics);

// Straight-alpha RGBA pixels, rows top first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Gives fully transparent pixels the colour of their visible neighbours, so that filtering a
// straight-alpha picture leaves no dark fringe around its shapes.
void bleed_edges(Bitmap& bmp);

struct TextRaster {
    std::string family = "body";  // "body" or "title"
    float scale = 1;              // window pixels per canvas pixel
    float outline = 0;            // canvas pixels
    Color outline_color = colors::black;
    float align = 0.5f;  // lines within the block: 0 left, 0.5 centre, 1 right
};

// The game's fonts, found through fontconfig: Play for Latin and Cyrillic, Noto Sans for what Play
// lacks (Vietnamese), Noto Sans Thai and Noto Sans CJK. Each word takes the first font that has all
// of its characters; failing that, each character the first font that has it.
class Fonts {
  public:
    explicit Fonts(World&);
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Asks the system for the fonts a language's text uses, so that the first Fonts to need them
    // find them at once; safe on any thread, alongside other work. The answers last for the run.
    static void look_up(std::string_view language);

    // Whether any font file was found; without one, text measures as nothing and draws nothing.
    bool available();
    // The player's language ("vi", "ja", "zh-TW"...) picks the fonts' order and the CJK glyph forms.
    void set_language(std::string_view code);

    // Metrics of a family at a raster scale; they live as long as these Fonts.
    const TextMetrics& metrics(std::string_view family, float scale);
    Bitmap rasterise(const TextLayout& layout, const TextRaster& style);

    // The font files in fallback order for a family, as found.
    std::vector<std::string> files(std::string_view family);
    // The characters of a text that no font of the family has (each once, in order); spaces and
    // joiners need none. Empty when every character can be drawn; everything, when no font was found.
    std::string missing(std::string_view family, std::string_view utf8);
    // The font files opened so far to measure or draw. A font is opened only when text needs it,
    // so an English screen never reads the CJK or Thai files.
    std::vector<std::string> opened();
    // How a line splits into runs of one font: (text, font file) each.
    std::vector<std::pair<std::string, std::string>> font_runs(std::string_view family,
                                                               std::string_view utf8);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// What a block of text shows; a change of any of it lays the text out again.
struct TextStyle {
    std::string text;  // with colour marks
    std::string family = "body";
    Color color = colors::white;  // of unmarked text; drawn as it is, so bake no fading alpha in
    float outline = 0;            // canvas pixels
    Color outline_color = colors::black;
    float align = 0.5f;  // 0 left, 0.5 centre, 1 right
    TextBox box;
    bool operator==(const TextStyle&) const = default;
};

// A block of text kept as a texture: laid out again only when its style or the window's scale
// changes, and rasterised again only then (or when the drawing device was replaced).
class TextBlock {
  public:
    const TextLayout& layout(Fonts& fonts, const TextStyle& style, float scale);
    const TextLayout& last() const { return layout_; }
    // Draws the current layout with its content box aligned in `area` (canvas pixels) as the
    // style's align says horizontally and `valign` (0 bottom, 0.5 middle, 1 top) vertically.
    // `zoom` scales the drawing, as an object's scale does; tint multiplies the baked colours.
    void draw(DrawList& out, Fonts& fonts, const Rect& area, float valign, float zoom, Color tint);
    int rasterised() const { return rasterised_; }  // how many times, for tests

  private:
    TextStyle style_;
    float scale_ = 0;
    bool laid_ = false;
    TextLayout layout_;
    std::shared_ptr<Texture> texture_;
    bool stale_ = true;
    int rasterised_ = 0;
};

}  // namespace eng
