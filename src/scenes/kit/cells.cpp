// Stars, inventory cells, stat rows and tabs.
#include <algorithm>

#include "engine/world.hpp"
#include "scenes/kit/kit.hpp"

namespace kit {
namespace {

eng::Object& make(eng::Object& parent, std::string name) {
    return parent.world().create(std::move(name), &parent);
}

}  // namespace

// Clamps to 0..10, then picks each sprite from the count. For 7, second is 2, so the first two
// stars take the second colour and the other three the first. For 3, second is -2 and the last two
// stars are empty. Visibility is left alone; star_row and ItemCell::set handle that.
void StarRow::set(int count) {
    count_ = std::clamp(count, 0, 2 * kStars);
    const int second = count_ - kStars;  // stars past five recolour from the left
    for (int i = 0; i < int(stars.size()); ++i) {
        ui::Image& s = *stars[std::size_t(i)];
        s.sprite = i < second ? "star_full_2" : i < count_ ? "star_full" : "star_empty";
    }
}

StarRow& star_row(eng::Object& parent, int count, float star_size, bool show_empty) {
    eng::Object& o = make(parent, "Stars");
    o.add<ui::Widget>().size = {0, star_size};
    auto& line = o.add<ui::Row>();
    line.spacing = 2;
    line.fit = true;
    auto& row = o.add<StarRow>();
    for (int i = 0; i < StarRow::kStars; ++i) {
        auto& s = make(o, "Star").add<ui::Image>("star_empty");
        s.size = {star_size, star_size};
        // All five stars are created and kept whatever the count, because ItemCell::set indexes 0
        // to 4 and may need a hidden one later.
        row.stars.push_back(&s);
    }
    row.set(count);
    if (!show_empty)
        for (int i = count; i < StarRow::kStars; ++i) row.stars[std::size_t(i)]->object().set_active(false);
    line.arrange();
    return row;
}

void ItemCell::select(bool on) {
    selected_ = on;
    frame->sprite = on ? "ui_cell_selected" : "ui_cell";
}

// Touches only the lock and the picture's tint. The button keeps its state, so a caller that wants
// no clicks must also switch the button off.
void ItemCell::set_locked(bool on) {
    lock->object().set_active(on);
    picture->color = on ? Color{0.45f, 0.45f, 0.5f, 1} : look::text;
}

// Replaces all three parts, so a caller changing one passes the others again. Stars past the count
// are hidden instead of drawn empty: 0 shows none, and 7 shows all five, two of them in the second
// colour.
void ItemCell::set(std::string icon_sprite, int stars, std::string level_text) {
    picture->sprite = std::move(icon_sprite);
    level->text = std::move(level_text);
    star_row->set(stars);
    for (int i = 0; i < StarRow::kStars; ++i) star_row->stars[std::size_t(i)]->object().set_active(i < stars);
}

ItemCell& item_cell(eng::Object& parent, std::string icon_sprite, int stars, std::string level_text,
                    ui::Handler handler, int num, Vec2 size) {
    eng::Object& o = make(parent, "Cell");
    auto& back = o.add<ui::Image>("ui_cell", ui::ImageType::Sliced);
    back.size = {std::max(size.x, look::kMinButton), std::max(size.y, look::kMinButton)};
    auto& b = o.add<ui::Button>(std::move(handler), num);
    // Keeps the plain frame on a disabled cell. A cell that is both selected and disabled needs
    // its own sprite here.
    b.disabled_sprite = "ui_cell";
    auto& cell = o.add<ItemCell>();
    cell.frame = &back;
    cell.picture = &icon(o, std::move(icon_sprite), back.size * 0.68f);
    cell.picture->object().set_local_position({0, back.size.y * 0.04f});
    // A cell 108 wide gets stars of 16.2; 80 would give 12 and is raised to 14, 164 would give
    // 24.6 and is cut to 24.
    const float star = std::clamp(back.size.x * 0.15f, 14.f, 24.f);
    cell.star_row = &star_row(o, stars, star, false);
    ui::anchor(cell.star_row->object(), ui::AnchorX::Left, ui::AnchorY::Bottom, {10, 9});
    auto& level = text(o, std::move(level_text), look::kSmall + 2, look::gold, {back.size.x - 20, 24});
    level.align = ui::HAlign::Right;
    ui::anchor(level.object(), ui::AnchorX::Right, ui::AnchorY::Top, {-10, -8});
    cell.level = &level;
    auto& lock = icon(o, "ui_lock", back.size * 0.4f);
    lock.depth = 5;
    lock.object().set_active(false);
    cell.lock = &lock;
    return cell;
}

ListRow list_row(eng::Object& parent, std::string left, std::string right, Vec2 size) {
    eng::Object& o = make(parent, "Row");
    auto& back = o.add<ui::Image>("ui_row", ui::ImageType::Sliced);
    back.size = {size.x, std::max(size.y, look::kMinButton)};
    // Half the row less the 16 margin: at 440 each box is 204, and 16 + 204 + 204 + 16 fills the
    // row, so the two texts meet without overlapping.
    const Vec2 box{back.size.x / 2 - 16, back.size.y};
    auto& l = text(o, std::move(left), look::kBody - 2, look::soft, box);
    l.align = ui::HAlign::Left;
    ui::anchor(l.object(), ui::AnchorX::Left, ui::AnchorY::Middle, {16, 0});
    auto& r = text(o, std::move(right), look::kBody, look::text, box);
    r.align = ui::HAlign::Right;
    ui::anchor(r.object(), ui::AnchorX::Right, ui::AnchorY::Middle, {-16, 0});
    return {back, l, r};
}

// Only restyles the tabs and sends nothing. An index outside the list, such as -1, leaves them all
// off.
void TabRow::select(int index) {
    selected_ = index;
    for (int i = 0; i < int(tabs.size()); ++i) {
        ui::Button& t = *tabs[std::size_t(i)];
        t.object().need<ui::Image>().sprite = i == index ? "ui_tab_on" : "ui_tab_off";
        caption(t).color = i == index ? look::text : look::soft;
    }
}

TabRow& tab_row(eng::Object& parent, const std::vector<std::string>& words, ui::Handler handler,
                eng::Ref<eng::Object> target, int selected, Vec2 tab_size) {
    eng::Object& o = row(parent, 8, std::max(tab_size.y, look::kMinButton));
    o.set_name("Tabs");
    auto& tabs = o.add<TabRow>();
    for (int i = 0; i < int(words.size()); ++i) {
        // The handler is copied, not moved, since each tab needs its own.
        ui::Button& b = button(o, words[std::size_t(i)], Style::Grey, handler, i, tab_size);
        b.object().set_name("Tab");
        b.object().add<ui::TabMark>();
        b.target = target;
        b.disabled_sprite = "ui_tab_off";
        // Holds the TabRow by reference, which works because it sits on the tabs' parent object.
        b.action = [&tabs, i] { tabs.select(i); };
        tabs.tabs.push_back(&b);
    }
    tabs.select(selected);
    return tabs;
}

}  // namespace kit
