// Colour marks, line breaking and shrinking (on made-up metrics), then the real fonts.
#include <gtest/gtest.h>

#include <array>

#include "engine/log.hpp"
#include "engine/text.hpp"

using namespace eng;

namespace {

std::u32string utf32(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += std::size_t(n);
    }
    return out;
}

// Latin is half the size wide, CJK and Thai the whole size, Thai marks nothing; lines are 1.25 sizes.
struct FakeMetrics : TextMetrics {
    float width(std::string_view s, float size) const override {
        float w = 0;
        for (char32_t c : utf32(s)) {
            if (c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E)) continue;
            w += c >= 0x0E00 ? size : size / 2;
        }
        return w;
    }
    float line_height(std::string_view, float size) const override { return size * 1.25f; }
};

std::vector<std::string> lines_of(const TextLayout& l) {
    std::vector<std::string> out;
    for (auto& line : l.lines) {
        std::string s;
        for (auto& span : line.spans) s += span.text;
        out.push_back(s);
    }
    return out;
}

const Color kBase{0.9f, 0.9f, 0.9f, 1};
const Color kRed = Color::hex(0xff0000), kGreen = Color::hex(0x00ff00);

}  // namespace

TEST(Marks, ParseTable) {
    struct Case {
        const char* text;
        Color base;
        std::vector<TextSpan> want;
    };
    const std::vector<Case> cases{
        {"plain", kBase, {{"plain", kBase}}},
        {"[ff0000]red[-] plain", kBase, {{"red", kRed}, {" plain", kBase}}},
        {"[ff0000]a[00ff00]b[-]c[-]d", kBase, {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
        {"[FF0000]x", kBase, {{"x", kRed}}},                                   // upper case, left open
        {"[-]x[-]", kBase, {{"x", kBase}}},                                    // closing nothing is harmless
        {"[abc] [gg0000] [ff00]", kBase, {{"[abc] [gg0000] [ff00]", kBase}}},  // not colours
        {"[ff000080]x", kBase, {{"x", kRed.with_alpha(128 / 255.f)}}},
        {"[ff0000]x", kBase.with_alpha(0.5f), {{"x", kRed.with_alpha(0.5f)}}},  // fading reaches marks
        {"", kBase, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_marks(c.text, c.base), c.want) << c.text;
    EXPECT_EQ(strip_marks("[ffd84a]1840[-] gold"), "1840 gold");
}

TEST(Layout, BreaksLinesTable) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> want;
    };
    // At size 20: Latin 10 px, CJK and Thai 20 px.
    const std::vector<Case> cases{
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aaa   bbb", 40, {"aaa", "bbb"}},           // spaces at a break vanish
        {"abcdefghij", 45, {"abcd", "efgh", "ij"}},  // a word too wide is cut
        {"aa abcdefghij", 45, {"aa", "abcd", "efgh", "ij"}},
        {"你好世界再见", 50, {"你好", "世界", "再见"}},  // no spaces: anywhere
        {"你好。世界", 50, {"你", "好。", "世界"}},      // never before closing punctuation
        {"「你好」", 50, {"「你", "好」"}},              // nor after opening
        {"ok你好", 40, {"ok你", "好"}},
        {"가나다 라마바", 90, {"가나다", "라마바"}},          // Korean: at spaces, not inside a word
        {"가나다라마", 50, {"가나", "다라", "마"}},           // unless the word alone is too wide
        {"กินข้าว", 70, {"กิน", "ข้าว"}},                         // Thai: marks and following vowels stay
        {"ไปเที่ยว", 60, {"ไป", "เที่ย", "ว"}},                   // and a leading vowel keeps to its consonant
        {"Gratis-Belohnung", 100, {"Gratis-", "Belohnung"}},  // after a compound's hyphen
        {"aa -5 bb", 50, {"aa -5", "bb"}},                    // but not a sign's
        {"a\n\nb", 100, {"a", "", "b"}},
        {"short", 100, {"short"}},
    };
    FakeMetrics m;
    for (const Case& c : cases) {
        TextBox box{20, 16, {c.width, 0}, true, false};
        const TextLayout l = layout_text(c.text, kBase, box, m);
        EXPECT_EQ(lines_of(l), c.want) << c.text;
        for (auto& line : l.lines) EXPECT_LE(line.width, c.width) << c.text;
    }
}

TEST(Layout, ColoursSurviveBreaking) {
    FakeMetrics m;
    const TextLayout l = layout_text("[ff0000]aaa bbb[-] ccc", kBase, {20, 16, {75, 0}, true, false}, m);
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(l.lines[0].spans, (std::vector<TextSpan>{{"aaa bbb", kRed}}));
    EXPECT_EQ(l.lines[1].spans, (std::vector<TextSpan>{{"ccc", kBase}}));
    EXPECT_EQ(l.plain(), "aaa bbb\nccc");
    EXPECT_FLOAT_EQ(l.extent.y, 2 * 25);
}

TEST(Layout, ShrinkTable) {
    struct Case {
        const char* text;
        float size;
        Vec2 bounds;
        bool wrap;
        float want_size;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases{
        {"hello", 24, {100, 40}, false, 24, {"hello"}},              // fits as it is
        {"hello world", 24, {100, 40}, false, 18, {"hello world"}},  // 11 x 9 = 99
        {"hi", 12, {100, 40}, false, 16, {"hi"}},                    // never under 16
        {"aaa bbb ccc ddd", 30, {80, 60}, true, 22, {"aaa bbb", "ccc ddd"}},
        // Too long for one line at 16: two lines where the box has room for them, else cut.
        {"a very long line of text", 24, {100, 40}, false, 16, {"a very long", "line of text"}},
        {"a very long line of text", 24, {100, 30}, false, 16, {"a very lo..."}},
        {"你好世界再见朋友", 24, {100, 60}, false, 24, {"你好世界", "再见朋友"}},  // no spaces needed
        {"abcdefghijklmnop", 24, {60, 60}, false, 16, {"abcd..."}},                // nowhere to break
        {"aaaa bbbb cccc dddd eeee ffff", 24, {80, 40}, true, 16, {"aaaa bbbb", "cccc dd..."}},
        {"tiny box", 24, {20, 10}, false, 16, {"..."}},  // nothing fits: the dots alone
    };
    FakeMetrics m;
    for (const Case& c : cases) {
        const TextLayout l = layout_text(c.text, kBase, {c.size, 16, c.bounds, c.wrap, true}, m);
        EXPECT_EQ(l.size, c.want_size) << c.text;
        EXPECT_EQ(lines_of(l), c.want) << c.text;
        EXPECT_EQ(l.elided, lines_of(l).back().ends_with("...")) << c.text;
        if (c.bounds.x >= 30) {
            EXPECT_LE(l.extent.x, c.bounds.x) << c.text;
        }
    }
}

// Clear pixels take the mean colour of their seen neighbours, edges and corners included; seen
// pixels, alpha and pixels two away from anything seen stay as they were.
TEST(Bleed, ClearPixelsTakeTheirSeenNeighboursColour) {
    using Px = std::array<int, 4>;
    const Px clear{9, 9, 9, 0}, red{200, 0, 0, 255}, blue{0, 0, 100, 128};
    Bitmap bmp{6, 3, {}};
    for (int i = 0; i < 18; ++i) bmp.rgba.insert(bmp.rgba.end(), clear.begin(), clear.end());
    auto set = [&](int x, int y, Px p) {
        for (int c = 0; c < 4; ++c)
            bmp.rgba[std::size_t((y * 6 + x) * 4 + c)] = std::uint8_t(p[std::size_t(c)]);
    };
    set(1, 1, red);
    set(3, 1, blue);
    bleed_edges(bmp);
    const Px r{200, 0, 0, 0}, m{100, 0, 50, 0}, b{0, 0, 100, 0};
    const Px want[3][6] = {{r, r, m, b, b, clear}, {r, red, m, blue, b, clear}, {r, r, m, b, b, clear}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(bmp.rgba[std::size_t((y * 6 + x) * 4 + c)], want[y][x][std::size_t(c)])
                    << x << "," << y << " channel " << c;
}

TEST(Layout, WithoutShrinkTextOverflows) {
    FakeMetrics m;
    const TextLayout l = layout_text("a very long line of text", kBase, {24, 16, {100, 40}, false, false}, m);
    EXPECT_EQ(l.size, 24);
    EXPECT_FALSE(l.elided);
    EXPECT_GT(l.extent.x, 100);
    EXPECT_TRUE(layout_text("", kBase, {}, m).lines.empty());
}

// ---- the real fonts ----

class RealFonts : public ::testing::Test {
  protected:
    void SetUp() override {
        log::set_echo(false);
        log::reset_errors();
        if (!fonts.available()) GTEST_SKIP() << "no fonts installed";
    }
    void TearDown() override {
        EXPECT_TRUE(log::unexpected_errors().empty());
        log::reset_errors();
    }
    static std::string face(const std::string& file) {
        for (const char* name : {"Play", "NotoSansThai", "NotoSansCJK", "NotoSans"})
            if (file.find(name) != std::string::npos) return name;
        return file;
    }
    std::vector<std::pair<std::string, std::string>> runs(const char* text, const char* family = "body") {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& [t, file] : fonts.font_runs(family, text)) out.push_back({t, face(file)});
        return out;
    }
    Fonts fonts;
};

TEST_F(RealFonts, EachWordTakesTheFirstFontThatHasAllOfIt) {
    using R = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(runs("Hello, мир"), (R{{"Hello, мир", "Play"}}));
    // Play lacks Vietnamese letters: such words go whole to Noto Sans, not letter by letter.
    EXPECT_EQ(runs("Tiếng Việt ok"), (R{{"Tiếng Việt ", "NotoSans"}, {"ok", "Play"}}));
    EXPECT_EQ(runs("Win สวัสดี"), (R{{"Win ", "Play"}, {"สวัสดี", "NotoSansThai"}}));
    EXPECT_EQ(runs("Lv 你好"), (R{{"Lv ", "Play"}, {"你好", "NotoSansCJK"}}));
    EXPECT_EQ(runs("ok", "title")[0].second, "Play");
    fonts.set_language("vi");
    EXPECT_EQ(runs("Tiếng ok"), (R{{"Tiếng ok", "NotoSans"}}));
}

TEST_F(RealFonts, MeasuresAndShapes) {
    const TextMetrics& m = fonts.metrics("body", 1);
    EXPECT_GT(m.width("Hello", 24), 30);
    EXPECT_NEAR(m.width("Hello", 48), 2 * m.width("Hello", 24), 3);
    // A Thai vowel above its consonant takes no room of its own once shaped.
    EXPECT_NEAR(m.width("กิ", 32), m.width("ก", 32), 1);
    EXPECT_GT(m.line_height("Hello", 24), 24);
    EXPECT_GE(m.line_height("你好", 24), m.line_height("Hello", 24));
    // At twice the scale the canvas size barely moves (only hinting differs).
    EXPECT_NEAR(fonts.metrics("body", 2).width("Hello", 24), m.width("Hello", 24), 2);
}

TEST_F(RealFonts, RasterisesWithOutlineAtScale) {
    const TextMetrics& m = fonts.metrics("title", 1);
    const TextLayout l = layout_text("[ffd84a]1840[-]", colors::white, {32, 16}, m);
    const Bitmap plain = fonts.rasterise(l, {"title", 1, 0});
    const Bitmap outlined = fonts.rasterise(l, {"title", 1, 3, colors::black});
    const Bitmap sharp = fonts.rasterise(l, {"title", 2, 0});
    ASSERT_GT(plain.width, 0);
    EXPECT_NEAR(plain.width, l.extent.x, 1);
    EXPECT_EQ(outlined.width, plain.width + 6);
    EXPECT_EQ(outlined.height, plain.height + 6);
    EXPECT_NEAR(sharp.width, 2 * plain.width, 4);
    // The marked colour is what shows where the glyphs are solid; the outline is dark.
    int gold = 0, dark = 0;
    for (std::size_t i = 0; i < outlined.rgba.size(); i += 4) {
        if (outlined.rgba[i + 3] < 250) continue;
        const auto r = outlined.rgba[i], g = outlined.rgba[i + 1], b = outlined.rgba[i + 2];
        if (r > 240 && g > 200 && g < 230 && b < 100) ++gold;
        if (r < 20 && g < 20 && b < 20) ++dark;
    }
    EXPECT_GT(gold, 50);
    EXPECT_GT(dark, 50);
    // The outline rings the glyphs evenly: as much of it above the gold as below, left as right.
    int top = outlined.height, bottom = -1, left = outlined.width, right = -1;
    int gold_top = top, gold_bottom = -1, gold_left = left, gold_right = -1;
    for (int y = 0; y < outlined.height; ++y)
        for (int x = 0; x < outlined.width; ++x) {
            const auto* p =
                &outlined.rgba[(std::size_t(y) * std::size_t(outlined.width) + std::size_t(x)) * 4];
            if (p[3] < 128) continue;
            top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
            right = std::max(right, x);
            if (p[0] > 200 && p[1] > 150) {
                gold_top = std::min(gold_top, y), gold_bottom = std::max(gold_bottom, y);
                gold_left = std::min(gold_left, x), gold_right = std::max(gold_right, x);
            }
        }
    EXPECT_NEAR(gold_top - top, bottom - gold_bottom, 1);
    EXPECT_NEAR(gold_left - left, right - gold_right, 1);
    EXPECT_NEAR(gold_top - top, 3, 1);
}

TEST_F(RealFonts, ReportsMissingGlyphsAndOpensOnlyTheFontsInUse) {
    auto opened = [&] {
        std::vector<std::string> out;
        for (auto& file : fonts.opened()) out.push_back(face(file));
        return out;
    };
    EXPECT_TRUE(opened().empty());
    // Asking which characters exist opens nothing.
    EXPECT_EQ(fonts.missing("body", "Hello мир สวัสดี 你好 한국어 Tiếng Việt"), "");
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(fonts.missing("body", "Z \U0001F9DF ok \U0001F9DF"), "\U0001F9DF");
    const TextMetrics& m = fonts.metrics("body", 1);
    m.width("Hello мир", 24);
    EXPECT_EQ(opened(), std::vector<std::string>{"Play"});
    m.width("สวัสดี", 24);
    EXPECT_EQ(opened(), (std::vector<std::string>{"Play", "NotoSansThai"}));
}

TEST_F(RealFonts, CjkLinesStandNoTallerThanLatin) {
    const TextMetrics& m = fonts.metrics("body", 1);
    EXPECT_LE(m.line_height("日本語", 24), m.line_height("Hello", 24) + 1);
    // and their glyphs still land whole in the picture
    const Bitmap bmp = fonts.rasterise(layout_text("国", colors::white, {32, 16}, m), {"body", 1, 0});
    ASSERT_GT(bmp.height, 0);
    int top_ink = 0, bottom_ink = 0;
    for (int x = 0; x < bmp.width; ++x) {
        top_ink += bmp.rgba[std::size_t(x) * 4 + 3] > 0;
        bottom_ink +=
            bmp.rgba[(std::size_t(bmp.height - 1) * std::size_t(bmp.width) + std::size_t(x)) * 4 + 3] > 0;
    }
    EXPECT_EQ(top_ink, 0);
    EXPECT_EQ(bottom_ink, 0);
}
