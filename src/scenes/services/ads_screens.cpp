#include "scenes/services/ads_screens.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/messages.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/options/game_option.hpp"
#include "scenes/kit/kit.hpp"
#include "services/ads/ads.hpp"
#include "ui/button.hpp"
#include "ui/canvas.hpp"
#include "ui/layout.hpp"
#include "ui/tween.hpp"

namespace scenes {
namespace {

using eng::Vec2;

constexpr Vec2 kStandard{320, 50};
constexpr float kSmartHeight = 60;
constexpr float kMinBanner = 200;       // narrower than this and the banner waits for room
constexpr double kTipSeconds = 6;       // each tip stays this long
constexpr double kRefitSeconds = 0.25;  // how often the banner looks for controls around it
constexpr Vec2 kCloseSize{64, 64};
constexpr Vec2 kPicture{900, 380};
constexpr Vec2 kPictureLayers{1000, 562};  // the base's layers, so that the road meets the lower edge
constexpr float kPictureLayersY = -73;
constexpr Vec2 kSlideFrame{250, 250};
constexpr float kFloor = 230;  // the dark strip under the video's road
constexpr double kSlideSeconds = ads::kVideoSeconds / 3;

std::string words(int id) { return DataTableManager::Instance().GetLanguageData(id); }

void dim(eng::Object& parent, float alpha) {
    auto& shade = parent.world().create("Dim", &parent).add<ui::Image>("ui_dim");
    shade.size = ui::kCanvasSize;
    shade.pivot = {0, 0};
    shade.color = kit::look::ink.with_alpha(alpha);
    shade.takes_pointer = true;  // what is under an ad cannot be tapped through it
}

// The layered sky and ground of the first base, as the lobby has them.
void backdrop(eng::Object& parent) {
    for (const char* layer : {"map1_sky", "map1_far", "map1_ground"}) {
        auto& image = kit::icon(parent, layer, ui::kCanvasSize);
        image.pivot = {0, 0};
    }
}

// Every button in the switched-on part of the tree, without walking into switched-off branches.
template <class F>
void shown_buttons(const eng::Object& o, const F& f) {
    if (!o.active_self()) return;
    for (const auto& c : o.components())
        if (auto* b = dynamic_cast<const ui::Button*>(c.get())) f(*b);
    for (const eng::Object* child : o.children()) shown_buttons(*child, f);
}

// Keeps the banner in the free strip at the bottom centre: it measures the shown buttons of every
// other canvas and never lays itself over one. The standard size is 320 by 50 at most; the smart
// one takes the whole free width.
class BannerFit : public eng::Component {
  public:
    ads::BannerSize size = ads::BannerSize::Standard;
    eng::Ref<eng::Object> frame;
    eng::Ref<ui::Label> tip;

    void start() override { fit(); }
    void update() override {
        since_ += world().time().unscaled_delta;
        tip_since_ += world().time().unscaled_delta;
        if (since_ >= kRefitSeconds) fit();
        if (tip_since_ >= kTipSeconds) next_tip();
    }

    void fit() {
        since_ = 0;
        if (!frame) return;
        const float height = size == ads::BannerSize::Smart ? kSmartHeight : kStandard.y;
        const float centre = ui::kCanvasSize.x / 2;
        float left = 0, right = ui::kCanvasSize.x;
        bool blocked = false;
        // Only the shown parts of the other canvases: a button elsewhere is neither drawn nor
        // tapped, and the lobby keeps thousands of objects switched off in its closed panels.
        const auto look = [&](const ui::Button& b) {
            const eng::Rect r = b.object().need<ui::Widget>().rect();
            if (r.w <= 0 || r.h <= 0 || r.y >= height || r.y + r.h <= 0) return;
            if (r.x + r.w <= centre) {
                left = std::max(left, r.x + r.w);
            } else if (r.x >= centre) {
                right = std::min(right, r.x);
            } else {
                blocked = true;
            }
        };
        for (ui::Canvas* c : world().service<ui::Layer>().canvases())
            if (&c->object() != &object()) shown_buttons(c->object(), look);
        const float free = right - left;
        float width = size == ads::BannerSize::Smart ? free : std::min(kStandard.x, free);
        // Centred in the strip when it fits there, else against the side with room.
        float x = centre - width / 2;
        if (x < left) x = left;
        if (x + width > right) x = right - width;
        blocked = blocked || width < kMinBanner;
        frame->set_active(!blocked);
        if (blocked) return;
        auto& w = frame->need<ui::Widget>();
        w.size = {width, height};
        frame->set_local_position({x + width / 2, height / 2});
        if (auto* back = frame->get<ui::Image>()) back->size = w.size;
        if (tip) {
            tip->size = {width - 56, height - 6};
            tip->object().set_local_position({20, 0});
        }
        if (badge_) badge_->set_local_position({-width / 2 + 20, 0});
    }

