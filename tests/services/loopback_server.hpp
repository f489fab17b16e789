/*
 * Answers HTTP requests from one background thread, one at a time: it accepts, reads up to the
 * blank line, cuts out and logs the path, asks the handler, replies and closes. The handler runs
 * on that thread, not the test's. A silent reply hands its connection to a thread of its own, so
 * later requests still get answers. The destructor's stop flag ends both kinds of thread.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 at a free port, for the download tests. Each request's path goes
// to the handler, which gives the reply: a body with its status, or silence until the server ends.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace test {

struct Reply {
    std::string body;
    int status = 200;
    bool silent = false;  // holds the line open and says nothing
};

class LoopbackServer {
  public:
    using Handler = std::function<Reply(const std::string& path)>;

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in `addr` is still 0, so the system picks a free one; getsockname reads it back
        // below.
        if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_, 16) != 0)
            throw std::runtime_error("test server can't listen");
        socklen_t len = sizeof addr;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started in the body, once all members are built: serve() uses the mutex and vectors
        // declared after `thread_`.
        thread_ = std::thread([this] { serve(); });
    }
    // serve() alone adds to `held_`, so its thread is joined before that vector is walked.
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        for (auto& t : held_) t.join();
        close(listen_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string host() const { return fmt::format("http://127.0.0.1:{}", port_); }
    // The paths asked so far, in order.
    std::vector<std::string> paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }

  private:
    void serve() {
        using namespace std::chrono_literals;
        while (!stop_) {
            // Waits at most 20 ms, so `stop_` is noticed even when nobody connects.
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::string request;
            char buf[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(fd, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, std::size_t(n));
            }
            const std::size_t space = request.find(' ');
            // For "GET /a HTTP/1.1" the spaces are at 3 and 6, and 6 - 3 - 1 = 2 characters give
            // "/a".
            const std::string path =
                space == std::string::npos
                    ? ""
                    : request.substr(space + 1, request.find(' ', space + 1) - space - 1);
            {
                std::lock_guard lock(mutex_);
                paths_.push_back(path);
            }
            Reply reply = handler_(path);
            if (reply.silent) {
                held_.emplace_back([this, fd] {
                    while (!stop_) std::this_thread::sleep_for(10ms);
                    close(fd);
                });
                continue;
            }
            respond(fd, reply);
            close(fd);
        }
    }
    static void respond(int fd, const Reply& reply) {
        const std::string all =
            fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", reply.status,
                        reply.body.size()) +
            reply.body;
        std::string_view rest = all;
        while (!rest.empty()) {
            // One send may take just part of the text, hence the loop. MSG_NOSIGNAL makes a client
            // that hung up an error return, not a SIGPIPE that ends the test process.
            ssize_t n = send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            rest.remove_prefix(std::size_t(n));
        }
    }

    Handler handler_;
    int listen_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> held_;
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
};

}  // namespace test
