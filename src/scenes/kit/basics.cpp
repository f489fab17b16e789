// Text, panels, buttons, bars, lists and the layout holders.
#include <algorithm>
#include <cstdlib>

#include "engine/world.hpp"
#include "scenes/kit/kit.hpp"

namespace kit {
namespace {

eng::Object& make(eng::Object& parent, std::string name) {
    return parent.world().create(std::move(name), &parent);
}

}  // namespace

// With no default label, a compiler can warn about a missing enumerator. The return after the
// switch serves a value cast from outside the enum; currency_sprite and bar_sprite do the same
// with gold and green.
std::string button_sprite(Style s) {
    switch (s) {
        case Style::Green:
            return "ui_button_green";
        case Style::Blue:
            return "ui_button_blue";
        case Style::Orange:
            return "ui_button_orange";
        case Style::Red:
            return "ui_button_red";
        case Style::Grey:
            return "ui_button_grey";
    }
    return "ui_button_grey";
}

std::string currency_sprite(Currency c) {
    switch (c) {
        case Currency::Gold:
            return "ui_icon_gold";
        case Currency::Gem:
            return "ui_icon_gem";
        case Currency::Ticket:
            return "ui_icon_ticket";
    }
    return "ui_icon_gold";
}

std::string bar_sprite(BarColor c) {
    switch (c) {
        case BarColor::Red:
            return "ui_bar_fill_red";
        case BarColor::Green:
            return "ui_bar_fill_green";
        case BarColor::Yellow:
            return "ui_bar_fill_yellow";
        case BarColor::Blue:
            return "ui_bar_fill_blue";
    }
    return "ui_bar_fill_green";
}

std::string amount_text(long long amount) {
    // The sign comes off here and goes back on at the end, so it never counts as a digit: -1500
    // gives "-1,500".
    std::string digits = std::to_string(amount < 0 ? -amount : amount), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is still to come: for 1284900 before
        // index 1 (six left) and index 4 (three left). Without i > 0, 123456 would start with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return amount < 0 ? "-" + out : out;
}

ui::Label& text(eng::Object& parent, std::string words, float size, Color color, Vec2 box) {
    auto& l = make(parent, "Text").add<ui::Label>(std::move(words), std::max(size, look::kMinText));
    l.color = color;
    l.outline = look::kOutline;
    l.outline_color = look::ink;
    l.font = "title";
    l.size = box;
    return l;
}

ui::Image& icon(eng::Object& parent, std::string sprite, Vec2 size) {
    auto& i = make(parent, "Icon").add<ui::Image>(std::move(sprite));
    i.size = size;
    i.preserve_aspect = true;
    return i;
}

ui::Image& panel(eng::Object& parent, Vec2 size, PanelKind kind) {
    const char* sprite = kind == PanelKind::Main     ? "ui_panel"
                         : kind == PanelKind::Header ? "ui_panel_header"
                                                     : "ui_panel_inner";
    auto& p = make(parent, "Panel").add<ui::Image>(sprite, ui::ImageType::Sliced);
    p.size = size;
    return p;
}

ui::Image& badge(eng::Object& parent) {
    auto& b = make(parent, "Badge").add<ui::Image>("ui_badge");
    b.size = {24, 24};
    b.depth = 10;
    ui::anchor(b.object(), ui::AnchorX::Right, ui::AnchorY::Top, {6, 6});
    return b;
}

ui::Button& button(eng::Object& parent, std::string words, Style style, ui::Handler handler, int num,
                   Vec2 size) {
    eng::Object& o = make(parent, "Button");
    auto& back = o.add<ui::Image>(button_sprite(style), ui::ImageType::Sliced);
    // Raised to the minimum first, because the caption's size and box below are worked out from
    // this final size, not the requested one.
    back.size = {std::max(size.x, look::kMinButton), std::max(size.y, look::kMinButton)};
    auto& b = o.add<ui::Button>(std::move(handler), num);
    b.disabled_sprite = "ui_button_grey";
    const float room = std::max(0.f, back.size.x - 24);
    // The caption follows the height up to 26: a height of 60 gives 27, cut to 26, and 52 gives
    // 23.4. The smallest height, 44, gives 19.8, still above the text minimum.
    auto& t = text(o, std::move(words), std::min(look::kBody + 2, back.size.y * 0.45f), look::text,
                   {room, back.size.y - 12});
    t.shrink_to_fit = true;
    // caption() finds the label by this name; price_button and TabRow::select depend on it through
    // caption().
    t.object().set_name("Caption");
    t.object().set_local_position({0, 2});  // the art's shade sits at the bottom
    return b;
}

ui::Label& caption(ui::Button& b) { return b.object().need("Caption").need<ui::Label>(); }

// Changes only the sprite and the words. The pair is centred for the new width when arrange() next
// runs.
void PriceTag::set(Currency c, long long value) {
    icon->sprite = currency_sprite(c);
    amount->text = amount_text(value);
}

// Treats icon, gap and amount as one block centred on x = 0. With a 32 wide icon, a gap of 8 and
// words 86 wide, the total is 126 and left is -63, so the icon's centre lands at -47 and the
// label's at 20.
void PriceTag::arrange() {
    if (!icon || !amount) return;
    // While the label reports no measured width, 0.55 of the font size per character stands in:
    // "12,500" at 26 counts as 85.8.
    const float w = amount->text_size().x > 0 ? amount->text_size().x
                                              : 0.55f * amount->font_size * float(amount->text.size());
    const float total = icon->size.x + gap + w;
    const float left = -total / 2;
    icon->object().set_local_position({left + icon->size.x / 2, 2});
    amount->size.x = w;
    amount->object().set_local_position({left + icon->size.x + gap + w / 2, 2});
}

ui::Button& price_button(eng::Object& parent, Currency currency, long long amount, Style style,
                         ui::Handler handler, int num, Vec2 size) {
    ui::Button& b = button(parent, amount_text(amount), style, std::move(handler), num, size);
    eng::Object& o = b.object();
    auto& tag = o.add<PriceTag>();
    tag.amount = &caption(b);
    // arrange() makes the label's box exactly as wide as its words, so fitting the words to the
    // box is switched off.
    tag.amount->shrink_to_fit = false;
    tag.icon = &icon(o, currency_sprite(currency), {32, 32});
    tag.arrange();
    return b;
}

ui::Bar& bar(eng::Object& parent, Vec2 size, BarColor color) {
    auto& b = make(parent, "Bar").add<ui::Bar>(bar_sprite(color));
    b.size = size;
    // 15% of the height, held to 3..6: 28 gives 4.2, 16 is raised to 3, 48 is cut to 6.
    b.padding = std::clamp(size.y * 0.15f, 3.f, 6.f);
    return b;
}

ui::Slider& slider(eng::Object& parent, float width, float value) {
    auto& s = make(parent, "Slider").add<ui::Slider>();
    s.size = {width, 48};
    s.set_value(value);
    return s;
}

ui::ScrollList& scroll_list(eng::Object& parent, Vec2 size, float spacing) {
    auto& list = make(parent, "List").add<ui::ScrollList>();
    list.size = size;
    list.back = "ui_panel_inner";
    list.inset = 8;
    auto& col = list.content().add<ui::Column>();
    col.spacing = spacing;
    col.padding = 6;
    col.fit = true;
    // The thumb is a child of the list, not of content(), so the column does not lay it out as a
    // row.
    make(list.object(), "Thumb").add<ui::ScrollThumb>();
    return list;
}

eng::Object& row(eng::Object& parent, float spacing, float height) {
    eng::Object& o = make(parent, "Row");
    o.add<ui::Widget>().size = {0, height};
    auto& r = o.add<ui::Row>();
    r.spacing = spacing;
    r.fit = true;
    return o;
}

eng::Object& column(eng::Object& parent, float spacing, float width) {
    eng::Object& o = make(parent, "Column");
    o.add<ui::Widget>().size = {width, 0};
    auto& c = o.add<ui::Column>();
    c.spacing = spacing;
    c.fit = true;
    return o;
}

eng::Object& grid(eng::Object& parent, Vec2 cell, int columns, Vec2 spacing) {
    eng::Object& o = make(parent, "Grid");
    // Must precede the width, which needs at least one column. Six cells of 100 with gaps of 10
    // give 600 + 50 = 650.
    columns = std::max(1, columns);
    o.add<ui::Widget>().size = {columns * cell.x + (columns - 1) * spacing.x, 0};
    auto& g = o.add<ui::Grid>();
    g.cell = cell;
    g.spacing = spacing;
    g.columns = columns;
    g.fit = true;
    return o;
}

}  // namespace kit
