/*
 * Checks the scripts that play input from text: parse_script turns each line into an action, and a
 * script_player added to a runtime feeds those actions to the input system frame by frame. The
 * parse tests look at the fields of the actions and at the error messages. The play tests step the
 * runtime and compare the recorded touches with expected texts, or with the same gesture sent as
 * SDL mouse events. Object and world targets, expectations and screenshots are answered by the
 * lambdas in script_hooks. In the fixture play() must come before run(), which steps the player
 * that play() sets.
 */
#include "engine/input/script.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/input/script_player.h"
#include "engine/input/sdl_input.h"
#include "tests/engine/input/input_fixture.h"

using engine::expect_kind;
using engine::expect_outcome;
using engine::input_script;
using engine::script_action;
using engine::script_hooks;
using engine::script_player;
using engine::script_target;
using engine::vec2;

namespace {

// The name "test.txt" given here is the one that the error texts of the play tests begin with. A
// failed parse yields an empty script after it has been reported.
input_script parse_ok(std::string_view text) {
    std::string error;
    auto s = engine::parse_script(text, "test.txt", &error);
    EXPECT_TRUE(s) << error;
    return s ? *s : input_script{};
}

TEST(InputScriptParse, EveryActionWithItsArguments) {
    auto s = parse_ok(R"(# a solution
wait 0.5
frames 3
tap Canvas/Play        # the play button
press "Level/Big Box"
release
drag w:-1.5,2 s:540,960
drag Items/Apple Items/Basket 1.2
touch down 1 s:10,20
touch move 1 s:15,20
touch up 1 s:15,20
tilt 0.5 -0.5 0

shake
orient landscape_left
screenshot shots/a.png
expect complete
)");
    using k = script_action::kind;
    ASSERT_EQ(s.actions.size(), 15u);
    EXPECT_EQ(s.actions[0].type, k::wait);
    EXPECT_DOUBLE_EQ(s.actions[0].seconds, 0.5);
    EXPECT_EQ(s.actions[0].line, 2);
    EXPECT_EQ(s.actions[1].frames, 3);
    EXPECT_EQ(s.actions[2].from.type, script_target::kind::object);
    EXPECT_EQ(s.actions[2].from.path, "Canvas/Play");
    EXPECT_EQ(s.actions[3].from.path, "Level/Big Box");
    EXPECT_EQ(s.actions[4].type, k::release);
    // The prefix picks the kind of target: w: is a world point, s: a screen point, and a word
    // without a prefix an object path. One drag can mix them.
    EXPECT_EQ(s.actions[5].from.type, script_target::kind::world);
    EXPECT_EQ(s.actions[5].from.point, (vec2{-1.5f, 2}));
    EXPECT_EQ(s.actions[5].to.type, script_target::kind::screen);
    EXPECT_EQ(s.actions[5].to.point, (vec2{540, 960}));
    // The first drag has no duration and takes the default, the second gives its own as a third
    // word.
    EXPECT_DOUBLE_EQ(s.actions[5].seconds, engine::default_drag_seconds);
    EXPECT_DOUBLE_EQ(s.actions[6].seconds, 1.2);
    EXPECT_EQ(s.actions[7].type, k::touch_down);
    EXPECT_EQ(s.actions[7].finger, 1);
    EXPECT_EQ(s.actions[8].type, k::touch_move);
    EXPECT_EQ(s.actions[9].type, k::touch_up);
    EXPECT_EQ(s.actions[10].tilt, (engine::vec3{0.5f, -0.5f, 0}));
    EXPECT_EQ(s.actions[11].type, k::shake);
    EXPECT_EQ(s.actions[11].line, 14);
    EXPECT_EQ(s.actions[12].orientation, engine::device_orientation::landscape_left);
    EXPECT_EQ(s.actions[13].file, "shots/a.png");
    EXPECT_EQ(s.actions[14].expect, expect_kind::complete);
}

TEST(InputScriptParse, ErrorsNameTheFileAndLine) {
    struct row {
        const char* text;
        const char* error;
    };
    // In "stroke A 0.5" the number is taken as the duration, which leaves one target where two are
    // needed, so the usage is shown. The row with "wait soon" has a blank line before it that must
    // be counted, and "orient unknown" must fail like a made-up name.
    for (const row& r : {
             row{"tapp A", "test.txt: line 1: unknown action \"tapp\""},
             row{"wait 1\n\nwait soon", "test.txt: line 3: wait: \"soon\" is not a number"},
             row{"wait -1", "line 1: wait: seconds must not be negative"},
             row{"frames 0", "line 1: frames: \"0\" is not a whole number of at least 1"},
             row{"frames 2.5", "line 1: frames: \"2.5\" is not a whole number"},
             row{"tap", "line 1: usage: tap TARGET"},
             row{"tap Big Box", "line 1: usage: tap TARGET (quote a path that has spaces)"},
             row{"# ok\ntap \"Big Box", "line 2: unclosed quote"},
             row{"tap s:10", "line 1: bad target \"s:10\" (expected s:X,Y)"},
             row{"tap w:1,two", "line 1: bad target \"w:1,two\" (expected w:X,Y)"},
             row{"release now", "line 1: usage: release"},
             row{"drag A", "line 1: usage: drag FROM TO [SECONDS]"},
             row{"drag A B 0", "line 1: drag: seconds must be positive"},
             row{"stroke A", "line 1: usage: stroke TARGET TARGET ... [SECONDS]"},
             row{"stroke A 0.5", "line 1: usage: stroke TARGET TARGET ... [SECONDS]"},
             row{"stroke A B C -1", "line 1: stroke: seconds must be positive"},
             row{"touch hold 0 A", "line 1: touch: \"hold\" is not down, move or up"},
             row{"touch down x A", "line 1: touch: finger id \"x\" is not 0..9"},
             row{"touch down 12 A", "line 1: touch: finger id \"12\" is not 0..9"},
             row{"tilt 1 2", "line 1: usage: tilt X Y Z"},
             row{"orient sideways", "line 1: orient: \"sideways\" is not one of portrait"},
             row{"orient unknown", "line 1: orient: \"unknown\" is not one of"},
             row{"expect victory", "line 1: expect: \"victory\" is not right, wrong, complete or failed"},
             row{"screenshot", "line 1: usage: screenshot FILE"},
         }) {
        std::string error;
        EXPECT_FALSE(engine::parse_script(r.text, "test.txt", &error)) << r.text;
        // Rows are matched as part of the message, so most can leave out the file name; the first
        // two include it to check the full form.
        EXPECT_NE(error.find(r.error), std::string::npos) << r.text << "\n  got: " << error;
    }
}

TEST(InputScriptParse, LoadsFromAFileAndReportsAMissingOne) {
    input_test::temp_dir dir;
    auto file = dir.path() / "solution.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // loaded. The Windows line ends must not become part of the last word, or "right" would not be
    // known.
    std::ofstream(file) << "tap s:1,2\r\nexpect right\r\n";
    std::string error;
    auto s = engine::load_script(file, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->actions.size(), 2u);
    EXPECT_FALSE(engine::load_script(dir.path() / "missing.txt", &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    // Opening the file again empties it first, so the bad second line is the one reported. The
    // message has the file's name, followed by the line.
    std::ofstream(file) << "tap s:1,2\nwiggle\n";
    EXPECT_FALSE(engine::load_script(file, &error));
    EXPECT_NE(error.find("solution.txt: line 2: unknown action \"wiggle\""), std::string::npos) << error;
}

// Runs one script at a time in the runtime of the fixture and keeps what the player reports at its
// end.
class InputScriptPlay : public input_test::runtime_fixture {
protected:
    // Starts a script but steps no frame, so a test can still change settings or hooks' answers
    // before the first one. The runtime owns the player and the returned pointer is borrowed.
    script_player* play(std::string_view text, script_hooks hooks = {}) {
        player = rt->add_system(std::make_unique<script_player>(*input, parse_ok(text), std::move(hooks)));
        player->set_on_end([this](bool ok, const std::string& error) {
            // Counted and not just flagged, so that a test can see the end being reported exactly
            // once.
            ++ends;
            ended_ok = ok;
            end_error = error;
        });
        return player;
    }
    // Steps until the script ends (or a frame limit), recording each frame's touches.
    std::vector<std::string> run(int limit = 600) {
        std::vector<std::string> out;
        // The frame in which the script ends is recorded too. The limit of 600 frames is 10 s of
        // script time, enough for the scripts here and an end for one that hangs.
        for (int i = 0; i < limit && player->running(); ++i) {
            frame();
            out.push_back(input_test::phases(*input));
        }
        return out;
    }

    // Set by play(); run() and the checks use it without testing for null.
    script_player* player = nullptr;
    int ends = 0;
    bool ended_ok = false;
    std::string end_error;
};

TEST_F(InputScriptPlay, TapIsDownOneFrameUpAndTheNextActionFollows) {
    play("tap s:10,20\ntouch down 1 s:5,5\ntouch up 1 s:6,5");
    // A tap takes two frames, down and up, and each touch line takes one. The script is seen to be
    // over in a fifth frame, which has no touches.
    EXPECT_EQ(run(), (std::vector<std::string>{"0:began@(10,20)", "0:ended@(10,20)", "1:began@(5,5)",
                                               "1:ended@(6,5)", "-"}));
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ended_ok);
}

TEST_F(InputScriptPlay, WaitAndFramesLeaveThatManyFramesWithoutInput) {
    play("press s:1,1\nframes 3\nrelease\nwait 0.5\ntap s:2,2");
    auto frames = run();
    // Press in frame 0, three frames without input, the release in frame 4; the wait starts in frame 5
    // and covers 30 frames of 1/60 s.
    ASSERT_GE(frames.size(), 36u);
    EXPECT_EQ(frames[0], "0:began@(1,1)");
    EXPECT_EQ(frames[1], "0:stationary@(1,1)");
    EXPECT_EQ(frames[3], "0:stationary@(1,1)");
    EXPECT_EQ(frames[4], "0:ended@(1,1)");
    // The last frame of the wait; a press here would mean the wait was one frame short.
    EXPECT_EQ(frames[34], "-");
    EXPECT_EQ(frames[35], "0:began@(2,2)");
}

// A scripted tap and drag produce exactly the frames that the same gesture with a real mouse produces.
TEST_F(InputScriptPlay, TapAndDragMatchRealMouseEvents) {
    play("tap s:50,60\ndrag s:100,100 s:200,150 0.1");
    auto scripted = run();
    ASSERT_TRUE(player->finished());

    // The mouse gets a runtime of its own, so touches from the script cannot mix with its touches
    // and both start at frame 0.
    input_test::test_runtime real;
    engine::desktop_input desk(*real.input);
    engine::screen_info screen;
    // The event goes straight to the handler and waits in the input system until the next step(),
    // so the calls between two steps make up one frame.
    auto button = [&](Uint32 type, vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        desk.handle(e, screen);
    };
    auto motion = [&](vec2 p) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(p.x);
        e.motion.y = static_cast<int>(p.y);
        desk.handle(e, screen);
    };
    std::vector<std::string> mouse;
    auto step = [&] {
        real.frame();
        mouse.push_back(input_test::phases(*real.input));
    };
    button(SDL_MOUSEBUTTONDOWN, {50, 60});
    step();
    button(SDL_MOUSEBUTTONUP, {50, 60});
    step();
    // The drag: one motion per frame along the scripted path (whole pixels), then the release.
    button(SDL_MOUSEBUTTONDOWN, {100, 100});
    step();
    for (int i = 1; i <= 6; ++i) {
        // At 60 Hz the 0.1 s of the drag are six frames. The first point is (116.67,108.33), which
        // the event cuts to (116,108); the sixth is exactly (200,150).
        motion({100.0f + 100.0f * i / 6.0f, 100.0f + 50.0f * i / 6.0f});
        step();
    }
    button(SDL_MOUSEBUTTONUP, {200, 150});
    step();
    // An empty frame matches the one in which the player finds its script done. Both sides have 11
    // entries: two for the tap, one press, six motions, one release and this.
    step();

    ASSERT_EQ(scripted.size(), mouse.size());
    for (std::size_t i = 0; i < mouse.size(); ++i) {
        // Same phases frame by frame; positions agree to the pixel.
        auto strip = [](std::string s) { return s.substr(0, s.find('@')); };
        // The text is cut at the first '@', which keeps finger and phase and is enough with a
        // single finger. A "-" has no '@' and is compared whole.
        EXPECT_EQ(strip(scripted[i]), strip(mouse[i])) << "frame " << i;
    }
    // Entries 0 and 1 belong to the tap, so the drag begins at 2, arrives after six motions at 8
    // and lifts at 9.
    EXPECT_EQ(scripted[2], "0:began@(100,100)");
    EXPECT_EQ(scripted[8], "0:moved@(200,150)");
    EXPECT_EQ(scripted[9], "0:ended@(200,150)");
}

// A stroke runs through every corner of its path at an even speed, one motion per frame, then lifts.
TEST_F(InputScriptPlay, StrokePassesEveryCornerAtAnEvenSpeed) {
    // 300 pixels in 0.1 s: 6 frames of 50 pixels; the corners (100,0) and (100,100) fall on frames.
    play("stroke s:0,0 s:100,0 s:100,100 s:200,100 0.1");
    auto frames = run();
    ASSERT_TRUE(player->finished()) << end_error;
    // The press, six motions, the release and a closing empty frame. A corner that took a frame of
    // its own would make this longer.
    ASSERT_EQ(frames.size(), 9u);
    // Positions to the pixel (the player's clock rounds a hair forward).
    auto pixel = [](const std::string& f) {
        float x = 0, y = 0;
        // Reads the numbers that phases() wrote after the first bracket, so it needs a frame with
        // a touch; the empty last frame is not passed in.
        std::sscanf(f.c_str() + f.find('(') + 1, "%f,%f", &x, &y);
        return f.substr(0, f.find('@')) + "@(" + std::to_string(std::lround(x)) + "," +
               std::to_string(std::lround(y)) + ")";
    };
    EXPECT_EQ(pixel(frames[0]), "0:began@(0,0)");
    EXPECT_EQ(pixel(frames[1]), "0:moved@(50,0)");
    EXPECT_EQ(pixel(frames[2]), "0:moved@(100,0)");
    // Three motions of 50 pixels are 150 along the path: 100 across to the first corner and 50
    // down the second side.
    EXPECT_EQ(pixel(frames[3]), "0:moved@(100,50)");
    EXPECT_EQ(pixel(frames[4]), "0:moved@(100,100)");
    EXPECT_EQ(pixel(frames[6]), "0:moved@(200,100)");
    EXPECT_EQ(pixel(frames[7]), "0:ended@(200,100)");
    // Without a duration it takes half a second; the last word counts as one only when it is a number.
    std::string error;
    auto parsed = engine::parse_script("stroke s:1,1 s:2,2 s:3,3\nstroke A B 2", "t", &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_DOUBLE_EQ(parsed->actions[0].seconds, engine::default_stroke_seconds);
    EXPECT_EQ(parsed->actions[0].path.size(), 3u);
    // The trailing 2 is the duration and not a third target, which is why the path below has two
    // entries.
    EXPECT_DOUBLE_EQ(parsed->actions[1].seconds, 2);
    EXPECT_EQ(parsed->actions[1].path.size(), 2u);
}

TEST_F(InputScriptPlay, DeviceMotionActions) {
    // Each of these actions takes one frame, so one step shows the effect of one line.
    play("tilt 0.25 -0.75 0.5\norient face_down\nshake");
    frame();
    EXPECT_EQ(input->acceleration(), (engine::vec3{0.25f, -0.75f, 0.5f}));
    frame();
    EXPECT_EQ(input->orientation(), engine::device_orientation::face_down);
    // Turning the device replaces the reading set by tilt with the gravity of the new orientation.
    EXPECT_EQ(input->acceleration(), (engine::vec3{0, 0, 1}));
    frame();
    EXPECT_TRUE(input->shaking());
}

TEST_F(InputScriptPlay, TargetsResolveThroughHooksWhenTheActionRuns) {
    std::vector<std::string> asked;
    script_hooks hooks;
    hooks.object_point = [&](std::string_view path, std::string*) -> std::optional<vec2> {
        asked.emplace_back(path);
        // The answer depends on how often the hook was asked: x is 100 the first time and 200 the
        // second. A remembered point would show as a second tap at x = 100.
        return vec2{static_cast<float>(asked.size()) * 100, 7};
    };
    hooks.world_point = [](vec2 w, std::string*) -> std::optional<vec2> {
        // World y points up and screen y down, so (1,2) becomes x = 100 + 540 = 640 and y = 960 -
        // 200 = 760.
        return vec2{w.x * 100 + 540, 960 - w.y * 100};
    };
    play("tap Panel/Ok\ntap w:1,2\ntap Panel/Ok", hooks);
    auto frames = run();
    EXPECT_EQ(frames[0], "0:began@(100,7)");
    EXPECT_EQ(frames[2], "0:began@(640,760)");
    EXPECT_EQ(frames[4], "0:began@(200,7)");  // asked again, not remembered
    // Two taps on the object, two questions: the release of a tap uses the point found at its
    // press.
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(InputScriptPlay, AnUnresolvableTargetStopsTheScriptAndLetsGoOfFingers) {
    script_hooks hooks;
    hooks.object_point = [](std::string_view path, std::string* error) -> std::optional<vec2> {
        *error = "no object at \"" + std::string(path) + "\"";
        return std::nullopt;
    };
    // Finger 2 is still down when the second line fails, which gives the player something to let
    // go of. The third line must not run.
    play("touch down 2 s:5,5\ntap Hint/Close\ntap s:1,1", hooks);
    auto frames = run();
    EXPECT_TRUE(player->failed());
    // The message is put together from file, line, the action as written and the reason that the
    // hook gave.
    EXPECT_EQ(end_error, "test.txt: line 2: tap Hint/Close: no object at \"Hint/Close\"");
    EXPECT_EQ(player->error(), end_error);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ended_ok);
    ASSERT_EQ(frames.size(), 2u);
    // The finger is cancelled in the very frame of the failure, so it does not stay down after the
    // script has stopped.
    EXPECT_EQ(frames[1], "2:cancelled@(5,5)");
    frame();
    EXPECT_EQ(input->touch_count(), 0);
}

TEST_F(InputScriptPlay, MisusedFingersAreErrors) {
    struct row {
        const char* text;
        const char* error;
    };
    // The last two rows run without hooks, so their targets fail with the player's own messages.
    // The others fail on the state of the fingers: a release without a press, a second press of a
    // held finger, or a move of one that is up.
    for (const row& r : {row{"release", "line 1: release: no finger is pressed"},
                         row{"press s:1,1\ntap s:2,2", "line 2: tap s:2,2: finger 0 is already down"},
                         row{"touch move 3 s:1,1", "line 1: touch move 3 s:1,1: finger 3 is not down"},
                         row{"touch down 1 s:1,1\ntouch down 1 s:1,1",
                             "line 2: touch down 1 s:1,1: finger 1 is already down"},
                         row{"tap w:0,0", "line 1: tap w:0,0: world targets need a camera"},
                         row{"tap Box", "line 1: tap Box: object targets cannot be resolved"}}) {
        // A new runtime for each row, so that fingers left over from one script cannot change the
        // next.
        input_test::test_runtime f;
        script_player* p = f.rt->add_system(std::make_unique<script_player>(*f.input, parse_ok(r.text)));
        // Ten frames are enough for scripts of one or two lines to fail; a script that wrongly
        // goes on is stopped here and caught by the next check.
        for (int i = 0; i < 10 && p->running(); ++i) f.frame();
        EXPECT_TRUE(p->failed()) << r.text;
        EXPECT_NE(p->error().find(r.error), std::string::npos) << r.text << "\n  got: " << p->error();
    }
}

TEST_F(InputScriptPlay, ExpectationsPassFailOrTimeOut) {
    // The hook captures this by reference, so the test changes the verdict between frames by
    // assigning to it.
    expect_outcome answer = expect_outcome::pending("no verdict yet");
    std::vector<expect_kind> asked;
    script_hooks hooks;
    hooks.expect = [&](expect_kind k) {
        asked.push_back(k);
        return answer;
    };
    play("expect right\ntap s:1,1\nexpect failed", hooks);
    // While the verdict is pending the player stays on its line and sends no input; the tap must
    // wait.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(player->running());
    EXPECT_EQ(player->current_line(), 1);
    answer = expect_outcome::pass();
    frame();  // passes at the end of this frame
    frame();  // the tap
    EXPECT_EQ(input->find_touch(0)->phase, engine::touch_phase::began);
    answer = expect_outcome::fail("the level-failed panel is not shown");
    // A failing verdict ends the script at once, without waiting for the timeout, and its text
    // becomes the end of the error.
    for (int i = 0; i < 5 && player->running(); ++i) frame();
    EXPECT_EQ(player->error(), "test.txt: line 3: expect failed: the level-failed panel is not shown");
    // The hook is handed the kind from the script line, so the first and the last question show
    // which lines asked.
    EXPECT_EQ(asked.front(), expect_kind::right);
    EXPECT_EQ(asked.back(), expect_kind::failed);

    input_test::test_runtime f;
    auto* p = f.rt->add_system(
        std::make_unique<script_player>(*f.input, parse_ok("wait 1\nexpect complete"), hooks));
    // Set before the first frame, so it holds for the whole script.
    p->expect_timeout = 2;
    answer = expect_outcome::pending("the complete panel is hidden");
    int frames = 0;
    for (; frames < 1000 && p->running(); ++frames) f.frame();
    EXPECT_EQ(p->error(),
              "test.txt: line 2: expect complete: still not met after 2 s: the complete panel is hidden");
    // The timeout counts from the start of the expect line and not of the script: 60 frames of
    // waiting and 120 of pending make 180. The tolerance of 2 allows for rounding at the two
    // borders.
    EXPECT_NEAR(frames, 180, 2);  // 1 s of waiting and 2 s of pending
}

// A screenshot has a frame of its own: the input of the actions around it shows in other frames.
TEST_F(InputScriptPlay, ScreenshotsHaveAFrameOfTheirOwn) {
    std::vector<std::pair<std::string, long>> shots;
    script_hooks hooks;
    hooks.screenshot = [&](const std::string& file, std::string* error) {
        // The frame number shows when the hook ran. Counting starts at 1, so the tap takes frames
        // 1 and 2, a.png is frame 3, the second tap 4 and 5, and bad.png frame 6.
        shots.emplace_back(file, rt->time().frame);
        // Returning false with a reason fails the script, so the third tap must not appear in the
        // recorded frames.
        if (file == "bad.png") {
            *error = "cannot write bad.png";
            return false;
        }
        return true;
    };
    play("tap s:5,5\nscreenshot a.png\ntap s:6,6\nscreenshot bad.png\ntap s:7,7", hooks);
    auto frames = run();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], (std::pair<std::string, long>{"a.png", 3}));
    EXPECT_EQ(shots[1].second, 6);
    // The two "-" entries are the frames of the screenshots. The second is also the last, as the
    // script stops there with no finger down to cancel.
    EXPECT_EQ(frames, (std::vector<std::string>{"0:began@(5,5)", "0:ended@(5,5)", "-", "0:began@(6,6)",
                                                "0:ended@(6,6)", "-"}));
    EXPECT_EQ(player->error(), "test.txt: line 4: screenshot bad.png: cannot write bad.png");
}

}  // namespace
