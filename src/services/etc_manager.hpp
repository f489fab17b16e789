#pragma once
// The makers' outbound links, which the options panel and the lobby open in the browser. The
// lasting managers fill them from the setting "links" (keys "store_android", "store_ios", "social",
// "more_games", "forum"); a link left empty is a button not shown.
//
//   if (!Etc_Manager::instance->URL_SOCIAL.empty()) show the social button;
//   Etc_Manager::Open(Etc_Manager::instance->URL_SOCIAL);
#include <string>

#include "engine/object.hpp"
#include "engine/ref.hpp"

class Etc_Manager : public eng::Component {
  public:
    inline static eng::Ref<Etc_Manager> instance;

    std::string URL_STORE_ANDROID;  // this game's store page: the review buttons
    std::string URL_STORE_IOS;      // this game's page in the other store; nothing opens it
    std::string URL_SOCIAL;         // the makers' social page
    std::string URL_MOREGAMES;      // the makers' list of their games
    std::string URL_COMMU;          // the makers' discussion forum

    void awake() override;

    // Opens an address in the browser. False for an empty address, and (with a warning) for one the
    // launcher refuses or cannot open.
    static bool Open(const std::string& url);
};
