/*
 * Fills a lobby panel with one scrolling list of settings and connects it to a Game_Option
 * controller. A Builder carries what the sections share: the world, the controller, the object the
 * buttons call and the width of a full row. Control runs from a button's message to the
 * controller, which answers through the images and labels whose pointers were stored in it during
 * building. Sections appear in the order their build functions run, and the debug section is added
 * only in test mode. Most texts are given as ids to a language component on the label, not as
 * strings.
 */
#include "scenes/lobby/options_tab.hpp"

#include <algorithm>
#include <string>

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/services.hpp"
#include "core/text/language_labels.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/options/game_option.hpp"
#include "scenes/kit/kit.hpp"
#include "services/coupons/coupons.hpp"
#include "services/etc_manager.hpp"
#include "services/social_manager.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;
namespace tx = text::ui;

// Used when the panel has no widget or its width is not above zero.
constexpr Vec2 kDefaultPanel{1180, 470};
constexpr float kMargin = 16;
constexpr Vec2 kSwitchSize{96, 48};
constexpr float kRowHeight = 64;
constexpr float kColumnGap = 16;
constexpr Vec2 kSmallButton{176, 56};
constexpr Vec2 kLanguageButton{196, 52};

// Lives only while the tab is being built; it holds references, so nothing that outlasts
// add_options_tab() may keep it.
struct Builder {
    eng::World& world;
    Game_Option& options;
    eng::Object& target;  // the controller's object, which the buttons call
    float width;          // of a full row

    // A caption that takes the player's language.
    ui::Label& words(eng::Object& parent, int id, float size = kit::look::kBody,
                     eng::Color colour = kit::look::text, Vec2 box = {0, 0}) {
        // The label starts empty because its text comes from the language component, by the id in
        // CSVNUM. Writing a fixed string here would tie the caption to one language.
        ui::Label& l = kit::text(parent, "", size, colour, box);
        l.object().add<Language_Set_Csv>().CSVNUM = id;
        return l;
    }

    ui::Button& button(eng::Object& parent, int id, kit::Style style, ui::Handler handler, int num = 0,
                       Vec2 size = kSmallButton) {
        // The same scheme as words(), applied to the caption the kit has already made for the
        // button. `num` travels with the message, which lets several buttons share one handler, as
        // the frame rate choices do.
        ui::Button& b = kit::button(parent, "", style, std::move(handler), num, size);
        b.target = target.ref();
        ui::Label& cap = kit::caption(b);
        cap.shrink_to_fit = true;
        cap.object().add<Language_Set_Csv>().CSVNUM = id;
        return b;
    }

    eng::Object& section(eng::Object& list, int id) {
        auto& head = world.create("Section", &list);
        head.add<ui::Widget>().size = {width, 44};
        ui::Label& l = words(head, id, kit::look::kTitle, kit::look::title, {width - 24, 40});
        l.align = ui::HAlign::Left;
        ui::anchor(l.object(), ui::AnchorX::Left, ui::AnchorY::Middle, {12, 0});
        return head;
    }

    // A row back with words at the left; what it holds goes at its right.
    eng::Object& row(eng::Object& parent, int id, float row_width, ui::Label** label = nullptr) {
        // The label may take 60% of the row and shrinks beyond that, leaving the right side to a
        // switch, a button or a value. In a row 554 wide that is about 332.
        auto& o = world.create("Row", &parent);
        auto& back = o.add<ui::Image>("ui_row", ui::ImageType::Sliced);
        back.size = {row_width, kRowHeight};
        ui::Label& l = words(o, id, kit::look::kBody, kit::look::text, {row_width * 0.6f, kRowHeight - 12});
        l.align = ui::HAlign::Left;
        l.shrink_to_fit = true;
        ui::anchor(l.object(), ui::AnchorX::Left, ui::AnchorY::Middle, {20, 0});
        if (label) *label = &l;
        return o;
    }

