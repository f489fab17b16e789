// Web requests against a small HTTP server on the loopback address, run by a thread of this test.
#include "platform/web.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "support.hpp"

using namespace plat;
using namespace std::chrono_literals;

namespace {

// Answers each connection on its own thread; every route is a function of the socket.
class TestServer {
  public:
    using Route = std::function<void(int fd, TestServer& server)>;

    // The address is zeroed, so bind asks for port 0 and the kernel picks a free one; getsockname
    // then tells which. The accepting thread starts last, when the socket is listening and the
    // port is known.
    explicit TestServer(std::map<std::string, Route> routes) : routes_(std::move(routes)) {
        listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(listen_fd_, 16) != 0)
            throw std::runtime_error("test server can't listen");
        socklen_t len = sizeof addr;
        getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { accept_loop(); });
    }
    // The order matters. The flag makes the accept loop and the dripping routes finish; the
    // acceptor is joined next, after which no connection thread can be added; only then is the
    // list walked.
    ~TestServer() {
        stop_ = true;
        acceptor_.join();
        for (auto& t : connections_) t.join();
        close(listen_fd_);
    }

    std::string url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}{}", port_, path);
    }
    bool stopping() const { return stop_; }

    // Sends all of it; false once the client has gone.
    static bool send_all(int fd, std::string_view data) {
        while (!data.empty()) {
            // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
            // SIGPIPE and end the whole test program.
            ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            // send may take only part of the data, so the loop goes on with the rest.
            data.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    // Each extra header must bring its own line end, as in "Location: /hello\r\n", because the
    // blank line that ends the headers follows directly.
    static bool respond(int fd, int status, std::string_view body, std::string extra_headers = "") {
        return send_all(
            fd, fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                            body.size(), extra_headers, body));
    }

    std::atomic<int> clients_gone{0};  // connections whose client hung up before the end

  private:
    void accept_loop() {
        while (!stop_) {
            pollfd p{listen_fd_, POLLIN, 0};
            // Waiting at most 20 ms at a time lets the loop notice the stop flag even when no
            // client ever connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            // Close-on-exec keeps programs started by this process, such as openssl, from
            // inheriting the connection and holding it open.
            int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            connections_.emplace_back([this, fd] { serve(fd); });
        }
    }
    void serve(int fd) {
        std::string request;
        char buf[2048];
        // Reads up to the blank line that ends the headers, which may arrive in several pieces. A
        // body is not expected.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // For "GET /hello HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters
        // from position 4. A request without a space gives an empty path.
        const auto first = request.find(' '), second = request.find(' ', first + 1);
        const std::string path =
            first == std::string::npos ? "" : request.substr(first + 1, second - first - 1);
        if (auto it = routes_.find(path); it != routes_.end())
            it->second(fd, *this);
        else
            respond(fd, 404, "no such page");
        close(fd);
    }

    std::map<std::string, Route> routes_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // only the acceptor thread touches this until joined
};

