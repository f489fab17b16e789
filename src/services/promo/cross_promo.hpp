#pragma once
// The cross-promotion scene: downloads the makers' list of their other apps from the file store,
// shows one at random with its picture, opens its link on a tap, and leaves for NEXTSCENE after
// 15 seconds, on the close button, or as soon as a download fails. With no file store set it asks
// nothing and leaves on the close button or its seconds.
//
// Buttons: intoad (the picture), exitbtn (close).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Picture;
}

namespace msg {
inline constexpr eng::Message<> intoad{"intoad"};
inline constexpr eng::Message<> exitbtn{"exitbtn"};
}  // namespace msg

namespace promo {

inline constexpr int kPromotedApps = 6;

// The list's first entity: each app's picture file id and link.
struct PromoList {
    std::array<std::string, kPromotedApps> pictures, links;
};
// Reads "entities"[0]."UUID_IMG_1".."_6" and "URL_1".."_6"; nothing when the text is no JSON,
// has no first entity, or lacks one of the twelve texts.
std::optional<PromoList> parse_promo_list(std::string_view json);

// The language index this scene keeps: English, Korean, Japanese, Chinese, every other English.
int promo_language(std::string_view language);

}  // namespace promo

class opernurl : public eng::Component {
  public:
    static constexpr double kAutoNext = 15;
    static constexpr std::size_t kListBytes = 64 * 1024;
    static constexpr std::size_t kPictureBytes = 4 << 20;
    static constexpr double kListSeconds = 10, kPictureSeconds = 10;

    int lang = 0;
    bool Android_Game = true;
    std::string server_get, server_get_ios;  // the list's file ids; default: the settings
    std::string Store;                       // the file store's address; default: the setting "file_store"
    std::string uuid_img, url_game, severin;
    eng::Ref<ui::Picture> uitexture;
    eng::Ref<eng::Object> Picture_Holder;  // shown once the picture is in
    eng::Ref<eng::Object> Note;            // shown until then
    std::string NEXTSCENE;

    opernurl();
    void start() override;
    void CheckLanguage();
    void intoad();
    void exitbtn();

    bool offline() const { return offline_; }
    bool picture_shown() const { return picture_shown_; }

  private:
    eng::Routine Start();
    eng::Routine AUTO_NEXT();
    void leave(const char* why);
    bool offline_ = false, picture_shown_ = false;
};
