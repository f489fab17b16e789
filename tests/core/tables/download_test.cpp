// The stage download against a small HTTP server on the loopback address, run by a thread of
// this test: a good sheet, an empty reply, a reply of rows that don't parse, an error status, and
// a server that never answers.
#include <netinet/in.h>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "core/tables/support.hpp"

using namespace std::chrono_literals;

namespace {

// Answers GET requests by the sheet id in the path; remembers every path asked.
class SheetServer {
  public:
    // What a sheet id answers: a status and a body, or no answer at all (status 0).
    struct Reply {
        int status;
        std::string body;
    };

    // Once the constructor returns the socket is listening and its port is known, so a client may
    // connect at once, even before the accept thread has run.
    explicit SheetServer(std::map<std::string, Reply> sheets) : sheets_(std::move(sheets)) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 16) != 0)
            throw std::runtime_error("sheet server can't listen");
        // The address was bound with port 0, which lets the system choose a free port. Reading it
        // back gives host() the real number, and no fixed port can clash with another process.
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, because the loop uses fd_ as soon as it runs.
        acceptor_ = std::thread([this] { accept_loop(); });
    }
    // The order matters. The flag ends the accept loop and any reply that hangs; the acceptor is
    // joined before connections_ is walked, as it is the thread that appends to it; and the socket
    // is closed once no thread polls it.
    ~SheetServer() {
        stop_ = true;
        acceptor_.join();
        for (auto& t : connections_) t.join();
        close(fd_);
    }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // May be called while the server runs: serve() looks a sheet up under the same mutex, so a
    // request sees either the old reply or the new one whole.
    void set(const std::string& id, Reply reply) {
        std::lock_guard lock(mutex_);
        sheets_[id] = std::move(reply);
    }
    // Returns a copy made under the lock, since connection threads may still be appending.
    std::vector<std::string> paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

  private:
    void accept_loop() {
        while (!stop_) {
            // Waits at most 20 ms at a time, so that stop_ is noticed soon. A plain blocking
            // accept would keep the destructor waiting for a client that never comes.
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            // Each connection gets its own thread, so a sheet that never answers doesn't hold up
            // the other download.
            if (c >= 0) connections_.emplace_back([this, c] { serve(c); });
        }
    }
    void serve(int c) {
        std::string request;
        char buf[2048];
        // A request can arrive in pieces, so it is gathered up to the blank line that ends the
        // headers. A GET has no body to wait for.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // The path stands between the first two spaces: in "GET /x HTTP/1.1" these are at 3 and 6,
        // which gives the two characters "/x". With no space at all the path is empty and the
        // answer is 404.
        const auto a = request.find(' '), b = request.find(' ', a + 1);
        const std::string path = a == std::string::npos ? "" : request.substr(a + 1, b - a - 1);
        // /spreadsheets/u/0/d/<id>/export?...
        const std::string prefix = "/spreadsheets/u/0/d/";
        std::string id;
        if (path.rfind(prefix, 0) == 0)
            id = path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size());
        // Stands for any id that isn't in the map, which is how the "missing" case gets its 404.
        Reply reply{404, "<html>no such sheet</html>"};
        {
            // The lock covers just the lookup and the copy of the reply. Held through the wait
            // below, it would block the other connection and paths() for as long as the sheet
            // hangs.
            std::lock_guard lock(mutex_);
            paths_.push_back(path);
            if (auto it = sheets_.find(id); it != sheets_.end()) reply = it->second;
        }
        if (reply.status == 0) {
            while (!stop_) std::this_thread::sleep_for(5ms);  // never answers
        } else {
            // Content-Length tells the client where the body ends, and for the empty sheet it says
            // 0, which makes that a complete reply and not a broken one.
            const std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                                     " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                     "\r\nConnection: close\r\n\r\n";
            const std::string all = head + reply.body;
            // The client may have closed the connection already. Without MSG_NOSIGNAL the write
            // could then raise SIGPIPE and end the whole test program.
            send(c, all.data(), all.size(), MSG_NOSIGNAL);
        }
        close(c);
    }

    std::map<std::string, Reply> sheets_;
    std::vector<std::string> paths_;
    // Guards sheets_ and paths_. connections_ needs no lock: the acceptor alone touches it until
    // the destructor has joined that thread.
    std::mutex mutex_;
    int fd_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};

