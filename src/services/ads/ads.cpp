/*
 * Runs banners, interstitials and rewarded videos as objects of the world, along with the
 * components that ask for them and pay the rewards. Network and VideoService are services of the
 * world: a load is a start time checked against a clock, and the "ads" settings can make it fail
 * or stay unready. A show builds an inactive screen, lets a hook from screens() fill it, then
 * wakes it. A video reports one result through a callback. TavuriAds_BRHD turns a request into a
 * video and a finished video into its reward, while FullAD_Ingame decides when interstitials and
 * the banner appear.
 */
#include "services/ads/ads.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "battle/hunting/game_script_hunting.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/services.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/options/game_option.hpp"
#include "ui/canvas.hpp"
#include "ui/label.hpp"

namespace ads {
namespace {

constexpr int kCanvasOrder = 1000;  // over every scene's canvas, popups included
constexpr int kBannerOrder = 900;   // over the scene, under a video
// The settings map is keyed by client: "banner", "interstitial", "network_video" or "video". With
// "video" set to "failing", a video opens and then ends as Failed.
constexpr const char* kSettings = "ads";

double now(const eng::World& w) { return w.time().unscaled_time; }

// A root object of its own canvas; filled while inactive so that its parts wake with their fields set.
eng::Object& screen_root(eng::World& world, const char* name, int order) {
    eng::Object& o = world.create(name);
    o.set_active(false);
    o.add<ui::Canvas>().order = order;
    return o;
}

}  // namespace

std::string_view result_name(VideoResult r) {
    switch (r) {
        case VideoResult::Finished:
            return "Finished";
        case VideoResult::Skipped:
            return "Skipped";
        case VideoResult::Failed:
            break;
    }
    return "Failed";
}

// Anything not spelled out counts as Ready: no world, no settings service, no entry or an unknown
// word.
Mode mode(std::string_view client) {
    eng::World* w = eng::World::current_or_null();
    const plat::Settings* s = w ? w->find_service<plat::Settings>() : nullptr;
    if (!s) return Mode::Ready;
    const auto modes = s->get_string_map(kSettings);
    const auto it = modes.find(std::string(client));
    if (it == modes.end()) return Mode::Ready;
    if (it->second == "not_ready") return Mode::NotReady;
    if (it->second == "failing") return Mode::Failing;
    return Mode::Ready;
}

// Hooks shared by the whole program. Each is tested before use, so an ad still opens and ends when
// its hook is not set, only without what the hook would add.
Screens& screens() {
    static Screens s;
    return s;
}

// ---- the ad network ----

Network::Network(eng::World& world) : world_(world) {}

Network& Network::of(eng::World& world) { return world.service<Network>(); }

// There is no load event: readiness is worked out on each call from the age of the request. A
// client whose mode is not Ready does not count as loaded, however old its request.
bool Network::loaded(const Load& l, std::string_view client) const {
    return l.requested && mode(client) == Mode::Ready && now(world_) - l.at >= kLoadSeconds;
}

void Network::request(Load& l, std::string_view client) {
    if (mode(client) == Mode::Failing) {
        // A failed load is only logged, as the network's listener does.
        eng::log::info("ad network: the {} failed to load", client);
        l.requested = false;
        return;
    }
    // The flag stays set until the ad is shown or a request fails, so repeated requests neither
    // restart the wait nor discard an ad already loaded.
    if (l.requested) return;  // one load at a time
    l.requested = true;
    l.at = now(world_);
}

void Network::create_banner(const std::string& unit, BannerSize size) {
    // The old banner goes before the mode is looked at, so at most one exists, and a client that
    // is not ready ends up with none.
    destroy_banner();
    if (mode("banner") != Mode::Ready) {
        eng::log::info("ad network: no banner for {}", unit);
        return;
    }
    eng::Object& o = screen_root(world_, "Ad_Banner", kBannerOrder);
    if (screens().banner) screens().banner(o, size);
    o.set_active(true);
    banner_ = o.ref();
    size_ = size;
    ++banners_made;
}

void Network::hide_banner() {
    if (banner_) banner_->set_active(false);
}

void Network::show_banner() {
    if (banner_) banner_->set_active(true);
}

void Network::destroy_banner() {
    if (banner_) banner_->destroy();
    banner_.reset();
    size_.reset();
}

bool Network::banner_shown() const { return banner_ && !banner_->destroyed() && banner_->active(); }

std::optional<BannerSize> Network::banner_size() const {
    if (!banner_ || banner_->destroyed()) return std::nullopt;
    return size_;
}

eng::Object* Network::banner_object() const { return banner_.get(); }

void Network::load_interstitial(const std::string&) {
    ++interstitial_loads;
    request(interstitial_, "interstitial");
}

bool Network::interstitial_ready() const { return loaded(interstitial_, "interstitial"); }

void Network::show_interstitial() {
    if (!interstitial_ready() || interstitial_on_screen()) return;
    interstitial_.requested = false;  // shown once; the next needs a load of its own
    eng::Object& o = screen_root(world_, "Ad_Interstitial", kCanvasOrder);
    o.add<ui::Modal>();
    o.add<InterstitialScreen>();
    if (screens().interstitial) screens().interstitial(o);
    // Shown while a loading scene runs, it stays over the next scene until it is closed.
    world_.keep_across_scenes(o);
    o.set_active(true);
    interstitial_screen_ = o.ref();
    ++interstitials_shown;
}

bool Network::interstitial_on_screen() const {
    return interstitial_screen_ && !interstitial_screen_->destroyed();
}

void Network::load_video(const std::string&) {
    ++video_loads;
    request(video_, "network_video");
}

bool Network::video_loaded() const { return loaded(video_, "network_video"); }

void Network::show_video() {
    if (!video_loaded() || video_on_screen()) return;
    video_.requested = false;
    eng::Object& o = screen_root(world_, "Ad_NetworkVideo", kCanvasOrder);
    o.add<ui::Modal>();
    auto& screen = o.add<VideoScreen>();
    // The network pays out by message to its listener's target, without requiring a receiver.
    screen.done = [this, target = SendOb](VideoResult r) {
        // Skipped and failed videos pay nothing. The target was copied from SendOb when the video
        // opened, so changing SendOb during playback does not redirect the reward.
        if (r != VideoResult::Finished) return;
        eng::log::info("rewardBasedAdRewardedUserEvent. type: gem, amount: 1");
        if (target) target->send(msg::video_lobby_gem_end);
    };
    if (screens().video) screens().video(o, true);
    o.set_active(true);
    video_screen_ = o.ref();
    ++videos_shown;
}

bool Network::video_on_screen() const { return video_screen_ && !video_screen_->destroyed(); }

// ---- the video service ----

VideoService::VideoService(eng::World& world) : world_(world) {}

VideoService& VideoService::of(eng::World& world) { return world.service<VideoService>(); }

void VideoService::initialize(const std::string&, bool) {
    // A later call leaves the load clock alone, so initializing again does not make a ready
    // service wait once more.
    if (initialized_) return;
    initialized_ = true;
    since_ = now(world_);
}

// Of the modes, only NotReady holds it back: a Failing client still opens its screen, and the
// failure arrives as a result through the callback.
bool VideoService::ready() const {
    const Mode m = mode("video");
    return initialized_ && m != Mode::NotReady && now(world_) - since_ >= kLoadSeconds;
}

bool VideoService::on_screen() const { return screen_ && !screen_->destroyed(); }

// False means nothing was opened and `done` will not be called. After true it is called once, from
// VideoScreen::end or, if the object is torn down first, from its on_destroy.
bool VideoService::show(std::function<void(VideoResult)> done) {
    if (!ready() || on_screen()) return false;
    eng::Object& o = screen_root(world_, "Ad_Video", kCanvasOrder);
    o.add<ui::Modal>();
    auto& screen = o.add<VideoScreen>();
    screen.failing = mode("video") == Mode::Failing;
    screen.done = std::move(done);
    if (screens().video) screens().video(o, false);
    o.set_active(true);
    screen_ = o.ref();
    ++shown;
    return true;
}

// ---- the screens ----

VideoScreen::VideoScreen() { on(msg::SkipVideo, &VideoScreen::SkipVideo); }

void VideoScreen::start() {
    began_ = now(world());
    start_routine("Play", Play());
}

double VideoScreen::seconds_left() const {
    const double left = kVideoSeconds - (now(world()) - began_);
    return left > 0 ? left : 0;
}

eng::Routine VideoScreen::Play() {
    co_await eng::RealSeconds(failing ? kFailSeconds : kVideoSeconds);
    end(failing ? VideoResult::Failed : VideoResult::Finished);
}

void VideoScreen::SkipVideo() {
    // A close in the video's last frame still counts as watched.
    end(seconds_left() > 0 ? VideoResult::Skipped : VideoResult::Finished);
}

// A skip and the timer can both arrive, so the first one wins. ended_ is set before destroy() so
// that on_destroy does not report a second result, and the callback is moved out and called last,
// when the screen is already given up.
void VideoScreen::end(VideoResult r) {
    if (ended_) return;
    ended_ = true;
    eng::log::info("video ended: {}", result_name(r));
    object().destroy();
    if (auto f = std::exchange(done, {})) f(r);
}

void VideoScreen::on_destroy() {
    // Torn down with its scene before it ended: the request is over, with nothing earned.
    if (!ended_) {
        ended_ = true;
        if (auto f = std::exchange(done, {})) f(VideoResult::Failed);
    }
}

InterstitialScreen::InterstitialScreen() { on(msg::CloseAd, &InterstitialScreen::CloseAd); }

void InterstitialScreen::update() {
    // The key press is acted on one update later, so the screen and its Modal still stand for the
    // frame in which Back was pressed.
    if (back_pressed_) return CloseAd();
    back_pressed_ = world().service<eng::Input>().key_pressed(eng::Key::Back);
}

void InterstitialScreen::CloseAd() { object().destroy(); }

}  // namespace ads

