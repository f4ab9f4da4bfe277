// The progress file: any text either loads or is refused with a message, and whatever loads is written
// back as text that the same reader loads again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/record.h"
#include "src/core/save/SaveData.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveData save;
    std::string error;
    if (!engine::from_json_text(fuzz::text_of(data, size), save, &error)) {
        if (error.empty()) fuzz::broken("a refused progress file without a message");
        return 0;
    }
    const std::string written = engine::to_json_text(save);
    SaveData again;
    if (!engine::from_json_text(written, again, &error))
        fuzz::broken("the reader refuses what the game wrote (" + error + "):\n" + written);
    if (engine::to_json_text(again) != written) fuzz::broken("a second save differs from the first");
    return 0;
}
