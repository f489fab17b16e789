#pragma once
// What our ads look like, and where their clients stand: the banner of game tips fitted into the
// free strip at the bottom centre, the interstitial, and the five-second videos on the game's art.
namespace eng {
class Object;
class World;
}  // namespace eng

namespace scenes {

// Scene names that show one ad each over a plain backdrop, for shots and play scripts.
inline constexpr const char* kAdVideoScene = "Ads_Video";
inline constexpr const char* kAdInterstitialScene = "Ads_Interstitial";

// The interstitial keeper on the lasting managers' object, and the ads' screens.
void add_ad_clients(eng::Object& managers);
// The rewarded-video flows and the network's fallback video under `parent`; in the lobby also the
// banner at start, with the network's payout going to the options panel.
void add_video_ads(eng::Object& parent, bool lobby);
// The interstitial of a loading scene: `to_game` on the way into a battle only keeps one loading.
void add_loading_ad(eng::Object& parent, bool to_game);

void add_ads_scenes(eng::World& world);

}  // namespace scenes
