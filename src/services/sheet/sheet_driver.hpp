#pragma once
// The boot scene "1_AD": reads the makers' sheet, promotes one of their other apps with a picture
// that opens its store page, stores this app's event values and the lobby's notice, and shuts the
// game down when this app's row says "FALSE". It moves on after at most 7 seconds (2.5 when there is
// nothing to promote), plus 1; with no sheet host set it asks nothing and just waits, or goes on at
// the player's tap.
//
// Buttons: ToX (close the promotion, or start), OpenURL_ (the promoted picture).
#include <array>
#include <string>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Picture;
}
namespace plat {
class Request;
}
class RemoteSheet;

namespace msg {
inline constexpr eng::Message<> ToX{"ToX"};
inline constexpr eng::Message<> OpenURL_{"OpenURL_"};
}  // namespace msg

class SheetDriver : public eng::Component {
  public:
    static constexpr int kApps = 5;
    static constexpr int kEvents = 100;
    static constexpr int kFirstAppRow = 3, kFirstEventRow = 9;
    static constexpr double kWait = 7, kWaitNothing = 2.5, kLeave = 1;
    // A picture larger than this is refused, in bytes; its sides are checked by decode_picture.
    static constexpr std::size_t kPictureBytes = 4 << 20;

    struct EventClass {
        std::string APP_ID_ = "NULL", EVENT1 = "NULL", EVENT2 = "NULL", EVENT3 = "NULL", ACTIVE = "TRUE";
    };

    bool Portrait = false;
    std::string APPID;      // default: the setting "app_id"
    std::string URL_SHEET;  // the sheet id; default: the setting "sheet_id"
    std::string URL_SHEET_IOS;
    std::string Host;  // default: the setting "sheet_host"; empty means offline
    eng::Ref<eng::Object> AD_OB;
    eng::Ref<ui::Picture> Img_Texture;
    eng::Ref<RemoteSheet> sheets;
    std::string NextScene;
    std::array<std::string, kApps> APP_ID, URL_IMG_P, URL_IMG_L, URL_STORE;
    std::vector<EventClass> EVENT = std::vector<EventClass>(kEvents);
    int randnum = 0;
    int MoveNumber = 20;
    bool exitbool = false;

    SheetDriver();
    void start() override;
    void update() override;

    void OnCheck(const std::string& url, int column, int row, const std::string& value);
    void SelectAds();
    void CheckEvent();
    void ToX();
    void OpenURL_();

    // For tests: whether the promotion's picture arrived and is shown.
    bool picture_shown() const { return picture_shown_; }
    bool offline() const { return offline_; }

  private:
    void ask(int column, int row);
    void promotion_failed(const char* why);
    eng::Routine NextGo(double seconds);
    eng::Routine NextSceneGo();
    eng::Routine LoadPicture(std::string url);
    std::string url_;
    bool offline_ = false, leaving_ = false, picture_shown_ = false, promotion_failed_ = false;
};
