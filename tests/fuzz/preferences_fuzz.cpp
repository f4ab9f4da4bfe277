// The preferences file: any content loads or is reported, a flush after a change writes a file that the
// next launch loads without complaint, and the values come back as they were.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/preferences.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::scratch_folder("preferences");
    const auto file = folder / "preferences.json";
    fuzz::write(file, fuzz::text_of(data, size));
    {
        engine::preferences prefs(file);
        prefs.set_int("fuzz_marker", 1);  // something to flush
        if (!prefs.flush()) fuzz::broken("flush failed");
    }
    engine::preferences reloaded(file);
    if (!reloaded.load_error().empty())
        fuzz::broken("the preferences the game wrote do not load: " + reloaded.load_error());
    if (reloaded.get_int("fuzz_marker") != 1) fuzz::broken("a flushed value was lost");
    return 0;
}
