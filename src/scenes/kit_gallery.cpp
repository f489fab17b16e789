/*
 * Builds one demo screen from the kit's widgets and answers its buttons. build() creates a canvas
 * root with a Gallery component, then each section function adds its part and stores in the
 * Gallery the pieces that change later. Clicks come back to the root as messages carrying a
 * number: Kit_Pick holds a cell index, Kit_Action a case for act(). The sections must have filled
 * the Gallery's references before a message arrives, and the loop that aims buttons without a
 * target at the root has to run after them.
 */
#include "scenes/kit_gallery.hpp"

#include <array>
#include <string>

#include "engine/world.hpp"
#include "scenes/kit/kit.hpp"
#include "ui/canvas.hpp"

namespace scenes {
namespace {

using eng::Vec2;
using ui::AnchorX;
using ui::AnchorY;

inline constexpr eng::Message<int> Kit_Tab{"Kit_Tab"};
inline constexpr eng::Message<int> Kit_Pick{"Kit_Pick"};
inline constexpr eng::Message<int> Kit_Action{"Kit_Action"};
inline constexpr eng::Message<int> Kit_Buy{"Kit_Buy"};

// The sections are placed by hand inside this size. Across, 24 + 504 on the left and 650 + 24 on
// the right leave 30 between the halves. Down the right side, the grid ends at 96 + 320 = 416 and
// the shop takes the last 180, leaving 8.
constexpr Vec2 kPanel{1232, 604};
constexpr Vec2 kCell{100, 100};
// 18 cells in six columns make three rows. The cells beyond kItems are filled with empty ones.
constexpr int kColumns = 6, kCells = 18;
constexpr float kPad = 24;

struct Sample {
    const char* icon;
    int stars;
    const char* level;
};
// Gallery items; the game's own come from its tables.
constexpr std::array<Sample, 14> kItems{{
    {"ui_icon_gold", 1, "+2"},
    {"ui_icon_gem", 3, "+7"},
    {"ui_icon_ticket", 3, ""},
    {"ui_icon_gold", 2, "+8"},
    {"ui_icon_gem", 1, "+4"},
    {"ui_icon_ticket", 4, ""},
    {"ui_icon_gem", 3, "+5"},
    {"ui_icon_gold", 2, "+10"},
    {"ui_icon_ticket", 1, ""},
    {"ui_icon_gem", 7, "+2"},
    {"ui_icon_gold", 3, "+7"},
    {"ui_icon_ticket", 2, ""},
    {"ui_icon_gem", 5, "+8"},
    {"ui_icon_gold", 4, "+4"},
}};

// Answers the gallery's buttons: picking a cell shows it, upgrading adds a star.
class Gallery : public eng::Component {
  public:
    // One entry per kItems row, in the same order, so one index serves both. The empty cells of
    // the grid are not in here.
    std::vector<eng::Ref<kit::ItemCell>> cells;
    eng::Ref<kit::ItemCell> detail;
    eng::Ref<kit::StarRow> detail_stars;
    eng::Ref<kit::Popup> reward;
    eng::Ref<ui::Bar> health;
    // Starts at 1 to agree with detail(), which is built from kItems[1]; change both together. It
    // has to stay a valid index into cells and kItems, as act() uses it unchecked.
    int picked = 1;

    Gallery() {
        // Nothing to do here for a tab: the button's own action has already moved the highlight
        // through TabRow::select.
        on(Kit_Tab, [](int) {});
        on(Kit_Buy, [](int) {});
        on(Kit_Pick, [this](int i) { pick(i); });
        on(Kit_Action, [this](int what) { act(what); });
    }

    void pick(int i) {
        // Tested against kItems, not kCells, since only those cells are stored; 14 to 17 are
        // ignored.
        if (i < 0 || i >= int(kItems.size())) return;
        // The old cell is cleared before the new one is marked, so picking the same cell twice
        // still leaves it selected.
        cells[std::size_t(picked)]->select(false);
        picked = i;
        cells[std::size_t(i)]->select(true);
        const Sample& s = kItems[std::size_t(i)];
        // Zero stars hides the row inside the big cell, because detail_stars shows the count
        // beside it.
        detail->set(s.icon, 0, s.level);
        detail_stars->set(s.stars);
    }