    void next_tip() {
        tip_since_ = 0;
        if (!tip) return;
        const int count = text::ui::kTipLast - text::ui::kTipFirst + 1;
        tip_index_ = (tip_index_ + 1) % count;
        tip->text = words(text::ui::kTipFirst + tip_index_);
    }

    eng::Object* badge_ = nullptr;

  private:
    double since_ = 0, tip_since_ = 0;
    int tip_index_ = 0;
};

void build_banner(eng::Object& screen, ads::BannerSize size) {
    eng::World& world = screen.world();
    auto& fit = screen.add<BannerFit>();
    fit.size = size;
    eng::Object& frame = world.create("Banner", &screen);
    frame.add<ui::Widget>().size = kStandard;
    kit::panel(frame, kStandard, kit::PanelKind::Inner);
    ui::Label& badge =
        kit::text(frame, words(text::ui::kAdLabel), kit::look::kMinText, kit::look::gold, {34, 24});
    fit.badge_ = &badge.object();
    ui::Label& tip =
        kit::text(frame, words(text::ui::kTipFirst), kit::look::kMinText, kit::look::text, {260, 44});
    tip.wrap = true;
    tip.shrink_to_fit = true;
    // The banner is a fixed 50 px strip: a longer tip, or a script with tall lines, takes its two
    // lines in smaller print rather than being cut.
    tip.min_font_size = 12;
    fit.frame = frame;
    fit.tip = tip;
}

void build_interstitial(eng::Object& screen) {
    eng::World& world = screen.world();
    dim(screen, 0.85f);
    eng::Object& card = world.create("Card", &screen);
    card.add<ui::Widget>().size = {980, 560};
    ui::anchor(card, ui::AnchorX::Center, ui::AnchorY::Middle);
    kit::panel(card, {980, 560});
    eng::Object& pic = world.create("Picture", &card);
    pic.add<ui::Widget>().size = kPicture;
    pic.need<ui::Widget>().clips_children = true;
    pic.set_local_position({0, 10});
    for (const char* layer : {"map1_sky", "map1_far", "map1_ground"})
        kit::icon(pic, layer, kPictureLayers).object().set_local_position({0, kPictureLayersY});
    // Busts stand on the picture's lower edge, which cuts them.
    auto& hero = kit::icon(pic, "c_1", {220, 220});
    hero.object().set_local_position({-260, -kPicture.y / 2 + 110});
    for (int i = 0; i < 3; ++i) {
        auto& z = kit::icon(pic, "z" + std::to_string(i + 1), {170, 170});
        const float y = -kPicture.y / 2 + 85;
        z.object().set_local_position({80.f + 130.f * float(i), y});
        ui::tween_position(z.object(), {40.f + 130.f * float(i), y}, 1.2f, {.delay = 0.2f * float(i)});
    }
    ui::Label& title =
        kit::text(card, words(text::ui::kAdSlogan), kit::look::kTitle + 8, kit::look::gold, {700, 64});
    title.font = "title";
    title.object().set_local_position({0, 242});
    ui::Label& line =
        kit::text(card, words(text::ui::kAdPitchFirst), kit::look::kBody, kit::look::text, {820, 40});
    line.object().set_local_position({0, -225});
    kit::text(card, words(text::ui::kAdLabel), kit::look::kSmall, kit::look::soft, {60, 28})
        .object()
        .set_local_position({-440, 250});
    // Closable at once.
    ui::Button& close = kit::button(card, "", kit::Style::Red, msg::CloseAd, 0, kCloseSize);
    close.target = screen.ref();
    kit::icon(close.object(), "ui_close", {36, 36});
    close.object().set_local_position({490 - 20, 280 - 20});
    ui::pop_in(card);
}

// The seconds left of the video, its bar and its three slides.
class VideoFace : public eng::Component {
  public:
    eng::Ref<ads::VideoScreen> video;
    eng::Ref<ui::Label> seconds;
    eng::Ref<ui::Bar> bar;
    std::vector<eng::Ref<eng::Object>> slides;
    eng::Ref<ui::Label> pitch;

