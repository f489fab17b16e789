/*
 * Runs the promotion scene as two routines side by side: Start downloads the list, picks an app
 * and downloads its picture, while AUTO_NEXT counts down to NEXTSCENE. A failed step calls leave,
 * which loads NEXTSCENE at once. The picture button does nothing until picture_shown_ is set, the
 * last step of Start. The promo functions check the downloaded list and map the language, and hold
 * no state.
 */
#include "services/promo/cross_promo.hpp"

#include <chrono>
#include <memory>

#include "core/record/data_manager.hpp"
#include "core/services.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/json.hpp"
#include "platform/link.hpp"
#include "services/promo/promo_picture.hpp"
#include "ui/picture.hpp"

namespace promo {

std::optional<PromoList> parse_promo_list(std::string_view json) {
    const std::optional<plat::Json> doc = plat::try_parse_json(json);
    if (!doc) return std::nullopt;
    const plat::Json* entities = doc->find("entities");
    // The array must be checked for emptiness before its first item is looked at.
    if (!entities || !entities->is_array() || entities->items().empty() || !entities->items()[0].is_object())
        return std::nullopt;
    const plat::Json& first = entities->items()[0];
    PromoList list;
    // Names count from 1 and the arrays from 0: i = 0 reads UUID_IMG_1 and URL_1. One missing or
    // non-text value rejects the whole list, so a picked app has both its texts, though either may
    // be empty.
    for (std::size_t i = 0; i < kPromotedApps; ++i) {
        const plat::Json* picture = first.find("UUID_IMG_" + std::to_string(i + 1));
        const plat::Json* link = first.find("URL_" + std::to_string(i + 1));
        if (!picture || !link || !picture->is_string() || !link->is_string()) return std::nullopt;
        list.pictures[i] = picture->string();
        list.links[i] = link->string();
    }
    return list;
}

int promo_language(std::string_view language) {
    const int index = core::language_index(language);
    return index <= 3 ? index : 0;
}

}  // namespace promo

namespace {

std::shared_ptr<plat::Request> fetch(const std::string& url, std::size_t bytes, double seconds) {
    plat::WebOptions options;
    options.size_limit = bytes;
    options.time_limit = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    // Connecting may not take longer than the whole request is allowed.
    options.connect_timeout = std::min(options.connect_timeout, options.time_limit);
    return core::web().get(url, options);
}

}  // namespace

opernurl::opernurl() {
    on(msg::intoad, &opernurl::intoad);
    on(msg::exitbtn, &opernurl::exitbtn);
}

void opernurl::start() {
    const plat::Settings& settings = core::settings();
    const auto ids = settings.get_string_map("service_ids");
    auto id = [&](const char* key) {
        auto it = ids.find(key);
        return it == ids.end() ? std::string() : it->second;
    };
    // Values already set on the component win; the settings fill the empty ones. An id missing
    // there stays empty, which Start treats as offline.
    if (server_get.empty()) server_get = id("promo_list");
    if (server_get_ios.empty()) server_get_ios = id("promo_list_ios");
    if (Store.empty()) Store = settings.get_string("file_store");
    if (eng::Object* holder = Picture_Holder.get()) holder->set_active(false);
    start_routine("Start", Start());
}

void opernurl::CheckLanguage() {
    // The page's own language only: writing it into "Language" would turn a Thai, Russian or
    // German player's whole game to English after one look at this page.
    lang = promo::promo_language(core::device().language);
}

eng::Routine opernurl::Start() {
    eng::log::info("system language: {}", core::device().language);
    CheckLanguage();
    // Started before any download, so the 15 seconds include them. The list and the picture may
    // take 10 seconds each, so the countdown can end the scene while the picture is still on its
    // way.
    start_routine("AUTO_NEXT", AUTO_NEXT());

    const std::string& list_id = Android_Game ? server_get : server_get_ios;
    // No leave here: the scene stays until the close button or the countdown already running.
    if (Store.empty() || list_id.empty()) {
        offline_ = true;
        eng::log::info("no file store or list id set: no promotion to fetch");
        co_return;
    }
    if (!plat::is_web_url(Store)) {
        leave("the file store is not an http or https address");
        co_return;
    }
    severin = promo::file_address(Store, list_id);
    std::shared_ptr<plat::Request> list = fetch(severin, kListBytes, kListSeconds);
    // The condition holds a plain pointer; the shared pointer in this routine keeps the request
    // alive across the wait.
    const plat::Request* pending = list.get();
    auto list_done = [pending] { return pending->done(); };
    co_await eng::Until(list_done);
    if (!list->ok()) {
        eng::log::info("promotion list: {}", list->error());
        // leave loads the next scene but does not end this routine, so a co_return must follow
        // each call.
        leave("the promotion list did not download");
        co_return;
    }
    const std::optional<promo::PromoList> apps = promo::parse_promo_list(list->body());
    if (!apps) {
        leave("the promotion list is not the list we expect");
        co_return;
    }
    // The upper bound is excluded, giving 0..5. One index serves both arrays, so the link belongs
    // to the picture shown.
    const std::size_t n = std::size_t(world().random().range(0, promo::kPromotedApps));
    uuid_img = apps->pictures[n];
    url_game = apps->links[n];

    std::shared_ptr<plat::Request> picture =
        fetch(promo::picture_address(Store, uuid_img), kPictureBytes, kPictureSeconds);
    const plat::Request* shown = picture.get();
    auto picture_done = [shown] { return shown->done(); };
    co_await eng::Until(picture_done);
    if (!picture->ok()) {
        leave("the picture did not download");
        co_return;
    }
    eng::Pixels pixels;
    // decode_picture throws on a damaged or oversized picture; caught here, that ends in leave
    // like a failed download.
    try {
        pixels = promo::decode_picture(picture->body());
    } catch (const std::exception& e) {
        eng::log::info("promotion picture: {}", e.what());
        leave("the picture cannot be shown");
        co_return;
    }
    if (ui::Picture* target = uitexture.get()) target->set(std::move(pixels));
    if (eng::Object* holder = Picture_Holder.get()) holder->set_active(true);
    if (eng::Object* note = Note.get()) note->set_active(false);
    // From here on intoad opens url_game, which was set before the picture arrived.
    picture_shown_ = true;
}

eng::Routine opernurl::AUTO_NEXT() {
    co_await eng::Seconds(kAutoNext);
    world().load_scene(NEXTSCENE);
    eng::log::info("go next");
}

void opernurl::leave(const char* why) {
    eng::log::warning("cross promotion: {}", why);
    world().load_scene(NEXTSCENE);
}

void opernurl::intoad() {
    if (!picture_shown_) return;
    // The link comes from the downloaded list, so other schemes are refused before the launcher
    // sees them.
    if (plat::is_web_url(url_game))
        plat::open_link(url_game);
    else
        eng::log::warning("the promoted link is not an http or https address");
}

void opernurl::exitbtn() { world().load_scene(NEXTSCENE); }
