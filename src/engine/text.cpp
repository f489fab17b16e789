/*
 * Turns marked UTF-8 text into sized, broken lines, then into bitmaps and textures. Layouter
 * parses the colour marks and fits the text to a box, measuring through TextMetrics. Fonts
 * supplies those metrics and later rasterises the finished layout, both through the same splitting
 * into font runs, so that what is drawn matches what was measured. Fonts::Impl holds the faces,
 * the fallback chains and a bounded cache of open sizes. TextBlock keeps one layout and its
 * texture, and needs layout() before draw(). The table of fontconfig matches is shared by the
 * whole program and has its own lock; the state inside a Fonts has none.
 */
#include "engine/text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/log.hpp"

namespace eng {

// ---- UTF-8 ----

namespace {

// Malformed bytes read as U+FFFD, one each, so text from anywhere still lays out.
std::u32string decode(std::string_view s) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound and the string
    // does not grow in the loop.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // How many continuation bytes the lead byte announces: 0xC3 >> 5 is 6, so one. A stray
        // continuation byte matches no pattern and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes.
        // C3 A9 starts as 3, then (3 << 6) | 0x29 gives 0xE9.
        char32_t cp = extra <= 0 ? c : char32_t(c & (0x3F >> extra));
        // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
        // below inside the string.
        bool ok = extra >= 0 && i + std::size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + std::size_t(k)]);
            ok = (d >> 6) == 2;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!ok) {
            // Stepping a single byte lets the next good character survive: C3 41 reads as U+FFFD
            // and then "A".
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// The inverse of decode, with a branch for each length from one to four bytes. U+0E01 takes the
// third: E0 B8 81.
void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Encodes the half-open range [first, last); an empty range gives an empty string.
std::string encode(const char32_t* first, const char32_t* last) {
    std::string out;
    for (const char32_t* p = first; p != last; ++p) encode(*p, out);
    return out;
}

// ---- character classes for breaking ----

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x200B; }

// Both ends are inclusive, so the ranges below name the last code point of a block, not the one
// after it.
bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// The second range is the Lao block, which follows the same breaking rules as Thai here.
bool is_thai(char32_t c) { return in(c, 0x0E00, 0x0E7F) || in(c, 0x0E80, 0x0EFF); }

// Scripts written without spaces between words: a line may break between any two of their characters.
// Hangul is not one of them: Korean puts spaces between words, so it breaks there like Latin, and
// between syllables only when one word is wider than the line.
bool breaks_anywhere(char32_t c) {
    return is_thai(c) || in(c, 0x2E80, 0x2FFF) || in(c, 0x3000, 0x303F) || in(c, 0x3040, 0x30FF) ||
           in(c, 0x3100, 0x31FF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) ||
           in(c, 0xFF00, 0xFFEF) || in(c, 0x20000, 0x2FFFF);
}

// Marks and following vowels that belong to the character before them.
bool is_mark(char32_t c) {
    // A line or a font run that began with one of these would part the mark from its base, so
    // wrapping, shortening and font choice all ask here.
    return in(c, 0x0300, 0x036F) || in(c, 0x1AB0, 0x1AFF) || in(c, 0x1DC0, 0x1DFF) || in(c, 0x20D0, 0x20FF) ||
           in(c, 0xFE00, 0xFE0F) || in(c, 0xFE20, 0xFE2F) || c == 0x200D || c == 0x0E31 ||
           in(c, 0x0E34, 0x0E3A) || in(c, 0x0E47, 0x0E4E) || c == 0x0EB1 || in(c, 0x0EB4, 0x0EBC) ||
           in(c, 0x0EC8, 0x0ECD);
}

// Closing punctuation, small kana and the Thai vowels that stand after their consonant. Those
// vowels are not marks, so the forced cut of an overlong word may still fall before them.
bool no_break_before(char32_t c) {
    static const std::u32string closing =
        U"、。，．！？：；）」』】〕〉》〗〙〛｝］ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?:;)"
        U"]}%…";
    return is_mark(c) || c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 ||
           closing.find(c) != std::u32string::npos;
}

// Opening brackets and the Thai vowels written ahead of their consonant (0x0E40 to 0x0E44). A
// joiner holds on both sides: here for what follows it, and through is_mark for what precedes it.
bool no_break_after(char32_t c) {
    static const std::u32string opening = U"（「『【〔〈《〖〘〚｛［([{";
    return in(c, 0x0E40, 0x0E44) || c == 0x200D || opening.find(c) != std::u32string::npos;
}

}  // namespace

// ---- marks ----

namespace {

// "[rrggbb]" or "[rrggbbaa]" at s[i]; the length of the mark, or 0.
std::size_t colour_mark(std::string_view s, std::size_t i, Color& out) {
    for (std::size_t digits : {6u, 8u}) {
        // The closing bracket must stand right behind the digits. In "[ff0000]" it is at index 7,
        // which suits six digits, while eight would need index 9 and are skipped.
        if (i + digits + 1 >= s.size() || s[i + digits + 1] != ']') continue;
        unsigned v = 0;
        bool hex = true;
        for (std::size_t k = 1; k <= digits && hex; ++k) {
            const char c = s[i + k];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) hex = false;
            v = v * 16 + unsigned(d < 0 ? 0 : d);
        }
        if (!hex) continue;
        // With eight digits the lowest byte is alpha: "[ff000080]" gives colour 0xff0000 with
        // alpha 128/255, about 0.5.
        out = digits == 6 ? Color::hex(v) : Color::hex(v >> 8, float(v & 255) / 255.f);
        return digits + 2;
    }
    // Zero tells the caller to keep the "[" as ordinary text.
    return 0;
}

}  // namespace

// The top of the stack is the current colour and the base lies at the bottom. "a[ff0000]b[-]c"
// gives three spans: "a" in the base colour, "b" in red, "c" in the base colour again.
std::vector<TextSpan> parse_marks(std::string_view s, Color base) {
    std::vector<TextSpan> out;
    std::vector<Color> stack{base};
    std::string run;
    // Closes the run in the colour on top of the stack, so it has to be called before the stack
    // changes. Neighbours of equal colour merge: a "[-]" with nothing open leaves "ab[-]c" as one
    // span.
    auto flush = [&] {
        if (run.empty()) return;
        if (!out.empty() && out.back().color == stack.back())
            out.back().text += run;
        else
            out.push_back({run, stack.back()});
        run.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '[') {
            Color c;
            if (const std::size_t n = colour_mark(s, i, c)) {
                flush();
                // A mark's alpha multiplies the base alpha, so fading a label fades its marked words.
                stack.push_back(c.with_alpha(c.a * base.a));
                i += n;
                continue;
            }
            // substr stops at the end of the text, so a "[" in last place compares unequal and is
            // kept as text.
            if (s.substr(i, 3) == "[-]") {
                flush();
                // The base colour is not popped, however many "[-]" follow, so stack.back() stays
                // valid.
                if (stack.size() > 1) stack.pop_back();
                i += 3;
                continue;
            }
        }
        // Copying byte by byte is sound because "[" cannot occur inside a multi-byte UTF-8
        // character.
        run += s[i++];
    }
    flush();
    return out;
}

