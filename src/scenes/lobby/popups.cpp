/*
 * Describes the lobby's result popups as templates and offers a gallery scene to try them in. Each
 * template pairs a name with a builder that calls frame for the canvas, timing and closing
 * buttons, adds the component for that result, then creates labels and pictures and hands the
 * component references to them. add_result_popups stores the templates in an EffectManager, which
 * opens them and sends them the numbers to show. The gallery makes its own manager, fills it the
 * same way, and maps each button's index to one opening call.
 */
#include "scenes/lobby/popups.hpp"

#include <string>

#include "core/messages.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/audio.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "progression/popups/result_popups.hpp"
#include "scenes/kit/kit.hpp"
#include "ui/canvas.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;
using ui::AnchorX;
using ui::AnchorY;

constexpr int kPopupCanvasOrder = 90;  // over the lobby's panels and their messages
// The default frame size; line() also takes its width from here, so labels stay 520 wide even in
// the frames of 620.
constexpr Vec2 kSize{600, 440};
constexpr Vec2 kPicture{200, 200};
constexpr float kOk = 180;

// Reads through DataTableManager::Instance, which must exist by the time a popup is built. The
// templates store text ids and call this inside their builders, so the wording is looked up at
// each opening and not when the manager is filled.
std::string words(int id) { return DataTableManager::Instance->GetLanguageData(id); }

// A popup that holds the lobby: its own canvas, the kit's frame with a close button and an OK button
// that both close it, and the shared open-and-close behaviour.
struct Frame {
    // Both references point to components on the popup's object, so a Frame is meant for use
    // inside the builder that asked for it and not for keeping.
    kit::Popup& popup;
    Result_Popup& result;
    eng::Object& body() const { return popup.body(); }
};

// Each builder calls this first and then fills body(). The popup's object o gets both Result_Popup
// and the builder's own component, which is why buttons can aim at o whichever of the two handles
// their message. Pass ok = false when the popup brings its own bottom buttons, as the review does.
Frame frame(eng::Object& o, int title, double seconds, bool back_key, Vec2 size = kSize, bool ok = true) {
    o.add<ui::Canvas>().order = kPopupCanvasOrder;
    auto& result = o.add<Result_Popup>();
    // The wait is chosen per popup, from 6 seconds for a new item to 30 for the review, which has
    // more to read.
    result.Wait_Time = seconds;
    result.Back_Key = back_key;
    auto& p = kit::popup(o, words(title), size);
    auto& close = p.panel->need("Close").need<ui::Button>();
    // The kit made this button with the frame, so its message is replaced by name. It has to reach
    // Result_Popup on o, the same way out as the OK button.
    close.message = std::string(Result_Popup::DesThis_msg.name);
    close.target = o.ref();
    if (ok) {
        auto& b = kit::button(p.body(), words(text::ui::kPopupOk), kit::Style::Green,
                              Result_Popup::DesThis_msg, 0, {kOk, kit::look::kButtonHeight});
        b.target = o.ref();
        ui::anchor(b.object(), AnchorX::Center, AnchorY::Bottom, {0, 4});
    }
    // Opened before the caller has added anything to the body; the rest of the content arrives
    // while the builder is still running.
    p.open();
    return {p, result};
}

// A picture over a tinted glow, centred a little above the middle of the body.
struct Picture {
    // References to both images, because the component needs each of them and some popups tint the
    // glow.
    ui::Image& glow;
    ui::Image& image;
};

// The sprite is only a starting picture; the component receives the image and can replace it. The
// offset is from the body's centre, with positive y upwards.
Picture picture(eng::Object& body, std::string sprite, Vec2 at = {0, 60}, Vec2 size = kPicture) {
    auto& holder = body.world().create("Picture", &body);
    holder.add<ui::Widget>().size = size;
    ui::anchor(holder, AnchorX::Center, AnchorY::Middle, at);
    // Created before the picture so that it lies beneath it. At 1.35 times the size it shows round
    // the edges: a picture of 200 by 200 gets a glow of 270 by 270.
    auto& glow = kit::icon(holder, "fx_sparkle", size * 1.35f);
    glow.object().set_name("Glow");
    auto& image = kit::icon(holder, std::move(sprite), size);
    // Sprites of different shapes share one box, so the picture keeps its proportions instead of
    // stretching to fill it.
    image.preserve_aspect = true;
    return {glow, image};
}

