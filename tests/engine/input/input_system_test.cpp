/*
 * Checks how fed input events turn into the state of a frame. Events are queued by the feed calls,
 * advance() takes them into a snapshot, and the queries read that snapshot until the next
 * advance(). Most tests drive an input_system directly in this feed, advance, query order and
 * compare the touches as text. The last one goes through a runtime, where a feeder is called as
 * part of the frame. Touches and the signals of one frame fade by themselves, while acceleration,
 * orientation and the pointer position stay.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include "tests/engine/input/input_fixture.h"

using engine::input_system;
using engine::touch_phase;
using engine::vec2;
using engine::vec3;
using input_test::phases;

namespace {

// Makes one snapshot and describes it, so one call stands for one frame.
std::string advance(input_system& in) {
    in.advance();
    return phases(in);
}

TEST(InputSystem, FingerGoesThroughBeganMovedStationaryEnded) {
    input_system in;
    in.feed_touch_down(0, {10, 20});
    EXPECT_EQ(advance(in), "0:began@(10,20)");
    EXPECT_EQ(advance(in), "0:stationary@(10,20)");
    in.feed_touch_move(0, {15, 20});
    in.feed_touch_move(0, {30, 25});  // moves within a frame add up
    EXPECT_EQ(advance(in), "0:moved@(30,25)");
    // The delta runs from the place shown in the last frame, not from the last event: (30,25) less
    // (10,20) is (20,5), although the second move alone was (15,5).
    EXPECT_EQ(in.find_touch(0)->delta, (vec2{20, 5}));
    EXPECT_EQ(in.find_touch(0)->start_position, (vec2{10, 20}));
    in.feed_touch_move(0, {30, 25});  // no change: still stationary
    EXPECT_EQ(advance(in), "0:stationary@(30,25)");
    // The release brings a place of its own. It moves the finger by (2,0) within the ended frame,
    // with no moved frame before it.
    in.feed_touch_up(0, {32, 25});
    EXPECT_EQ(advance(in), "0:ended@(32,25)");
    EXPECT_EQ(in.find_touch(0)->delta, (vec2{2, 0}));
    EXPECT_EQ(advance(in), "-");
}

TEST(InputSystem, EventsOfOneFingerAfterItsBeganOrEndedWaitForTheNextFrame) {
    input_system in;
    // A click faster than a frame still shows a press frame and a release frame.
    in.feed_touch_down(0, {1, 1});
    in.feed_touch_move(0, {4, 1});
    // The began frame keeps the place of the press, (1,1). The move and the release wait together,
    // and the next frame shows them as a single end at (4,1).
    in.feed_touch_up(0, {4, 1});
    in.feed_touch_down(1, {50, 50});  // another finger is not held back
    EXPECT_EQ(advance(in), "0:began@(1,1) 1:began@(50,50)");
    EXPECT_TRUE(in.pointer_pressed());
    EXPECT_EQ(advance(in), "0:ended@(4,1) 1:stationary@(50,50)");
    EXPECT_TRUE(in.pointer_released());
    // Up then down again in one frame: the second press begins a frame later.
    in.feed_touch_up(1, {50, 50});
    in.feed_touch_down(1, {60, 60});
    EXPECT_EQ(advance(in), "1:ended@(50,50)");
    EXPECT_EQ(advance(in), "1:began@(60,60)");
}

TEST(InputSystem, CancelledFingerAndEventsForUnknownFingers) {
    input_system in;
    in.feed_touch_move(3, {1, 1});  // never went down
    in.feed_touch_up(4, {1, 1});
    EXPECT_EQ(advance(in), "-");
    in.feed_touch_down(2, {5, 5});
    advance(in);
    // A cancel has no position, so the touch ends where it was last seen.
    in.feed_touch_cancel(2);
    EXPECT_EQ(advance(in), "2:cancelled@(5,5)");
    EXPECT_EQ(advance(in), "-");
}

TEST(InputSystem, PrimaryPointerFollowsFingerZero) {
    input_system in;
    // A position fed without a touch, such as a mouse that hovers, moves the pointer but does not
    // press it.
    in.feed_pointer_position({7, 8});
    in.advance();
    EXPECT_FALSE(in.pointer_held());
    EXPECT_EQ(in.pointer_position(), (vec2{7, 8}));

    in.feed_touch_down(1, {100, 100});  // a second finger alone is not the pointer
    in.advance();
    EXPECT_FALSE(in.pointer_pressed());
    EXPECT_FALSE(in.pointer_held());

    in.feed_touch_down(0, {20, 30});
    in.advance();
    EXPECT_TRUE(in.pointer_pressed());
    EXPECT_TRUE(in.pointer_held());
    EXPECT_FALSE(in.pointer_released());
    in.feed_touch_move(0, {25, 30});
    in.advance();
    EXPECT_FALSE(in.pointer_pressed());
    EXPECT_TRUE(in.pointer_held());
    EXPECT_EQ(in.pointer_position(), (vec2{25, 30}));
    in.feed_touch_up(0, {26, 30});
    in.advance();
    // In the frame of the release the pointer is already no longer held, so released and held are
    // not both true.
    EXPECT_TRUE(in.pointer_released());
    EXPECT_FALSE(in.pointer_held());
    in.advance();
    EXPECT_FALSE(in.pointer_released());
    EXPECT_EQ(in.pointer_position(), (vec2{26, 30}));  // the last place stays
}

TEST(InputSystem, DeviceStateLastsAndOneFrameSignalsDoNot) {
    input_system in;
    // Before anything is fed the device rests upright in portrait: gravity of 1 g along negative
    // y.
    EXPECT_EQ(in.acceleration(), (vec3{0, -1, 0}));
    EXPECT_EQ(in.orientation(), engine::device_orientation::portrait);
    in.feed_accelerometer({0.5f, -0.8f, 0});
    in.feed_orientation(engine::device_orientation::landscape_left);
    in.feed_back();
    in.feed_help_toggle();
    in.feed_text("4");
    // Texts fed within one frame are joined, "4" and "2" to "42", while typing() keeps them as two
    // entries followed by the Enter key.
    in.feed_text("2");
    in.feed_edit_key(engine::edit_key::enter);
    // Nothing shows before the frame's snapshot.
    EXPECT_FALSE(in.back_pressed());
    EXPECT_EQ(in.orientation(), engine::device_orientation::portrait);
    in.advance();
    EXPECT_EQ(in.acceleration(), (vec3{0.5f, -0.8f, 0}));
    EXPECT_EQ(in.orientation(), engine::device_orientation::landscape_left);
    EXPECT_TRUE(in.back_pressed());
    EXPECT_TRUE(in.help_toggled());
    EXPECT_EQ(in.text_typed(), "42");
    ASSERT_EQ(in.edit_keys().size(), 1u);
    // The text field sees keys and text in the order typed.
    ASSERT_EQ(in.typing().size(), 3u);
    EXPECT_EQ(in.typing()[1].text, "2");
    EXPECT_EQ(in.typing()[2].key, engine::edit_key::enter);
    // Nothing was fed since the last snapshot, so this one shows which values last and which are
    // cleared.
    in.advance();
    EXPECT_EQ(in.acceleration(), (vec3{0.5f, -0.8f, 0}));
    EXPECT_EQ(in.orientation(), engine::device_orientation::landscape_left);
    EXPECT_FALSE(in.back_pressed());
    EXPECT_FALSE(in.help_toggled());
    EXPECT_TRUE(in.text_typed().empty());
    EXPECT_TRUE(in.edit_keys().empty());
}

// A shake must read as one to a low-pass detector that compares each reading with its running average
// (threshold 2 g), on several frames, and the reading returns to rest afterwards.
TEST(InputSystem, ShakeIsABurstThatALowPassDetectorSees) {
    input_system in;
    in.advance();
    // The average starts at the resting reading. Starting from zero would make the first frames
    // look like motion.
    vec3 low = in.acceleration();
    // Each call moves the average on by a sixtieth of the gap, so it must be called exactly once a
    // frame. The squared length is compared with 4, which is 2 g squared and saves a square root.
    auto shaken = [&] {
        vec3 a = in.acceleration();
        low = low + (a - low) * (1.0f / 60.0f);
        vec3 d = a - low;
        return d.x * d.x + d.y * d.y + d.z * d.z >= 4.0f;
    };
    // Thirty frames at rest must not trigger the detector; the difference stays zero.
    for (int i = 0; i < 30; ++i) {
        in.advance();
        EXPECT_FALSE(shaken());
    }
    in.feed_shake();
    int frames_shaken = 0;
    for (int i = 0; i < 30; ++i) {
        in.advance();
        if (shaken()) ++frames_shaken;
    }
    EXPECT_GE(frames_shaken, 3);
    // The burst lasts no more than shake_frames, and the 30 frames stepped here must be enough for
    // it to finish, as the checks for rest below rely on that.
    EXPECT_LE(frames_shaken, input_system::shake_frames);
    EXPECT_FALSE(in.shaking());
    EXPECT_EQ(in.acceleration(), (vec3{0, -1, 0}));
}

TEST(InputSystem, OrientationNamesAndGravity) {
    using engine::device_orientation;
    struct row {
        const char* name;
        device_orientation o;
        vec3 g;
    };
    // Each row is checked from name to value and back, so a name changed on one side fails. The
    // vectors have length 1, the reading of a device held still.
    for (const row& r : {row{"portrait", device_orientation::portrait, {0, -1, 0}},
                         row{"portrait_upside_down", device_orientation::portrait_upside_down, {0, 1, 0}},
                         row{"landscape_left", device_orientation::landscape_left, {-1, 0, 0}},
                         row{"landscape_right", device_orientation::landscape_right, {1, 0, 0}},
                         row{"face_up", device_orientation::face_up, {0, 0, -1}},
                         row{"face_down", device_orientation::face_down, {0, 0, 1}}}) {
        EXPECT_EQ(engine::orientation_from_name(r.name), r.o) << r.name;
        EXPECT_EQ(engine::orientation_name(r.o), r.name);
        EXPECT_EQ(engine::gravity_of(r.o), r.g) << r.name;
    }
    EXPECT_FALSE(engine::orientation_from_name("sideways"));
}

class InputFrames : public input_test::runtime_fixture {};

TEST_F(InputFrames, EventsFedBetweenFramesShowInTheNextFrame) {
    EXPECT_EQ(engine::input_system::of(*rt), input);
    struct late_feeder : engine::input_feeder {
        int calls = 0;
        // The feeder runs before the snapshot of the same frame: a touch fed in its second call
        // shows in the second recorded frame.
        void feed(input_system& in, engine::runtime&) override {
            if (++calls == 2) in.feed_touch_down(0, {1, 2});
        }
    } feeder;
    input->add_feeder(&feeder);
    EXPECT_EQ(record(3), (std::vector<std::string>{"-", "0:began@(1,2)", "0:stationary@(1,2)"}));
    // The input system was given the address of a local object, and the fixture's runtime outlives
    // it, so it has to be taken out before the test ends. The count stays at 3 after one more
    // frame, which shows it is no longer called.
    input->remove_feeder(&feeder);
    frame();
    EXPECT_EQ(feeder.calls, 3);
}

}  // namespace
