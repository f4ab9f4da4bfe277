/*
 * Turns a test's options into a running game world and then advances it by hand. The set-up writes
 * its input files, starts the runtime, adds the systems and last builds the manager with its
 * children, so it must come before the other helpers, which reach the runtime and the pointers it
 * fills. Frames pass in the stepping helpers, at a fixed length, so a test can look at the state
 * between any two of them.
 */
#include "tests/game/ads/ads_fixture.h"

#include <cmath>

#include "engine/core/runtime.h"

namespace ads_test {

std::string meminfo_with(long available_kb) {
    // Only MemAvailable varies; the other figures are the same for every test.
    return "MemTotal:        8048856 kB\n"
           "MemFree:          123456 kB\n"
           "MemAvailable:   " +
           std::to_string(available_kb) +
           " kB\n"
           "Buffers:          234567 kB\n";
}

void ads_fixture::write_meminfo(long available_kb) {
    write_meminfo_text(meminfo_with(available_kb));
}

void ads_fixture::write_meminfo_text(const std::string& text) {
    mindbend::testing::write_text(meminfo_file(), text);
}

void ads_fixture::setup(setup_options o) {
    for (std::size_t i = 0; i < o.scenes.size(); ++i)
        write_asset(o.scenes[i], R"({"scene": true, "objects": []})");
    start_runtime(o.scenes);
    // Written before the platform gets the path, so a reading finds this test's figure.
    write_meminfo(o.available_kb);
    engine::platform_options p;
    p.offline = o.offline;
    p.headless = true;
    p.meminfo = meminfo_file();
    rt().add_system(std::make_unique<engine::platform>(rt(), p));
    sim_ads::sdk::install(rt(), o.sdk);
    if (!o.scenes.empty()) {
        std::string error;
        ASSERT_TRUE(rt().load_scene_now(0, &error)) << error;
    }

    manager = rt().create_object("Ads_Manager");
    ad_break = rt().create_object("ad_Break", manager);
    counter = rt().create_object("Counter", ad_break)->add_component<engine::ui_text>();
    counter->text = "1";
    ad_break->set_active(false);
    backdrop = rt().create_object("Canvas_TransparencyRemoval", manager);
    backdrop->set_active(false);
    ad_space = rt().create_object("ad_Space", manager);
    ad_space->set_active(false);

    if (o.adapter) {
        // Fields are set before the components wake, as a scene would set them.
        auto c = std::make_unique<AdNetwork_Controller>();
        c->testMode = o.test_mode;
        c->bannerAdId = "game-banner";
        c->interstitialAdId = "game-interstitial";
        c->rewardedAdId = "game-rewarded";
        c->StaticinterstitialAdId = "game-static-interstitial";
        // The plain pointer is taken before the move below hands the component to the manager
        // object.
        net = c.get();
        auto m = std::make_unique<Ads_Manager>();
        ads = m.get();
        ads->adNetwork_ct = net;
        ads->Canvas_TransparencyRemoval = backdrop;
        ads->ad_Break = ad_break;
        ads->ad_Space = ad_space;
        ads->counter_Txt = counter;
        manager->add_component(std::move(m));
        manager->add_component(std::move(c));
    } else {
        auto m = std::make_unique<Ads_Manager>();
        ads = m.get();
        ads->Canvas_TransparencyRemoval = backdrop;
        ads->ad_Break = ad_break;
        ads->ad_Space = ad_space;
        ads->counter_Txt = counter;
        manager->add_component(std::move(m));
    }
}

void ads_fixture::run(double seconds, double dt) {
    // Rounds to whole frames: run(1.1) gives 55 frames of 0.02 s, even if the division lands just
    // under 55.
    long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) rt().step(dt);
}

bool ads_fixture::run_until(const std::function<bool()>& pred, double max_seconds, double dt) {
    for (double t = 0; t < max_seconds; t += dt) {
        if (pred()) return true;
        rt().step(dt);
    }
    // The last step may be the one that makes pred true, so it is asked once more.
    return pred();
}

void ads_fixture::run_until_loaded() {
    const sim_ads::settings& s = sdk().config();
    double longest = std::max({s.banner.latency, s.interstitial.latency, s.rewarded.latency});
    // With the defaults this is 0.1 + 0.3 + 0.2 = 0.6 s, or 30 frames.
    run(s.init_latency + longest + 0.2);
}

int* ads_fixture::break_with_counter(int ad_index) {
    // Each int has its own allocation, so pointers handed out earlier stay valid when the vector
    // grows.
    counters_.push_back(std::make_unique<int>(0));
    int* n = counters_.back().get();
    ads->ShowAdBreak(ad_index, [n] { ++*n; });
    return n;
}

int ads_fixture::loads_of(sim_ads::ad_format f) const {
    int n = 0;
    for (auto& l : sim_ads::sdk::of(const_cast<ads_fixture*>(this)->rt()).loads()) n += l.format == f;
    return n;
}

}  // namespace ads_test