// Goes through the same parser as layout, so it drops exactly what layout takes for a mark. The
// colour passed has no effect on the text.
std::string strip_marks(std::string_view s) {
    std::string out;
    for (auto& span : parse_marks(s, colors::white)) out += span.text;
    return out;
}

// Line ends made by wrapping come out as "\n" just like those in the text, spaces trimmed at a
// wrap are gone, and the "..." of a shortened line is included.
std::string TextLayout::plain() const {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        for (auto& s : lines[i].spans) out += s.text;
    }
    return out;
}

// ---- layout ----

namespace {

// One layout of one text. The text is held as code points with a colour index for each, so
// breaking and cutting work on indexes and cannot split a UTF-8 sequence. The metrics are held by
// reference and must outlive the object.
class Layouter {
  public:
    Layouter(std::string_view marked, Color base, const TextBox& box, const TextMetrics& m)
        : box_(box), m_(m), wrap_(box.wrap) {
        for (auto& span : parse_marks(marked, base)) {
            const int ci = int(colors_.size());
            colors_.push_back(span.color);
            for (char32_t c : decode(span.text)) {
                cps_.push_back(c);
                color_of_.push_back(ci);
            }
        }
        // Empty text yields no spans; the base colour goes in so that colors_ has at least one
        // entry.
        if (colors_.empty()) colors_.push_back(base);
        plain_ = encode(cps_.data(), cps_.data() + cps_.size());
    }

    // Tries in turn: the wanted size, the largest smaller whole size that fits, wrapping if the
    // box did not ask for it, and finally cutting at the smallest size. Without shrink the first
    // layout is returned even if it overflows.
    TextLayout run() {
        const float min_size = box_.min_size;
        // A box size below min_size is raised to it.
        const float wanted = std::max(box_.size, min_size);
        TextLayout first = at(wanted);
        if (!box_.shrink || fits(first)) return first;
        // The largest whole size that fits; fitting grows no easier with size, so search for it.
        std::map<int, TextLayout> tried;
        // Keeps each layout it tries, so that the winner of the search need not be laid out again.
        auto fits_at = [&](int size) { return fits(tried[size] = at(float(size))); };
        // The wanted size has already failed, so the search stops below it: min 14 and wanted 20
        // search 14 to 19, and wanted 20.5 searches up to 20. When wanted equals a whole min, hi
        // falls below lo and the search is skipped.
        const int lo = int(std::ceil(min_size)), hi = int(std::ceil(wanted)) - 1;
        if (hi >= lo && fits_at(lo)) return largest_fit(lo, hi, tried, fits_at);
        // Too long for one line even at the smallest size: a box tall enough takes it on two or
        // more lines before anything is cut (longer languages need it where English did not).
        if (!box_.wrap && box_.bounds.x > 0 && box_.bounds.y > 0 && has_break()) {
            // at() reads wrap_, so the sizes tried so far describe unwrapped text and have to be
            // cleared with the change.
            wrap_ = true;
            tried.clear();
            // The wanted size has not been tried wrapped, so a whole one counts here: wanted 20
            // searches up to 20. The max keeps the range from being empty when both sizes lie
            // between the same two whole numbers.
            if (fits_at(lo)) return largest_fit(lo, std::max(lo, int(std::floor(wanted))), tried, fits_at);
            // Back to unwrapped lines, so that the cut below shortens the text in its own lines.
            wrap_ = false;
        }
        return elide(at(min_size));
    }

  private:
    struct Range {
        std::size_t a, b;  // [a, b) into cps_
    };