    // Image and button sit on the same object, so the picture is itself the tap area. It starts
    // with the given sprite whatever the setting is; the returned image lets the caller store it
    // where the controller can change it.
    ui::Image& switch_image(eng::Object& parent, ui::Handler handler, const char* sprite = "Btn_Off") {
        auto& o = world.create("Switch", &parent);
        auto& image = o.add<ui::Image>(sprite);
        image.size = kSwitchSize;
        o.add<ui::Button>(std::move(handler), 0, target.ref());
        ui::anchor(o, ui::AnchorX::Right, ui::AnchorY::Middle, {-16, 0});
        return image;
    }

    // `slot` is the switch's index in Sprite_ONOFF. The vector must already have been sized, since
    // indexing does not grow it; add_options_tab() does that before any row is built.
    eng::Object& switch_row(eng::Object& parent, int id, ui::Handler handler, int slot, float row_width) {
        eng::Object& r = row(parent, id, row_width);
        ui::Image& sw = switch_image(r, std::move(handler));
        options.Sprite_ONOFF[std::size_t(slot)] = &sw;
        return r;
    }

    // Two columns of rows.
    eng::Object& pairs(eng::Object& list) {
        // Two cells and the gap fill exactly one full row: for a width of 1124 a cell is (1124 -
        // 16) / 2 = 554. Callers pass the same half width to row(), so the row's back matches its
        // cell.
        auto& g = kit::grid(list, {(width - kColumnGap) / 2, kRowHeight}, 2, {kColumnGap, 8});
        g.need<ui::Widget>().size.x = width;
        return g;
    }
};

void build_switches(Builder& b, eng::Object& list) {
    const float half = (b.width - kColumnGap) / 2;
    eng::Object& g = b.pairs(list);
    b.switch_row(g, tx::kOptMusic, msg::Btn_BGM, Game_Option::Music, half);
    b.switch_row(g, tx::kOptSound, msg::Btn_EFFECTSOUND, Game_Option::Sounds, half);
    b.switch_row(g, tx::kOptDamageNumbers, msg::Btn_DT, Game_Option::DamageNumbers, half);
    b.switch_row(g, tx::kOptExtraEffects, msg::Btn_Effect_2d, Game_Option::Effects2d, half);

    // Auto fire: the lobby's AUTO button shows it too.
    eng::Object& fire = b.row(g, tx::kOptAutoFire, half);
    // This switch has a field of its own instead of a slot in Sprite_ONOFF, which is why it is put
    // together from row() and switch_image() and not by switch_row().
    b.options.Sprite_Auto = &b.switch_image(fire, msg::Btn_toauto);

    b.switch_row(g, tx::kOptFastMixResults, msg::Btn_skip_skinmix, Game_Option::FastMix, half);

    // The banner's size: its button names the type in use and turns green for the wide one. The
    // button animates its own tint, so the colour goes on a face under the caption.
    eng::Object& banner = b.row(g, tx::kOptBanner, half);
    // Made with the kit directly, because the caption shows a type that changes and must not be
    // bound to a language id.
    ui::Button& type = kit::button(banner, "TYPE 1", kit::Style::Grey, msg::toadsbanner, 0, kSmallButton);
    type.target = b.target.ref();
    ui::anchor(type.object(), ui::AnchorX::Right, ui::AnchorY::Middle, {-16, 0});
    auto& banner_face = b.world.create("Face", &type.object())
                            .add<ui::Image>(kit::button_sprite(kit::Style::Grey), ui::ImageType::Sliced);
    banner_face.size = kSmallButton;
    // The face is created after the caption and would cover it; index 0 moves it beneath.
    banner_face.object().set_sibling_index(0);
    b.options.Label_Banner = &kit::caption(type);
    b.options.Sprite_Banner = &banner_face;
    // The stage download has a source only where a sheet host is set.
    if (!core::settings().get_string("sheet_host").empty())
        b.switch_row(g, tx::kOptDownloadStages, msg::Btn_serverdown, Game_Option::ServerDown, half);

    // Frame rate and effect level.
    eng::Object& fps = b.row(list, tx::kOptGraphics, b.width);
    auto& choices = kit::row(fps, 12, kSmallButton.y);
    ui::anchor(choices, ui::AnchorX::Right, ui::AnchorY::Middle, {-16, 0});
    for (int i = 0; i < Game_Option::kFrameSets; ++i) {
        // The loop index is the text offset, the number sent with Btn_Fps and, through push_back,
        // the position in Sprite_Btn_Fps. The three must stay in step: choice 1 sends 1 and is
        // painted through Sprite_Btn_Fps[1].
        ui::Button& choice = b.button(choices, tx::kFrameSetFirst + i, kit::Style::Grey, msg::Btn_Fps, i);
        // The button animates its own tint, so the choice is painted on a face under the caption.
        auto& face = b.world.create("Face", &choice.object())
                         .add<ui::Image>(kit::button_sprite(kit::Style::Grey), ui::ImageType::Sliced);
        face.size = kSmallButton;
        face.object().set_sibling_index(0);
        b.options.Sprite_Btn_Fps.push_back(&face);
    }
}

