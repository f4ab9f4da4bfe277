// The level clock and the ads: a free-coin ad (its break and the ad itself) stops the level timer, which
// runs on once the ad is closed.
#include "src/services/ads/AdNetwork_Controller.h"
#include "tests/game/hud/hud_fixture.h"

namespace hud_test {
namespace {

class ad_clock : public hud_fixture {};

TEST_F(ad_clock, the_level_timer_stands_still_while_a_free_coin_ad_plays) {
    const struct {
        const char* name;
        double watch;  // seconds after the tap
        bool stands;   // the timer does not move meanwhile
    } moments[] = {
        {"the break's overlay", 0.9, true},
        {"the ad's countdown", 2.0, true},
        {"after the ad closed", 2.0, false},
    };
    game_options o;
    o.ads.reward_countdown = 2.5;
    open_level(1, o);
    ASSERT_TRUE(run_until([&] { return ads().adNetwork_ct && ads().adNetwork_ct->Is_Rew_Avail(); }, 5));
    ui().WatchAdToGetCoins();
    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        if (!m.stands) {
            ASSERT_TRUE(close_ad());
        }
        const float before = ui().timer;
        run(m.watch);
        if (m.stands)
            EXPECT_FLOAT_EQ(ui().timer, before);
        else
            EXPECT_NEAR(ui().timer, before - m.watch, 0.1);
    }
}

}  // namespace
}  // namespace hud_test
