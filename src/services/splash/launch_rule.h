// The launch-ad rule of the splash: from the remote rule value v ("Ist_session") and the launch count S,
// how long the splash waits after its first 6 s and whether the launch interstitial shows.
//   v = 1: the interstitial on every launch; v = 2: from the second launch on; v = 0: never.
// Any other value is taken as 0, so a remote value can never hold the player on the splash.
#pragma once

namespace mindbend {

struct launch_plan {
    double wait_seconds = 1;
    bool show_ad = false;
};

inline constexpr double splash_first_wait_seconds = 6;

launch_plan plan_launch(int rule, int session_count);

}  // namespace mindbend
