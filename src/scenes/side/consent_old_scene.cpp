// The older consent screen: what the game keeps, accept, then a thank-you page that goes on.
#include <string>

#include "core/services.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/old_lobby/lobby_script.hpp"
#include "platform/settings.hpp"
#include "scenes/services/consent_scene.hpp"
#include "scenes/side/side_parts.hpp"
#include "scenes/side/side_scenes.hpp"
#include "services/consent/policy_main.hpp"
#include "ui/canvas.hpp"

namespace scenes {
namespace {

using eng::Vec2;
using side::ui_text;
using side::worded_button;
namespace tid = text::ui;

// Builds two views on one canvas, "None" and "Exist", and hands them to GDPR_Script on that
// canvas. The buttons send their messages there too.
void build_old_consent(eng::World& world) {
    auto& canvas = side::canvas_with_backdrop(world, "Old Consent UI");
    auto& gdpr = canvas.add<GDPR_Script>();
    gdpr.TestMode = core::settings().get_bool("test_mode");
    gdpr.NextScene = Lobby_Script::kScene;
    const auto links = core::settings().get_string_map("links");
    // Without a "privacy" link string_policy is left as it is, and the page below then shows no
    // policy button if it is empty.
    if (auto it = links.find("privacy"); it != links.end()) gdpr.string_policy = it->second;
    const Vec2 middle = ui::kCanvasSize * 0.5f;

    // Passing without the screen: a way on that knows whether consent is stored.
    auto& none = side::holder(canvas, "None", middle);
    auto& yet = canvas.add<GDPR_YET_SCENE>();
    // Two ways on: the consent scene, or the older lobby once agreed.
    yet.NextScne = kConsentScene;
    yet.NextScne_Agreed = Lobby_Script::kScene;
    worded_button(none, tid::kNext, kit::Style::Green, msg::toscene_go, canvas, {0, -200});
    gdpr.UI_NONE = none.ref();

    auto& exist = side::holder(canvas, "Exist", middle);
    kit::panel(exist, {940, 560});
    auto& first = side::holder(exist, "Page_1");
    ui_text(first, tid::kYourData, kit::look::kBig, kit::look::title, {820, 56}, {0, 220});
    ui_text(first, tid::kOldConsentAsk, kit::look::kBody, kit::look::soft, {820, 40}, {0, 165});
    ui::Label& body =
        ui_text(first, tid::kConsentWhatWeKeep, kit::look::kBody, kit::look::text, {820, 230}, {0, 30});
    body.align = ui::HAlign::Left;
    const bool policy = !gdpr.string_policy.empty();
    // Beside the policy button the agree button stands at 150; alone it moves to the middle at 0.
    worded_button(first, tid::kAgree, kit::Style::Green, msg::toaccept, canvas, {policy ? 150.f : 0.f, -200});
    if (policy)
        worded_button(first, tid::kPrivacyPolicy, kit::Style::Blue, msg::topolicy, canvas, {-150, -200});
    // Shares the "Exist" parent and its panel with the first page, so the two pages can be swapped
    // without touching the frame.
    auto& second = side::holder(exist, "Page_2");
    ui_text(second, tid::kGameTitle, 56, kit::look::gold, {700, 80}, {0, 150});
    ui_text(second, tid::kOldConsentThanks, kit::look::kTitle, kit::look::text, {780, 140}, {0, 10});
    worded_button(second, tid::kStart, kit::Style::Green, msg::toaccept_end, canvas, {0, -180});
    gdpr.UI_EXIST = exist.ref();
    gdpr.UI_GDPR_1 = first.ref();
    gdpr.UI_GDPR_2 = second.ref();
    // Both views start hidden. Page_1 is left on: it stays out of sight with its parent and is the
    // page seen once "Exist" is shown. Page_2 must be off, or the two would overlap.
    for (eng::Object* o : {&none, &exist, &second}) o->set_active(false);
}

}  // namespace

void add_old_consent_scene(eng::World& world) { world.add_scene(kOldConsentScene, build_old_consent); }

}  // namespace scenes