    // The largest whole size in [lo, hi] that fits, given that lo does.
    template <class Fits>
    TextLayout largest_fit(int lo, int hi, std::map<int, TextLayout>& tried, Fits& fits_at) const {
        // Throughout, lo fits and sizes above hi do not. Rounding mid up is what ends the loop:
        // with lo 14 and hi 15, rounding down would try 14 again and again.
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (fits_at(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        // The entry exists because the caller tried the first lo and lo moves only to sizes that
        // were tried. It is moved out, so the table is spent afterwards.
        return std::move(tried[lo]);
    }

    bool has_break() const {
        // Starts at 1 because a break before the first character would make no second line.
        for (std::size_t i = 1; i < cps_.size(); ++i)
            if (can_break_before(i, 0)) return true;
        return false;
    }

    // Measures each stretch of one colour by itself, because rasterise also shapes and draws each
    // span by itself; kerning across a change of colour must not be counted.
    float width(std::size_t a, std::size_t b, float size) const {
        float w = 0;
        while (a < b) {
            std::size_t e = a;
            while (e < b && color_of_[e] == color_of_[a]) ++e;
            w += m_.width(encode(cps_.data() + a, cps_.data() + e), size);
            a = e;
        }
        return w;
    }

    // Spaces at the end of a line take no part in its width. A range of nothing but spaces comes
    // back empty, with b equal to a.
    std::size_t trim(std::size_t a, std::size_t b) const {
        while (b > a && is_space(cps_[b - 1])) --b;
        return b;
    }

    // The order of the tests decides: spaces first, then the characters that forbid a break, then
    // hyphens, then scripts without spaces.
    bool can_break_before(std::size_t i, std::size_t line_start) const {
        // Guards the read of cps_[i - 1] and keeps a break from producing an empty line without
        // progress.
        if (i <= line_start) return false;
        const char32_t prev = cps_[i - 1], next = cps_[i];
        if (is_space(next)) return false;  // spaces stay on the line they end
        if (is_space(prev)) return true;
        // Has to come before the script test, since marks such as "。" and "「" lie inside the
        // ranges that break anywhere.
        if (no_break_before(next) || no_break_after(prev)) return false;
        // After the hyphen of a compound ("Gratis-Belohnungen"), not of a sign ("-5").
        if (prev == '-' && i >= line_start + 2 && !is_space(cps_[i - 2]) && !(next >= '0' && next <= '9'))
            return true;
        // One side is enough, so a line may also break between a Latin letter and an ideograph.
        return breaks_anywhere(prev) || breaks_anywhere(next);
    }

    // The end of the text counts as a boundary. Only marks are held to their base here; the
    // punctuation rules do not apply to a forced cut.
    bool cluster_boundary(std::size_t i) const { return i >= cps_.size() || !is_mark(cps_[i]); }

    // Fills lines greedily from [a, b), one for each turn of the outer loop. An empty paragraph
    // adds nothing to out, which the caller checks for.
    void wrap_paragraph(std::size_t a, std::size_t b, float size, std::vector<Range>& out) const {
        const float max = box_.bounds.x;
        while (a < b) {
            // Zero can stand for "none" because candidates begin at a + 1.
            std::size_t good = 0;  // the last break that still fits
            std::size_t i = a + 1;
            bool overflow = false;
            // Runs to b inclusive, so that the end of the paragraph is measured as a break too. On
            // overflow, i stays at the first break that did not fit and bounds the forced cut
            // below.
            for (; i <= b; ++i) {
                if (i < b && !can_break_before(i, a)) continue;
                // Trimmed before measuring, so a space may hang over the edge without pushing its
                // word down. The 0.01 absorbs float rounding.
                if (width(a, trim(a, i), size) <= max + 0.01f) {
                    good = i;
                } else {
                    overflow = true;
                    break;
                }
            }
            if (!overflow) {
                out.push_back({a, trim(a, b)});
                return;
            }
            if (good == 0) {
                // One word alone is too wide: cut it at the last character boundary that fits.
                std::size_t k = a + 1;
                while (k < b && !cluster_boundary(k)) ++k;
                // The first character with its marks is taken even if it is wider than the box;
                // otherwise the line would be empty and the loop would not end.
                good = k;
                for (std::size_t j = k + 1; j < i; ++j) {
                    if (!cluster_boundary(j)) continue;
                    if (width(a, j, size) > max + 0.01f) break;
                    good = j;
                }
            }
            out.push_back({a, trim(a, good)});
            // An ordinary break already lies past its spaces, but a forced cut can stop right
            // before some, and the next line must not start with them.
            a = good;
            while (a < b && is_space(cps_[a])) ++a;
        }
    }

    // Lays the text out at one size without asking whether it fits; fits() judges the result.
    TextLayout at(float size) const {
        TextLayout l;
        l.size = size;
        // Empty text has no lines at all, and both rasterise and TextBlock::draw return early on
        // that.
        if (cps_.empty()) return l;
        std::vector<Range> ranges;
        std::size_t start = 0;
        // Runs one past the end so that the last paragraph is closed without a newline. A text
        // ending in "\n" therefore gets an empty last line.
        for (std::size_t i = 0; i <= cps_.size(); ++i) {
            if (i < cps_.size() && cps_[i] != '\n') continue;
            const std::size_t before = ranges.size();
            if (wrap_ && box_.bounds.x > 0)
                wrap_paragraph(start, i, size, ranges);
            else
                ranges.push_back({start, i});
            if (ranges.size() == before) ranges.push_back({start, start});  // an empty line
            start = i + 1;
        }
        // Taken over the whole text, so a line that uses a taller fallback font does not stand
        // further apart than the others.
        l.line_height = m_.line_height(plain_, size);
        for (const Range& r : ranges) l.lines.push_back(line(r.a, r.b, size));
        finish(l);
        return l;
    }

    // Splits at the same colour changes as width(). An empty range gives a line with no spans and
    // width 0.
    TextLine line(std::size_t a, std::size_t b, float size) const {
        TextLine out;
        for (std::size_t i = a; i < b;) {
            std::size_t e = i;
            while (e < b && color_of_[e] == color_of_[i]) ++e;
            out.spans.push_back(
                {encode(cps_.data() + i, cps_.data() + e), colors_[std::size_t(color_of_[i])]});
            i = e;
        }
        out.width = width(a, b, size);
        return out;
    }

    // Has to run again whenever lines were dropped or shortened, as elide does.
    static void finish(TextLayout& l) {
        l.extent = {0, l.line_height * float(l.lines.size())};
        for (auto& line : l.lines) l.extent.x = std::max(l.extent.x, line.width);
    }

    // A bound of zero or less means no limit in that direction.
    bool fits(const TextLayout& l) const {
        return (box_.bounds.x <= 0 || l.extent.x <= box_.bounds.x + 0.01f) &&
               (box_.bounds.y <= 0 || l.extent.y <= box_.bounds.y + 0.01f);
    }

    // At the smallest size: drop the lines below the box and end what is cut with "...".
    TextLayout elide(TextLayout l) const {
        // A box 50 high with lines of 20 keeps two. At least one line stays even if the box is
        // lower than a line.
        std::size_t keep = l.lines.size();
        if (box_.bounds.y > 0 && l.line_height > 0)
            keep = std::max<std::size_t>(1, std::size_t((box_.bounds.y + 0.01f) / l.line_height));
        bool cut = keep < l.lines.size();
        if (cut) l.lines.resize(keep);
        for (std::size_t i = 0; i < l.lines.size(); ++i) {
            TextLine& line = l.lines[i];
            // The last line kept gets its dots even if it fits, because text below it was dropped;
            // the others are shortened only when too wide.
            const bool last_cut = cut && i + 1 == l.lines.size();
            if (!last_cut && (box_.bounds.x <= 0 || line.width <= box_.bounds.x + 0.01f)) continue;
            shorten(line, l.size);
            l.elided = true;
        }
        finish(l);
        return l;
    }

    // Drops characters from the end until the line fits with "..." behind it. If nothing fits, the
    // dots stand alone, even when they are wider than the box.
    void shorten(TextLine& line, float size) const {
        std::vector<std::pair<char32_t, std::size_t>> cps;  // code point, span index
        for (std::size_t s = 0; s < line.spans.size(); ++s)
            for (char32_t c : decode(line.spans[s].text)) cps.push_back({c, s});
        // Without a width limit the dots are simply added: nothing but trailing spaces is removed.
        const float max = box_.bounds.x > 0 ? box_.bounds.x : 1e30f;
        const Color dots_color = line.spans.empty() ? colors_.back() : line.spans.back().color;
        // Rebuilds the line from its first n characters, regrouped by colour. The dots keep the
        // colour of the line's original last span, even when that span is cut away whole.
        auto build = [&](std::size_t n) {
            TextLine out;
            for (std::size_t i = 0; i < n; ++i) {
                const Color c = line.spans[cps[i].second].color;
                if (out.spans.empty() || !(out.spans.back().color == c)) out.spans.push_back({"", c});
                encode(cps[i].first, out.spans.back().text);
            }
            if (!out.spans.empty() && out.spans.back().color == dots_color)
                out.spans.back().text += "...";
            else
                out.spans.push_back({"...", dots_color});
            out.width = 0;
            for (auto& s : out.spans) out.width += m_.width(s.text, size);
            return out;
        };
        std::size_t n = cps.size();
        for (;;) {
            while (n > 0 && is_space(cps[n - 1].first)) --n;
            TextLine candidate = build(n);
            if (candidate.width <= max + 0.01f || n == 0) {
                line = std::move(candidate);
                return;
            }
            // After this cps[n] is the first character dropped. While that is a mark its base is
            // still kept, so the loop below steps back until the base goes too.
            --n;
            while (n > 0 && is_mark(cps[n].first)) --n;  // a mark goes with its base
        }
    }

    TextBox box_;
    const TextMetrics& m_;
    bool wrap_;  // lines break to the box's width
    std::u32string cps_;
    // Parallel to cps_: the index into colors_ for each character.
    std::vector<int> color_of_;
    std::vector<Color> colors_;
    // The text without marks, used to find the line height.
    std::string plain_;
};

}  // namespace

TextLayout layout_text(std::string_view marked_text, Color base, const TextBox& box,
                       const TextMetrics& metrics) {
    return Layouter(marked_text, base, box, metrics).run();
}

// ---- fonts ----

namespace {

// One font file and index. Faces live as long as Impl, also across a change of language, so the
// raw pointers to them in chains and cache keys stay good.
struct Face {
    std::string file;
    int index = 0;
    std::string script;         // for shaping: "Latn", "Thai", "Hani"
    TTF_Font* probe = nullptr;  // only when fontconfig gave no character set
    FcCharSet* charset = nullptr;
    bool opened = false;  // a size of it was opened to measure or draw
    // Answers already given by Impl::has, the negative ones included.
    std::unordered_map<char32_t, bool> has;
};

// The first character of a known script decides, and digits and punctuation are passed over: "12
// привет" gives "Cyrl". Thai and kana are tested before breaks_anywhere because its ranges contain
// them.
const char* script_of(std::u32string_view cps) {
    for (char32_t c : cps) {
        if (is_thai(c)) return "Thai";
        if (in(c, 0x3040, 0x30FF)) return "Hira";
        if (in(c, 0xAC00, 0xD7AF) || in(c, 0x1100, 0x11FF)) return "Hang";
        if (breaks_anywhere(c)) return "Hani";
        if (in(c, 0x0400, 0x04FF)) return "Cyrl";
        if (in(c, 0x0370, 0x03FF)) return "Grek";
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || in(c, 0x00C0, 0x024F) ||
            in(c, 0x1E00, 0x1EFF))
            return "Latn";
    }
    return "Latn";
}

// The families in the order a language's text looks through them, with the script each shapes as.
std::vector<std::pair<std::string, std::string>> font_order(const std::string& language) {
    // The regions share code points for ideographs but draw them differently, so the language
    // picks the family. A language not named below uses the simplified forms.
    std::string cjk = "Noto Sans CJK SC";
    if (language.starts_with("ja")) cjk = "Noto Sans CJK JP";
    if (language.starts_with("ko")) cjk = "Noto Sans CJK KR";
    if (language == "zh-TW" || language == "zh-HK" || language.starts_with("zh-Hant"))
        cjk = "Noto Sans CJK TC";
    // Play lacks Vietnamese letters; Vietnamese reads best wholly in Noto Sans.
    std::vector<std::pair<std::string, std::string>> order{
        {"Play", "Latn"}, {"Noto Sans", "Latn"}, {"Noto Sans Thai", "Thai"}, {cjk, "Hani"}};
    // Runs try fonts in this order, so the swap makes Noto Sans the first choice and leaves Play
    // as a fallback.
    if (language.starts_with("vi")) std::swap(order[0], order[1]);
    return order;
}

// The chain names callers ask for, each with the fontconfig style its faces are looked up in.
constexpr std::pair<const char*, const char*> kChainStyles[] = {{"body", "Regular"}, {"title", "Bold"}};

// What fontconfig matched for a pattern such as "Play:style=Bold", kept for the whole run: the
// first match reads the system's font configuration, which takes longer than drawing a frame, so
// the game asks for its fonts ahead on a thread of its own (Fonts::look_up) while its window opens.
// Asking for a pattern that is being matched waits for that answer.
class Matches {
  public:
    ~Matches() {
        for (auto& [name, match] : found_)
            if (match) FcPatternDestroy(match);
    }
    // nullptr when nothing matched; the pattern lives as long as the table.
    FcPattern* get(const std::string& name) {
        // Held while matching as well, which is what makes a second caller wait for the answer.
        std::lock_guard lock(mutex_);
        auto it = found_.find(name);
        // A failed match is stored as nullptr, so it is not tried again.
        if (it == found_.end()) it = found_.emplace(name, match(name)).first;
        return it->second;
    }

