// The simulated ad network's settings file: any text parses or is refused with a message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "src/services/ads/sim_sdk_settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto settings = sim_ads::parse_settings(fuzz::text_of(data, size), "fuzz.json", &error);
    if (!settings && error.empty()) fuzz::broken("refused ad settings without a message");
    return 0;
}
