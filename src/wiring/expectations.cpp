#include "src/core/hud/attempt_expectation.h"
#include "src/wiring/script_run.h"

namespace mindbend {

// The gameplay screen judges `expect` lines from the attempt's answer and result so far.
expect_provider game_expectations() {
    return [](engine::runtime&, engine::expect_kind kind) { return expect_attempt_outcome(kind); };
}

}  // namespace mindbend
