#pragma once
// Side scenes of the services: the reward log "Reward_Log" and the cross-promotion page
// "Cross_Promotion". Both lead back to the lobby.
namespace eng {
class World;
}

namespace scenes {

inline constexpr const char* kRewardLogScene = "Reward_Log";
inline constexpr const char* kCrossPromotionScene = "Cross_Promotion";

void add_promo_scenes(eng::World& world);

}  // namespace scenes
