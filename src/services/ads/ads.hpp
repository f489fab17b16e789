#pragma once
// Ads: our own stand-in ad network and video service, and the game's use of them. Nothing is sent
// anywhere: the banner shows game tips, the interstitial and the videos are drawn from the game's
// own art. The setting "ads" says how each client behaves, by name: "banner", "interstitial",
// "network_video" and "video", each "ready" (the default), "not_ready" (never loads) or "failing"
// (loads fail; a video on screen breaks off and ends as failed).
//
//   TavuriAds_BRHD::instance->ViewVideo_Buff(12);  // a video, then Game_Option::Buff_Go(12)
//
// While one of our videos is on screen every further request is refused, and whatever result ends
// it also ends that busy state: a reward can never be paid twice for one video.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ads {

enum class VideoResult { Failed, Skipped, Finished };
// "Failed", "Skipped", "Finished": the names the flows compare.
std::string_view result_name(VideoResult r);

enum class BannerSize { Standard, Smart };  // 320 by 50, or the width of the free strip
enum class Mode { Ready, NotReady, Failing };
// A client's behaviour from the setting "ads"; unknown words read as ready.
Mode mode(std::string_view client);

inline constexpr double kVideoSeconds = 5;   // a rewarded video's length
inline constexpr double kLoadSeconds = 0.5;  // an ad or video is ready this long after its request
inline constexpr double kFailSeconds = 1;    // a failing video breaks off this long after it began

// What draws the ads; the scenes fill it. Each builder gets a fresh full-canvas object over
// everything and adds the look; without a builder the ad is a bare object that still times and
// answers, as in tests.
struct Screens {
    std::function<void(eng::Object& screen, BannerSize size)> banner;
    std::function<void(eng::Object& screen)> interstitial;
    std::function<void(eng::Object& screen, bool network)> video;
};
Screens& screens();

// The ad network client: banner, interstitial and its own rewarded video. One per world; it
// outlives scenes, its screens do not.
class Network {
  public:
    explicit Network(eng::World& world);
    static Network& of(eng::World& world);

    void create_banner(const std::string& unit, BannerSize size);  // replaces a banner shown
    void hide_banner();
    void show_banner();
    void destroy_banner();
    bool banner_shown() const;
    std::optional<BannerSize> banner_size() const;  // empty without a banner
    eng::Object* banner_object() const;

    void load_interstitial(const std::string& unit);
    bool interstitial_ready() const;
    void show_interstitial();  // nothing unless ready
    bool interstitial_on_screen() const;

    void load_video(const std::string& unit);
    bool video_loaded() const;
    void show_video();  // nothing unless loaded
    bool video_on_screen() const;
    // Gets "video_lobby_gem_end" when the network's video pays out.
    eng::Ref<eng::Object> SendOb;

    // What happened, for tests and the log.
    int banners_made = 0, interstitial_loads = 0, interstitials_shown = 0, video_loads = 0, videos_shown = 0;

  private:
    struct Load {
        bool requested = false;
        double at = 0;
    };
    bool loaded(const Load& l, std::string_view client) const;
    void request(Load& l, std::string_view client);
    eng::World& world_;
    Load interstitial_, video_;
    eng::Ref<eng::Object> banner_, interstitial_screen_, video_screen_;
    std::optional<BannerSize> size_;
};

// The rewarded-video service. One per world.
class VideoService {
  public:
    explicit VideoService(eng::World& world);
    static VideoService& of(eng::World& world);

    void initialize(const std::string& game_id, bool test_mode);
    bool initialized() const { return initialized_; }
    bool ready() const;
    // Shows a video; `done` gets its result once, when it ends. False (and no call) when none is ready
    // or one is on screen already.
    bool show(std::function<void(VideoResult)> done);
    bool on_screen() const;
    int shown = 0;

  private:
    eng::World& world_;
    bool initialized_ = false;
    double since_ = 0;
    eng::Ref<eng::Object> screen_;
};

