// The simulated ad SDK on its own: its settings file, events that arrive on the main loop after the
// configured latency, fill, the test ads' close button and countdown, and the player's tap.
#include <gmock/gmock.h>

#include "engine/input/input_system.h"
#include "src/services/ads/sim_ad_view.h"
#include "tests/game/ads/ads_fixture.h"

namespace ads_test {
namespace {

using namespace sim_ads;
using ::testing::HasSubstr;

// Runs the simulated ad SDK without the game's ads manager: first the parsing of its settings,
// then loading, showing and closing ads. After start() a test calls run() to let simulated time
// pass, because completions and ad events are delivered by the loop and not by the call that
// causes them. The usual order is start, a wait for initialisation, a load, a wait past the
// latency, then show. Many waits sit just before or just after a limit, so changing a delay in the
// SDK means changing them too.
TEST(SimAdSettings, ReadsDefaultsPerFormatOverridesAndShowBehaviour) {
    std::string error;
    auto s = parse_settings(R"({
        // every format, then one of them
        "latency": 1.5, "fill": 0.5,
        "rewarded": {"fill": 0, "fail_to_show": true},
        "interstitial": {"opens": false},
        "init_latency": 0, "seed": 42
    })",
                            "ads.json", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->banner.latency, 1.5);
    EXPECT_EQ(s->banner.fill, 0.5);
    // Values at the top level are the starting point for each format, and a format's own block
    // replaces single fields: rewarded keeps the latency of 1.5 but takes its own fill of 0.
    EXPECT_EQ(s->rewarded.latency, 1.5);
    EXPECT_EQ(s->rewarded.fill, 0);
    EXPECT_TRUE(s->rewarded.fail_to_show);
    EXPECT_FALSE(s->interstitial.opens);
    EXPECT_TRUE(s->rewarded.opens);
    EXPECT_EQ(s->init_latency, 0);
    EXPECT_EQ(s->seed, 42u);

    auto empty = parse_settings("{}", "ads.json", &error);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->interstitial.latency, 0.3);
    EXPECT_EQ(empty->interstitial.fill, 1);
}

// An error reads as file, key path and cause; a nested key is joined by a dot, and (file) takes
// the key's place when the document as a whole is at fault. fail_to_show is valid for rewarded but
// unknown for banner, so the allowed keys depend on the format.
TEST(SimAdSettings, BadSettingsNameTheFileAndTheKey) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"fill": 1.5})", "ads.json: fill: expected a fill rate from 0 to 1"},
        {R"({"latency": -1})", "ads.json: latency: expected seconds"},
        {R"({"interstitial": {"fil": 1}})", "ads.json: interstitial.fil: unknown key"},
        {R"({"banner": {"fail_to_show": true}})", "ads.json: banner.fail_to_show: unknown key"},
        {R"({"video": {}})", "ads.json: video: unknown key"},
        {R"({"rewarded": 1})", "ads.json: rewarded: expected an object"},
        {R"({"opens": "no"})", "ads.json: opens: expected true or false"},
        {R"([1, 2])", "ads.json: (file): expected an object"},
        {R"({"fill": )", "ads.json: (file): not valid JSON"},
    };
    for (auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(parse_settings(text, "ads.json", &error)) << text;
        EXPECT_THAT(error, HasSubstr(message)) << text;
    }
    std::string error;
    EXPECT_FALSE(load_settings("/nonexistent/ads.json", &error));
    EXPECT_THAT(error, HasSubstr("/nonexistent/ads.json"));
}

class SimAdSdk : public ads_fixture {
protected:
    // Initialisation only begins here; init_done rises in a later run(), so tests that load ads
    // wait first. Calling it again replaces the runtime together with the installed SDK.
    void start(sim_ads::settings s = {}) {
        start_runtime();
        sim_ads::sdk::install(rt(), s);
        sdk().set_raise_events_on_main_thread(true);
        sdk().initialize([this] { ++init_done; });
    }
    // Returns null when no ad came within 0.4 s. The callback writes to a local variable, so the
    // configured latency has to stay below that wait; the default of 0.3 does.
    std::shared_ptr<interstitial_ad> load_interstitial() {
        std::shared_ptr<interstitial_ad> out;
        sdk().load_interstitial(test_interstitial_unit, {}, [&out](auto ad, auto) { out = ad; });
        run(0.4);
        return out;
    }
    int init_done = 0;
};

TEST_F(SimAdSdk, CompletionsArriveOnTheMainLoopAfterTheirLatency) {
    sim_ads::settings s;
    s.init_latency = 0.2;
    s.interstitial.latency = 0.5;
    start(s);
    EXPECT_EQ(init_done, 0) << "never from inside the call";
    run(0.1);
    EXPECT_EQ(init_done, 0);
    run(0.12);
    EXPECT_EQ(init_done, 1);
    EXPECT_EQ(sdk().state(), init_state::ready);

    std::shared_ptr<interstitial_ad> ad;
    std::optional<ad_error> error;
    bool done = false;
    sdk().load_interstitial("unit", {}, [&](auto a, auto e) {
        done = true;
        ad = a;
        error = e;
    });
    EXPECT_FALSE(done);
    // 0.46 s is still short of the 0.5 s latency; the next 0.06 s takes the total to 0.52 s and
    // past it.
    run(0.46);
    EXPECT_FALSE(done);
    run(0.06);
    EXPECT_TRUE(done);
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(error);
    EXPECT_TRUE(ad->can_show());
}