// ---- interstitials and the banner ----

bool FullAD_Ingame::No_Ads() {
    DataManager& data = DataManager::Instance();
    return data.gameData && data.gameData->INAPP.at(4) > 0;
}

FullAD_Ingame::FullAD_Ingame() {
    on(eng::Message<>{"ShowAds"}, &FullAD_Ingame::ShowAds);
    on(eng::Message<>{"ShowAds_Full"}, &FullAD_Ingame::ShowAds_Full);
    on(eng::Message<>{"HideBanner"}, &FullAD_Ingame::HideBanner);
    on(eng::Message<>{"OutBanner"}, &FullAD_Ingame::OutBanner);
    on(eng::Message<>{"DesBanner"}, &FullAD_Ingame::DesBanner);
    on(eng::Message<>{"BannerMake_Destory"}, &FullAD_Ingame::BannerMake_Destory);
}

void FullAD_Ingame::awake() {
    instance = this;
    AdsUrl = InterstitialUnit;
    String_Full = core::device().model;
    String_Device_Name = String_Full.substr(0, 3);
    // Decided once, from the first three letters of the device model and with regard to case: a
    // model starting "LGE" gets no banner, one starting "lge" does.
    Banner_Disable = String_Device_Name == "LGE";
}

void FullAD_Ingame::start() {
    start_routine("StreamTimeActiveAds", StreamTimeActiveAds(StartTimeAds));
    RequsetAds();
}

