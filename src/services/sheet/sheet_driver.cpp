#include "services/sheet/sheet_driver.hpp"

#include <charconv>
#include <chrono>
#include <memory>

#include "core/services.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/link.hpp"
#include "services/promo/promo_picture.hpp"
#include "services/sheet/remote_sheet.hpp"
#include "ui/picture.hpp"

namespace {

constexpr int kLastAppRow = SheetDriver::kFirstAppRow + SheetDriver::kApps - 1;
constexpr int kLastEventRow = SheetDriver::kFirstEventRow + SheetDriver::kEvents - 1;
constexpr double kPictureSeconds = 5;

// An event cell: one leading mark, then a whole number. Anything else counts as 0.
int event_value(const std::string& cell) {
    if (cell.size() < 2) return 0;
    int value = 0;
    const char* first = cell.data() + 1;
    const char* last = cell.data() + cell.size();
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc{} && end == last ? value : 0;
}

void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get()) p->set_active(on);
}

}  // namespace

SheetDriver::SheetDriver() {
    on(msg::ToX, &SheetDriver::ToX);
    on(msg::OpenURL_, &SheetDriver::OpenURL_);
}

void SheetDriver::start() {
    MoveNumber = 20;
    exitbool = false;
    const plat::Settings& settings = core::settings();
    if (APPID.empty()) APPID = settings.get_string("app_id");
    if (URL_SHEET.empty()) URL_SHEET = settings.get_string("sheet_id");
    if (Host.empty()) Host = settings.get_string("sheet_host");
    // The panel holds only the promoted picture: it shows once that has arrived.
    show(AD_OB, false);
    if (Host.empty() || URL_SHEET.empty() || !sheets) {
        offline_ = true;
        eng::log::info("no sheet host or sheet id set: the boot goes on without the sheet");
    } else {
        url_ = sheet_address(Host, URL_SHEET);
        ask(2, kFirstAppRow);
    }
    start_routine("NextGo", NextGo(kWait));
}

void SheetDriver::update() {
    if (sheets && sheets->ERROR_BOOL) show(AD_OB, false);
    if (!exitbool && world().service<eng::Input>().key_pressed(eng::Key::Back)) {
        exitbool = true;
        ToX();
    }
}

void SheetDriver::ask(int column, int row) {
    sheets->GetCell(
        url_, column, row,
        [this](const std::string& url, int c, int r, const std::string& value) { OnCheck(url, c, r, value); },
        [this](int c, int r) {
            if (r <= kLastAppRow) promotion_failed("the promotion list is short");
            // A sheet that stops before its last event row has told all it has.
            if (c == 6 && r == kLastEventRow) CheckEvent();
        });
}

void SheetDriver::OnCheck(const std::string&, int column, int row, const std::string& value) {
    if (row >= kFirstAppRow && row <= kLastAppRow) {
        const std::size_t app = std::size_t(row - kFirstAppRow);
        switch (column) {
            case 2:
                APP_ID[app] = value;
                break;
            case 3:
                URL_IMG_P[app] = value;
                break;
            case 4:
                URL_IMG_L[app] = value;
                break;
            case 5:
                URL_STORE[app] = value;
                break;
            default:
                break;
        }
    } else if (row >= kFirstEventRow && row <= kLastEventRow) {
        EventClass& e = EVENT[std::size_t(row - kFirstEventRow)];
        switch (column) {
            case 2:
                e.APP_ID_ = value;
                break;
            case 3:
                e.EVENT1 = value;
                break;
            case 4:
                e.EVENT2 = value;
                break;
            case 5:
                e.EVENT3 = value;
                break;
            case 6:
                e.ACTIVE = value;
                break;
            default:
                break;
        }
    }
    if (column == 2 && row == kFirstAppRow) {
        // The sheet is held now: every other cell answers from memory, one frame on, in this order.
        for (int r = kFirstAppRow + 1; r <= kLastAppRow; ++r) ask(2, r);
        for (int c = 3; c <= 5; ++c)
            for (int r = kFirstAppRow; r <= kLastAppRow; ++r) ask(c, r);
        for (int r = kFirstEventRow; r <= kLastEventRow; ++r)
            for (int c = 2; c <= 6; ++c) ask(c, r);
    }
    if (column == 5 && row == kLastAppRow && !promotion_failed_) SelectAds();
    if (column == 6 && row == kLastEventRow) CheckEvent();
}