TEST_F(SimAdSdk, FillRateDecidesHowManyLoadsGetAnAd) {
    for (double fill : {0.0, 0.5, 1.0}) {
        sim_ads::settings s;
        s.rewarded.fill = fill;
        start(s);
        run(0.2);
        int filled = 0, no_fill = 0;
        for (int i = 0; i < 200; ++i)
            sdk().load_rewarded(test_rewarded_unit, {}, [&](auto ad, auto error) {
                if (ad)
                    ++filled;
                else if (error && error->code == ad_error::no_fill)
                    ++no_fill;
            });
        run(0.4);
        // Each of the 200 requests must be answered, with an ad or with no_fill. At a fill of 0.5
        // the tolerance below accepts 80 to 120 ads.
        EXPECT_EQ(filled + no_fill, 200);
        EXPECT_NEAR(filled / 200.0, fill, 0.1) << "fill " << fill;
    }
}

TEST_F(SimAdSdk, InterstitialCloseButtonAppearsAfterTwoSeconds) {
    start();
    run(0.2);
    auto ad = load_interstitial();
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    ad->on_opened = [&] { events.push_back("opened"); };
    ad->on_closed = [&] { events.push_back("closed"); };
    ad->show();
    // show() claims the screen at once, but the opened event waits for the loop.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(sdk().showing(), ad.get());
    run(1.9);
    EXPECT_FALSE(sdk().close_button_visible());
    EXPECT_FALSE(sdk().press_close());
    // 1.9 + 0.12 = 2.02 s, just past the two seconds.
    run(0.12);
    EXPECT_TRUE(sdk().close_button_visible());
    EXPECT_TRUE(sdk().press_close());
    EXPECT_EQ(sdk().showing(), nullptr);
    run(0.02);
    EXPECT_THAT(events, ::testing::ElementsAre("opened", "closed"));
    EXPECT_FALSE(ad->can_show()) << "ads are single-use";
}

TEST_F(SimAdSdk, RewardedCountdownEarnsThenCloses) {
    start();
    run(0.2);
    std::shared_ptr<rewarded_ad> ad;
    sdk().load_rewarded(test_rewarded_unit, {}, [&](auto a, auto) { ad = a; });
    run(0.4);
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    ad->on_closed = [&] { events.push_back("closed"); };
    ad->show([&](const reward&) { events.push_back("earned"); });
    EXPECT_TRUE(sdk().close_button_visible()) << "a rewarded ad can be skipped";
    run(2);
    // The countdown is 5 s: 3 s are left after 2 s, and 2 + 3.02 = 5.02 s earns the reward.
    EXPECT_NEAR(sdk().reward_seconds_left(), 3, 0.05);
    run(3.02);
    EXPECT_THAT(events, ::testing::ElementsAre("earned"));
    EXPECT_TRUE(sdk().reward_earned());
    EXPECT_FALSE(sdk().close_button_visible());
    // Once the reward is earned the ad can't be skipped, and it closes by itself about half a
    // second later.
    run(0.52);
    EXPECT_THAT(events, ::testing::ElementsAre("earned", "closed"));
}

TEST_F(SimAdSdk, ShowFailuresAndDestroyedAds) {
    start();
    run(0.2);
    auto first = load_interstitial();
    auto second = load_interstitial();
    std::string failed;
    second->on_failed_to_show = [&](const ad_error& e) { failed = e.message; };
    first->show();
    // Both calls fall in the same frame, so the second fails because the first already holds the
    // screen.
    second->show();
    run(0.02);
    EXPECT_EQ(failed, "An ad is already showing.");
    EXPECT_EQ(sdk().showing(), first.get());

    bool closed = false;
    first->on_closed = [&] { closed = true; };
    first->destroy();
    EXPECT_EQ(sdk().showing(), nullptr) << "a destroyed ad leaves the screen";
    run(3);
    EXPECT_FALSE(closed) << "and raises nothing";

    auto third = load_interstitial();
    third->show();
    run(0.02);
    failed.clear();
    third->on_failed_to_show = [&](const ad_error& e) { failed = e.message; };
    // The ad is still on screen here, yet the message is about reuse: that check comes before the
    // one for a busy screen.
    third->show();
    run(0.02);
    EXPECT_EQ(failed, "The ad has already been shown.");
}

TEST_F(SimAdSdk, ThePlayerClosesTheAdByTappingItsCloseButton) {
    start();
    auto* input = rt().add_system(std::make_unique<engine::input_system>());
    run(0.2);
    auto ad = load_interstitial();
    ad->show();
    run(2.1);
    ASSERT_TRUE(sdk().close_button_visible());
    // A tap elsewhere does nothing; a tap on the button closes the ad.
    input->feed_touch_down(0, {100, 1000});
    // Down and up are fed in separate frames so that the loop sees a whole tap.
    run(0.02);
    input->feed_touch_up(0, {100, 1000});
    run(0.02);
    EXPECT_EQ(sdk().showing(), ad.get());
    auto button = ad_layout::close_button(rt().screen());
    engine::vec2 centre{button.x + button.w / 2, button.y + button.h / 2};
    input->feed_touch_down(0, centre);
    run(0.02);
    input->feed_touch_up(0, centre);
    run(0.02);
    EXPECT_EQ(sdk().showing(), nullptr);
}

}  // namespace
}  // namespace ads_test
