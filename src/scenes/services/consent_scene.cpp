/*
 * Builds the consent scene: a title picture behind two alternative consent panels, two corner
 * buttons and a quit dialog. The builder fills the fields of one Policy_Main on the canvas with
 * links and with references to the panels and ticks, and every button here sends its message back
 * to that canvas. The links have to be read before the panels are laid out, since an empty address
 * leaves its button out. Both panels and the dialog start switched off, and nothing in the builder
 * turns them on.
 */
#include "scenes/services/consent_scene.hpp"

#include <string>

#include "core/services.hpp"
#include "core/text/language_labels.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "scenes/kit/kit.hpp"
#include "services/consent/policy_main.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"
#include "ui/tween.hpp"

namespace scenes {
namespace {

using eng::Vec2;

constexpr Vec2 kKoreanPanel{860, 470};
constexpr Vec2 kDataPanel{940, 540};
constexpr Vec2 kExitPanel{620, 300};
constexpr float kBox = 64;
constexpr float kBackdropDim = 0.55f;
// In the quit dialog two of these stand at -140 and 140, which leaves 20 between them and 40 to
// each side of the 620-wide panel.
constexpr Vec2 kWideButton{260, kit::look::kButtonHeight};

// A dark sheet over the whole canvas; `at` is the canvas's corner in the parent's space.
ui::Image& dimmer(eng::Object& parent, float alpha, Vec2 at = {}) {
    auto& o = parent.world().create("Dim", &parent);
    o.set_local_position(at);
    auto& image = o.add<ui::Image>("ui_dim");
    image.size = ui::kCanvasSize;
    // With its pivot in the corner the sheet spreads from `at`, so a parent placed at the canvas's
    // middle has to pass minus half the canvas.
    image.pivot = {0, 0};
    image.color = eng::Color{0, 0, 0, alpha};
    return image;
}

// A bare object with no size: its children are placed from its origin and cannot be anchored to
// its edges.
eng::Object& holder(eng::Object& parent, const char* name, Vec2 at = {}) {
    auto& o = parent.world().create(name, &parent);
    o.set_local_position(at);
    return o;
}

// The label is made empty and gets its words through the id on Language_Set_Csv. Ids from text::ui
// belong here, those from text::info in info_text.
ui::Label& ui_text(eng::Object& parent, int id, float size, eng::Color color, Vec2 box, Vec2 at) {
    ui::Label& l = kit::text(parent, "", size, color, box);
    l.object().add<Language_Set_Csv>().CSVNUM = id;
    l.object().set_local_position(at);
    return l;
}

ui::Label& info_text(eng::Object& parent, int id, float size, eng::Color color, Vec2 box, Vec2 at) {
    ui::Label& l = kit::text(parent, "", size, color, box);
    l.object().add<Language_Csv_2_Data>().CSVNUM = id;
    l.object().set_local_position(at);
    return l;
}

ui::Button& worded_button(eng::Object& parent, int id, kit::Style style, ui::Handler handler, eng::Object& to,
                          Vec2 at, int num = 0) {
    ui::Button& b = kit::button(parent, "", style, std::move(handler), num, kWideButton);
    // The message goes to `to`, not to the parent the button is drawn in.
    b.target = to.ref();
    kit::caption(b).object().add<Language_Set_Csv>().CSVNUM = id;
    b.object().set_local_position(at);
    return b;
}

// A tick box and its words; the tick is the returned mark, shown while the box is ticked.
eng::Object& tick_row(eng::Object& parent, int box, int words, eng::Object& to, float y) {
    auto& row = holder(parent, "Box", {0, y});
    auto& frame = kit::icon(row, "ui_cell", {kBox, kBox});
    // The row is centred on its parent: the box covers -372 to -308 and the words, 620 wide around
    // 50, run from -260 to 360, inside the panel's half width of 430.
    frame.object().set_local_position({-340, 0});
    // `box` travels with the message, so it must equal the index under which the caller stores the
    // returned tick in OB_CHECK_BTN_KOR.
    auto& button = frame.object().add<ui::Button>(msg::btn_korea_check, box, to.ref());
    (void)button;
    auto& tick = kit::icon(frame.object(), "ui_cell_selected", {kBox, kBox});
    kit::icon(tick.object(), "ui_check", {kBox - 12, kBox - 12});
    ui::Label& l = ui_text(row, words, kit::look::kBody, kit::look::text, {620, 64}, {50, 0});
    l.align = ui::HAlign::Left;
    l.wrap = true;
    tick.object().set_active(false);
    return tick.object();
}

void build_consent(eng::World& world) {
    auto& canvas = world.create("Consent UI");
    canvas.add<ui::Canvas>();
    auto& title = kit::icon(canvas, "title", ui::kCanvasSize);
    title.pivot = {0, 0};
    dimmer(canvas, kBackdropDim);

    auto& policy = canvas.add<Policy_Main>();
    const auto links = core::settings().get_string_map("links");
    // One address serves both platform fields. Without the entry they stay as Policy_Main set
    // them, and the buttons below test the field, not the map.
    if (auto it = links.find("privacy"); it != links.end())
        policy.URL_GDPR_ANDROID = policy.URL_GDPR_IOS = it->second;
    if (auto it = links.find("more_games"); it != links.end()) policy.URL_MOREGAMES = it->second;

    const Vec2 middle = ui::kCanvasSize * 0.5f;
    // Everything under this holder counts its positions from the canvas's centre.
    auto& main = holder(canvas, "Main", middle);
    policy.UI_0_ALL = main.ref();
    policy.UI_NONE = holder(main, "None").ref();

    // Korean players tick two boxes.
    auto& korean = holder(main, "Korean");
    kit::panel(korean, kKoreanPanel);
    ui_text(korean, text::ui::kConsentTitle, kit::look::kBig, kit::look::title, {700, 56}, {0, 180});
    policy.OB_CHECK_BTN_KOR[0] = tick_row(korean, 0, text::ui::kConsentKeepRecord, canvas, 80).ref();
    policy.OB_CHECK_BTN_KOR[1] = tick_row(korean, 1, text::ui::kConsentReadNotice, canvas, -10).ref();
    info_text(korean, text::info::kConsentTickBoth, kit::look::kBody, kit::look::soft, {700, 40}, {0, -100});
    if (!policy.URL_GDPR_ANDROID.empty())
        worded_button(korean, text::ui::kPrivacyPolicy, kit::Style::Blue, msg::togdpr_site, canvas,
                      {0, -170});
    policy.UI_CHECKIMG_KOREA = korean.ref();

    // Players in the EU, the EEA and the UK read what the game keeps.
    auto& data = holder(main, "DataProtection");
    kit::panel(data, kDataPanel);
    ui_text(data, text::ui::kYourData, kit::look::kBig, kit::look::title, {800, 56}, {0, 215});
    // Both texts run longer in some languages: they take smaller letters, or a second line.
    info_text(data, text::info::kConsentDataProtection, kit::look::kBody, kit::look::soft, {820, 40},
              {0, 155})
        .shrink_to_fit = true;
    ui::Label& body =
        ui_text(data, text::ui::kConsentWhatWeKeep, kit::look::kBody, kit::look::text, {820, 200}, {0, 40});
    body.wrap = true;
    body.shrink_to_fit = true;
    body.align = ui::HAlign::Left;
    const bool privacy = !policy.URL_GDPR_ANDROID.empty();
    // Alone, the button stands in the middle; with the policy button beside it the pair sits at
    // 150 and -150, 40 apart.
    worded_button(data, text::ui::kAgree, kit::Style::Green, msg::tonext, canvas,
                  {privacy ? 150.f : 0.f, -190});
    if (privacy)
        worded_button(data, text::ui::kPrivacyPolicy, kit::Style::Blue, msg::togdpr_site, canvas,
                      {-150, -190});
    policy.UI_CHECKING_GDPR = data.ref();

    for (eng::Object* o : {&korean, &data}) o->set_active(false);

    // The way out, on the main view; the back key opens the same dialog.
    ui::Button& quit =
        kit::button(main, "", kit::Style::Red, msg::toexit, 0, {220, kit::look::kButtonHeight});
    quit.target = canvas.ref();
    kit::caption(quit).object().add<Language_Set_Csv>().CSVNUM = text::ui::kQuitGame;
    // Measured from the centre: 140 in from the right edge, less half the button's 220, leaves a
    // margin of 30. The wider button on the left uses 160 for the same margin.
    quit.object().set_local_position({middle.x - 140, middle.y - 50});
    if (!policy.URL_MOREGAMES.empty())
        worded_button(main, text::ui::kMoreGames, kit::Style::Blue, msg::tomoregames, canvas,
                      {-middle.x + 160, middle.y - 50});

    // A child of the canvas and not of the main view, so switching that view off does not take the
    // dialog with it.
    auto& exit = holder(canvas, "Exit", middle);
    // Unlike the backdrop's dimmer this one takes the pointer, which keeps taps from reaching the
    // panels under the open dialog.
    dimmer(exit, kit::look::kDim, ui::kCanvasSize * -0.5f).takes_pointer = true;
    kit::panel(exit, kExitPanel);
    ui_text(exit, text::ui::kConsentQuitAsk, kit::look::kTitle, kit::look::text, {540, 60}, {0, 60});
    worded_button(exit, text::ui::kQuitGame, kit::Style::Red, msg::toquit, canvas, {-140, -70});
    worded_button(exit, text::ui::kNo, kit::Style::Grey, msg::tox, canvas, {140, -70});
    exit.set_active(false);
    policy.UI_1_EXIT = exit.ref();

    canvas.add<GetCountryCode>().TestMode = core::settings().get_bool("test_mode");
}

}  // namespace

void add_consent_scene(eng::World& world) { world.add_scene(kConsentScene, build_consent); }

}  // namespace scenes
