// The gameplay screen's switches that level scripts flip: the input switch (its event system object,
// whose hiding blocks every touch) and the check and cross marks. Each call does nothing without a
// gameplay screen.
#pragma once

namespace mindbend::play {

void show_input_switch(bool shown);
void show_cross_mark(bool shown);
// Puts the check mark back at the centre of its parent.
void recentre_check_mark();

}  // namespace mindbend::play