  private:
    static FcPattern* match(const std::string& name) {
        if (!FcInit()) return nullptr;
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        if (!pat) return nullptr;
        // Fontconfig expects both substitutions before FcFontMatch. The match is the nearest font,
        // not necessarily the family asked for, so find_face compares the names.
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        FcPattern* found = FcFontMatch(nullptr, pat, &result);
        FcPatternDestroy(pat);
        return found;
    }
    std::mutex mutex_;
    std::map<std::string, FcPattern*> found_;
};

Matches& matches() {
    static Matches table;
    return table;
}

}  // namespace

// Touches the shared match table and no member of Fonts, so it can run beside a Fonts in use on
// another thread. The pattern strings must be spelled as in find_face, since they are the keys.
void Fonts::look_up(std::string_view language) {
    for (auto [family, style] : kChainStyles)
        for (auto& [name, script] : font_order(std::string(language))) {
            matches().get(name + ":style=" + style);
            matches().get(name + ":style=Regular");  // what a face without this style falls back to
        }
}

struct Fonts::Impl {
    // started is set even if the library fails, so starting is tried once. ttf records that it
    // succeeded and that TTF_Quit is owed.
    bool started = false, ttf = false;
    std::string language;
    std::vector<std::unique_ptr<Face>> faces;          // every face found, by file and index
    std::map<std::string, std::vector<Face*>> chains;  // family -> fallback order
    // The outline is part of the key because it is a setting of the open font, not of a single
    // render call.
    struct Key {
        Face* face;
        int px, outline;
        auto operator<=>(const Key&) const = default;
    };
    struct Open {
        TTF_Font* font;
        // List iterators survive moves and the removal of other entries, so each open font can
        // keep its own place in the order of use.
        std::list<Key>::iterator lru;
    };
    std::map<Key, Open> open;
    std::list<Key> lru;  // most recent first
    static constexpr std::size_t kMaxOpen = 48;