void SheetDriver::SelectAds() {
    eng::Random& random = world().random();
    randnum = random.range(0, kApps);
    while (APP_ID[std::size_t(randnum)] == APPID && MoveNumber > 0) {
        --MoveNumber;
        randnum = random.range(0, kApps);
    }
    if (APP_ID[std::size_t(randnum)] == APPID) {
        eng::log::info("ERROR NOT HAVE ADS");
        start_routine("NextGo_Nothing", NextGo(kWaitNothing));
        return;
    }
    eng::log::info("SHOW ADS");
    if (core::prefs().get_int("FIRSTPLAY") == 0) {
        // The very first launch shows no promotion.
        core::prefs().set_int("FIRSTPLAY", 1);
        world().load_scene(NextScene);
        return;
    }
    const std::size_t app = std::size_t(randnum);
    start_routine("LoadPicture", LoadPicture(Portrait ? URL_IMG_P[app] : URL_IMG_L[app]));
}

void SheetDriver::promotion_failed(const char* why) {
    if (promotion_failed_) return;
    promotion_failed_ = true;
    eng::log::warning("no promotion: {}", why);
    show(AD_OB, false);
}

eng::Routine SheetDriver::LoadPicture(std::string url) {
    if (!plat::is_web_url(url)) {
        promotion_failed("the picture address is not http or https");
        co_return;
    }
    plat::WebOptions options;
    options.size_limit = kPictureBytes;
    options.time_limit = std::chrono::milliseconds(static_cast<long long>(kPictureSeconds * 1000));
    options.connect_timeout = std::min(options.connect_timeout, options.time_limit);
    std::shared_ptr<plat::Request> request = core::web().get(url, options);
    const plat::Request* pending = request.get();
    auto finished = [pending] { return pending->done(); };
    co_await eng::Until(finished);
    if (!request->ok()) {
        promotion_failed("the picture did not download");
        co_return;
    }
    eng::Pixels pixels;
    try {
        // The size is read from the header first, so a small file that unpacks huge is refused.
        pixels = promo::decode_picture(request->body());
    } catch (const std::exception& e) {
        eng::log::info("promotion picture: {}", e.what());
        promotion_failed("the picture cannot be shown");
        co_return;
    }
    if (leaving_ || promotion_failed_) co_return;
    if (ui::Picture* picture = Img_Texture.get()) picture->set(std::move(pixels));
    picture_shown_ = true;
    show(AD_OB, true);
    eng::log::info("SHOW ADS_IMG");
}

void SheetDriver::CheckEvent() {
    const EventClass* own = nullptr;
    if (!APPID.empty())
        for (const EventClass& e : EVENT)
            if (e.APP_ID_ == APPID) own = &e;
    plat::PrefStore& prefs = core::prefs();
    if (!own) {
        for (const char* key : {"EVENT1", "EVENT2", "EVENT3"}) prefs.set_int(key, 0);
        prefs.set_string("NOTICE1", "");
        eng::log::info("EVENT ERROR 1,2,3 : 0,0,0");
        eng::log::info("Internet Error");
        return;
    }
    const int e1 = event_value(own->EVENT1), e2 = event_value(own->EVENT2), e3 = event_value(own->EVENT3);
    prefs.set_int("EVENT1", e1);
    prefs.set_int("EVENT2", e2);
    prefs.set_int("EVENT3", e3);
    prefs.set_string("NOTICE1", own->ACTIVE);
    eng::log::info("EVENT 1,2,3 : {}/{}/{}", e1, e2, e3);
    if (own->ACTIVE == "FALSE") {
        eng::log::info("end game");
        world().request_quit();
    }
}

eng::Routine SheetDriver::NextGo(double seconds) {
    co_await eng::Seconds(seconds);
    if (!leaving_) {
        leaving_ = true;
        start_routine("NextSceneGo", NextSceneGo());
    }
}

eng::Routine SheetDriver::NextSceneGo() {
    CheckEvent();
    co_await eng::Seconds(kLeave);
    world().load_scene(NextScene);
}

void SheetDriver::ToX() {
    show(AD_OB, false);
    if (leaving_) return;
    leaving_ = true;
    start_routine("NextSceneGo", NextSceneGo());
}

void SheetDriver::OpenURL_() {
    const std::string& url = URL_STORE[std::size_t(randnum)];
    if (plat::is_web_url(url))
        plat::open_link(url);
    else
        eng::log::warning("the promoted store page is not an http or https address");
}
