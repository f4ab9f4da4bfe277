// The interstitial rules of the gameplay screen, as pure functions of the remote rule value and the
// attempt's numbers, so each table is applied in one place and tested as a table.
//
// A result rule has two steps run in order, A then B; each step either starts the panel's animation at
// once, asks for an ad break whose callback starts it, or does nothing.
#pragma once

namespace mindbend::ad_rules {

enum class step { none, animation, ad_break };

struct steps {
    step a = step::none;
    step b = step::none;
    friend bool operator==(const steps&, const steps&) = default;
};

// Level failed: v = Interstitial_Ad_onlvlFailed_RC_Fetch, c = the failure counter after this failure,
// level = the current level.
steps level_failed(int v, int c, int level, bool online);
// Level complete: v = Interstitial_Ad_onlvlComplete_RC_Fetch.
steps level_complete(int v, int level, bool online);
// Pause: whether the k-th pause of the attempt shows an ad (v = Interstitial_Ad_onPause_RC_Fetch).
bool pause_ad(int v, int k, bool online);
// Home: whether going home after k pauses shows an ad first (same v as the pause rule).
bool home_ad(int v, int k, bool online);

}  // namespace mindbend::ad_rules