// Two rows of 31 cells, keyed 1 and 2. The header is shorter than the rows, which does no harm
// because the first line is skipped and not matched by name. Cell 21 holds the term, 2.5 and 1.5.
const std::string kStageSheet =
    "STAGE,NAME,LV\n"
    "1,s1,1,1,2,3,0,0,1,1,2,3,4,5,6,10,20,5,0,0,0,2.5,1,1,1,0,0,100,10,0,0\n"
    "2,s2,2,1,2,3,0,0,1,1,2,3,4,5,6,10,20,5,0,0,0,1.5,1,1,1,0,0,200,20,0,0";
const std::string kRaidSheet = "STAGE,NAME\n1,r1,1,1,1,1,1,25,100,3,500,10,0,0";

class StageDownload : public tables_test::TablesWorld {
  protected:
    // The raid sheet is good in each test, so a bad stage reply can be seen to leave the other
    // table alone. "garbage" puts the two good stage rows between lines that don't parse.
    SheetServer server{{{"good", {200, kStageSheet}},
                        {"good_br", {200, kRaidSheet}},
                        {"empty", {200, ""}},
                        {"garbage",
                         {200, "h\n<html>\n" + kStageSheet.substr(kStageSheet.find('\n') + 1) +
                                   "\n</html>\n3,x,notanumber"}},
                        {"nothing_usable", {200, "<html>\n<body>sign in</body>\n</html>"}},
                        {"hang", {0, ""}}}};

    void SetUp() override {
        TablesWorld::SetUp();
        settings.set_json("sheet_host",
                          fmt::format("\"{}/\"", server.host()));  // a trailing slash is dropped
        settings.set_json("sheet_raid_id", "\"good_br\"");
        // Turns the download on; it has to be set before the manager's first frame, which decides
        // where the stages come from.
        prefs.set_int("serverdown", 1);
        // The files' stage tables: read while the download is on only when it gives nothing.
        write_table("Stage", "h\n99,s,1,1,2,3,0,0,1,1,2,3,4,5,6,10,20,5,0,0,0,2.5,1,1,1,0,0,100,10,0,0");
        write_table("Stage_B", "h\n99,b,1,1,1,1,1,25,100,3,500,10,0,0");
        eng::log::allow("cannot read");
    }

    // The sheet id and the time limit are set between adding the manager and its first frame, as
    // that frame starts the downloads. The short limit keeps the hanging case to about 0.4 s.
    DataTableManager& begin(const std::string& stage_id) {
        DataTableManager& t = add_tables();
        t.URL_SHEET_STAGE = stage_id;
        t.Download_Time_Limit = 0.4;
        frame();  // starts: loads the files and starts both downloads
        return t;
    }
    // Runs frames until both downloads have ended; false when they were still running after 5 s.
    bool finish(DataTableManager& t) {
        // Measured in real time, not in frames: the replies come from other threads, and the short
        // sleep in the loop gives them time to run.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (t.routine_running("GetSheet_down_stage") || t.routine_running("GetSheet_down_stage_br")) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    static std::vector<int> keys(const core::RefTable<RefStage>& table) {
        std::vector<int> out;
        for (auto& [key, row] : table) out.push_back(key);
        return out;
    }
};