    // The number is the one given to the button: 0 comes from both the level and Reward buttons, 1
    // from Upgrade, 2 from Dismantle. Equip (3) and the panel's close button (4) reach the default
    // and do nothing.
    void act(int what) {
        switch (what) {
            case 0:
                reward->open();
                break;
            case 1: {  // upgrade: one more star, up to ten
                auto& stars = *cells[std::size_t(picked)]->star_row;
                // Ten is the most StarRow holds, five stars in the second colour. A cell at 7 goes
                // to 8 and shows three of them; one at 10 stays there.
                const int n = std::min(stars.count() + 1, 10);
                // ItemCell::set replaces icon and level too, so both are passed again from the
                // table.
                cells[std::size_t(picked)]->set(kItems[std::size_t(picked)].icon, n,
                                                kItems[std::size_t(picked)].level);
                detail_stars->set(n);
                break;
            }
            case 2:
                // Each press takes 0.15 off, so the first brings the bar from 0.72 to 0.57.
                health->set_value(health->value() - 0.15f);
                break;
            default:
                break;
        }
    }
};

eng::Object& holder(eng::Object& parent, const char* name, Vec2 size) {
    eng::Object& o = parent.world().create(name, &parent);
    o.add<ui::Widget>().size = size;
    return o;
}

// A currency amount in a dark pill, as the lobby's top bar shows it.
void wallet(eng::Object& bar, kit::Currency c, long long amount, float right) {
    ui::Image& pill = kit::panel(bar, {196, 44}, kit::PanelKind::Inner);
    ui::anchor(pill.object(), AnchorX::Right, AnchorY::Middle, {-right, 0});
    ui::Image& icon = kit::icon(pill.object(), kit::currency_sprite(c), {32, 32});
    ui::anchor(icon.object(), AnchorX::Left, AnchorY::Middle, {10, 0});
    ui::Label& text =
        kit::text(pill.object(), kit::amount_text(amount), kit::look::kBody, kit::look::text, {130, 40});
    text.align = ui::HAlign::Right;
    ui::anchor(text.object(), AnchorX::Right, AnchorY::Middle, {-14, 0});
}

void top_bar(eng::Object& canvas) {
    eng::Object& bar = holder(canvas, "Top Bar", {1280, 76});
    ui::anchor(bar, AnchorX::Stretch, AnchorY::Top);
    ui::Button& level = kit::button(bar, "LV.17", kit::Style::Blue, "Kit_Action", 0, {104, 52});
    ui::anchor(level.object(), AnchorX::Left, AnchorY::Middle, {16, 0});
    ui::Bar& xp = kit::bar(bar, {236, 28}, kit::BarColor::Green);
    xp.set_value(0.624f, true);
    ui::anchor(xp.object(), AnchorX::Left, AnchorY::Middle, {132, 0});
    // A fixed text, not read from the bar; it has to be changed together with the 0.624 above.
    kit::text(xp.object(), "62.40%", kit::look::kSmall);
    ui::Button& gift = kit::button(bar, "Reward", kit::Style::Orange, "Kit_Action", 0, {140, 52});
    ui::anchor(gift.object(), AnchorX::Left, AnchorY::Middle, {388, 0});
    kit::badge(gift.object());
    wallet(bar, kit::Currency::Gold, 1284900, 444);
    wallet(bar, kit::Currency::Gem, 640, 230);
    wallet(bar, kit::Currency::Ticket, 212, 16);
}

void detail(eng::Object& panel, Gallery& g) {
    ui::Image& box = kit::panel(panel, {504, 200}, kit::PanelKind::Inner);
    box.object().set_name("Detail");
    ui::anchor(box.object(), AnchorX::Left, AnchorY::Top, {kPad, -96});
    kit::ItemCell& big =
        kit::item_cell(box.object(), kItems[1].icon, 0, kItems[1].level, "Kit_Pick", 1, {164, 164});
    big.select(true);
    big.object().need<ui::Button>().set_interactable(false);
    // The big cell is only a display, so its button is off. Without this line the disabled button
    // would show item_cell's plain frame instead of the selected one.
    big.object().need<ui::Button>().disabled_sprite = "ui_cell_selected";
    ui::anchor(big.object(), AnchorX::Left, AnchorY::Middle, {18, 0});
    g.detail = &big;
    ui::Label& name =
        kit::text(box.object(), "Arc Carbine", kit::look::kBig - 4, kit::look::title, {290, 44});
    name.align = ui::HAlign::Left;
    // 200 is the cell's offset 18, its width 164 and a gap of 18. The box of 290 then ends at 490,
    // inside the panel's 504.
    ui::anchor(name.object(), AnchorX::Left, AnchorY::Top, {200, -22});
    kit::StarRow& stars = kit::star_row(box.object(), kItems[1].stars, 30);
    ui::anchor(stars.object(), AnchorX::Left, AnchorY::Top, {200, -78});
    g.detail_stars = &stars;
    ui::Label& power =
        kit::text(box.object(), "Power [7ee04a]+214[-]", kit::look::kBody, kit::look::soft, {290, 34});
    power.align = ui::HAlign::Left;
    ui::anchor(power.object(), AnchorX::Left, AnchorY::Top, {200, -124});
}

void stats(eng::Object& panel) {
    // Seven rows of 48 with gaps of 8 need 384, about twice the list's height, so this list really
    // scrolls.
    ui::ScrollList& list = kit::scroll_list(panel, {504, 188});
    ui::anchor(list.object(), AnchorX::Left, AnchorY::Top, {kPad, -306});
    const std::array<std::array<const char*, 2>, 7> rows{{{"Damage", "420 [6fb4ff]+ 588[-]"},
                                                          {"Bullets", "30"},
                                                          {"Fire rate", "0.25"},
                                                          {"Reload", "2.2"},
                                                          {"Range", "12.5"},
                                                          {"Critical", "15%"},
                                                          {"Pierce", "2"}}};
    for (auto& r : rows) kit::list_row(list.content(), r[0], r[1], {list.view_size().x - 22, 48});
}

void actions(eng::Object& panel) {
    // Three buttons of 158 and two gaps of 14 come to 502, just within the 504 of the boxes above.
    eng::Object& line = kit::row(panel, 14);
    ui::anchor(line, AnchorX::Left, AnchorY::Bottom, {kPad, kPad});
    kit::button(line, "Equip", kit::Style::Blue, "Kit_Action", 3, {158, 60});
    kit::button(line, "Upgrade", kit::Style::Green, "Kit_Action", 1, {158, 60});
    kit::button(line, "Dismantle", kit::Style::Red, "Kit_Action", 2, {158, 60});
}

void inventory(eng::Object& panel, Gallery& g) {
    eng::Object& cells = kit::grid(panel, kCell, kColumns, {10, 10});
    ui::anchor(cells, AnchorX::Right, AnchorY::Top, {-kPad, -96});
    for (int i = 0; i < kCells; ++i) {
        if (i < int(kItems.size())) {
            const Sample& s = kItems[std::size_t(i)];
            kit::ItemCell& c = kit::item_cell(cells, s.icon, s.stars, s.level, "Kit_Pick", i, kCell);
            // Stored in loop order, which keeps a cell's index equal to the number its button
            // sends.
            g.cells.push_back(&c);
            if (i == 11) c.set_locked(true);
            if (i == 4) kit::badge(c.object());
        } else {
            kit::ItemCell& empty = kit::item_cell(cells, "", 0, "", "Kit_Pick", i, kCell);
            empty.object().need<ui::Button>().set_interactable(false);
        }
    }
    // Needs the cells from the loop above. From here on pick() moves the mark.
    g.cells[std::size_t(g.picked)]->select(true);
}

void shop(eng::Object& panel, Gallery& g) {
    ui::Image& box = kit::panel(panel, {650, 156}, kit::PanelKind::Inner);
    box.object().set_name("Shop");
    ui::anchor(box.object(), AnchorX::Right, AnchorY::Bottom, {-kPad, kPad});

    eng::Object& meters = kit::column(box.object(), 6, 290);
    ui::anchor(meters, AnchorX::Left, AnchorY::Middle, {20, 0});
    auto meter = [&](const char* words, kit::BarColor c, float v) -> ui::Bar& {
        // Label 86, gap 12 and bar 190 make 288, within the column's 290. A wider label needs a
        // narrower bar.
        eng::Object& line = kit::row(meters, 12, 28);
        ui::Label& l = kit::text(line, words, kit::look::kSmall, kit::look::soft, {86, 28});
        l.align = ui::HAlign::Left;
        ui::Bar& b = kit::bar(line, {190, 26}, c);
        b.set_value(v, true);
        return b;
    };
    ui::Bar& hp = meter("Health", kit::BarColor::Red, 0.72f);
    hp.trail = "ui_bar_fill_yellow";
    // Only this bar is kept, as act() changes no other.
    g.health = &hp;
    meter("Shield", kit::BarColor::Blue, 0.45f);
    meter("Energy", kit::BarColor::Yellow, 0.9f);
    eng::Object& volume = kit::row(meters, 12, 40);
    ui::Label& l = kit::text(volume, "Music", kit::look::kSmall, kit::look::soft, {86, 28});
    l.align = ui::HAlign::Left;
    kit::slider(volume, 190, 0.6f);

    // Two columns of 150 and a gap of 12 take 312. With the meters' 290 and the side offsets 20
    // and 18 that is 640 of the box's 650.
    eng::Object& prices = kit::grid(box.object(), {150, 60}, 2, {12, 12});
    ui::anchor(prices, AnchorX::Right, AnchorY::Middle, {-18, 0});
    kit::price_button(prices, kit::Currency::Gold, 12500, kit::Style::Orange, "Kit_Buy", 0, {150, 60});
    kit::price_button(prices, kit::Currency::Gem, 300, kit::Style::Blue, "Kit_Buy", 1, {150, 60});
    kit::price_button(prices, kit::Currency::Ticket, 5, kit::Style::Green, "Kit_Buy", 2, {150, 60});
    kit::button(prices, "Sold out", kit::Style::Green, "Kit_Buy", 3, {150, 60}).set_interactable(false);
}

void reward_popup(eng::Object& canvas, Gallery& g) {
    kit::Popup& p = kit::popup(canvas, "Daily Reward", {660, 420});
    g.reward = &p;
    eng::Object& body = p.body();
    ui::Label& note =
        kit::text(body, "Come back tomorrow for more.", kit::look::kBody, kit::look::soft, {560, 34});
    ui::anchor(note.object(), AnchorX::Center, AnchorY::Top, {0, -6});
    eng::Object& gifts = kit::row(body, 24, 124);
    ui::anchor(gifts, AnchorX::Center, AnchorY::Middle, {0, 12});
    const std::array<Sample, 3> gifts_list{
        {{"ui_icon_gold", 0, "x1,000"}, {"ui_icon_gem", 0, "x50"}, {"ui_icon_ticket", 0, "x3"}}};
    for (int i = 0; i < 3; ++i) {
        const Sample& s = gifts_list[std::size_t(i)];
        // Numbers from 10 up keep these apart from the shop's 0 to 3, which use the same message.
        kit::item_cell(gifts, s.icon, s.stars, s.level, "Kit_Buy", 10 + i, {124, 124});
    }
    ui::Button& claim =
        kit::button(body, "Claim", kit::Style::Green, std::string(kit::Close_Popup.name), 0, {220, 64});
    // Set here so that the message reaches the popup, and Claim closes it just as the corner
    // button does. The loop at the end of build() skips buttons that already have a target.
    claim.target = p.object();
    ui::anchor(claim.object(), AnchorX::Center, AnchorY::Bottom, {0, 0});
}

void build(eng::World& world) {
    eng::Object& root = world.create("Kit");
    root.add<ui::Canvas>();
    // Added before the sections, which take it by reference and fill it in.
    auto& g = root.add<Gallery>();
    auto& backdrop = world.create("Backdrop", &root).add<ui::Image>("ui_dim");
    backdrop.color = eng::Color::hex(0x232b4a);
    ui::anchor(backdrop.object(), AnchorX::Stretch, AnchorY::Stretch);

    top_bar(root);
    ui::Image& panel = kit::panel(root, kPanel);
    ui::anchor(panel.object(), AnchorX::Center, AnchorY::Bottom, {0, 16});
    eng::Object& p = panel.object();
    kit::tab_row(p, {"Hero", "Friend 1", "Friend 2"}, "Kit_Tab", root.ref(), 0);
    // tab_row names its object "Tabs", and the lookup relies on that.
    ui::anchor(*p.child("Tabs"), AnchorX::Left, AnchorY::Top, {kPad, -22});
    ui::Image& close = kit::icon(p, "ui_close", {56, 56});
    close.object().set_name("Close");
    close.object().add<ui::Button>("Kit_Action", 4, root.ref());
    ui::anchor(close.object(), AnchorX::Right, AnchorY::Top, {-20, -20});
    detail(p, g);
    stats(p);
    actions(p);
    inventory(p, g);
    shop(p, g);
    reward_popup(root, g);
    // Every button above sends to the gallery.
    for (ui::Button* b : root.get_all_in_children<ui::Button>(true))
        if (!b->target && b->message != kit::Close_Popup.name) b->target = root.ref();
}

}  // namespace

// Passes build itself without calling it. It takes only the world, so it creates its own canvas
// and everything under it.
void add_kit_gallery(eng::World& world) { world.add_scene("Kit", build); }

}  // namespace scenes