// An empty, centred label at height y from the body's middle. Long translations shrink to the
// width instead of running out of the frame.
ui::Label& line(eng::Object& body, float y, float size, eng::Color color, float height = 44) {
    auto& l = kit::text(body, "", size, color, {kSize.x - 80, height});
    l.shrink_to_fit = true;
    ui::anchor(l.object(), AnchorX::Center, AnchorY::Middle, {0, y});
    return l;
}

eng::Template level_up() {
    return {"UI_LV_Up", [](eng::Object& o) {
                auto f = frame(o, text::ui::kPopupLevelUp, 20, true, {620, 480});
                // Added after frame, so Result_Popup is already on the object when this component
                // joins it.
                auto& lv = o.add<UI_LV_Up>();
                lv.Label_value = &line(f.body(), 130, kit::look::kBig, kit::look::gold, 56);
                auto& charge = line(f.body(), 76, kit::look::kBody, kit::look::good);
                // The wording is the same for every level, so it is set here and the component is
                // given the line's object, not its label.
                charge.text = words(text::ui::kPopupTicketsRefilled);
                lv.Label_Map_All_Charge = charge.object();
                // Up to three unlock lines at y = 24, -20 and -64. The first is larger and in the
                // title colour, the other two are small.
                for (int k = 0; k < 3; ++k)
                    lv.Label_Unlock_Data[std::size_t(k)] =
                        &line(f.body(), 24.f - 44.f * float(k), k == 0 ? kit::look::kBody : kit::look::kSmall,
                              k == 0 ? kit::look::title : kit::look::text);
            }};
}

eng::Template review() {
    return {"UI_Review_View", [](eng::Object& o) {
                // No OK button: the row of two below takes its place at the bottom. The frame's
                // close button is still there.
                auto f = frame(o, text::ui::kPopupReviewTitle, 30, true, {620, 380}, false);
                o.add<UI_Review_View>();
                auto& say = line(f.body(), 60, kit::look::kBody, kit::look::text, 120);
                say.wrap = true;
                say.text = words(text::ui::kPopupReviewText);
                auto& buttons = kit::row(f.body(), 24);
                ui::anchor(buttons, AnchorX::Center, AnchorY::Bottom, {0, 4});
                // Later sends the plain closing message to Result_Popup, while Rate sends
                // review_msg to UI_Review_View; both components sit on o.
                kit::button(buttons, words(text::ui::kPopupReviewLater), kit::Style::Grey,
                            Result_Popup::DesThis_msg)
                    .target = o.ref();
                kit::button(buttons, words(text::ui::kPopupReviewRate), kit::Style::Green,
                            UI_Review_View::review_msg)
                    .target = o.ref();
            }};
}

eng::Template accessory() {
    return {"UI_ACC_Buy", [](eng::Object& o) {
                auto f = frame(o, text::ui::kPopupNewAccessory, 6, true);
                auto& acc = o.add<UI_ACC_Buy>();
                auto pic = picture(f.body(), "acc_1");
                pic.glow.color = kit::look::gold;
                acc.Sprite_ACCESS = &pic.image;
                acc.Sprite_Glow = &pic.glow;
                acc.Label_Name = &line(f.body(), -70, kit::look::kTitle, kit::look::title);
            }};
}

// The craft result, and the weapon found in the lobby, which differ only in their title.
eng::Template weapon(int title) {
    return {"UI_WP_Develop", [title](eng::Object& o) {
                auto f = frame(o, title, 6, true);
                auto& dev = o.add<UI_WP_Develop>();
                auto pic = picture(f.body(), "g1", {0, 60}, {280, 160});
                dev.Sprite_Zombie = &pic.image;
                dev.Sprite_Glow = &pic.glow;
                dev.Label_Name = &line(f.body(), -70, kit::look::kTitle, kit::look::title);
            }};
}

eng::Template dismantle() {
    return {"UI_WP_Break", [](eng::Object& o) {
                // The back key is off here, as it is for the upgrade, blueprint and zombie popups;
                // the close and OK buttons still work.
                auto f = frame(o, text::ui::kPopupDismantled, 10, false);
                auto& brk = o.add<UI_WP_Break>();
                auto pic = picture(f.body(), "m_25", {0, 60}, {150, 150});
                brk.Sprite_Mat = &pic.image;
                brk.Sprite_Glow = &pic.glow;
                line(f.body(), -30, kit::look::kBody, kit::look::soft).text =
                    words(text::ui::kPopupStonesReceived);
                brk.Label_Numb = &line(f.body(), -70, kit::look::kBig, kit::look::good, 44);
            }};
}