    // Measures at the real pixel size and divides back: size 20 at scale 1.5 measures at 30 px,
    // and 90 px of text reports as 60.
    class Metrics : public TextMetrics {
      public:
        Metrics(Impl& f, std::string family, float scale)
            : f_(f), family_(std::move(family)), scale_(scale) {}
        float width(std::string_view utf8, float size) const override {
            return float(f_.width(family_, utf8, px(size))) / scale_;
        }
        float line_height(std::string_view utf8, float size) const override {
            return float(f_.vmetrics(family_, decode(utf8), px(size)).first) / scale_;
        }

      private:
        // Must round the same way as px in rasterise, or text would be drawn at another size than
        // it was measured.
        int px(float size) const { return std::max(1, int(std::lround(size * scale_))); }
        Impl& f_;
        std::string family_;
        float scale_;
    };
    // Held by pointer, so references handed out stay good while the table grows.
    std::map<std::pair<std::string, float>, std::unique_ptr<Metrics>> metrics;

    // Fonts have to be closed before TTF_Quit shuts the library down.
    ~Impl() {
        for (auto& [k, o] : open) TTF_CloseFont(o.font);
        for (auto& f : faces) {
            if (f->probe) TTF_CloseFont(f->probe);
            if (f->charset) FcCharSetDestroy(f->charset);
        }
        if (ttf) TTF_Quit();
    }

    // Called by chain() and metrics(), so nothing is loaded until text is first needed. After a
    // failure the chains stay empty and text measures as zero.
    void start() {
        if (started) return;
        started = true;
        if (TTF_Init() != 0) {
            log::error("fonts: cannot start the font library: {}", TTF_GetError());
            return;
        }
        ttf = true;
        find_chains();
    }

