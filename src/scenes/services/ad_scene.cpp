#include <string>

#include "core/text/language_labels.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/services/consent_scene.hpp"
#include "services/sheet/remote_sheet.hpp"
#include "services/sheet/sheet_driver.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"
#include "ui/picture.hpp"

namespace scenes {
namespace {

using eng::Vec2;

constexpr Vec2 kStartSize{340, 76};
constexpr Vec2 kPictureSize{880, 495};  // leaves the start button below it clear
constexpr Vec2 kCloseSize{64, 64};

void build_sheet_scene(eng::World& world) {
    auto& canvas = world.create("Title UI");
    canvas.add<ui::Canvas>();
    auto& title = kit::icon(canvas, "title", ui::kCanvasSize);
    title.pivot = {0, 0};

    auto& sheet_object = world.create("Sheet", &canvas);
    auto& sheets = sheet_object.add<RemoteSheet>();
    auto& driver = sheet_object.add<SheetDriver>();
    driver.sheets = &sheets;
    driver.NextScene = "2_Loading";

    // The promotion: one of the makers' other apps, its picture opening its store page.
    auto& promotion = world.create("Promotion", &canvas);
    auto& dim = world.create("Dim", &promotion).add<ui::Image>("ui_dim");
    dim.size = ui::kCanvasSize;
    dim.pivot = {0, 0};
    dim.color = eng::Color{0, 0, 0, kit::look::kDim};
    dim.takes_pointer = true;
    auto& frame = kit::panel(promotion, kPictureSize + Vec2{24, 24});
    // The promotion holder has no size of its own to anchor in: place the frame on the canvas.
    frame.object().set_local_position(ui::kCanvasSize * 0.5f + Vec2{0, 60});
    auto& picture_object = world.create("Picture", &frame.object());
    auto& picture = picture_object.add<ui::Picture>();
    picture.size = kPictureSize;
    picture_object.add<ui::Button>(msg::OpenURL_, 0, sheet_object.ref());
    auto& close = kit::icon(frame.object(), "ui_close", kCloseSize);
    close.object().add<ui::Button>(msg::ToX, 0, sheet_object.ref());
    ui::anchor(close.object(), ui::AnchorX::Right, ui::AnchorY::Top, {20, 20});
    // Shown once a picture has arrived.
    promotion.set_active(false);
    driver.AD_OB = promotion.ref();
    driver.Img_Texture = &picture;

    // Outside the promotion and above its dimmer, so that nobody waits out its seconds.
    ui::Button& start = kit::button(canvas, "", kit::Style::Green, msg::ToX, 0, kStartSize);
    start.target = sheet_object.ref();
    start.object().set_name("Start");
    kit::caption(start).object().add<Language_Set_Csv>().CSVNUM = text::ui::kTapToStart;
    ui::anchor(start.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 70});
}

}  // namespace

void add_sheet_scene(eng::World& world) { world.add_scene(kSheetScene, build_sheet_scene); }

}  // namespace scenes