void FullAD_Ingame::on_destroy() {
    // A newer component may have taken the place already; only the current holder clears it.
    if (instance.get() == this) instance.reset();
}

eng::Routine FullAD_Ingame::StreamTimeActiveAds(double seconds) {
    ActiveAds = false;
    co_await eng::RealSeconds(seconds);
    ActiveAds = true;
}

void FullAD_Ingame::BannerMake() {
    if (Banner_Disable || No_Ads()) return;
    const bool smart = core::prefs().get_int("ADS_BANNER") != 0;
    ads::Network::of(world()).create_banner(Banner_AdNetwork_Android,
                                            smart ? ads::BannerSize::Smart : ads::BannerSize::Standard);
}

void FullAD_Ingame::BannerMake_Destory() {
    if (Banner_Disable || No_Ads()) return;
    auto& network = ads::Network::of(world());
    network.destroy_banner();
    const bool smart = core::prefs().get_int("ADS_BANNER") == 0;
    network.create_banner(Banner_AdNetwork_Android,
                          smart ? ads::BannerSize::Smart : ads::BannerSize::Standard);
}

void FullAD_Ingame::HideBanner() { ads::Network::of(world()).hide_banner(); }
void FullAD_Ingame::OutBanner() { ads::Network::of(world()).show_banner(); }
void FullAD_Ingame::DesBanner() { ads::Network::of(world()).destroy_banner(); }