    Face* find_face(const std::string& family, const char* style) {
        FcPattern* match = matches().get(family + ":style=" + style);
        if (!match) return nullptr;
        Face* found = nullptr;
        FcChar8* file = nullptr;
        FcChar8* got_family = nullptr;
        int index = 0;
        bool same_family = false;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &got_family) == FcResultMatch; ++i)
            if (family == reinterpret_cast<const char*>(got_family)) same_family = true;
        // Without the family check, a font that is not installed would quietly be replaced by
        // whatever fontconfig finds nearest.
        if (same_family && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            const std::string path = reinterpret_cast<const char*>(file);
            // Different patterns can lead to the same file. Sharing one Face shares its open sizes
            // and its known characters.
            for (auto& f : faces)
                if (f->file == path && f->index == index) found = f.get();
            if (!found) {
                faces.push_back(std::make_unique<Face>());
                found = faces.back().get();
                found->file = path;
                found->index = index;
                // Which characters a face has is asked of fontconfig, so that a font is opened only
                // once some text is measured or drawn with it.
                FcCharSet* set = nullptr;
                // The set belongs to the pattern, so the face takes a reference of its own,
                // released in ~Impl. Without a set, has() opens a probe instead.
                if (FcPatternGetCharSet(match, FC_CHARSET, 0, &set) == FcResultMatch && set)
                    found->charset = FcCharSetCopy(set);
            }
        }
        return found;
    }

    void find_chains() {
        chains.clear();  // metrics read the chains by name, so the ones handed out stay good
        for (auto [family, style] : kChainStyles) {
            auto& chain = chains[family];
            for (auto& [name, script] : font_order(language)) {
                Face* f = find_face(name, style);
                if (!f) f = find_face(name, "Regular");
                if (!f) {
                    log::warning("fonts: '{}' not found; its characters fall back to other fonts", name);
                    continue;
                }
                f->script = script;
                // The same face twice in a chain would only be asked the same questions again.
                if (std::find(chain.begin(), chain.end(), f) == chain.end()) chain.push_back(f);
            }
        }
        if (chains["body"].empty())
            log::error("fonts: no font found for text (install fonts-play and fonts-noto)");
    }

    // An unknown family name falls back to "body". The reference lasts until the chains are
    // rebuilt by a change of language.
    const std::vector<Face*>& chain(std::string_view family) {
        start();
        auto it = chains.find(std::string(family));
        if (it == chains.end()) it = chains.find("body");
        static const std::vector<Face*> none;
        return it == chains.end() ? none : it->second;
    }

    // Returns nullptr if the file cannot be opened. Later calls may close the font to make room,
    // so callers use it at once and do not keep it.
    TTF_Font* font(Face* face, int px, int outline) {
        const Key key{face, px, outline};
        if (auto it = open.find(key); it != open.end()) {
            // Moves the entry to the front without invalidating the iterator stored for it.
            lru.splice(lru.begin(), lru, it->second.lru);
            return it->second.font;
        }
        TTF_Font* f = TTF_OpenFontIndex(face->file.c_str(), px, face->index);
        if (!f) {
            log::error("fonts: cannot open {}: {}", face->file, TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
        if (!face->opened) {
            face->opened = true;
            log::info("fonts: opened {}", face->file);
        }
        // Makes room before the new font is entered, so at most kMaxOpen are held and the new one
        // cannot be the one closed. The key is copied because pop_back destroys it.
        if (open.size() >= kMaxOpen) {
            const Key old = lru.back();
            lru.pop_back();
            TTF_CloseFont(open[old].font);
            open.erase(old);
        }
        lru.push_front(key);
        open[key] = {f, lru.begin()};
        return f;
    }

    bool has(Face* face, char32_t c) {
        auto it = face->has.find(c);
        if (it != face->has.end()) return it->second;
        if (face->charset) return face->has[c] = FcCharSetHasChar(face->charset, FcChar32(c)) != 0;
        // Which characters a font has does not depend on its size, so any size will do. If the
        // probe does not open, the answer is no.
        if (!face->probe) face->probe = TTF_OpenFontIndex(face->file.c_str(), 16, face->index);
        const bool yes = face->probe && TTF_GlyphIsProvided32(face->probe, Uint32(c)) != 0;
        face->has[c] = yes;
        return yes;
    }

    struct Run {
        Face* face;
        std::size_t a, b;
    };

    // Splits text into runs of one font each: a word keeps to one font where any has all of it.
    std::vector<Run> runs(const std::vector<Face*>& chain, const std::u32string& cps) {
        // The runs cover all of the text in order without gaps. An empty chain or empty text gives
        // none.
        std::vector<Run> out;
        if (chain.empty() || cps.empty()) return out;
        std::vector<Face*> pick(cps.size(), nullptr);
        // Joiners and variation selectors change their neighbours and need no glyph, so lacking
        // one does not rule a font out.
        auto needs_glyph = [](char32_t c) { return !is_space(c) && c != 0x200D && !in(c, 0xFE00, 0xFE0F); };
        for (std::size_t a = 0; a < cps.size();) {
            if (is_space(cps[a])) {
                ++a;
                continue;
            }
            std::size_t b = a;
            while (b < cps.size() && !is_space(cps[b])) ++b;
            Face* whole = nullptr;
            // Tries the fonts in chain order for the whole word. With Play first, "Việt" goes
            // entirely to Noto Sans, not just its "ệ", so letters of two designs do not mix in a
            // word.
            for (Face* f : chain) {
                bool all = true;
                for (std::size_t i = a; i < b && all; ++i) {
                    if (!needs_glyph(cps[i]) || has(f, cps[i])) continue;
                    // A character no font has does not stop a word from keeping together.
                    bool anyone = false;
                    for (Face* g : chain) anyone = anyone || has(g, cps[i]);
                    // A missing character counts against this font only if another font in the
                    // chain has it.
                    all = !anyone;
                }
                if (all) {
                    whole = f;
                    break;
                }
            }
            for (std::size_t i = a; i < b; ++i) {
                if (whole) {
                    pick[i] = whole;
                    continue;
                }
                Face* prev = i > a ? pick[i - 1] : nullptr;
                // No font has the whole word, so stay with the previous character's font where
                // possible. A mark stays even if that font lacks it, since it can only be placed
                // on its base within one run.
                if (prev && (has(prev, cps[i]) || !needs_glyph(cps[i]) || is_mark(cps[i]))) {
                    pick[i] = prev;
                    continue;
                }
                // The first font takes a character that no font has.
                pick[i] = chain.front();
                for (Face* f : chain)
                    if (has(f, cps[i])) {
                        pick[i] = f;
                        break;
                    }
            }
            a = b;
        }
        // Spaces join the run before them (or the first run, at the start).
        Face* last = nullptr;
        for (Face* f : pick)
            if (f) {
                last = f;
                break;
            }
        // Text of nothing but spaces is given to the chain's first font.
        if (!last) last = chain.front();
        // Filling the spaces from the left lets two words in one font, and the space between them,
        // form a single run.
        for (auto& f : pick) {
            if (!f) f = last;
            last = f;
        }
        for (std::size_t i = 0; i < cps.size();) {
            std::size_t e = i;
            while (e < cps.size() && pick[e] == pick[i]) ++e;
            out.push_back({pick[i], i, e});
            i = e;
        }
        return out;
    }

    // The Latin fonts also carry Cyrillic and Greek, so for them the text decides; other faces
    // have a fixed script. The setting stays on the cached font, so it is made before each
    // measuring or drawing.
    void shape_as(TTF_Font* f, Face* face, std::u32string_view cps) {
        const char* script = face->script == "Latn" ? script_of(cps) : face->script.c_str();
        TTF_SetFontScriptName(f, script);
    }

    // Uses the font without outline, so an outline does not change the layout. A font that fails
    // to open counts as zero width.
    int run_width(Face* face, const std::u32string& cps, std::size_t a, std::size_t b, int px) {
        TTF_Font* f = font(face, px, 0);
        if (!f) return 0;
        shape_as(f, face, std::u32string_view(cps).substr(a, b - a));
        int w = 0, h = 0;
        const std::string utf8 = encode(cps.data() + a, cps.data() + b);
        if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    int width(std::string_view family, std::string_view utf8, int px) {
        const auto& ch = chain(family);
        const std::u32string cps = decode(utf8);
        int w = 0;
        for (const Run& r : runs(ch, cps)) w += run_width(r.face, cps, r.a, r.b, px);
        return w;
    }

    // (line height, ascent) in pixels over the fonts the text uses.
    std::pair<int, int> vmetrics(std::string_view family, const std::u32string& cps, int px) {
        const auto& ch = chain(family);
        if (ch.empty()) return {0, 0};
        std::vector<Face*> used;
        for (const Run& r : runs(ch, cps))
            if (std::find(used.begin(), used.end(), r.face) == used.end()) used.push_back(r.face);
        // Empty text still gets the height of the chain's first font.
        if (used.empty()) used.push_back(ch.front());
        int ascent = 0, descent = 0;
        for (Face* face : used) {
            TTF_Font* f = font(face, px, 0);
            if (!f) continue;
            int a = TTF_FontAscent(f), d = TTF_FontHeight(f) - a;
            if (face->script == "Hani") {
                // The CJK fonts leave room for marks that their ideographs and kana never reach:
                // a line of them would stand taller than the Latin boxes the screens were made
                // for. Their ink stays within these.
                a = std::min(a, int(std::ceil(float(px) * 0.95f)));
                // At 20 px the two limits are 19 above and 5 below the baseline, so a line of CJK
                // text is at most 24 px high.
                d = std::min(d, int(std::ceil(float(px) * 0.22f)));
            }
            // The two maxima may come from different fonts: 30 + 8 and 28 + 12 give a line of 42
            // with ascent 30, so that all fonts can share one baseline.
            ascent = std::max(ascent, a);
            descent = std::max(descent, d);
        }
        return {ascent + descent, ascent};
    }
};

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {}
Fonts::Fonts(World&) : Fonts() {}
Fonts::~Fonts() = default;

// Starts the font library if nothing has yet.
bool Fonts::available() { return !impl_->chain("body").empty(); }

// Before the start the code is only stored, and start() builds the chains from it. Afterwards the
// chains are rebuilt, while faces and open sizes are kept.
void Fonts::set_language(std::string_view code) {
    if (impl_->language == code) return;
    impl_->language = std::string(code);
    if (impl_->started && impl_->ttf) impl_->find_chains();
}

// The reference stays good as long as this Fonts does, also after set_language, because it looks
// its chain up by name at each call.
const TextMetrics& Fonts::metrics(std::string_view family, float scale) {
    impl_->start();
    auto& m = impl_->metrics[{std::string(family), scale}];
    if (!m) m = std::make_unique<Impl::Metrics>(*impl_, std::string(family), scale);
    return *m;
}

std::vector<std::string> Fonts::files(std::string_view family) {
    std::vector<std::string> out;
    for (Face* f : impl_->chain(family)) out.push_back(f->file);
    return out;
}

// Lists each character that no font in the chain has once, in order of first appearance. Spaces,
// newlines, joiners and variation selectors are passed over because they need no glyph.
std::string Fonts::missing(std::string_view family, std::string_view utf8) {
    std::u32string none;
    const auto& chain = impl_->chain(family);
    for (char32_t c : decode(utf8)) {
        if (is_space(c) || c == '\n' || c == 0x200D || in(c, 0xFE00, 0xFE0F)) continue;
        if (none.find(c) != std::u32string::npos) continue;
        bool found = false;
        for (Face* f : chain) found = found || impl_->has(f, c);
        if (!found) none.push_back(c);
    }
    return encode(none.data(), none.data() + none.size());
}

// Counts fonts opened to measure or draw; one opened just to probe for characters is not listed.
std::vector<std::string> Fonts::opened() {
    std::vector<std::string> out;
    for (auto& f : impl_->faces)
        if (f->opened) out.push_back(f->file);
    return out;
}

// Uses the same splitting as measuring and drawing, so it shows which file each piece of text is
// drawn from.
std::vector<std::pair<std::string, std::string>> Fonts::font_runs(std::string_view family,
                                                                  std::string_view utf8) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::u32string cps = decode(utf8);
    for (const auto& r : impl_->runs(impl_->chain(family), cps))
        out.push_back({encode(cps.data() + r.a, cps.data() + r.b), r.face->file});
    return out;
}

namespace {

// Lays a coverage surface (from the font library, white with alpha) over the bitmap in a colour.
void composite(Bitmap& bmp, SDL_Surface* glyphs, int x0, int y0, Color color) {
    SDL_Surface* s = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? glyphs
                         : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    const float cr = color.r * 255, cg = color.g * 255, cb = color.b * 255;
    for (int y = 0; y < s->h; ++y) {
        const int by = y0 + y;
        // Pixels outside the bitmap are dropped, here by row and below by column, since ink may
        // reach past the measured box.
        if (by < 0 || by >= bmp.height) continue;
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const int bx = x0 + x;
            if (bx < 0 || bx >= bmp.width) continue;
            // The glyphs are rendered white, so only their alpha, the top byte, is read. The
            // colour comes from the argument.
            const float a = float(row[x] >> 24) / 255.f * color.a;
            if (a <= 0) continue;
            std::uint8_t* d = &bmp.rgba[(std::size_t(by) * std::size_t(bmp.width) + std::size_t(bx)) * 4];
            const float da = d[3] / 255.f;
            // The "over" rule for colour that is not premultiplied: alpha 0.5 over 0.5 gives 0.75,
            // and a channel of 255 over 0 becomes 127.5 / 0.75 = 170. oa is above zero because a
            // is, so the division holds.
            const float oa = a + da * (1 - a);
            auto mix = [&](float src, std::uint8_t dst) {
                return std::uint8_t(std::lround((src * a + dst * da * (1 - a)) / oa));
            };
            d[0] = mix(cr, d[0]);
            d[1] = mix(cg, d[1]);
            d[2] = mix(cb, d[2]);
            d[3] = std::uint8_t(std::lround(oa * 255));
        }
    }
    SDL_UnlockSurface(s);
    // Frees only a converted copy; the surface passed in stays the caller's.
    if (s != glyphs) SDL_FreeSurface(s);
}

}  // namespace

