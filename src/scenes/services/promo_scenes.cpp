/*
 * Hands the world builders for two side scenes, the reward log and the cross-promotion page. Each
 * builder makes a dimmed canvas, puts the scene's component on it and adds a framed panel in the
 * middle. Buttons send their messages to that canvas, where the component sits, and the builder
 * fills the component's public fields with the labels and objects it has to change later. Words
 * are set by text id through a component on the label rather than as finished text.
 */
#include "scenes/services/promo_scenes.hpp"

#include "core/services.hpp"
#include "core/text/language_labels.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "services/promo/cross_promo.hpp"
#include "services/promo/reward_log.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"
#include "ui/picture.hpp"

namespace scenes {
namespace {

using eng::Vec2;

constexpr Vec2 kLogPanel{980, 660};
constexpr Vec2 kLogRow{900, 44};
constexpr float kLogRowGap = 6;
constexpr Vec2 kPromoPanel{1040, 660};
constexpr Vec2 kOfflinePanel{760, 380};
constexpr Vec2 kPromoPicture{880, 495};
constexpr Vec2 kCloseSize{64, 64};
constexpr float kBackdropDim = 0.6f;

// The black sheet at 0.6 leaves 40 percent of the title picture's brightness. Both images are
// canvas-sized with pivot {0, 0}, so they need no further placing.
eng::Object& backdrop(eng::World& world, const char* name) {
    auto& canvas = world.create(name);
    canvas.add<ui::Canvas>();
    auto& title = kit::icon(canvas, "title", ui::kCanvasSize);
    title.pivot = {0, 0};
    auto& dim = world.create("Dim", &canvas).add<ui::Image>("ui_dim");
    dim.size = ui::kCanvasSize;
    dim.pivot = {0, 0};
    dim.color = eng::Color{0, 0, 0, kBackdropDim};
    return canvas;
}

// A panel in the middle with its title on top and the red close button in its corner.
eng::Object& framed(eng::Object& canvas, Vec2 size, int title_id, ui::Handler close, eng::Object& to) {
    auto& panel = kit::panel(canvas, size);
    ui::anchor(panel.object(), ui::AnchorX::Center, ui::AnchorY::Middle);
    // Taking 200 off the width leaves 100 free at either side of the centred title: on the 980
    // wide log panel the title gets 780.
    ui::Label& title = kit::text(panel.object(), "", kit::look::kBig, kit::look::title, {size.x - 200, 56});
    title.object().add<Language_Set_Csv>().CSVNUM = title_id;
    ui::anchor(title.object(), ui::AnchorX::Center, ui::AnchorY::Top, {0, -40});
    ui::Button& x = kit::button(panel.object(), "X", kit::Style::Red, std::move(close), 0, kCloseSize);
    // A press goes to the object passed as `to`; both scenes pass the canvas, not the panel,
    // because the component is there.
    x.target = to.ref();
    ui::anchor(x.object(), ui::AnchorX::Right, ui::AnchorY::Top, {-44, -40});
    return panel.object();
}

ui::Label& worded(eng::Object& parent, int id, float size, eng::Color color, Vec2 box) {
    ui::Label& l = kit::text(parent, "", size, color, box);
    l.object().add<Language_Set_Csv>().CSVNUM = id;
    return l;
}

// Makes all the rows up front, one per possible entry, and hands them to RewardScene. No entry
// text is written here.
void build_reward_log(eng::World& world) {
    auto& canvas = backdrop(world, "Reward Log UI");
    // The log starts before its screen, which copies what the log has loaded.
    auto& log = canvas.add<RewardManager>();
    log.ShowText = core::settings().get_bool("test_mode");
    auto& screen = canvas.add<RewardScene>();
    screen.BackScene = lobby::kLobbyScene;

    eng::Object& panel = framed(canvas, kLogPanel, text::ui::kRewardLog, msg::ToLeave, canvas);
    auto& rows = kit::column(panel, kLogRowGap, kLogRow.x);
    ui::anchor(rows, ui::AnchorX::Center, ui::AnchorY::Top, {0, -128});
    // The same index fills Label_Reard and Rows, so both need at least promo::kLogEntries places.
    for (std::size_t i = 0; i < promo::kLogEntries; ++i) {
        kit::ListRow row = kit::list_row(rows, "", "", kLogRow);
        // One text across the whole row: the entry is stamp and notice together.
        row.left.size = {kLogRow.x - 32, kLogRow.y};
        row.left.font_size = kit::look::kSmall;
        row.left.shrink_to_fit = true;
        // The left text now covers 868 of the row's 900, so the right label would lie over it.
        row.right.object().set_active(false);
        screen.Label_Reard[i] = &row.left;
        screen.Rows[i] = row.back.object().ref();
    }
    ui::Label& empty = worded(panel, text::ui::kRewardLogEmpty, kit::look::kBody, kit::look::soft, {820, 80});
    empty.wrap = true;
    screen.Empty_Note = empty.object().ref();

    ui::Button& hide =
        kit::button(panel, "", kit::Style::Blue, msg::Toback, 0, {240, kit::look::kButtonHeight});
    hide.target = canvas.ref();
    // The button is made without words; its caption gets the text id instead.
    kit::caption(hide).object().add<Language_Set_Csv>().CSVNUM = text::ui::kHideOverlay;
    ui::anchor(hide.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 50});
    screen.Overlay_Button = hide.object().ref();
}

void build_cross_promotion(eng::World& world) {
    auto& canvas = backdrop(world, "Cross Promotion UI");
    auto& promo = canvas.add<opernurl>();
    promo.NEXTSCENE = lobby::kLobbyScene;

    // Offline there is only the note to show, on a panel its size.
    const bool online = !core::settings().get_string("file_store").empty();
    eng::Object& panel =
        framed(canvas, online ? kPromoPanel : kOfflinePanel, text::ui::kMoreGames, msg::exitbtn, canvas);
    // The box is measured from the smaller offline panel, 760 - 80 = 680 wide, so the one note
    // fits both panel sizes.
    ui::Label& note = worded(panel, online ? text::ui::kLoading : text::ui::kPromoOffline, kit::look::kTitle,
                             kit::look::soft, {kOfflinePanel.x - 80, 120});
    note.wrap = true;
    promo.Note = note.object().ref();
    // The offline page ends here with a close button. uitexture and Picture_Holder are not set on
    // this path.
    if (!online) {
        note.object().set_local_position({0, 10});
        ui::Button& close =
            kit::button(panel, "", kit::Style::Green, msg::exitbtn, 0, {220, kit::look::kButtonHeight});
        close.target = canvas.ref();
        kit::caption(close).object().add<Language_Set_Csv>().CSVNUM = text::ui::kClose;
        ui::anchor(close.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 60});
        return;
    }

