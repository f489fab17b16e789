#pragma once
// Downloads of text and image bytes, driven by the frame loop: get() starts a request, poll() moves
// every running one along without ever blocking, and the caller checks done() on later frames.
//
//     auto sheet = web.get(url);
//     ...  // each frame: web.poll();
//     if (sheet->done()) sheet->ok() ? use(sheet->body()) : show(sheet->error());
//
// Only http and https are fetched, on redirects too (at most 5); certificates are verified.
// Dropping the last handle to a running request cancels it.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct WebOptions {
    std::chrono::milliseconds connect_timeout{10'000};
    std::chrono::milliseconds time_limit{30'000};   // for the whole transfer, redirects included
    std::size_t size_limit = std::size_t{8} << 20;  // bytes of body; a larger one fails the request
    std::vector<std::string> headers;               // extra request headers, "Name: value"
};

class Web;

class Request {
  public:
    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    bool done() const { return done_; }
    bool ok() const { return done_ && error_.empty(); }  // delivered with a 2xx status
    int status() const { return status_; }               // the HTTP status; 0 when none arrived
    const std::string& body() const { return body_; }    // bytes, possibly binary
    const std::string& error() const { return error_; }  // one line; empty when ok
    const std::string& url() const { return url_; }

  private:
    friend class Web;
    struct Transfer;
    Request() = default;

    std::string url_, body_, error_;
    int status_ = 0;
    bool done_ = false;
    std::unique_ptr<Transfer> transfer_;  // while running
};

class Web {
  public:
    Web();
    ~Web();  // cancels whatever still runs; those requests end with the error "cancelled"
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;

    // A refused URL gives a request that is already done, with the reason as its error.
    std::shared_ptr<Request> get(const std::string& url, const WebOptions& options = {});
    void poll();
    std::size_t running() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