// Gives clear pixels the average colour of their visible neighbours and leaves their alpha at 0.
// Filtering blends colour from clear pixels too, and their black would show as a dark rim around
// the text.
void bleed_edges(Bitmap& bmp) {
    // One pass is enough: filtering only ever reaches one pixel past the visible edge. Only clear
    // pixels change and only seen ones are read, so the pass can work in place.
    const int w = bmp.width, h = bmp.height;
    if (w <= 0 || h <= 0) return;
    const std::size_t stride = std::size_t(w) * 4;
    // Whether anything is seen in each column of the three rows around y, one column either side
    // of the picture staying clear: most clear pixels have nothing to take.
    std::vector<std::uint8_t> seen(std::size_t(w) + 2);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = bmp.rgba.data() + std::size_t(y) * stride;
        const std::uint8_t* rows[3] = {y > 0 ? row - stride : nullptr, row,
                                       y + 1 < h ? row + stride : nullptr};
        for (int x = 0; x < w; ++x) {
            std::uint8_t any = 0;
            for (const std::uint8_t* near : rows)
                if (near) any |= near[std::size_t(x) * 4 + 3];
            // Shifted by one, so that seen[x] to seen[x + 2] are the columns x - 1 to x + 1 and
            // the edges need no test.
            seen[std::size_t(x) + 1] = any;
        }
        for (int x = 0; x < w; ++x) {
            std::uint8_t* d = row + std::size_t(x) * 4;
            const std::uint8_t* around = &seen[std::size_t(x)];
            if (d[3] != 0 || !(around[0] | around[1] | around[2])) continue;
            const int x0 = x > 0 ? x - 1 : x, x1 = x + 1 < w ? x + 1 : x;
            int r = 0, g = 0, b = 0, n = 0;
            for (const std::uint8_t* near : rows) {
                if (!near) continue;
                for (int nx = x0; nx <= x1; ++nx) {
                    const std::uint8_t* s = near + std::size_t(nx) * 4;
                    if (s[3] == 0) continue;
                    r += s[0];
                    g += s[1];
                    b += s[2];
                    ++n;
                }
            }
            if (n) {
                d[0] = std::uint8_t(r / n);
                d[1] = std::uint8_t(g / n);
                d[2] = std::uint8_t(b / n);
            }
        }
    }
}