// A video on screen: ends as finished after kVideoSeconds, as skipped when "SkipVideo" comes
// first, as failed after kFailSeconds when its client is failing. Every end removes the screen.
class VideoScreen : public eng::Component {
  public:
    std::function<void(VideoResult)> done;
    bool failing = false;
    double seconds_left() const;
    VideoScreen();
    void start() override;
    void on_destroy() override;
    void SkipVideo();
    void end(VideoResult r);

  private:
    eng::Routine Play();
    double began_ = 0;
    bool ended_ = false;
};

// An interstitial on screen: its close button ("CloseAd") works at once; the back key closes it on
// the next frame, so that the screen under it still sees it there and leaves that key alone.
class InterstitialScreen : public eng::Component {
  public:
    InterstitialScreen();
    void update() override;
    void CloseAd();

  private:
    bool back_pressed_ = false;
};

}  // namespace ads

// Keeps an interstitial loaded and shows it to players without the no-ads package; chooses the
// banner. Lives with the lasting managers, so that the loading scenes reach it.
class FullAD_Ingame : public eng::Component {
  public:
    inline static eng::Ref<FullAD_Ingame> instance;
    bool TestMode = false;
    int PersentAds = 30;  // chance in percent of ShowAds
    std::string InterstitialUnit = "lastwall-interstitial", InterstitialUnit_ios;
    std::string Banner_AdNetwork_Android = "lastwall-banner", Banner_AdNetwork_ios;
    std::string AdsUrl;
    bool ActiveAds = false;
    double StartTimeAds = 60, StreamTimeAds = 120;
    bool Banner_Disable = false;
    std::string String_Full, String_Device_Name;

    FullAD_Ingame();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void BannerMake();
    void BannerMake_Destory();
    void HideBanner();
    void OutBanner();
    void DesBanner();
    void RequsetAds();
    void RequsetAds_new();
    void ShowAds_new();
    void ShowAds();
    void ShowAds_Full();

    static bool No_Ads();  // the record's INAPP[4] above 0

  private:
    // ActiveAds off for `seconds`, then on: StartTimeAds after the start, StreamTimeAds after each
    // ShowAds (the interval).
    eng::Routine StreamTimeActiveAds(double seconds);
    eng::Routine StreamTimeActiveAds_Interval() { return StreamTimeActiveAds(StreamTimeAds); }
    eng::Routine ReceiveAD();
};

// In a loading scene: a second after it starts, keeps an interstitial loading (TOGAME) or shows it.
class FullAD_Loading : public eng::Component {
  public:
    bool TOGAME = false;
    void start() override;

  private:
    eng::Routine Later();
};

// In the lobby: the banner when the lobby starts.
class AdNetwork_Main : public eng::Component {
  public:
    void start() override;
};

// The fallback video of the ad network.
class AdNetwork_Video : public eng::Component {
  public:
    inline static eng::Ref<AdNetwork_Video> instance;
    std::string Video_Unit_android = "lastwall-video", Video_Unit_Ios;
    void awake() override;
    void on_destroy() override;
    void Requset_Video_Ads();
    void Show_Video_Ads();
};

// The five rewarded-video flows. A scene that offers videos holds one, beside an AdNetwork_Video.
class TavuriAds_BRHD : public eng::Component {
  public:
    inline static eng::Ref<TavuriAds_BRHD> instance;
    std::string AD_ID = "lastwall-videos", AD_ID_IOS;
    bool InAdsing = false;  // one of our videos is on screen: further requests are refused

    // The quest screen's grant of a finished quest video (twice the quest's gems). The other grants
    // are the options panel's and the battle's own.
    inline static std::function<void(int quest)> Quest_End_VideoView;

    void awake() override;
    void on_destroy() override;

    void ViewVideo_Buff(int buff);
    void ViewViedeo_Quest(int quest);
    void ViewVideo_Gem_Drone();
    void ViewViedeo_Lobby_Gem();
    void ViewViedeo_Reward_2x();

  private:
    enum class Flow { Buff, Quest, GemDrone, LobbyGem, Reward2x };
    void run(Flow flow, int number);
    void grant(Flow flow, int number);
};