// Covers all three outcomes, which differ only in the title and in the colour of the figure after
// the arrow.
eng::Template upgrade(int title, eng::Color after) {
    return {"UI_WP_Upgrade", [title, after](eng::Object& o) {
                auto f = frame(o, title, 10, false);
                auto& up = o.add<UI_WP_Upgrade>();
                auto pic = picture(f.body(), "g1", {0, 80}, {260, 140});
                up.Sprite_Wp = &pic.image;
                auto& stone = kit::icon(f.body(), "m_25", {64, 64});
                ui::anchor(stone.object(), AnchorX::Left, AnchorY::Top, {12, -8});
                up.Sprite_Stone = &stone;
                auto& steps = kit::row(f.body(), 28, 60);
                ui::anchor(steps, AnchorX::Center, AnchorY::Middle, {0, -60});
                // The row lays its children out in the order they are created, so the old figure,
                // the arrow and the new figure must be made in this sequence.
                up.Label_Numb_now = &kit::text(steps, "", kit::look::kBig, kit::look::gold, {120, 56});
                kit::text(steps, ">>", kit::look::kTitle, kit::look::soft, {60, 56});
                up.Label_Numb_next = &kit::text(steps, "", kit::look::kBig, after, {120, 56});
            }};
}

eng::Template zombie() {
    return {"UI_ZB_Develop", [](eng::Object& o) {
                auto f = frame(o, text::ui::kPopupNewZombie, 6, false);
                auto& zb = o.add<UI_ZB_Develop>();
                auto pic = picture(f.body(), "z1", {0, 60}, {180, 200});
                pic.glow.color = kit::look::good;
                zb.Sprite_Zombie = &pic.image;
                zb.Sprite_Glow = &pic.glow;
                zb.Label_Name = &line(f.body(), -70, kit::look::kTitle, kit::look::title);
            }};
}

}  // namespace

eng::Template blueprint_popup(bool hunting) {
    return {hunting ? "UI_WP_Blueprint_Hunting" : "UI_WP_Blueprint", [hunting](eng::Object& o) {
                auto f = frame(o, text::ui::kPopupBlueprint, 6, false);
                auto& bp = o.add<UI_WP_Blueprint>();
                // Tells the component which copy it is. The template's name differs as well, but
                // the layout is shared.
                bp.InHunting = hunting;
                // Moved 30 to the right of centre to give room to the paper icon in the top left
                // corner.
                auto pic = picture(f.body(), "g1", {30, 60}, {260, 150});
                bp.Sprite_Zombie = &pic.image;
                bp.Sprite_Glow = &pic.glow;
                auto& paper = kit::icon(f.body(), "m_30_2", {96, 96});
                ui::anchor(paper.object(), AnchorX::Left, AnchorY::Top, {16, -8});
                bp.Sprite_BluePrint = &paper;
                bp.Label_Name = &line(f.body(), -70, kit::look::kTitle, kit::look::title);
            }};
}

void add_result_popups(eng::World&, EffectManager& fx) {
    fx.SystemMessageOb_LVUP = level_up();
    fx.SystemMessage_Review = review();
    fx.SystemMessageOb_Get_Access = accessory();
    fx.SystemMessageOb_Weapon = weapon(text::ui::kPopupWeaponCrafted);
    fx.SystemMessageOb_Get_Weapon = {weapon(text::ui::kPopupWeaponFound)};
    // A list of two equal templates, so that either index gives the same popup.
    fx.SystemMessageOb_Weapon_Break = {dismantle(), dismantle()};
    // The position is the outcome: 0 failed, 1 succeeded, 2 great success. The gallery picks by
    // these indices, so a new outcome belongs at the end.
    fx.SystemMessageOb_Weapon_Upgrade = {upgrade(text::ui::kPopupUpgradeFailed, kit::look::soft),
                                         upgrade(text::ui::kPopupUpgradeSuccess, kit::look::good),
                                         upgrade(text::ui::kPopupUpgradeGreat, kit::look::title)};
    fx.SystemMessageOb_Weapon_BluePrint = blueprint_popup(false);
    fx.SystemMessageOb_Weapon_BluePrint_Hunting = blueprint_popup(true);
    fx.SystemMessageOb_Dev_Zombie = zombie();
}

// ---- the gallery scene ----

