// The platform stand-ins: reachability, free memory, vibration requests, quitting, screen sleep, the
// simulated safe area, share and links in a headless run.
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/platform_fixture.h"

namespace {

using platform_test::platform_world;

const std::filesystem::path fixture_dir = std::filesystem::path(__FILE__).parent_path() / "data";

TEST(Platform, ReachabilityIsASettingThatOfflineTurnsOff) {
    platform_world online;
    EXPECT_TRUE(online.platform().reachable());
    online.platform().set_reachable(false);
    EXPECT_FALSE(online.platform().reachable());

    platform_world offline({.offline = true, .headless = true});
    EXPECT_FALSE(offline.platform().reachable());
    // The offline option decides the starting value; a later call still overrides it.
    offline.platform().set_reachable(true);
    EXPECT_TRUE(offline.platform().reachable());
}

TEST(Platform, ReadsMeminfoFromItsPath) {
    platform_world w({.headless = true, .meminfo = fixture_dir / "meminfo"});
    auto text = w.platform().read_meminfo();
    ASSERT_TRUE(text);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(text->rfind("MemTotal:", 0), 0u) << "the raw text, as the kernel wrote it";
    EXPECT_NE(text->find("MemAvailable:    1843920 kB\n"), std::string::npos);

    auto mem = w.platform().memory();
    ASSERT_TRUE(mem);
    EXPECT_EQ(mem->free_kb, 412344);
    EXPECT_EQ(mem->available_kb, 1843920);

    // A missing file gives empty results from both calls, not a reading of zero.
    w.platform().set_meminfo_path(w.root() / "no_such_meminfo");
    EXPECT_FALSE(w.platform().read_meminfo());
    EXPECT_FALSE(w.platform().memory());
}

TEST(Platform, ParsesMeminfoLines) {
    struct row {
        const char* text;
        std::optional<long> free, available;
    };
    // The two fields are filled independently, and a line without a number leaves its own field
    // empty: "MemAvailable: lots" does not stop MemFree from giving 3.
    const row rows[] = {
        {"MemTotal: 100 kB\nMemFree: 20 kB\nMemAvailable: 50 kB\n", 20, 50},
        {"MemFree:\t\t7 kB\r\nMemAvailable:  9 kB", 7, 9},                 // tabs, CRLF, no final newline
        {"MemTotal: 100 kB\nMemFree: 20 kB\n", 20, std::nullopt},          // older kernels: no MemAvailable
        {"MemAvailable: lots\nMemFree: 3 kB\n", 3, std::nullopt},          // not a number
        {"SwapFree: 99 kB\nmemfree: 5 kB\n", std::nullopt, std::nullopt},  // other keys, other case
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& r : rows) {
        auto info = engine::parse_meminfo(r.text);
        EXPECT_EQ(info.free_kb, r.free) << r.text;
        EXPECT_EQ(info.available_kb, r.available) << r.text;
    }
}

TEST(Platform, VibrationRequestsFollowTheirPattern) {
    platform_world w;
    std::vector<long> announced;
    w.platform().vibrated().subscribe(nullptr, [&](long ms) { announced.push_back(ms); });
    EXPECT_TRUE(w.platform().has_vibrator());
    EXPECT_FALSE(w.platform().vibrating());

    w.platform().vibrate(200);
    EXPECT_TRUE(w.platform().vibrating());
    w.step(0.1);
    EXPECT_TRUE(w.platform().vibrating());
    // Now 0.25 s after the request, past the 200 ms.
    w.step(0.15);
    EXPECT_FALSE(w.platform().vibrating()) << "200 ms are over";
    EXPECT_TRUE(w.logged("vibrate 200 ms"));

    // Wait 0, buzz 200, pause 50, buzz 200 (to 0.45 s); then pause 50, buzz 200 over and over.
    const double start = w.rt().time().unscaled_time;
    // The second argument is the index where the repeat starts: entries 2 and 3, 50 and 200, form
    // a cycle of 250 ms.
    w.platform().vibrate({0, 200, 50, 200}, 2);
    struct probe {
        double at;
        bool buzzing;
    };
    // Buzzing covers 0 to 0.2, 0.25 to 0.45, 0.5 to 0.7 and 0.75 to 0.95 s. The probes at 0.22,
    // 0.47 and 0.72 fall in the pauses, the last two of which belong to the repeats.
    const probe probes[] = {{0.1, true},  {0.22, false}, {0.3, true}, {0.47, false},
                            {0.55, true}, {0.72, false}, {0.8, true}};
    for (const auto& p : probes) {
        // Steps by the distance left to the target time, so rounding does not add up over the
        // probes. They must be in ascending order, or the step would be negative.
        w.step(start + p.at - w.rt().time().unscaled_time);
        EXPECT_EQ(w.platform().vibrating(), p.buzzing) << "at " << p.at << " s";
    }
    w.platform().cancel_vibration();
    EXPECT_FALSE(w.platform().vibrating());
    // A pattern is announced once, with the buzzing time of a single pass: 200 + 200, without the
    // pauses. Neither the repeats nor the cancel add an entry.
    EXPECT_EQ(announced, (std::vector<long>{200, 400}));
}

TEST(Platform, QuitAndScreenSleep) {
    platform_world w;
    EXPECT_EQ(w.platform().sleep_timeout(), engine::platform::system_setting);
    w.platform().set_sleep_timeout(engine::platform::never_sleep);
    EXPECT_EQ(w.platform().sleep_timeout(), engine::platform::never_sleep);

    EXPECT_FALSE(w.rt().quit_requested());
    // Quitting raises a request on the runtime and does not end the process, so the test can read
    // the flag afterwards.
    w.platform().quit();
    EXPECT_TRUE(w.rt().quit_requested());
}

TEST(Platform, SimulatedSafeAreaFollowsTheScreen) {
    platform_world w;
    // The order is left, top, right, bottom: x starts at 10, y at 80, the width loses 10 + 20 and
    // the height 80 + 60.
    w.platform().set_safe_insets(engine::safe_insets{10, 80, 20, 60});
    // Held by reference, so the later checks see the changes to the screen without fetching it
    // again.
    const engine::screen_info& s = w.rt().screen();
    EXPECT_EQ(s.safe_x, 10);
    EXPECT_EQ(s.safe_y, 80);
    EXPECT_EQ(s.safe_width, 1080 - 30);
    EXPECT_EQ(s.safe_height, 1920 - 140);

    w.rt().screen() = {1080, 2400, 0, 0, 1080, 2400};  // the window changed size and reset its safe area
    // The insets are kept by the platform and applied to the new size during the next frame.
    w.step(0.016);
    EXPECT_EQ(s.safe_y, 80);
    EXPECT_EQ(s.safe_height, 2400 - 140);

    // Removing the insets gives back the full screen at once, with no step in between.
    w.platform().set_safe_insets(std::nullopt);
    EXPECT_EQ(s.safe_y, 0);
    EXPECT_EQ(s.safe_height, 2400);
}

TEST(Platform, ShareAndLinksAreLoggedInHeadlessRuns) {
    platform_world w;
    w.platform().share("Share your high score", "Download the game");
    // Keeps the shared text alone; the title shows up in the log line.
    EXPECT_EQ(w.platform().last_share(), "Download the game");
    EXPECT_TRUE(w.logged("share \"Share your high score\": Download the game"));

    // The call reports false, yet the address is still remembered and logged, so tests can tell
    // what would have opened.
    EXPECT_FALSE(w.platform().open_url("https://example.org/privacy")) << "nothing leaves a headless run";
    EXPECT_EQ(w.platform().last_url(), "https://example.org/privacy");
    EXPECT_TRUE(w.logged("https://example.org/privacy"));
}

}  // namespace