void FullAD_Ingame::RequsetAds() {
    if (TestMode) return;
    ads::Network::of(world()).load_interstitial(AdsUrl);
}

void FullAD_Ingame::RequsetAds_new() {
    if (TestMode) return;
    auto& network = ads::Network::of(world());
    if (!network.interstitial_ready()) network.load_interstitial(AdsUrl);
}

// Shows what is loaded or, failing that, only starts a load, so a first call may show nothing.
// Unlike ShowAds it does not wait for the load.
void FullAD_Ingame::ShowAds_new() {
    if (No_Ads()) return;
    auto& network = ads::Network::of(world());
    if (network.interstitial_ready())
        network.show_interstitial();
    else
        network.load_interstitial(AdsUrl);
}

void FullAD_Ingame::ShowAds() {
    if (!ActiveAds) return;
    // The draw decides only whether an ad is shown; the pause and the request for the next load
    // follow either way.
    if (PersentAds >= world().random().range(0, 100)) start_routine("ReceiveAD", ReceiveAD());
    start_routine("StreamTimeActiveAds", StreamTimeActiveAds_Interval());
    RequsetAds();
}

void FullAD_Ingame::ShowAds_Full() {
    start_routine("ReceiveAD", ReceiveAD());
    RequsetAds();
}

eng::Routine FullAD_Ingame::ReceiveAD() {
    auto ready = [w = &world()] { return ads::Network::of(*w).interstitial_ready(); };
    // The wait has no time limit. Purchase and test mode are checked after it, so a purchase made
    // in the meantime still stops the ad.
    co_await eng::Until(ready);
    if (!No_Ads() && !TestMode) ads::Network::of(world()).show_interstitial();
}

void FullAD_Loading::start() { start_routine("Later", Later()); }

eng::Routine FullAD_Loading::Later() {
    co_await eng::RealSeconds(1);
    // Looked up after the wait, because the holder may have come or gone during that second. With
    // TOGAME set an ad is only loaded; otherwise one is shown if ready.
    FullAD_Ingame* ads = FullAD_Ingame::instance.get();
    if (!ads) co_return;
    if (TOGAME)
        ads->RequsetAds_new();
    else
        ads->ShowAds_new();
}

void AdNetwork_Main::start() {
    FullAD_Ingame* ads = FullAD_Ingame::instance.get();
    if (ads && !ads->TestMode && !FullAD_Ingame::No_Ads()) ads->BannerMake();
}

// ---- rewarded videos ----

void AdNetwork_Video::awake() {
    instance = this;
    Requset_Video_Ads();
}

