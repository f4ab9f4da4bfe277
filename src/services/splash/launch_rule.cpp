/*
 * Maps rule and count to a plan: rule 2 with count 1 gives 1 s, no ad.
 */
#include "src/services/splash/launch_rule.h"

namespace mindbend {

launch_plan plan_launch(int rule, int session_count) {
    const bool ad = (rule == 1 && session_count >= 1) || (rule == 2 && session_count >= 2);
    return ad ? launch_plan{4, true} : launch_plan{1, false};
}

}  // namespace mindbend
