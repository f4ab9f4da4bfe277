// Input scripts: any text parses or is refused with "NAME: line N: ...", and every parsed target prints
// back as text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto script = engine::parse_script(fuzz::text_of(data, size), "fuzz.script", &error);
    if (!script) {
        if (error.rfind("fuzz.script: line ", 0) != 0) fuzz::broken("refused without a line: " + error);
        return 0;
    }
    for (const auto& a : script->actions) {
        (void)a.from.text();
        (void)a.to.text();
    }
    return 0;
}
