/*
 * Keeps a five-line on-screen log and runs two manual checks, one of text lookups and one of a
 * sheet download. GetData shifts the stored texts and copies them into labels that awake has built
 * on a separate canvas, which update shows or hides by TestMode. Test_Sheetdown forms its address
 * in start, then leaves a routine to wait for the request and keep the text.
 */
#include "services/debug/debug_tools.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <ctime>

#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/debug_gui.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/link.hpp"
#include "platform/settings.hpp"
#include "platform/web.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

constexpr int kLogCanvasOrder = 900;  // above every scene's interface
constexpr float kLogText = 18;

std::string local_time_now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would return a buffer shared by
    // the whole process.
    localtime_r(&now, &local);
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", local);
}

}  // namespace

void DebugManager::awake() { build_lines(); }

// Set only after awake has built the labels, so whoever reaches the log through instance finds its
// lines ready.
void DebugManager::start() { instance = this; }

void DebugManager::on_destroy() {
    if (instance == this) instance.reset();
    // The canvas is a separate object, not a child of this one, so it has to be destroyed
    // explicitly.
    if (canvas_) canvas_->destroy();
}

// The lines live on a canvas of their own, so that they stand over whatever the scene shows.
void DebugManager::build_lines() {
    auto& canvas = world().create("Debug Log");
    canvas.add<ui::Canvas>().order = kLogCanvasOrder;
    canvas_ = canvas.ref();
    // A shade behind the lines keeps them readable over any scene.
    auto& shade = world().create("Shade", &canvas);
    shade.set_local_position({0, ui::kCanvasSize.y});
    auto& dim = shade.add<ui::Image>("ui_dim");
    // Five lines of 20 and a margin of 6 make the shade 106 high; its top-left pivot lets it hang
    // down from the screen's top edge.
    dim.size = {ui::kCanvasSize.x, kLineHeight * kLines + 6};
    dim.pivot = {0, 1};
    dim.color = eng::Color{0, 0, 0, 0.6f};
    for (int i = 0; i < kLines; ++i) {
        auto& o = world().create("Line_" + std::to_string(i), &canvas);
        o.set_local_position({0, ui::kCanvasSize.y - kLineHeight * float(i)});
        auto& label = o.add<ui::Label>("", kLogText);
        label.size = {ui::kCanvasSize.x, kLineHeight};
        label.pivot = {0, 1};
        label.align = ui::HAlign::Left;
        label.outline = 2;
        lines_[std::size_t(i)] = &label;
    }
}

void DebugManager::update() {
    if (canvas_ && canvas_->active_self() != TestMode) canvas_->set_active(TestMode);
}

void DebugManager::GetData(const std::string& text) {
    // Runs from the last slot back so that each text moves one place; running upward would spread
    // entry 0 over all five.
    for (int i = kLines - 1; i > 0; --i) DebugText[std::size_t(i)] = DebugText[std::size_t(i - 1)];
    DebugText[0] = "(" + local_time_now() + ") " + text;
    for (int i = 0; i < kLines; ++i)
        if (auto* l = lines_[std::size_t(i)].get()) l->text = DebugText[std::size_t(i)];
}

void Test::on_gui() {
    auto& gui = world().service<eng::DebugGui>();
    // Canvas y grows upward: the first row stands at the top of the screen.
    const float top = ui::kCanvasSize.y - Down;
    gui.button({Left, top - 100, 100, 100}, "ITEM NAME");
    gui.button({Left + 100, top - 100, 100, 100}, "result");
    if (gui.button({Left + 100, top - 200, 100, 100}, "Language")) Language();
}

void Test::Language() {
    const auto& row = DataTableManager::Instance().refLanguage.at(idid);
    eng::log::info("{}", row.EN);
    eng::log::info("{}", row.KO);
    eng::log::info("{}", row.RU);
    eng::log::info("{}", row.JP);
}

std::string Test_Sheetdown::Address(std::string_view host, std::string_view sheet_id, std::string_view tab) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    // The id is percent-encoded byte by byte, so "a b/c" becomes "a%20b%2Fc". Unsigned bytes keep
    // std::isalnum defined above 127 and give two hex digits each. The tab goes in as given.
    std::string id;
    for (unsigned char c : sheet_id) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            id += char(c);
        else
            id += fmt::format("%{:02X}", c);
    }
    return fmt::format("{}/spreadsheets/u/0/d/{}/export?format=csv&id={}&gid={}", host, id, id, tab);
}

void Test_Sheetdown::start() {
    const auto& settings = core::settings();
    // Values already set on the component win; settings only fill what is empty. Both must be
    // settled before Address joins them.
    if (Host.empty()) Host = settings.get_string("sheet_host");
    if (URL_SHEET.empty()) URL_SHEET = settings.get_string("sheet_id");
    url_intostring = Address(Host, URL_SHEET, kTabId);
    start_routine("GetSheet_down_1", GetSheet_down_1(url_intostring));
}

// url is taken by value because the routine goes on after the call that started it has returned,
// when a reference could dangle.
eng::Routine Test_Sheetdown::GetSheet_down_1(std::string url) {
    // Offline as shipped: no host, no request.
    if (Host.empty() || !plat::is_web_url(url)) {
        eng::log::info("sheet test: no sheet host set, nothing downloaded");
        co_return;
    }
    std::shared_ptr<plat::Request> request = core::web().get(url);
    // request stays in the routine's frame throughout the wait, which keeps this raw pointer valid
    // for the predicate.
    const plat::Request* pending = request.get();
    auto finished = [pending] { return pending->done(); };
    co_await eng::Until(finished);
    if (!request->ok()) {
        eng::log::warning("sheet test: download failed: {}", request->error());
        co_return;
    }
    // An empty reply leaves the earlier text in Downloaded.
    if (!request->body().empty()) {
        Downloaded = request->body();
        eng::log::info("{}", Downloaded);
    }
}