// Sends a header promising `size` bytes, then one byte every `gap` until done or told to stop.
TestServer::Route dripping(std::size_t size, std::chrono::milliseconds gap) {
    // Captures by value, since the route is called long after this function has returned.
    return [=](int fd, TestServer& s) {
        if (!TestServer::send_all(fd, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", size)))
            return;
        for (std::size_t i = 0; i < size && !s.stopping(); ++i) {
            // The gap is slept in 5 ms slices, so that a 3 s gap doesn't hold up the server's
            // destructor.
            for (auto slept = 0ms; slept < gap && !s.stopping(); slept += 5ms)
                std::this_thread::sleep_for(5ms);
            // A failed send is how the server learns that the client hung up. The first byte after
            // the close may still be accepted, so noticing can take another gap.
            if (!TestServer::send_all(fd, "x")) {
                ++s.clients_gone;
                return;
            }
        }
    };
}

TestServer::Route streaming_without_length(std::size_t size) {
    // With no Content-Length the end of the connection marks the end of the body, so a client can
    // learn the size only by reading.
    return [=](int fd, TestServer&) {
        if (!TestServer::send_all(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) return;
        const std::string chunk(64 * 1024, 'b');
        for (std::size_t sent = 0; sent < size; sent += chunk.size())
            if (!TestServer::send_all(fd, chunk)) return;
    };
}

std::string all_bytes() {
    std::string b;
    for (int i = 0; i < 256; ++i) b.push_back(static_cast<char>(i));
    return b;
}

// The routes cover plain answers, redirects, slow bodies and large ones. /slow would need 1000
// times 20 ms, about 20 s, to finish; /stall sends its headers at once and its single byte after 3
// s.
class WebTest : public plat::test::LogWatch {
  protected:
    TestServer server{{
        {"/hello", [](int fd, TestServer&) { TestServer::respond(fd, 200, "hello"); }},
        {"/bytes", [](int fd, TestServer&) { TestServer::respond(fd, 200, all_bytes()); }},
        {"/hop", [](int fd, TestServer&) { TestServer::respond(fd, 302, "", "Location: /hello\r\n"); }},
        {"/to-file",
         [](int fd, TestServer&) { TestServer::respond(fd, 302, "", "Location: file:///etc/hostname\r\n"); }},
        {"/loop", [](int fd, TestServer&) { TestServer::respond(fd, 302, "", "Location: /loop\r\n"); }},
        {"/slow", dripping(1000, 20ms)},
        {"/stall", dripping(1, 3s)},
        {"/big", [](int fd, TestServer&) { TestServer::respond(fd, 200, std::string(64 * 1024, 'b')); }},
        {"/big-stream", streaming_without_length(1 << 20)},
    }};
    // Declared after the server and so destroyed first, which closes its connections before the
    // server joins the threads that serve them.
    Web web;

    // Polls as the frame loop would, until done or out of time.
    static void wait(Web& web, const Request& r, std::chrono::milliseconds limit = 5s) {
        // Running out of time is not reported, so callers must check the request themselves.
        auto end = std::chrono::steady_clock::now() + limit;
        while (!r.done() && std::chrono::steady_clock::now() < end) {
            web.poll();
            std::this_thread::sleep_for(1ms);
        }
    }
};

TEST_F(WebTest, SuccessBinaryBodyAndRedirect) {
    auto hello = web.get(server.url("/hello"));
    auto bytes = web.get(server.url("/bytes"));
    auto hop = web.get(server.url("/hop"));
    EXPECT_EQ(web.running(), 3u);
    // Each poll drives all requests of this Web, so the other two move on while the first is being
    // waited for.
    for (auto* r : {hello.get(), bytes.get(), hop.get()}) wait(web, *r);

    EXPECT_TRUE(hello->ok()) << hello->error();
    EXPECT_EQ(hello->status(), 200);
    EXPECT_EQ(hello->body(), "hello");
    EXPECT_EQ(bytes->body(), all_bytes());
    EXPECT_TRUE(hop->ok()) << hop->error();
    EXPECT_EQ(hop->body(), "hello");
    EXPECT_EQ(web.running(), 0u);
}

TEST_F(WebTest, FailuresEndWithAStatusOrAClearError) {
    struct Case {
        const char* path;
        WebOptions options;
        int status;
        const char* error;  // part of it
    };
    WebOptions tight_time;
    tight_time.time_limit = 300ms;
    WebOptions tight_size;
    tight_size.size_limit = 16 * 1024;
    // The status is what had arrived before the failure: /slow has sent its 200 long before the
    // 300 ms run out, and a refused redirect keeps its 302.
    const Case cases[] = {
        {"/missing", {}, 404, "HTTP status 404"},
        {"/slow", tight_time, 200, "timed out"},
        {"/big", tight_size, 200, "larger than the limit of 16 KiB"},         // announced size
        {"/big-stream", tight_size, 200, "larger than the limit of 16 KiB"},  // found out while reading
        {"/to-file", {}, 302, "not http or https"},
        {"/loop", {}, 302, "redirects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto start = std::chrono::steady_clock::now();
        auto r = web.get(server.url(c.path), c.options);
        wait(web, *r);
        ASSERT_TRUE(r->done());
        EXPECT_FALSE(r->ok());
        EXPECT_EQ(r->status(), c.status);
        EXPECT_NE(r->error().find(c.error), std::string::npos) << r->error();
        // In the other cases the body must be empty, so data read before the failure is not handed
        // out.
        if (c.status != 404) {
            EXPECT_TRUE(r->body().empty());
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    }
}

TEST_F(WebTest, RefusesAnythingButHttpAtOnce) {
    for (const char* url :
         {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://x", "http://", "not a url"}) {
        auto r = web.get(url);
        EXPECT_TRUE(r->done()) << url;
        EXPECT_FALSE(r->ok()) << url;
        EXPECT_NE(r->error().find("only http and https"), std::string::npos) << r->error();
    }
    EXPECT_EQ(web.running(), 0u);
}

TEST_F(WebTest, PollNeverBlocksOnAStalledServer) {
    auto r = web.get(server.url("/stall"));
    auto longest = 0us;
    // The 100 rounds take at least 200 ms but should end well before the 3 s stall, so the request
    // must still be open afterwards.
    for (int i = 0; i < 100; ++i) {
        auto start = std::chrono::steady_clock::now();
        web.poll();
        longest = std::max(longest, std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - start));
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(r->done());
    EXPECT_LT(longest, 100ms);  // waiting for the server would take seconds
}

TEST_F(WebTest, DroppingARequestOrTheWebCancels) {
    auto dropped = web.get(server.url("/slow"));
    // Polls for about 100 ms first, so that the connection is up and the drop cancels a running
    // transfer.
    for (int i = 0; i < 50; ++i) {
        web.poll();
        std::this_thread::sleep_for(2ms);
    }
    // This releases the caller's only pointer to the request, and that alone must cancel it.
    dropped.reset();
    EXPECT_EQ(web.running(), 0u);
    for (int i = 0; i < 200 && server.clients_gone == 0; ++i) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(server.clients_gone, 1);  // the server saw the connection close

    // The reverse case: the request outlives its Web, whose destructor has to finish it with an
    // error.
    std::shared_ptr<Request> orphan;
    {
        Web short_lived;
        orphan = short_lived.get(server.url("/slow"));
        short_lived.poll();
    }
    EXPECT_TRUE(orphan->done());
    EXPECT_EQ(orphan->error(), "cancelled");
}

// Runs a program from an argument vector; returns its process id, or -1.
pid_t start(std::vector<std::string> args) {
    // The pointers refer to the strings in args, which is a copy owned by this call and lives
    // until the spawn is over. The list must end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp searches PATH and returns an error number directly, so 0 is the only success.
    int rc = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return rc == 0 ? pid : -1;
}

// Binds to port 0, reads back the number the kernel chose, and closes the socket again so that
// openssl can listen there.
int free_port() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// Tells by a real connection whether something listens on the port; used to wait until the TLS
// server is up.
bool accepts(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

TEST_F(WebTest, RefusesACertificateNobodyVouchesFor) {
    plat::test::TempDir tls;
    pid_t gen = start({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1", "-keyout", tls / "key.pem", "-out", tls / "cert.pem"});
    int status = 1;
    // Covers a missing program, a failed wait and an unsuccessful exit; in each case the test is
    // skipped, not failed.
    if (gen < 0 || waitpid(gen, &status, 0) != gen || status != 0)
        GTEST_SKIP() << "no openssl to make a certificate";
    const int port = free_port();
    pid_t server_pid = start({"openssl", "s_server", "-accept", fmt::format("127.0.0.1:{}", port), "-cert",
                              tls / "cert.pem", "-key", tls / "key.pem", "-www", "-quiet"});
    ASSERT_GT(server_pid, 0);
    // Waits up to 3 s; without this the request could fail just because nothing is listening yet.
    for (int i = 0; i < 300 && !accepts(port); ++i) std::this_thread::sleep_for(10ms);

    auto r = web.get(fmt::format("https://127.0.0.1:{}/", port));
    wait(web, *r);
    // Stopped and reaped before the checks, so the server is gone whatever their outcome.
    kill(server_pid, SIGTERM);
    waitpid(server_pid, nullptr, 0);
    EXPECT_TRUE(r->done());
    EXPECT_FALSE(r->ok());
    // A refused connection would also end without ok, so the message has to show that the
    // certificate was the reason.
    EXPECT_NE(r->error().find("certificate"), std::string::npos) << r->error();
}

}  // namespace
