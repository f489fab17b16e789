/*
 * Keeps the reward notices in memory and in the preferences, and shows them as an overlay or on
 * their own screen. GetData stamps a notice, puts it at index 0 and saves; RewardManager loads the
 * saved lines when it starts. RewardScene copies those lines through RewardManager::instance, so
 * the manager must have started first. The user id is a separate preference, made on first need.
 */
#include "services/promo/reward_log.hpp"

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

#include <fmt/format.h>

#include "core/services.hpp"
#include "engine/debug_gui.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "ui/canvas.hpp"
#include "ui/label.hpp"

namespace promo {
namespace {

// The player's time locale, as the C library would choose it; the classic one when it is unset or
// not installed here.
std::locale time_locale() {
    // The first variable that is set and not empty decides, LC_ALL before LC_TIME before LANG. If
    // its locale is not installed, the later ones are not tried and the classic locale is used.
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* name = std::getenv(var);
        if (!name || !*name) continue;
        try {
            return std::locale(name);
        } catch (const std::exception&) {
            break;
        }
    }
    return std::locale::classic();
}

}  // namespace

// Entries count from 0 and keys from 1, padded to two digits: 0 gives RM_01, 9 gives RM_10.
std::string log_key(int entry) { return fmt::format("RM_{:02}", entry + 1); }

std::string stamped(std::time_t when, const std::string& text) {
    std::tm local{};
    localtime_r(&when, &local);
    std::ostringstream out;
    out.imbue(time_locale());
    out << '(' << std::put_time(&local, "%x %X") << ") " << text;
    return out.str();
}

std::string check_user_id() {
    plat::PrefStore& prefs = core::prefs();
    std::string id = prefs.get_string("USERID");
    if (id.empty()) {
        // Drawn once and stored, so later calls return the same id; 4217 gives "4217Player",
        // without padding.
        id = std::to_string(eng::World::current().random().range(0, 1000000)) + "Player";
        prefs.set_string("USERID", id);
    }
    return id;
}

}  // namespace promo

void RewardManager::start() {
    instance = this;
    LoadDataIn_PP();
}

void RewardManager::on_destroy() {
    // A newer manager may have taken the place; the old one's end must not clear it.
    if (instance.get() == this) instance = nullptr;
}

void RewardManager::on_gui() {
    if (!ShowText) return;
    auto& gui = world().service<eng::DebugGui>();
    // Rows from the top: 100 + 20 i down, 20 high, the canvas's width less the margin.
    for (int i = 0; i < promo::kLogEntries; ++i) {
        const std::string& line = DebugText[std::size_t(i)];
        if (line.empty()) continue;
        const float top = 100 + 20.f * float(i);
        // The rectangle is placed from the canvas's bottom, so the distance from the top is turned
        // round: entry 0 lies 100 to 120 below the top edge, entry 9 280 to 300.
        gui.button({50, ui::kCanvasSize.y - top - 20, ui::kCanvasSize.x - 50, 20}, line);
    }
}

void RewardManager::GetData(const std::string& text) {
    // Shifts from the end, so a line is copied before it is overwritten; the oldest drops out.
    // Running upwards would fill the array with the newest line.
    for (std::size_t i = DebugText.size() - 1; i > 0; --i) DebugText[i] = DebugText[i - 1];
    const std::time_t now =
        Now ? Now() : std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    DebugText[0] = promo::stamped(now, text);
    // The shift moved the lines to other keys, so the whole log is written, not just the new
    // entry.
    SaveDataIn_PP();
}

void RewardManager::LoadDataIn_PP() {
    for (int i = 0; i < promo::kLogEntries; ++i)
        DebugText[std::size_t(i)] = core::prefs().get_string(promo::log_key(i));
}

void RewardManager::SaveDataIn_PP() {
    for (int i = 0; i < promo::kLogEntries; ++i)
        core::prefs().set_string(promo::log_key(i), DebugText[std::size_t(i)]);
}

RewardScene::RewardScene() {
    on(msg::Toback, &RewardScene::Toback);
    on(msg::ToLeave, &RewardScene::ToLeave);
}

void RewardScene::start() { SetUI(); }

void RewardScene::update() {
    if (eng::Object* button = Overlay_Button.get()) {
        const RewardManager* log = RewardManager::instance.get();
        // Without a manager there is no overlay to switch off, and the button hides.
        button->set_active(log && log->ShowText);
    }
    if (world().service<eng::Input>().key_pressed(eng::Key::Back)) ToLeave();
}

// Takes a copy of the log, so a notice arriving later shows after another call. Throws when no
// manager has started.
void RewardScene::SetUI() {
    RewardManager* log = RewardManager::instance.get();
    if (!log) throw std::runtime_error("the reward screen opened without a reward log");
    REWARDSTRING = log->DebugText;
    bool any = false;
    for (std::size_t i = 0; i < REWARDSTRING.size(); ++i) {
        any = any || !REWARDSTRING[i].empty();
        if (ui::Label* label = Label_Reard[i].get()) label->text = REWARDSTRING[i];
        if (eng::Object* row = Rows[i].get()) row->set_active(!REWARDSTRING[i].empty());
    }
    // The note and the filled rows exclude each other: one non-empty entry is enough to hide it.
    if (eng::Object* note = Empty_Note.get()) note->set_active(!any);
}

void RewardScene::Toback() {
    if (RewardManager* log = RewardManager::instance.get()) log->ShowText = false;
}

void RewardScene::ToLeave() {
    // With no BackScene set, the button and the back key do nothing.
    if (!BackScene.empty()) world().load_scene(BackScene);
}

void RewardOffer_Main_Drovika::start() {
    // Both flags are reset at each start, whether or not OfferOn is set.
    core::prefs().set_int("TAVURIADS", 0);
    core::prefs().set_int("FIRSTCAM", 0);
    CheckID();
    if (OfferOn) start_routine("InitOfferADS", InitOfferADS());
}

void RewardOffer_Main_Drovika::CheckID() { UserID = promo::check_user_id(); }

eng::Routine RewardOffer_Main_Drovika::InitOfferADS() {
    // There is no offer wall to reach: the wait is all there is.
    co_await eng::Seconds(kOfferWait);
}
