#include "platform/web.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/log.hpp"
#include "platform/link.hpp"

namespace plat {

struct Web::Impl {
    CURLM* multi = nullptr;
    std::vector<Request*> running;
};

namespace {

std::string size_text(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return fmt::format("{} MiB", bytes >> 20);
    if (bytes >= 1024 && bytes % 1024 == 0) return fmt::format("{} KiB", bytes >> 10);
    return fmt::format("{} bytes", bytes);
}

template <class T>
void set(CURL* easy, CURLoption option, T value) {
    if (CURLcode rc = curl_easy_setopt(easy, option, value); rc != CURLE_OK)
        throw std::runtime_error(fmt::format("web: setting up a request failed: {}", curl_easy_strerror(rc)));
}

}  // namespace

// A running transfer; it belongs to its request and leaves the Web's set when either goes.
struct Request::Transfer {
    Request* owner = nullptr;
    Web::Impl* web = nullptr;  // cleared when the Web goes first
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::size_t limit = 0;
    bool over_limit = false;
    char error[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (web) {
            curl_multi_remove_handle(web->multi, easy);
            std::erase(web->running, owner);
        }
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        if (t->owner->body_.size() + n > t->limit) {
            t->over_limit = true;
            return 0;  // anything short of n aborts the transfer
        }
        t->owner->body_.append(data, n);
        return n;
    }

    // Records how it ended; the request is done after this.
    void finish(CURLcode result) {
        Request& r = *owner;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        r.status_ = static_cast<int>(status);
        if (result == CURLE_FILESIZE_EXCEEDED || over_limit) {
            r.error_ = fmt::format("response larger than the limit of {}", size_text(limit));
        } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
            r.error_ = "refused a redirect to a URL that is not http or https";
        } else if (result != CURLE_OK) {
            r.error_ = error[0] ? error : curl_easy_strerror(result);
        } else if (status < 200 || status > 299) {
            r.error_ = fmt::format("HTTP status {}", status);
        }
        if (result != CURLE_OK) r.body_.clear();  // a partial body is no body
        r.done_ = true;
        if (!r.error_.empty()) eng::log::warning("web: GET {} failed: {}", r.url_, r.error_);
    }
};

Request::~Request() = default;

Web::Web() : impl_(std::make_unique<Impl>()) {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl failed to start");
    });
    impl_->multi = curl_multi_init();
    if (!impl_->multi) throw std::runtime_error("web: libcurl could not start a transfer set");
}

Web::~Web() {
    for (Request* r : std::vector<Request*>(impl_->running)) {
        r->transfer_.reset();
        r->done_ = true;
        r->error_ = "cancelled";
        r->body_.clear();
    }
    curl_multi_cleanup(impl_->multi);
}

std::size_t Web::running() const { return impl_->running.size(); }

std::shared_ptr<Request> Web::get(const std::string& url, const WebOptions& options) {
    std::shared_ptr<Request> r(new Request);
    r->url_ = url;
    if (!is_web_url(url)) {
        r->done_ = true;
        r->error_ = "refused: only http and https URLs with a host are fetched";
        eng::log::warning("web: GET {:?} {}", url, r->error_);
        return r;
    }
    auto t = std::make_unique<Request::Transfer>();
    t->owner = r.get();
    t->limit = options.size_limit;
    t->easy = curl_easy_init();
    if (!t->easy) throw std::runtime_error("web: libcurl could not make a request");
    CURL* e = t->easy;
    set(e, CURLOPT_URL, url.c_str());
    set(e, CURLOPT_PROTOCOLS_STR, "http,https");
    set(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(e, CURLOPT_FOLLOWLOCATION, 1L);
    set(e, CURLOPT_MAXREDIRS, 5L);
    set(e, CURLOPT_SSL_VERIFYPEER, 1L);
    set(e, CURLOPT_SSL_VERIFYHOST, 2L);
    set(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout.count()));
    set(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.time_limit.count()));
    // Refuses early when the server announces the size; the write callback catches the rest.
    set(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.size_limit));
    set(e, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM tricks in a threaded game
    set(e, CURLOPT_ACCEPT_ENCODING, "");
    set(e, CURLOPT_WRITEFUNCTION, &Request::Transfer::write);
    set(e, CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
    set(e, CURLOPT_ERRORBUFFER, t->error);
    set(e, CURLOPT_PRIVATE, static_cast<void*>(r.get()));
    for (const auto& h : options.headers) {
        curl_slist* more = curl_slist_append(t->headers, h.c_str());
        if (!more) throw std::runtime_error("web: out of memory for headers");
        t->headers = more;
    }
    if (t->headers) set(e, CURLOPT_HTTPHEADER, t->headers);
    if (CURLMcode rc = curl_multi_add_handle(impl_->multi, e); rc != CURLM_OK)
        throw std::runtime_error(fmt::format("web: starting {} failed: {}", url, curl_multi_strerror(rc)));
    t->web = impl_.get();
    impl_->running.push_back(r.get());
    r->transfer_ = std::move(t);
    return r;
}

void Web::poll() {
    if (impl_->running.empty()) return;
    int still = 0;
    if (CURLMcode rc = curl_multi_perform(impl_->multi, &still); rc != CURLM_OK)
        eng::log::warning("web: transfers stalled: {}", curl_multi_strerror(rc));
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(impl_->multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        void* p = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &p);
        auto* r = static_cast<Request*>(p);
        const CURLcode result = m->data.result;  // m is invalid once its handle is removed
        r->transfer_->finish(result);
        r->transfer_.reset();
    }
}

}  // namespace plat