// Splits the lines into pieces by span and font and measures them again in whole pixels, then
// draws them. Returns an empty bitmap when there is no font, no line or no width.
Bitmap Fonts::rasterise(const TextLayout& layout, const TextRaster& style) {
    Bitmap bmp;
    Impl& f = *impl_;
    const auto& ch = f.chain(style.family);
    if (ch.empty() || layout.lines.empty()) return bmp;
    // The layout's widths hold only at the scale it was measured with, so style.scale should be
    // that same scale, as TextBlock passes it.
    const int px = std::max(1, int(std::lround(layout.size * style.scale)));
    // A thin outline still gets one whole pixel. TextBlock::draw repeats this rounding to find the
    // margin.
    const int opx = style.outline > 0 ? std::max(1, int(std::lround(style.outline * style.scale))) : 0;

    struct Piece {
        Face* face;
        std::string utf8;
        std::u32string cps;
        Color color;
        int x, w;
    };
    std::vector<std::vector<Piece>> lines;
    // The text of all lines together, so the line height comes from the same set of fonts as in
    // the layout.
    std::u32string all;
    int widest = 0;
    for (const TextLine& line : layout.lines) {
        auto& pieces = lines.emplace_back();
        int x = 0;
        for (const TextSpan& span : line.spans) {
            const std::u32string cps = decode(span.text);
            all += cps;
            for (const auto& r : f.runs(ch, cps)) {
                const int w = f.run_width(r.face, cps, r.a, r.b, px);
                pieces.push_back({r.face, encode(cps.data() + r.a, cps.data() + r.b),
                                  cps.substr(r.a, r.b - r.a), span.color, x, w});
                x += w;
            }
        }
        widest = std::max(widest, x);
    }
    const auto [line_h, ascent] = f.vmetrics(style.family, all, px);
    // The outline needs room on both sides: text 100 wide with an outline of 2 makes a bitmap 104
    // wide.
    bmp.width = widest + 2 * opx;
    bmp.height = line_h * int(lines.size()) + 2 * opx;
    if (widest <= 0 || bmp.height <= 0) return Bitmap{};
    bmp.rgba.assign(std::size_t(bmp.width) * std::size_t(bmp.height) * 4, 0);

    // The metrics are copied in: clang 14 cannot capture a structured binding.
    auto pass = [&, line_h = line_h, ascent = ascent](int outline) {
        for (std::size_t li = 0; li < lines.size(); ++li) {
            int line_w = 0;
            for (auto& p : lines[li]) line_w = std::max(line_w, p.x + p.w);
            // align runs from 0 for left to 1 for right, within the widest line: a line of 60
            // beside one of 100 moves in by 20 at 0.5.
            const int left = opx + int(std::lround(float(widest - line_w) * style.align));
            const int baseline = opx + int(li) * line_h + ascent;
            for (auto& p : lines[li]) {
                if (p.utf8.empty()) continue;
                // An outlined font reports its ascent grown by twice the outline, but its glyphs
                // sit only one outline lower: place both by the plain font's ascent.
                TTF_Font* plain = f.font(p.face, px, 0);
                if (!plain) continue;
                const int top = baseline - TTF_FontAscent(plain) - outline;
                TTF_Font* font = outline ? f.font(p.face, px, outline) : plain;
                if (!font) continue;
                f.shape_as(font, p.face, p.cps);
                SDL_Surface* s = TTF_RenderUTF8_Blended(font, p.utf8.c_str(), SDL_Color{255, 255, 255, 255});
                if (!s) continue;
                // The outline fades with its text, so a half-clear word does not keep a solid rim.
                const Color c =
                    outline ? style.outline_color.with_alpha(style.outline_color.a * p.color.a) : p.color;
                // The outlined glyphs start one outline further left than the plain ones, so the
                // shift puts the two passes exactly over each other.
                composite(bmp, s, left + p.x - outline, top, c);
                SDL_FreeSurface(s);
            }
        }
    };
    // All outlines go down before any fill, so that one letter's outline does not cover its
    // neighbour.
    if (opx > 0) pass(opx);
    pass(0);
    // Has to come last, when it is settled which pixels stay clear.
    bleed_edges(bmp);
    return bmp;
}

// ---- blocks ----

const TextLayout& TextBlock::layout(Fonts& fonts, const TextStyle& style, float scale) {
    // A new scale needs a new layout even for the same style, because widths are rounded to that
    // scale's pixels.
    if (laid_ && scale == scale_ && style == style_) return layout_;
    style_ = style;
    scale_ = scale;
    laid_ = true;
    layout_ = layout_text(style.text, style.color, style.box, fonts.metrics(style.family, scale));
    // The bitmap is left to the next draw, so asking for a layout to measure costs no rasterising.
    stale_ = true;
    return layout_;
}

// Draws what the last layout() call prepared, with the style and scale kept from it, and nothing
// if there was none.
void TextBlock::draw(DrawList& out, Fonts& fonts, const Rect& area, float valign, float zoom, Color tint) {
    if (!laid_ || layout_.lines.empty()) return;
    // The second attempt is for a texture the device refuses: it is rasterised and made anew once.
    // If that is refused too, stale_ stays set and the next draw tries again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (stale_) {
            TextRaster r{style_.family, scale_, style_.outline, style_.outline_color, style_.align};
            Bitmap bmp = fonts.rasterise(layout_, r);
            ++rasterised_;
            stale_ = false;
            // An empty bitmap leaves no texture, and with stale_ cleared it is not rasterised
            // again until the layout changes.
            texture_ = bmp.width > 0 ? out.make_texture(bmp.width, bmp.height, bmp.rgba.data()) : nullptr;
        }
        if (!texture_) return;
        // The texture holds the content box and the outline around it.
        const float k = zoom / scale_;
        // The texture is in pixels at scale_, so 200 pixels made at scale 2 are drawn 100 wide at
        // zoom 1.
        const float w = float(texture_->width()) * k, h = float(texture_->height()) * k;
        // The same rounding as the outline in rasterise; a different margin here would shift the
        // text inside its area.
        const float pad = style_.outline > 0 ? std::max(1.f, std::round(style_.outline * scale_)) * k : 0;
        const float cw = w - 2 * pad, chh = h - 2 * pad;
        // Aligns the text without its outline, which hangs over by pad: a content width of 100 in
        // an area of 200 with align 0.5 and pad 2 starts at area.x + 48.
        const float x = area.x + (area.w - cw) * style_.align - pad;
        const float y = area.y + (area.h - chh) * valign - pad;
        if (out.texture(*texture_, {x, y, w, h}, tint)) return;
        stale_ = true;  // made for a device that is gone
    }
}

}  // namespace eng
