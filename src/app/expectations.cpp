#include "src/app/script_run.h"

namespace mindbend {

// The gameplay screen reports its verdicts here once it exists; until then `expect` lines fail clearly.
expect_provider game_expectations() { return {}; }

}  // namespace mindbend