namespace {

// Carries the index of the sample to open.
inline constexpr eng::Message<int> Popups_Open{"Popups_Open"};

struct Sample {
    const char* name;
};
// A name's position is the number its button sends, so the order must match the cases in open():
// "Stones" is entry 5 and opens the dismantle popup.
constexpr Sample kSamples[] = {{"Level up"},     {"Review"}, {"Accessory"},     {"Craft"},
                               {"Weapon found"}, {"Stones"}, {"Upgrade"},       {"Great upgrade"},
                               {"Blueprint"},    {"Zombie"}, {"Failed upgrade"}};

// Opens popup n as its caller in the game does.
class Popup_Gallery : public eng::Component {
  public:
    // Must be set before the first click, since open() dereferences it without a check;
    // build_gallery does so right after adding the component.
    eng::Ref<EffectManager> fx;
    Popup_Gallery() {
        on(Popups_Open, [this](int n) { open(n); });
    }
    void open(int n) {
        EffectManager& e = *fx;
        switch (n) {
            case 0:
                // Level-up and review go through the manager's own methods; the other cases open a
                // template with Popup and send it its numbers.
                e.SystemMessage_LVUP(4);
                break;
            case 1:
                e.SystemMessage_REVIEW_OUT();
                break;
            case 2:
                e.Popup(e.SystemMessageOb_Get_Access).send(msg::GetNum_, 3);
                break;
            case 3:
                e.Popup(e.SystemMessageOb_Weapon).send(msg::GetNum_, 12);
                break;
            case 4:
                e.Popup(e.SystemMessageOb_Get_Weapon.at(0)).send(msg::GetNum_, 5);
                break;
            case 5:
                e.Popup(e.SystemMessageOb_Weapon_Break.at(1)).send(msg::GetNum_Ids, {27, 6});
                break;
            case 6:
                // Sent as three numbers. The last two rise from 3 to 4 here and from 6 to 8 for
                // the great upgrade, and stay at 5 and 5 for the failed one.
                e.Popup(e.SystemMessageOb_Weapon_Upgrade.at(1)).send(msg::GetNum_Ids, {20, 3, 4});
                break;
            case 7:
                e.Popup(e.SystemMessageOb_Weapon_Upgrade.at(2)).send(msg::GetNum_Ids, {31, 6, 8});
                break;
            case 8:
                e.Popup(e.SystemMessageOb_Weapon_BluePrint).send(msg::GetNum_, 9);
                break;
            case 9:
                e.Popup(e.SystemMessageOb_Dev_Zombie).send(msg::GetNum_, 7);
                break;
            case 10:
                e.Popup(e.SystemMessageOb_Weapon_Upgrade.at(0)).send(msg::GetNum_Ids, {2, 5, 5});
                break;
            // A sample added without a case of its own ends here, and its button does nothing.
            default:
                break;
        }
    }
};

void build_gallery(eng::World& world) {
    auto& canvas = world.create("Popups UI");
    canvas.add<ui::Canvas>();
    auto& back = kit::panel(canvas, {1240, 680});
    ui::anchor(back.object(), AnchorX::Center, AnchorY::Middle);

    auto& fx_object = world.create("EffectManager", &canvas);
    fx_object.add<eng::AudioSource>();
    auto& fx = fx_object.add<EffectManager>();
    // The manager starts without clips in this scene, so it gets a few by name before any popup
    // can open.
    fx.AudioSound_ = {"click", "reward"};
    fx.SFX_Button_Click = {"click"};
    fx.SFX_Success = {"levelup"};
    add_result_popups(world, fx);

    auto& gallery = world.create("Gallery", &canvas).add<Popup_Gallery>();
    gallery.fx = &fx;
    // Four cells of 280 with three gaps of 16 take 1168 of the 1200 width; eleven samples make
    // three rows, 272 of the 560 height.
    auto& cells = kit::grid(back.object(), {280, 80}, 4, {16, 16});
    cells.need<ui::Widget>().size = {1200, 560};
    ui::anchor(cells, AnchorX::Center, AnchorY::Middle);
    int n = 0;
    for (const Sample& s : kSamples)
        kit::button(cells, s.name, kit::Style::Blue, Popups_Open, n++, {260, 64}).target =
            gallery.object().ref();
}

}  // namespace

// The scene needs no lobby, as build_gallery makes its own canvas and EffectManager, but the
// popups still read their text through DataTableManager.
void add_popups_scene(eng::World& world) { world.add_scene("Popups", build_gallery); }

}  // namespace scenes::lobby
