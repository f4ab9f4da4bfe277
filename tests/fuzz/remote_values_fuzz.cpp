// Remote values: any remote-configuration file is fetched and applied, or refused, without harm, and
// the reward base the game takes from it is never negative.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/runtime.h"
#include "src/services/analytics/Analytics_Manager.h"
#include "src/services/analytics/analytics_service.h"
#include "src/wiring/game_types.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::scratch_folder("remote");
    const auto remote = folder / "remote.json";
    fuzz::write(remote, fuzz::text_of(data, size));

    engine::runtime_config cfg;
    cfg.asset_root = folder;
    cfg.data_folder = folder;
    cfg.seed = 1;
    cfg.quiet_log = true;
    cfg.now = engine::parse_iso8601("2026-03-10T09:30:00+01:00");
    engine::runtime rt(cfg);
    mindbend::register_game_types(rt.types());
    mindbend::analytics_settings settings;
    settings.fetch_latency = 0;
    settings.remote_config_file = remote;
    auto& service = mindbend::analytics_service::install(rt, settings);
    auto* am = rt.create_object("Analytics_Manager")->add_component<Analytics_Manager>();
    for (int frame = 0; frame < 10 && !am->remote_settled(); ++frame) {
        service.wait_idle();
        rt.step(0.1);
    }
    if (!am->remote_settled()) fuzz::broken("the remote values never settled");
    // The reward base must never be negative (levels would cost coins); the ad rules may be any int.
    if (am->maineReward_RC_Fetch < 0)
        fuzz::broken("the reward base was taken as " + std::to_string(am->maineReward_RC_Fetch));
    return 0;
}
