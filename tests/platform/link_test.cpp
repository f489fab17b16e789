// Links: which URLs are let through, and that the browser starts without a shell or a wait.
#include "platform/link.hpp"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "support.hpp"

using namespace plat;

namespace {

// Checks which URLs is_web_url accepts and how open_link starts the browser. A table drives the
// URL rules, a recording launcher set through set_link_launcher shows what open_link hands over,
// and a script named xdg-open exercises the real launch. The launcher outlives a test body, so the
// fixture clears it before the base class checks the log.
class Links : public plat::test::LogWatch {
  protected:
    void TearDown() override {
        set_link_launcher(nullptr);
        LogWatch::TearDown();
    }
};

TEST_F(Links, OnlyWebUrlsWithAHostPass) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org", true},
        {"http://example.org/path?q=1#frag", true},
        {"HTTPS://Example.org/", true},
        {"https://user@example.org:8443/x", true},
        {"http://[::1]:8080/", true},
        {"https://example.org/\xEC\x95\x88", true},  // raw UTF-8 in the path is a browser's business
        {"https://", false},
        {"https:///path", false},
        {"https://user@/x", false},
        {"https://example.org:/x", false},
        {"https://example.org:80a/", false},
        {"http://[::1/", false},
        {"https://exa\\mple.org", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"-https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\tb", false},
        {"https://example.org/\nb", false},
        {"https://example.org/\x7f", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(is_web_url(url), ok) << testing::PrintToString(std::string(url));
    // The explicit length of 22 covers the 20 characters of the URL, the NUL and the x; as a plain
    // literal the text would end at the NUL and pass.
    EXPECT_FALSE(is_web_url(std::string_view("https://example.org/\0x", 22)));
}

TEST_F(Links, TheLauncherGetsOneArgumentAndRefusalsNeverReachIt) {
    std::vector<std::vector<std::string>> launched;
    bool works = true;
    // The lambda refers to locals of this test, so it must not run once the body has returned.
    set_link_launcher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return works;
    });
    EXPECT_TRUE(open_link("https://example.org/a;b&c"));
    EXPECT_FALSE(open_link("file:///etc/passwd"));
    works = false;
    EXPECT_FALSE(open_link("https://example.org/down"));
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/a;b&c"}));
}

TEST_F(Links, RealLaunchDoesNotWaitAndPassesTheUrlUntouched) {
    // A stand-in xdg-open on PATH that takes its time, then writes what it was given.
    plat::test::TempDir bin;
    const std::string out = bin / "got";
    // The script writes to a .tmp name and then renames it, so the polling loop below can't see a
    // half-written file.
    plat::test::write_file(bin / "xdg-open", "#!/bin/sh\nsleep 0.5\nprintf '%s' \"$1\" > " + out +
                                                 ".tmp && mv " + out + ".tmp " + out + "\n");
    chmod((bin / "xdg-open").c_str(), 0755);
    plat::test::EnvVar path("PATH", bin.str() + ":/usr/bin:/bin");

    // A shell would run this; an argument vector hands it over as text.
    const std::string url = "https://example.org/;touch${IFS}" + bin / "pwned";
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(open_link(url));
    // The script sleeps 500 ms, so returning within 300 ms proves that open_link didn't wait for
    // it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));

    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(plat::test::read_file(out), url);
    // The URL spells its blank as ${IFS} because a real space would be refused before any launch.
    EXPECT_FALSE(std::filesystem::exists(bin / "pwned"));

    plat::test::EnvVar empty_path("PATH", bin / "nothing-here");
    EXPECT_FALSE(open_link("https://example.org/"));  // xdg-open missing: false, and a warning only
}

}  // namespace
