#pragma once
// The boot's consent scene "GDPR_DROVIKA" and the remote-sheet scene "1_AD".
namespace eng {
class World;
}

namespace scenes {

inline constexpr const char* kConsentScene = "GDPR_DROVIKA";
inline constexpr const char* kSheetScene = "1_AD";

void add_consent_scene(eng::World& world);
void add_sheet_scene(eng::World& world);

}  // namespace scenes
