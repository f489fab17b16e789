/*
 * Fetches http and https URLs through libcurl's multi interface. Web::get() sets up an easy handle
 * inside a Request::Transfer, adds it to the one multi handle and lists the request as running.
 * Web::poll() lets libcurl move data, which Transfer::write() appends to the request's body, then
 * turns finished handles into results through Transfer::finish(). The Web holds plain pointers to
 * requests while callers hold the owning ones; Transfer's destructor keeps the two in step by
 * leaving both the multi handle and the running list.
 */
#include "platform/web.hpp"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "engine/log.hpp"
#include "platform/link.hpp"

namespace plat {

struct Web::Impl {
    // Null until get() accepts its first URL, so a Web that fetches nothing never opens libcurl,
    // not even in its destructor.
    CURLM* multi = nullptr;
    // Not owned. A request's destructor destroys its Transfer, which erases the entry here, so no
    // pointer outlives its request.
    std::vector<Request*> running;
};

namespace {

// libcurl is opened on the first request rather than linked: loading it and what it brings (TLS,
// name lookup and a dozen more libraries) took a tenth of every launch, while the game fetches
// nothing before its first screens are up, and often nothing at all.
struct Curl {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_strerror) multi_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

const Curl& curl() {
    // Built once, by the first caller. If the lambda throws, nothing is stored and the next call
    // starts again from dlopen().
    static const Curl lib = [] {
        void* so = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!so) throw std::runtime_error(std::string("web: libcurl cannot be opened: ") + dlerror());
        Curl c;
        auto find = [so](auto& fn, const char* name) {
            // fn is a reference to a member of c, so the reference must be stripped to get the
            // function pointer type for the cast.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
            if (!fn) throw std::runtime_error(std::string("web: libcurl lacks ") + name);
        };
        find(c.global_init, "curl_global_init");
        find(c.easy_init, "curl_easy_init");
        find(c.easy_setopt, "curl_easy_setopt");
        find(c.easy_getinfo, "curl_easy_getinfo");
        find(c.easy_cleanup, "curl_easy_cleanup");
        find(c.easy_strerror, "curl_easy_strerror");
        find(c.multi_init, "curl_multi_init");
        find(c.multi_add_handle, "curl_multi_add_handle");
        find(c.multi_remove_handle, "curl_multi_remove_handle");
        find(c.multi_perform, "curl_multi_perform");
        find(c.multi_info_read, "curl_multi_info_read");
        find(c.multi_cleanup, "curl_multi_cleanup");
        find(c.multi_strerror, "curl_multi_strerror");
        find(c.slist_append, "curl_slist_append");
        find(c.slist_free_all, "curl_slist_free_all");
        // Has to run before other libcurl calls; inside the initialiser, it is done before curl()
        // returns to anyone.
        if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl failed to start");
        return c;
    }();
    return lib;
}

// Uses the largest unit that divides the size exactly, so nothing is rounded: 8388608 gives "8
// MiB", 1572864 gives "1536 KiB" and 1500 gives "1500 bytes".
std::string size_text(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return fmt::format("{} MiB", bytes >> 20);
    if (bytes >= 1024 && bytes % 1024 == 0) return fmt::format("{} KiB", bytes >> 10);
    return fmt::format("{} bytes", bytes);
}

// easy_setopt is variadic and takes T as it comes, so callers must pass exactly the type the
// option expects: 1L rather than 1, curl_off_t for the _LARGE options.
template <class T>
void set(CURL* easy, CURLoption option, T value) {
    if (CURLcode rc = curl().easy_setopt(easy, option, value); rc != CURLE_OK)
        throw std::runtime_error(
            fmt::format("web: setting up a request failed: {}", curl().easy_strerror(rc)));
}

}  // namespace