void AdNetwork_Video::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void AdNetwork_Video::Requset_Video_Ads() {
    auto& network = ads::Network::of(world());
    if (!network.video_loaded()) network.load_video(Video_Unit_android);
}

void AdNetwork_Video::Show_Video_Ads() {
    auto& network = ads::Network::of(world());
    if (network.video_loaded())
        network.show_video();
    else
        Requset_Video_Ads();
}

void TavuriAds_BRHD::awake() {
    instance = this;
    InAdsing = false;
    ads::VideoService::of(world()).initialize(AD_ID, false);
}

void TavuriAds_BRHD::on_destroy() {
    if (instance.get() == this) instance.reset();
}

// The number names a buff or a quest for those two flows; the others pass 0, which grant does not
// use.
void TavuriAds_BRHD::ViewVideo_Buff(int buff) { run(Flow::Buff, buff); }
void TavuriAds_BRHD::ViewViedeo_Quest(int quest) { run(Flow::Quest, quest); }
void TavuriAds_BRHD::ViewVideo_Gem_Drone() { run(Flow::GemDrone, 0); }
void TavuriAds_BRHD::ViewViedeo_Lobby_Gem() { run(Flow::LobbyGem, 0); }
void TavuriAds_BRHD::ViewViedeo_Reward_2x() { run(Flow::Reward2x, 0); }

void TavuriAds_BRHD::run(Flow flow, int number) {
    // For these two flows a player without ads gets the reward at once, and it counts as a viewed
    // video. The other flows still need the video.
    if ((flow == Flow::Buff || flow == Flow::GemDrone) && FullAD_Ingame::No_Ads()) {
        ++core::record().Infor_ViewVideo;
        grant(flow, number);
        return;
    }
    auto& service = ads::VideoService::of(world());
    // One video at a time: a second request while one is on screen (ours or the network's) is
    // refused, so that one result can never pay two requests.
    if (InAdsing || service.on_screen() || ads::Network::of(world()).video_on_screen()) {
        eng::log::info("video refused: one is on screen");
        return;
    }
    if (!service.ready()) {
        // The network's video pays by sending the lobby gem message, so it can replace only that
        // flow; the others just have one loaded.
        if (AdNetwork_Video* fallback = AdNetwork_Video::instance.get())
            flow == Flow::LobbyGem ? fallback->Show_Video_Ads() : fallback->Requset_Video_Ads();
        return;
    }
    // Set before show(), because the callback clears it; set afterwards, it could stay up and
    // refuse later requests. If show() declines, no callback comes, so it is cleared by hand
    // below.
    InAdsing = true;
    const bool shown =
        service.show([self = eng::Ref<TavuriAds_BRHD>(this), flow, number](ads::VideoResult r) {
            // The component may be gone by the time the video ends; then nothing is paid.
            if (!self) return;
            // Whatever ended the video ends the busy state; only a finished one pays.
            self->InAdsing = false;
            if (ads::result_name(r) != "Finished") return;
            ++core::record().Infor_ViewVideo;
            self->grant(flow, number);
        });
    if (!shown) InAdsing = false;
}

// Pays through whichever object exists at this moment. With no Game_Option, quest handler or
// battle in place nothing is paid, and the reward is not kept for later.
void TavuriAds_BRHD::grant(Flow flow, int number) {
    Game_Option* options = Game_Option::instance.get();
    switch (flow) {
        case Flow::Buff:
            if (options) options->Buff_Go(number);
            break;
        case Flow::Quest:
            if (Quest_End_VideoView) Quest_End_VideoView(number);
            break;
        case Flow::GemDrone:
            if (options) options->GetGem_Drone_5x_end();
            break;
        case Flow::LobbyGem:
            if (options) options->video_lobby_gem_end();
            break;
        case Flow::Reward2x:
            if (GameScript_Hunting* battle = GameScript_Hunting::instance.get())
                battle->Save_Result_Data_2x();
            break;
    }
}
