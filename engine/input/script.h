// Input scripts: text files of one action per line that drive the game like a player would.
//
//   wait S | frames N | tap T | press T | release | drag T T [S] | stroke T T ... [S]
//   touch down|move|up ID T | pinch T FROM TO [S] | rotate T [S]
//   tilt X Y Z | shake | orient NAME | screenshot FILE | expect right|wrong|complete|failed
//
// A target T is an object path ("Hint_Canvas/Panel/Close"; quote it when a name has spaces), world
// coordinates "w:X,Y" or screen pixels "s:X,Y". "#" starts a comment. Paths are resolved when the action
// runs, not here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_system.h"

namespace engine {

struct script_target {
    enum class kind { object, world, screen };
    kind type = kind::screen;
    std::string path;  // object
    vec2 point;        // world or screen

    std::string text() const;  // as written in a script
};

enum class expect_kind { right, wrong, complete, failed };
std::string_view expect_name(expect_kind k);

struct script_action {
    enum class kind {
        wait,
        frames,
        tap,
        press,
        release,
        drag,
        stroke,
        touch_down,
        touch_move,
        touch_up,
        pinch,
        rotate,
        tilt,
        shake,
        orient,
        screenshot,
        expect
    };
    kind type = kind::wait;
    int line = 0;
    double seconds = 0;  // wait; drag, pinch and rotate duration
    long frames = 0;
    int finger = 0;
    script_target from, to;                // tap/press/touch/pinch/rotate: from; drag: from -> to
    std::vector<script_target> path;       // stroke: the points passed through, in order
    float spread_from = 0, spread_to = 0;  // pinch: screen pixels between the two fingers
    vec3 tilt;
    device_orientation orientation = device_orientation::portrait;
    std::string file;  // screenshot
    expect_kind expect = expect_kind::right;
};

struct input_script {
    std::string name;  // the file, for messages
    std::vector<script_action> actions;
};

// Null with "NAME: line N: what is wrong" in *error.
std::optional<input_script> parse_script(std::string_view text, std::string_view name, std::string* error);
std::optional<input_script> load_script(const std::filesystem::path& file, std::string* error);

inline constexpr double default_drag_seconds = 0.3;
inline constexpr double default_stroke_seconds = 0.5;
inline constexpr double default_rotate_seconds = 1;

}  // namespace engine
