// The memory gate over the kernel's meminfo text: its parsing, its boundaries, a damaged or missing file,
// and the per-format thresholds that decide which ads the adapter asks for.
#include <gmock/gmock.h>

#include "tests/game/ads/ads_fixture.h"

namespace ads_test {
namespace {

using sim_ads::ad_format;

// Checks the gate that compares a threshold in megabytes with the kilobyte figure read from the
// meminfo text. Each test prepares that text or an amount of available memory, then either calls
// the check directly or runs start-up and looks at what the simulated SDK was asked to do. The
// figure stays in memoryAvailable between reads, so a test that expects a missing line to count as
// 0 has to clear it first.
class AdsMemoryGate : public ads_fixture {};

struct gate_case {
    const char* name;
    std::string meminfo;  // empty: no file
    int threshold;
    bool refuses;
};

// Kilobytes are divided by 1024 with the fraction dropped, and the gate refuses while the
// threshold is at least that result. So 201 * 1024 - 1 = 205823 kB counts as 200 MB and is refused
// at 200, while one kilobyte more gives 201 and passes.
TEST_F(AdsMemoryGate, RefusesWhenTheThresholdReachesTheAvailableMegabytes) {
    const std::vector<gate_case> cases{
        {"exactly 200 MB refuses at 200", meminfo_with(200 * 1024), 200, true},
        {"just under 201 MB refuses at 200", meminfo_with(201 * 1024 - 1), 200, true},
        {"201 MB passes at 200", meminfo_with(201 * 1024), 200, false},
        {"-1 means the 500 MB default: 500 MB refuses", meminfo_with(500 * 1024), -1, true},
        {"-1 means the 500 MB default: 501 MB passes", meminfo_with(501 * 1024), -1, false},
        {"case and blanks do not matter", "MemTotal: 1 kB\n  memAVAILABLE \t:  307200 KB\n", 299, false},
        {"no MemAvailable line leaves 0: a gate at 0 refuses", "MemTotal: 8048856 kB\nMemFree: 99999 kB\n", 0,
         true},
        {"no MemAvailable line leaves 0: a gate at 200 refuses", "MemTotal: 8048856 kB\n", 200, true},
        {"a MemAvailable line without a number is a read failure: passes", "MemAvailable: kB\n", 200, false},
        {"a number too large to read is a read failure: passes", "MemAvailable: 99999999999999999999 kB\n",
         200, false},
        {"no meminfo file: passes", "", 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setup();
        if (c.meminfo.empty())
            std::filesystem::remove(meminfo_file());
        else
            write_meminfo_text(c.meminfo);
        // A text without the line leaves the figure as it was, so a value read during setup would
        // otherwise hide the 0 that two of the cases rely on.
        ads->memoryAvailable = 0;
        EXPECT_EQ(ads->IsLowMemory(c.threshold), c.refuses);
    }
}

TEST_F(AdsMemoryGate, ParsesTheFirstRunOfDigitsOfTheMemAvailableLine) {
    setup();
    write_meminfo_text("MemFree: 111 kB\nMemAvailable:   3145728 kB\nSwapFree: 222 kB\n");
    EXPECT_TRUE(ads->LoadMemoryInfo());
    EXPECT_EQ(ads->memoryAvailable, 3145728);
    // The real kernel file reads too, whatever its figure.
    platform().set_meminfo_path("/proc/meminfo");
    // Guarded because a host without this file has nothing to read.
    if (std::filesystem::exists("/proc/meminfo")) {
        EXPECT_TRUE(ads->LoadMemoryInfo());
        EXPECT_GT(ads->memoryAvailable, 0);
    }
}

TEST_F(AdsMemoryGate, AFileWithoutTheLineKeepsTheLastFigure) {
    setup();
    write_meminfo(300 * 1024);
    EXPECT_FALSE(ads->IsLowMemory(200));
    write_meminfo_text("MemTotal: 8048856 kB\n");
    EXPECT_FALSE(ads->IsLowMemory(200)) << "the 300 MB read before still counts";
    EXPECT_EQ(ads->memoryAvailable, 300 * 1024);
}

TEST_F(AdsMemoryGate, ShortOfMemoryTheSdkNeverStarts) {
    for (long kb : {200L * 1024, 201L * 1024}) {
        setup_options o;
        o.available_kb = kb;
        setup(o);
        run(1);
        bool started = sdk().state() != sim_ads::init_state::not_started;
        // Equality counts as short: 204800 kB must leave the SDK not started, 205824 kB must start
        // it.
        EXPECT_EQ(started, kb > 200 * 1024) << kb << " kB available";
    }
}

TEST_F(AdsMemoryGate, EachFormatLoadsOnlyAboveItsOwnThreshold) {
    struct threshold_case {
        int available_mb;
        int banners, interstitials, rewarded;  // loads asked for at initialisation
    };
    // Initialisation and banner 200 MB, both interstitials 250 MB, rewarded 300 MB; equality refuses.
    const std::vector<threshold_case> cases{
        {201, 1, 0, 0}, {250, 1, 0, 0}, {251, 1, 2, 0}, {300, 1, 2, 0}, {301, 1, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.available_mb) + " MB");
        setup_options o;
        o.available_kb = c.available_mb * 1024L;
        setup(o);
        run_until_loaded();
        // Holds in each row, since the smallest amount, 201 MB, is already above the 200 MB that
        // initialisation needs.
        EXPECT_TRUE(net->adNetworkInitialized);
        EXPECT_EQ(loads_of(ad_format::banner), c.banners);
        EXPECT_EQ(loads_of(ad_format::interstitial), c.interstitials);
        EXPECT_EQ(loads_of(ad_format::rewarded), c.rewarded);
    }
}

}  // namespace
}  // namespace ads_test