// A running transfer; it belongs to its request and leaves the Web's set when either goes.
struct Request::Transfer {
    Request* owner = nullptr;
    Web::Impl* web = nullptr;  // cleared when the Web goes first
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::size_t limit = 0;
    // Tells finish() that write() stopped the transfer; libcurl itself would report just a write
    // error.
    bool over_limit = false;
    char error[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // web is set once the handle has joined the multi handle, so a Transfer dropped during a
        // failed get() skips this part. The header list is freed last because the easy handle
        // refers to it.
        if (web) {
            curl().multi_remove_handle(web->multi, easy);
            std::erase(web->running, owner);
        }
        curl().easy_cleanup(easy);
        curl().slist_free_all(headers);
    }

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // A body of exactly limit bytes still passes. The check comes before the append, so the
        // body never grows past the limit.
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
        curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        r.status_ = static_cast<int>(status);
        // Tested first, since an abort by write() also arrives as a result other than CURLE_OK and
        // would get a vaguer message below.
        if (result == CURLE_FILESIZE_EXCEEDED || over_limit) {
            r.error_ = fmt::format("response larger than the limit of {}", size_text(limit));
        } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
            r.error_ = "refused a redirect to a URL that is not http or https";
        } else if (result != CURLE_OK) {
            // The buffer holds the detailed message when libcurl wrote one; otherwise the general
            // text for the code is used.
            r.error_ = error[0] ? error : curl().easy_strerror(result);
        } else if (status < 200 || status > 299) {
            r.error_ = fmt::format("HTTP status {}", status);
        }
        if (result != CURLE_OK) r.body_.clear();  // a partial body is no body
        r.done_ = true;
        if (!r.error_.empty()) eng::log::warning("web: GET {} failed: {}", r.url_, r.error_);
    }
};

// Defaulted here because unique_ptr needs the complete Transfer to delete it. transfer_ is the
// last member, so it goes first, while the other members still exist.
Request::~Request() = default;

Web::Web() : impl_(std::make_unique<Impl>()) {}

Web::~Web() {
    // Loops over a copy, as each reset() erases the request from running. The multi handle must
    // still exist then, so its cleanup follows the loop.
    for (Request* r : std::vector<Request*>(impl_->running)) {
        r->transfer_.reset();
        r->done_ = true;
        r->error_ = "cancelled";
        r->body_.clear();
    }
    if (impl_->multi) curl().multi_cleanup(impl_->multi);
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
    if (!impl_->multi) {
        impl_->multi = curl().multi_init();
        if (!impl_->multi) throw std::runtime_error("web: libcurl could not start a transfer set");
    }
    auto t = std::make_unique<Request::Transfer>();
    t->owner = r.get();
    t->limit = options.size_limit;
    t->easy = curl().easy_init();
    if (!t->easy) throw std::runtime_error("web: libcurl could not make a request");
    // libcurl copies the string options but keeps the pointers for write data, error buffer and
    // private data. Those point into heap objects that stay put when t is moved into the request.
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
        // On failure the old list is left intact in t->headers, and the Transfer's destructor
        // frees it.
        curl_slist* more = curl().slist_append(t->headers, h.c_str());
        if (!more) throw std::runtime_error("web: out of memory for headers");
        t->headers = more;
    }
    if (t->headers) set(e, CURLOPT_HTTPHEADER, t->headers);
    if (CURLMcode rc = curl().multi_add_handle(impl_->multi, e); rc != CURLM_OK)
        throw std::runtime_error(fmt::format("web: starting {} failed: {}", url, curl().multi_strerror(rc)));
    t->web = impl_.get();
    impl_->running.push_back(r.get());
    r->transfer_ = std::move(t);
    return r;
}

void Web::poll() {
    // Also covers a null multi handle, since nothing can be running before get() has created it.
    if (impl_->running.empty()) return;
    int still = 0;
    if (CURLMcode rc = curl().multi_perform(impl_->multi, &still); rc != CURLM_OK)
        eng::log::warning("web: transfers stalled: {}", curl().multi_strerror(rc));
    int left = 0;
    while (CURLMsg* m = curl().multi_info_read(impl_->multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        void* p = nullptr;
        curl().easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &p);
        auto* r = static_cast<Request*>(p);
        const CURLcode result = m->data.result;  // m is invalid once its handle is removed
        // finish() reads the easy handle and the error buffer, so it must come before reset()
        // destroys them.
        r->transfer_->finish(result);
        r->transfer_.reset();
    }
}

}  // namespace plat
