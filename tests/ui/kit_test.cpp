// The widget kit, built as the gallery shows it and worked with the real pointer.
#include "scenes/kit/kit.hpp"

#include "engine/atlas.hpp"
#include "scenes/kit_gallery.hpp"
#include "support.hpp"

namespace uitest {
namespace {

// Builds kit widgets in a test world, works them with clicks at their centres, and checks what
// they show, what they send and what the pointer can reach. The gallery test walks the whole tree
// of one opened scene, while the other fixture tests build just the widgets they need. Rects come
// from layout, so a frame, a layout refresh or a walk of the layer has to come before a rect is
// read or tapped.
class KitTest : public UiTest {
  protected:
    // Opens the scene and lets one frame go by before looking up its root, so callers get a
    // gallery that has already run. The world owns the returned object.
    eng::Object& gallery() {
        scenes::add_kit_gallery(world);
        world.open_scene("Kit");
        frame();
        return *world.find("Kit");
    }
    // The rect is read at the moment of the call, so layout must be current or the click lands
    // where the widget used to be.
    void tap(const ui::Widget& w) { click(w.rect().center()); }
};

TEST(KitText, AmountsGetThousandsSeparators) {
    // 999 and 1000 sit on either side of the first separator, and 1284900 needs two. The minus
    // sign is no digit: -12500 gets its comma where 12500 does.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1284900, "1,284,900"}, {-12500, "-12,500"}};
    for (auto& [n, want] : cases) EXPECT_EQ(kit::amount_text(n), want);
}

TEST_F(KitTest, TheGalleryIsWiredDrawnFromTheAtlasAndKeepsItsSizes) {
    eng::Object& g = gallery();
    const eng::Atlas atlas = eng::Atlas::load(LW_ASSET_DIR);
    std::vector<std::string> sprites;
    for (auto* i : g.get_all_in_children<ui::Image>(true)) sprites.push_back(i->sprite);
    for (auto* b : g.get_all_in_children<ui::Bar>(true))
        sprites.insert(sprites.end(), {b->back, b->fill, b->trail});
    for (auto* s : g.get_all_in_children<ui::Slider>(true))
        sprites.insert(sprites.end(), {s->back, s->fill, s->knob});
    for (auto* b : g.get_all_in_children<ui::Button>(true)) sprites.push_back(b->disabled_sprite);
    // An empty name means that part has no picture and passes; any other name must be in the
    // atlas.
    for (const std::string& s : sprites) EXPECT_TRUE(s.empty() || atlas.find(s)) << "missing sprite " << s;
    for (auto* l : g.get_all_in_children<ui::Label>(true)) EXPECT_GE(l->font_size, 16) << l->text;
    std::vector<ui::Button*> live;
    for (ui::Button* b : g.get_all_in_children<ui::Button>(true)) {
        // A button without a target sends its message to its own object.
        eng::Object& to = b->target ? *b->target : b->object();
        bool answered = false;
        // One answering component on the receiver is enough.
        for (auto& c : to.components()) answered = answered || c->answers(b->message);
        EXPECT_TRUE(answered) << b->message << " has no receiver";
        const Rect r = b->object().need<ui::Widget>().rect();
        // The shorter side counts, so a wide but flat button fails. The 0.01 leaves room for float
        // rounding.
        EXPECT_GE(std::min(r.w, r.h), kit::look::kMinButton - 0.01f) << b->message << " " << b->num;
        // Receiver and size are checked for every button, but only active, interactable ones go on
        // to the reach and overlap checks, since a hidden page may share its place with a shown
        // one.
        if (b->object().active() && b->interactable()) live.push_back(b);
    }
    // Every live button can be tapped, and nothing drawn later covers any of it: no other widget
    // and no other button.
    const auto drawn = world.service<ui::Layer>().visit();
    for (ui::Button* b : live) {
        const ui::Widget& w = b->object().need<ui::Widget>();
        EXPECT_TRUE(pointer.reachable(w)) << b->message << b->num;
        const Rect r = w.rect();
        // The walk is in drawing order, so widgets met before the button's own lie beneath it and
        // cannot cover it.
        bool after = false;
        for (const ui::Visit& v : drawn) {
            if (v.widget == &w) after = true;
            // The flag is set before this test, so the button's own widget comes through here too.
            // It is skipped along with its icon and caption, which are meant to lie on the button.
            if (!after || v.widget->object().is_under(b->object())) continue;
            const Rect x = r.intersect(v.widget->rect());
            // Up to one square pixel of overlap passes, so edges that meet with a little rounding
            // do not fail.
            EXPECT_LE(x.w * x.h, 1) << b->message << b->num << " is under " << v.widget->object().name();
        }
    }
    // Starting j after i compares each pair once and never a button with itself.
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const Rect a = live[i]->object().need<ui::Widget>().rect(),
                       c = live[j]->object().need<ui::Widget>().rect();
            // Stricter than the cover check: buttons may share an edge, which has no area, but
            // nothing more. It also catches a button nested inside another, which the cover check
            // skips.
            EXPECT_EQ(a.intersect(c).w * a.intersect(c).h, 0)
                << live[i]->message << live[i]->num << " overlaps " << live[j]->message << live[j]->num;
        }
}

TEST_F(KitTest, APopupBlocksWhatIsBelowAndItsCloseButtonClosesIt) {
    // The popup gets a canvas created after the one holding the button, and later canvases lie on
    // top.
    eng::Object& canvas_root = world.create("Popups");
    canvas_root.add<ui::Canvas>();
    ui::Button& below = kit::button(root, "Below", kit::Style::Blue, "", 0);
    below.object().set_position({640, 360});
    kit::Popup& p = kit::popup(canvas_root, "Title", {600, 400});
    int closed = 0;
    p.on_close = [&] { ++closed; };
    frame();
    // Reachable before opening, so the popup alone explains the change afterwards.
    EXPECT_TRUE(pointer.reachable(below.object().need<ui::Widget>()));
    p.open();
    // Gives the opening animation time to end; the scale must then be exactly 1, not just near it.
    frames(30);
    EXPECT_EQ(p.panel->local_scale(), (Vec2{1, 1}));
    EXPECT_FALSE(pointer.reachable(below.object().need<ui::Widget>()));
    ui::Widget& close = p.panel->need("Close").need<ui::Widget>();
    ASSERT_TRUE(pointer.reachable(close));
    tap(close);
    frames(30);
    EXPECT_FALSE(p.is_open());
    EXPECT_FALSE(p.object().active_self());
    // Still one after thirty more frames: the callback runs once per close, not once per frame of
    // the closing animation.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(pointer.reachable(below.object().need<ui::Widget>()));
    p.open();  // opens again as new
    frames(30);
    EXPECT_FALSE(pointer.reachable(below.object().need<ui::Widget>()));
}

TEST_F(KitTest, StarsPastFiveTakeTheSecondColourFromTheLeft) {
    kit::StarRow& row = kit::star_row(root, 0);
    // Past five, each further star recolours one from the left: 7 is 5 + 2, so two change and
    // three stay full. 12 would need seven, but the row stops at five. One row serves all cases,
    // so each set must replace the last picture.
    const std::pair<int, const char*> cases[] = {
        {0, "EEEEE"}, {3, "FFFEE"}, {5, "FFFFF"}, {7, "22FFF"}, {12, "22222"}};
    for (auto& [n, want] : cases) {
        row.set(n);
        std::string got;
        for (auto& s : row.stars)
            got += s->sprite == "star_empty" ? 'E' : s->sprite == "star_full" ? 'F' : '2';
        EXPECT_EQ(got, want) << n;
    }
}

// The name must match the string given to tab_row below, which is how the tap finds this handler.
inline constexpr eng::Message<int> Pick_Tab{"Pick_Tab"};

TEST_F(KitTest, ATappedTabIsSelectedAndTellsItsTarget) {
    eng::Object& screen = world.create("Screen");
    struct Screen : eng::Component {
        // -1 is no tab's index, so a message that never came cannot pass for a choice.
        int tab = -1;
        Screen() {
            on(Pick_Tab, [this](int i) { tab = i; });
        }
    };
    auto& s = screen.add<Screen>();
    kit::TabRow& tabs = kit::tab_row(root, {"One", "Two", "Three"}, "Pick_Tab", screen.ref(), 0);
    tabs.object().set_position({640, 600});
    // No frame has run since the row was built and moved, and tap needs the tabs' final rects.
    ui::refresh_layout(root);
    tap(tabs.tabs[2]->object().need<ui::Widget>());
    EXPECT_EQ(s.tab, 2);
    EXPECT_EQ(tabs.selected(), 2);
    EXPECT_EQ(tabs.tabs[2]->object().need<ui::Image>().sprite, "ui_tab_on");
    EXPECT_EQ(tabs.tabs[0]->object().need<ui::Image>().sprite, "ui_tab_off");
}

TEST_F(KitTest, APriceButtonCentresItsIconAndAmountTogether) {
    ui::Button& b = kit::price_button(root, kit::Currency::Gem, 12500, kit::Style::Blue, "Buy", 1);
    b.object().set_position({400, 300});
    // Walking the layer lays the button out, so the rects read next are current.
    world.service<ui::Layer>().visit();
    const Rect icon = b.object().need("Icon").need<ui::Image>().rect();
    const ui::Label& amount = kit::caption(b);
    EXPECT_EQ(amount.text, "12,500");
    const Rect text = amount.rect();
    // The button's centre is x = 400. If the icon starts at 350, the amount must end at 450, give
    // or take half a pixel.
    EXPECT_NEAR(400 - icon.x, text.x + text.w - 400, 0.5f);
    EXPECT_LT(icon.x + icon.w, text.x);
}

}  // namespace
}  // namespace uitest
