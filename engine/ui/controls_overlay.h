// The in-game help for the desktop stand-ins: F1 (the input system's help toggle) shows or hides a
// canvas listing desktop_controls() above everything else. The canvas is built in code on first use and
// kept across scene loads; while shown it also keeps presses off the game below.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/system.h"

namespace engine {

class controls_overlay : public system {
public:
    static constexpr int sorting_order = 32000;

    bool shown() const;
    void set_shown(runtime& rt, bool show);
    // The overlay's canvas object (null until first shown).
    object* root() const { return root_.get(); }

    void before_update(runtime& rt) override;

private:
    object* build(runtime& rt);
    handle<object> root_;
};

}  // namespace engine
