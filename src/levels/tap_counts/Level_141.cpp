/*
 * Counts correct taps against the current entry of levelData, whose length also decides which
 * panel is last; panels only supplies what is shown.
 */
#include "src/levels/tap_counts/Level_141.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_141::UpdateCounter() {
    const auto here = static_cast<std::size_t>(levelIndex);
    if (here >= levelData.size()) return;
    counter += 1;
    if (counter != levelData[here].maxCounter) return;
    // Each panel counts from zero: with limits 2 and 3, the second and fifth taps finish a panel.
    counter = 0;
    if (here + 1 == levelData.size()) {
        AnswerRight();
        return;
    }
    if (here < panels.size()) mindbend::drop::hide(panels[here].get());
    levelIndex += 1;
    if (here + 1 < panels.size()) mindbend::drop::show(panels[here + 1].get());
}