    // Frame, picture and hint share this parent, so Picture_Holder reaches all three at once.
    auto& holder = world.create("Promotion", &panel);
    holder.set_local_position({0, -35});
    // Eight units of frame show on each side of the picture: 896 x 511 around 880 x 495.
    auto& frame = kit::panel(holder, kPromoPicture + Vec2{16, 16}, kit::PanelKind::Inner);
    auto& picture = world.create("Picture", &frame.object()).add<ui::Picture>();
    picture.size = kPromoPicture;
    picture.object().add<ui::Button>(msg::intoad, 0, canvas.ref());
    ui::Label& hint =
        worded(holder, text::ui::kPromoTapPicture, kit::look::kSmall, kit::look::text, {600, 30});
    // The picture's lower edge is at -247.5, so the hint sits at -277.5. With the holder at -35
    // that is -312.5 on the panel, whose lower edge is at -330.
    hint.object().set_local_position({0, -kPromoPicture.y / 2 - 30});
    promo.uitexture = &picture;
    promo.Picture_Holder = holder.ref();
}

}  // namespace

void add_promo_scenes(eng::World& world) {
    world.add_scene(kRewardLogScene, build_reward_log);
    world.add_scene(kCrossPromotionScene, build_cross_promotion);
}

}  // namespace scenes
