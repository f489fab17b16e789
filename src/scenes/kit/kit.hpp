#pragma once
// The widget kit: the pieces every screen is made of, in one look. Each function builds under
// `parent` and returns what the caller goes on to fill or place. Every visible word comes from the
// caller. Place pieces with ui::anchor, or put them in a kit::row / column / grid.
//
//   auto& shop = kit::popup(canvas, words.shop_title, {760, 520});
//   auto& cells = kit::grid(shop.body(), {112, 112}, 5);
//   for (int i = 0; i < 10; ++i) kit::item_cell(cells, icon_of(i), stars_of(i), level_of(i), "Weapon_Pick",
//   i); kit::price_button(shop.body(), kit::Currency::Gem, 300, kit::Style::Blue, "Buy_Gem", 3);
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "ui/bar.hpp"
#include "ui/button.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/scroll_list.hpp"

namespace kit {

using eng::Color;
using eng::Vec2;

// The kit's colours and sizes.
namespace look {
inline const Color text = Color::hex(0xffffff);
inline const Color soft = Color::hex(0xb8c2e0);                          // labels beside values
inline const Color title = Color::hex(0x52e3f2);                         // item names, popup titles
inline const Color gold = Color::hex(0xffd447);                          // levels, prices
inline const Color good = Color::hex(0x7ee04a);                          // gains
inline const Color ink = Color::hex(0x141a2e);                           // outlines and dimmers
inline constexpr float kSmall = 18, kBody = 24, kTitle = 30, kBig = 38;  // text, never under 16
inline constexpr float kMinText = 16;
inline constexpr float kMinButton = 44;  // no button is smaller either way
inline constexpr float kButtonHeight = 60;
inline constexpr float kOutline = 3;  // text outline
inline constexpr float kDim = 0.68f;  // the popup dimmer's alpha
}  // namespace look

enum class Style { Green, Blue, Orange, Red, Grey };
enum class Currency { Gold, Gem, Ticket };
enum class PanelKind { Main, Header, Inner };
enum class BarColor { Red, Green, Yellow, Blue };

std::string button_sprite(Style s);
std::string currency_sprite(Currency c);
std::string bar_sprite(BarColor c);
// 1284900 as "1,284,900".
std::string amount_text(long long amount);

// Text with the kit's outline; size is kept at 16 or more.
ui::Label& text(eng::Object& parent, std::string words, float size = look::kBody, Color color = look::text,
                Vec2 box = {0, 0});
// A sprite at a size.
ui::Image& icon(eng::Object& parent, std::string sprite, Vec2 size);
// A dark blue nine-slice panel.
ui::Image& panel(eng::Object& parent, Vec2 size, PanelKind kind = PanelKind::Main);
// The red notification dot at the parent's top-right corner.
ui::Image& badge(eng::Object& parent);

// A chunky button with a caption. Disabled, it turns grey.
ui::Button& button(eng::Object& parent, std::string words, Style style, ui::Handler handler, int num = 0,
                   Vec2 size = {200, look::kButtonHeight});
// The caption a kit button was built with.
ui::Label& caption(ui::Button& b);

// A button that shows a price: currency icon and amount, centred together.
class PriceTag : public eng::Component, public ui::Layout {
  public:
    eng::Ref<ui::Image> icon;
    eng::Ref<ui::Label> amount;
    float gap = 8;
    void set(Currency c, long long value);
    void arrange() override;
};
ui::Button& price_button(eng::Object& parent, Currency currency, long long amount, Style style,
                         ui::Handler handler, int num = 0, Vec2 size = {200, look::kButtonHeight});

// Five stars; counts above five show the second colour from the left (7 = two violet, three gold).
class StarRow : public eng::Component {
  public:
    static constexpr int kStars = 5;
    std::vector<eng::Ref<ui::Image>> stars;
    int count() const { return count_; }
    void set(int count);

  private:
    int count_ = 0;
};
StarRow& star_row(eng::Object& parent, int count, float star_size = 28, bool show_empty = true);

// An inventory cell: frame, icon, stars at the bottom left, level text at the top right. A button
// that sends handler(num); select() frames it in green.
class ItemCell : public eng::Component {
  public:
    eng::Ref<ui::Image> frame, picture, lock;
    eng::Ref<ui::Label> level;
    eng::Ref<StarRow> star_row;
    bool selected() const { return selected_; }
    void select(bool on);
    void set_locked(bool on);
    void set(std::string icon, int stars, std::string level_text);

  private:
    bool selected_ = false;
};
ItemCell& item_cell(eng::Object& parent, std::string icon, int stars, std::string level_text,
                    ui::Handler handler, int num = 0, Vec2 size = {108, 108});

// A stat line: words on the left, a value on the right (colour marks allowed).
struct ListRow {
    ui::Image& back;
    ui::Label& left;
    ui::Label& right;
};
ListRow list_row(eng::Object& parent, std::string left, std::string right, Vec2 size = {440, 48});

// Tabs in a row. Clicking one selects it and sends handler(index) to target.
class TabRow : public eng::Component {
  public:
    std::vector<eng::Ref<ui::Button>> tabs;
    int selected() const { return selected_; }
    void select(int index);

  private:
    int selected_ = -1;
};
TabRow& tab_row(eng::Object& parent, const std::vector<std::string>& words, ui::Handler handler,
                eng::Ref<eng::Object> target, int selected = 0, Vec2 tab_size = {156, 56});

// Sent by a popup's close button to the popup.
inline constexpr eng::Message<int> Close_Popup{"Close_Popup"};

// A dimmer over the whole canvas that blocks what is below, a panel that pops in, a title and a
// close button. Built closed; open() shows it.
class Popup : public eng::Component {
  public:
    eng::Ref<eng::Object> panel, inside, dimmer;
    eng::Ref<ui::Label> title;
    std::function<void()> on_close;  // after it has closed
    Popup();
    void open();
    void close();
    bool is_open() const { return open_; }
    // Where the popup's content goes: the panel below the title.
    eng::Object& body() const { return *inside; }

  private:
    bool open_ = false;
};
Popup& popup(eng::Object& parent, std::string title, Vec2 size = {720, 480});

// A progress bar in one of the fill colours.
ui::Bar& bar(eng::Object& parent, Vec2 size, BarColor color = BarColor::Green);
ui::Slider& slider(eng::Object& parent, float width, float value = 0);

// A scroll list in an inner panel, its rows in a column; add rows to list.content().
ui::ScrollList& scroll_list(eng::Object& parent, Vec2 size, float spacing = 8);

// Empty holders that lay out their children. Rows and columns take their length from what they hold.
eng::Object& row(eng::Object& parent, float spacing = 12, float height = look::kButtonHeight);
eng::Object& column(eng::Object& parent, float spacing = 12, float width = 0);
eng::Object& grid(eng::Object& parent, Vec2 cell, int columns, Vec2 spacing = {8, 8});

}  // namespace kit