// As with the frame rates, one index serves throughout: language 3 sends 3, takes the name at
// kLanguageNameFirst + 3 and has its mark at Language_Selected[3]. Reordering the languages means
// reordering the name ids with them.
void build_languages(Builder& b, eng::Object& list) {
    b.section(list, tx::kOptLanguage);
    auto& g = kit::grid(list, kLanguageButton, 5, {12, 10});
    g.need<ui::Widget>().size.x = b.width;
    for (int i = 0; i < Game_Option::kLanguages; ++i) {
        // Each name stands in its own script, so a player lost in another language finds theirs.
        ui::Button& choice = kit::button(g, "", kit::Style::Blue, msg::BTN_LANGUAGE, i, kLanguageButton);
        choice.target = b.target.ref();
        ui::Label& cap = kit::caption(choice);
        cap.shrink_to_fit = true;
        auto& own = cap.object().add<Language_Own_Name>();
        own.CSVNUM = tx::kLanguageNameFirst + i;
        own.LANGUAGE = i;
        // The chosen language turns green: a green face under the caption.
        auto& mark = b.world.create("Selected", &choice.object());
        auto& face = mark.add<ui::Image>(kit::button_sprite(kit::Style::Green), ui::ImageType::Sliced);
        face.size = kLanguageButton;
        mark.set_sibling_index(0);
        // Every mark is built alike, with none hidden here; the controller gets the references to
        // show the one that applies.
        b.options.Language_Selected.push_back(mark.ref());
    }
}

void build_account(Builder& b, eng::Object& list) {
    b.section(list, tx::kOptCloud);
    const float half = (b.width - kColumnGap) / 2;
    eng::Object& g = b.pairs(list);
    // Makes a row with its name at the left and an empty gold value at the right, and returns the
    // value's label. The text is filled in later through the pointer kept in the controller. A
    // long value shrinks to fit 55% of the row.
    auto value = [&](int id) -> ui::Label& {
        eng::Object& r = b.row(g, id, half);
        ui::Label& v = kit::text(r, "", kit::look::kBody, kit::look::gold, {half * 0.55f, kRowHeight - 12});
        v.align = ui::HAlign::Right;
        v.shrink_to_fit = true;
        ui::anchor(v.object(), ui::AnchorX::Right, ui::AnchorY::Middle, {-20, 0});
        return v;
    };
    b.options.Label_UserName = &value(tx::kOptName);
    b.options.Label_UserId = &value(tx::kOptUserId);

    auto& cloud = kit::row(list, 12, kSmallButton.y);
    b.button(cloud, tx::kSignIn, kit::Style::Blue, Game_Option::tosignin_msg);
    b.button(cloud, tx::kSave, kit::Style::Green, msg::to_s_save);
    b.button(cloud, tx::kLoad, kit::Style::Orange, msg::to_s_load);
    b.button(cloud, tx::kSavedGames, kit::Style::Orange, msg::toload_new);
    b.button(cloud, tx::kLeaderboards, kit::Style::Blue, msg::toleader);
    b.button(cloud, tx::kAchievements, kit::Style::Blue, msg::toachieve);
    // Each leaderboard on its own.
    auto& boards = kit::row(list, 12, kSmallButton.y);
    // All the boards share one message, and the board's number tells them apart; the names must
    // follow the same order from kBoardNameFirst.
    for (int board = 0; board < SocialManager::kBoards; ++board)
        b.button(boards, tx::kBoardNameFirst + board, kit::Style::Grey, msg::toleader_select, board);

    auto& more = kit::row(list, 12, kSmallButton.y);
    b.button(more, tx::kTutorial, kit::Style::Green, msg::totutorial);
    // Built like its neighbours, then also handed to the coupon module, which takes its own
    // message for it.
    coupons::bind_button(b.button(more, tx::kCoupon, kit::Style::Green, coupons::tocou_msg));
    // A link without an address is a button not shown.
    if (auto* links = Etc_Manager::instance.get()) {
        // The addresses are looked at once, while the tab is built; one that arrives later does
        // not bring its button in. With no Etc_Manager instance, none of the three is made.
        if (!links->URL_SOCIAL.empty()) b.button(more, tx::kCommunity, kit::Style::Blue, msg::tosocial);
        if (!links->URL_COMMU.empty()) b.button(more, tx::kForum, kit::Style::Blue, msg::toforum);
        if (!links->URL_STORE_ANDROID.empty()) b.button(more, tx::kReview, kit::Style::Blue, msg::toreview);
    }
    ui::Label& version = kit::text(more, "", kit::look::kSmall, kit::look::soft, {240, 40});
    b.options.Label_Version = &version;
}

