/*
 * Builds clock texts and swaps the stage picture on view for the timed tap stages.
 */
#include "src/levels/tap_stages/tap_stage_support.h"

namespace mindbend::tap_stages {

std::string seconds_text(int seconds) {
    return "00:0" + std::to_string(seconds);
}

std::string plain_seconds_text(int seconds) {
    return "00:" + std::to_string(seconds);
}

void show_stage(const std::vector<Level_Data>& stages, std::size_t from, std::size_t to) {
    // Hiding comes first, so when both indexes are equal the picture ends up shown.
    if (from < stages.size())
        if (engine::object* o = stages[from].stage.get()) o->set_active(false);
    if (to < stages.size())
        if (engine::object* o = stages[to].stage.get()) o->set_active(true);
}

}  // namespace mindbend::tap_stages