TEST_F(StageDownload, AGoodSheetFillsTheStageTablesFromTheBuiltAddresses) {
    DataTableManager& t = begin("good");
    // The file's row 99 is missing too: with the download on, the file isn't read ahead of the
    // reply.
    EXPECT_TRUE(t.refStage.empty());  // nothing until the reply is in
    ASSERT_TRUE(finish(t));
    EXPECT_EQ(t.url_intostring_Stage,
              server.host() + "/spreadsheets/u/0/d/good/export?format=csv&id=good&gid=790451019");
    EXPECT_EQ(t.url_intostring_Stage_BR,
              server.host() + "/spreadsheets/u/0/d/good_br/export?format=csv&id=good_br&gid=1775396860");
    EXPECT_EQ(keys(t.refStage), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(t.refStage.at(2).STAGE_TERM, 1.5f);
    EXPECT_EQ(t.refStage_B.size(), 1u);
    EXPECT_EQ(t.refStage_B.at(1).STAGE_GET_ALIEN, 10);
    // One request for each of the two sheets, with no repeats.
    EXPECT_EQ(server.paths().size(), 2u);
}

TEST_F(StageDownload, AFailedReplyFallsBackToTheShippedStagesAndNothingHangs) {
    struct Case {
        const char* id;
        std::vector<int> stages;  // what the hunting table holds afterwards (99: the file's row)
        const char* error;        // part of the expected error
    };
    // Each kind of bad reply with the rows it should leave. A sheet with some good rows counts as
    // a success and keeps them; one with none leads to the file's row 99.
    const Case cases[] = {
        {"empty", {99}, "ERROR DOWN STAGE: Stage from"},
        {"garbage", {1, 2}, "table Stage line"},  // the rows that parse are kept
        {"nothing_usable", {99}, "no row could be read"},
        {"missing", {99}, "HTTP status 404"},
        {"hang", {99}, "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        eng::log::reset_errors();
        eng::log::allow("cannot read");
        eng::log::allow("table Stage line");
        eng::log::allow("ERROR DOWN STAGE");
        std::vector<std::string> errors;
        // The listener gets the allowed errors as well, which is what lets the test look for their
        // text. It writes to a vector local to this round, so it is removed before the round ends.
        const int id = eng::log::listen([&](eng::log::Level level, std::string_view line) {
            if (level == eng::log::Level::Error) errors.emplace_back(line);
        });
        DataTableManager& t = begin(c.id);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_TRUE(finish(t));
        // Tighter than the 5 s in finish(): with the limit at 0.4 s, even the server that never
        // answers must be given up long before this.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
        eng::log::unlisten(id);
        EXPECT_EQ(keys(t.refStage), c.stages);
        EXPECT_EQ(t.refStage_B.size(), 1u);  // the other download is on its own
        EXPECT_FALSE(t.refStage_B.contains(99));
        bool found = false;
        for (auto& e : errors) found = found || e.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << "no error with: " << c.error;
        t.object().destroy();
        frame();
    }
}

TEST_F(StageDownload, ADownloadOfNothingUsableKeepsTheRowsAlreadyThere) {
    DataTableManager& t = begin("good");
    ASSERT_TRUE(finish(t));
    // The same id now answers with a page that holds no row. The table already has rows, so they
    // stay, and the file's row 99 doesn't replace them.
    server.set("good", {200, "<html>moved</html>"});
    eng::log::allow("ERROR DOWN STAGE");
    eng::log::allow("table Stage line");
    t.Set_Download_Stage();
    ASSERT_TRUE(finish(t));
    EXPECT_EQ(keys(t.refStage), (std::vector<int>{1, 2}));
    // A good sheet replaces the table whole.
    server.set("good", {200, "h\n5,s5,1,1,2,3,0,0,1,1,2,3,4,5,6,10,20,5,0,0,0,2.5,1,1,1,0,0,100,10,0,0"});
    t.Set_Download_Stage();
    ASSERT_TRUE(finish(t));
    // Just 5 is left: rows 1 and 2 are gone, so a good download isn't merged into the old rows.
    EXPECT_EQ(keys(t.refStage), (std::vector<int>{5}));
}

}  // namespace