void build_debug(Builder& b, eng::Object& list) {
    b.section(list, tx::kDebug);
    // Six buttons and their gaps take 6 * 176 + 5 * 10 = 1106, which fits a width of 1124; the
    // seventh, the red reset, starts a second row.
    auto& g = kit::grid(list, kSmallButton, 6, {10, 10});
    g.need<ui::Widget>().size.x = b.width;
    b.button(g, tx::kTestGold, kit::Style::Grey, msg::totest);
    b.button(g, tx::kTestSkins, kit::Style::Grey, msg::totest_skin);
    b.button(g, tx::kTestBlueprints, kit::Style::Grey, msg::totest_unlock);
    b.button(g, tx::kTestWeapons, kit::Style::Grey, msg::totest_weapon_get);
    b.button(g, tx::kTestLevelUp, kit::Style::Grey, msg::totest_lvup);
    b.button(g, tx::kTestTickets, kit::Style::Grey, msg::totest_ticket);
    b.button(g, tx::kResetAll, kit::Style::Red, msg::toreset);
}

bool test_mode() {
    // When a DataManager exists, its flag decides alone, even if it is false and the setting is
    // true. The setting counts only without one.
    if (auto* data = DataManager::instance.get()) return data->TestMode;
    return core::settings().get_bool("test_mode");
}

}  // namespace

// The controller's object is created without a parent, so it is not part of the panel's tree; the
// panel receives just the list. The returned reference is to the component on that object.
Game_Option& add_options_tab(eng::World& world, eng::Object& panel) {
    auto& o = world.create("Game_Option");
    auto& options = o.add<Game_Option>();
    // Must come before build_switches(), which writes into these slots by index. A switch whose
    // row is left out, as the stage download is without a sheet host, keeps its default slot, so
    // code that walks the list has to allow for an empty one.
    options.Sprite_ONOFF.resize(Game_Option::kSwitches);

    const ui::Widget* frame = panel.get<ui::Widget>();
    // Only the width is tested: a panel with a width but no height keeps its own size. With the
    // default, the list asks for 1180 - 32 = 1148 by 470 - 32 = 438.
    const Vec2 size = frame && frame->size.x > 0 ? frame->size : kDefaultPanel;
    ui::ScrollList& list = kit::scroll_list(panel, {size.x - 2 * kMargin, size.y - 2 * kMargin}, 10);
    list.object().set_name("Options");
    ui::anchor(list.object(), ui::AnchorX::Center, ui::AnchorY::Middle);
    // Rows are 24 narrower than the visible area, measured from the list itself and not from the
    // panel. A view of 1148 gives rows of 1124, and the half widths and grids follow from that.
    const float width = list.view_size().x - 24;

    Builder b{world, options, o, width};
    eng::Object& rows = list.content();
    build_switches(b, rows);
    build_languages(b, rows);
    build_account(b, rows);
    if (test_mode()) build_debug(b, rows);
    return options;
}

}  // namespace scenes::lobby