    void update() override {
        if (!video) return;
        const double left = video->seconds_left();
        const std::string text =
            video->failing ? words(text::ui::kAdVideoBroke)
                           : words(text::ui::kAdRewardIn) + " " + std::to_string(int(std::ceil(left)));
        if (seconds && seconds->text != text) seconds->text = text;
        if (bar) bar->set_value(float(1 - left / ads::kVideoSeconds), true);
        const int slide =
            std::clamp(int((ads::kVideoSeconds - left) / kSlideSeconds), 0, int(slides.size()) - 1);
        if (slide != shown_) show(slide);
    }

  private:
    void show(int slide) {
        shown_ = slide;
        for (std::size_t i = 0; i < slides.size(); ++i)
            if (slides[i]) slides[i]->set_active(int(i) == slide);
        if (pitch) pitch->text = words(text::ui::kAdPitchFirst + slide);
        if (slides[std::size_t(slide)]) ui::pop_in(*slides[std::size_t(slide)]);
    }
    int shown_ = -1;
};

eng::Object& slide(eng::Object& parent, const std::vector<std::string>& sprites, float size) {
    eng::Object& s = parent.world().create("Slide", &parent);
    s.add<ui::Widget>().size = ui::kCanvasSize;
    const float step = kSlideFrame.x + 30;
    float x = -step * float(sprites.size() - 1) / 2;
    for (const std::string& sprite : sprites) {
        eng::Object& frame = parent.world().create("Frame", &s);
        frame.add<ui::Widget>().size = kSlideFrame;
        frame.need<ui::Widget>().clips_children = true;
        frame.set_local_position({x, 0});
        kit::panel(frame, kSlideFrame, kit::PanelKind::Inner);
        // A bust rises into its frame and stands on the frame's lower edge.
        auto& icon = kit::icon(frame, sprite, {size, size});
        const float y = -kSlideFrame.y / 2 + size / 2;
        icon.object().set_local_position({0, y - 40});
        ui::tween_position(icon.object(), {0, y}, 0.6f);
        x += step;
    }
    s.set_active(false);
    return s;
}

void build_video(eng::Object& screen, bool) {
    eng::World& world = screen.world();
    dim(screen, 1);
    backdrop(screen);
    auto& floor = world.create("Floor", &screen).add<ui::Image>("ui_dim");
    floor.size = {ui::kCanvasSize.x, kFloor};
    floor.pivot = {0, 0};
    floor.color = kit::look::ink;
    auto& face = screen.add<VideoFace>();
    face.video = screen.get<ads::VideoScreen>();

    eng::Object& stage = world.create("Stage", &screen);
    stage.add<ui::Widget>().size = ui::kCanvasSize;
    ui::anchor(stage, ui::AnchorX::Center, ui::AnchorY::Middle, {0, 60});
    face.slides.push_back(slide(stage, {"c_1", "c_4", "c_7"}, 230));
    face.slides.push_back(slide(stage, {"g3", "g12", "g25", "g40"}, 200));
    face.slides.push_back(slide(stage, {"z2", "z9", "z17"}, 230));

    ui::Label& title =
        kit::text(screen, words(text::ui::kAdSlogan), kit::look::kTitle + 16, kit::look::gold, {800, 80});
    title.font = "title";
    ui::anchor(title.object(), ui::AnchorX::Center, ui::AnchorY::Top, {0, -40});
    ui::Label& pitch = kit::text(screen, "", kit::look::kTitle, kit::look::text, {1000, 50});
    ui::anchor(pitch.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 140});
    face.pitch = pitch;

