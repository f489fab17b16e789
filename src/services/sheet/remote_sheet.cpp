#include "services/sheet/remote_sheet.hpp"

#include <cctype>
#include <chrono>
#include <memory>

#include <fmt/format.h>

#include "core/services.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/link.hpp"

std::optional<std::string> sheet_cell(std::string_view sheet, int column, int row) {
    if (column < 1 || row < 1) return std::nullopt;
    std::size_t begin = 0;
    for (int r = 1; r < row; ++r) {
        const std::size_t feed = sheet.find('\n', begin);
        if (feed == std::string_view::npos) return std::nullopt;
        begin = feed + 1;
    }
    // A sheet that ends in a line feed has no empty row after it.
    if (begin >= sheet.size() && row > 1) return std::nullopt;
    const std::size_t end = std::min(sheet.find('\n', begin), sheet.size());
    std::string_view line = sheet.substr(begin, end - begin);
    for (int c = 1; c < column; ++c) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        line.remove_prefix(tab + 1);
    }
    return std::string(line.substr(0, line.find('\t')));
}

std::string sheet_address(std::string_view host, std::string_view sheet_id) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    std::string id;
    for (unsigned char c : sheet_id) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            id += char(c);
        else
            id += fmt::format("%{:02X}", c);
    }
    return fmt::format("{}/spreadsheets/u/0/d/{}/export?format=tsv&id={}&gid=0", host, id, id);
}

void RemoteSheet::GetCell(const std::string& url, int column, int row, Callback callback, Missing missing) {
    start_routine("GetSheet", GetSheet(url, column, row, std::move(callback), std::move(missing)));
}

void RemoteSheet::ClearCache() {
    cachedURL.clear();
    cachedSheet.clear();
}

eng::Routine RemoteSheet::GetSheet(std::string url, int column, int row, Callback callback, Missing missing) {
    if (cachedURL != url) {
        eng::log::info("Downloading Sheet with URL: {}", url);
        std::string text;
        // Only the web's own schemes are asked; anything else is as good as no answer.
        if (plat::is_web_url(url)) {
            plat::WebOptions options;
            options.time_limit =
                std::chrono::milliseconds(static_cast<long long>(Download_Time_Limit * 1000));
            options.connect_timeout = std::min(options.connect_timeout, options.time_limit);
            options.size_limit = kSizeLimit;
            std::shared_ptr<plat::Request> request = core::web().get(url, options);
            const plat::Request* pending = request.get();
            auto finished = [pending] { return pending->done(); };
            co_await eng::Until(finished);
            if (request->ok())
                text = request->body();
            else
                eng::log::warning("sheet download failed: {}", request->error());
        } else {
            eng::log::warning("sheet address is not http or https: {}", url);
            co_await eng::NextFrame();
        }
        ERROR_BOOL = text.empty();
        if (!ERROR_BOOL) {
            cachedURL = url;
            cachedSheet = std::move(text);
        }
    } else {
        co_await eng::NextFrame();
    }
    if (ERROR_BOOL) {
        eng::log::info("NO INTERNET");
        co_return;
    }
    std::optional<std::string> cell = sheet_cell(cachedSheet, column, row);
    if (!cell) {
        if (missing) missing(column, row);
        co_return;
    }
    if (callback) callback(url, column, row, *cell);
}