    // The countdown strip along the bottom.
    eng::Object& strip = world.create("Countdown", &screen);
    strip.add<ui::Widget>().size = {760, 80};
    ui::anchor(strip, ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 24});
    kit::panel(strip, {760, 80}, kit::PanelKind::Inner);
    ui::Bar& bar = kit::bar(strip, {440, 26}, kit::BarColor::Yellow);
    bar.object().set_local_position({-130, 0});
    face.bar = bar;
    ui::Label& seconds = kit::text(strip, "", kit::look::kBody, kit::look::text, {260, 40});
    seconds.shrink_to_fit = true;
    seconds.object().set_local_position({230, 0});
    face.seconds = seconds;

    // Closing early skips the video, and its reward.
    ui::Button& close = kit::button(screen, "", kit::Style::Red, msg::SkipVideo, 0, kCloseSize);
    close.target = screen.ref();
    kit::icon(close.object(), "ui_close", {36, 36});
    ui::anchor(close.object(), ui::AnchorX::Right, ui::AnchorY::Top, {-20, -20});
    ui::Label& note =
        kit::text(screen, words(text::ui::kAdCloseLoses), kit::look::kSmall, kit::look::soft, {420, 30});
    note.align = ui::HAlign::Right;
    ui::anchor(note.object(), ui::AnchorX::Right, ui::AnchorY::Top, {-100, -36});
}

// A shot scene: the lobby's backdrop with one ad over it.
void build_ad_scene(eng::World& world, bool video) {
    if (DataTableManager& tables = DataTableManager::Instance(); tables.refLanguage.empty())
        tables.Initialize();
    auto& canvas = world.create("Backdrop UI");
    canvas.add<ui::Canvas>();
    backdrop(canvas);
    auto& holder = world.create("Ads");
    add_video_ads(holder, false);
    auto& ads = world.create("Show", &holder);
    struct Shower : eng::Component {
        bool video = true;
        void start() override {
            if (video) {
                start_routine("Show", Show());
            } else {
                auto& network = ads::Network::of(world());
                network.load_interstitial("shot");
                start_routine("Show", Show());
            }
        }
        eng::Routine Show() {
            co_await eng::RealSeconds(ads::kLoadSeconds + 0.05);
            if (video)
                ads::VideoService::of(world()).show([](ads::VideoResult) {});
            else
                ads::Network::of(world()).show_interstitial();
        }
    };
    ads.add<Shower>().video = video;
}

}  // namespace

void add_ad_clients(eng::Object& managers) {
    managers.add<FullAD_Ingame>();
    ads::Screens& s = ads::screens();
    s.banner = build_banner;
    s.interstitial = build_interstitial;
    s.video = build_video;
}

void add_video_ads(eng::Object& parent, bool lobby) {
    eng::Object& o = parent.world().create("Ads", &parent);
    o.add<TavuriAds_BRHD>();
    o.add<AdNetwork_Video>();
    if (!lobby) return;
    o.add<AdNetwork_Main>();
    // The network pays its video out to the options panel, which may be built after this.
    struct Listener : eng::Component {
        void start() override {
            if (Game_Option* options = Game_Option::instance.get())
                ads::Network::of(world()).SendOb = options->object().ref();
        }
    };
    o.add<Listener>();
}

void add_loading_ad(eng::Object& parent, bool to_game) {
    parent.world().create("LoadingAd", &parent).add<FullAD_Loading>().TOGAME = to_game;
}

void add_ads_scenes(eng::World& world) {
    world.add_scene(kAdVideoScene, [](eng::World& w) { build_ad_scene(w, true); });
    world.add_scene(kAdInterstitialScene, [](eng::World& w) { build_ad_scene(w, false); });
}

}  // namespace scenes
