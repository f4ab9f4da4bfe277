// SmoothDragInput: finger ownership, the glide through the rigid body, allowMovement, the glide home and
// the halt.
#include <gtest/gtest.h>

#include <string>

#include "src/mechanics/drag/SmoothDragInput.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// Checks SmoothDragInput as a chase: a finger sets a target, and the item closes in on it over
// several frames instead of jumping there. For that reason the tests run a few frames to see the
// item under way, and many frames to see it arrive. Ownership, the computed position and the sound
// are read from the component itself, next to the transform, because they can differ from what is
// seen on screen.
class SmoothDragInputTest : public mechanics_fixture {
protected:
    // Takes the inside of a JSON object as settings and returns null if the build fails. The frame
    // run here has to come before the first touch, since the component picks up its body and start
    // position in it.
    SmoothDragInput* item(const std::string& settings) {
        engine::object* o = build("Test/Smooth", R"({"include": "Prefabs/SmoothDragItem",
            "set": {"SmoothDragInput": {)" + settings +
                                                     R"(}}})");
        if (!o) return nullptr;
        frames();  // the first frame takes the body and the start
        return o->get_component<SmoothDragInput>();
    }
    static float x(SmoothDragInput* s) { return s->transform().position().x; }
    static float y(SmoothDragInput* s) { return s->transform().position().y; }
    static bool sound(SmoothDragInput* s) { return s->audioSource->is_playing(); }
};

TEST_F(SmoothDragInputTest, OneFingerOwnsItAndOthersAreIgnored) {
    SmoothDragInput* s = item(R"("dragDirection": "Left_Right")");
    ASSERT_NE(s, nullptr);
    down(0, {0, 0});
    ASSERT_TRUE(s->isDragging);
    ASSERT_EQ(s->associatedTouchId, 0);

    down(1, {0, 0});
    EXPECT_EQ(s->associatedTouchId, 0) << "a second finger does not take it over";
    move(1, {2, 0});
    move(1, {3, 0});
    frames();
    EXPECT_FLOAT_EQ(x(s), 0) << "the other finger's moves are ignored";
    up(1, {3, 0});
    EXPECT_TRUE(s->isDragging) << "lifting a finger that does not own it changes nothing";
    EXPECT_EQ(s->associatedTouchId, 0);

    move(0, {2, 0});
    move(0, {2.5f, 0});
    frames();
    // The two bounds together describe a glide: the item has left its start but has not yet
    // reached the finger at 2.5.
    EXPECT_GT(x(s), 0.3f) << "it glides faster than moveSpeed when far behind";
    EXPECT_LT(x(s), 2.5f) << "but glides, not jumps";
    EXPECT_TRUE(sound(s));
    frames(25);
    EXPECT_NEAR(x(s), 2.5f, 1e-3f) << "caught up with the finger";

    up(0, {2.5f, 0});
    EXPECT_FALSE(s->isDragging);
    EXPECT_EQ(s->associatedTouchId, -1);
    EXPECT_FALSE(sound(s));
    EXPECT_FALSE(s->audioSource->clip) << "the clip is cleared at release";
}

TEST_F(SmoothDragInputTest, AllowMovementFalseStaysPutWhileTheSoundPlays) {
    SmoothDragInput* s = item(R"("dragDirection": "Up_Down", "allowMovement": false)");
    ASSERT_NE(s, nullptr);
    down(0, {0, 0});
    for (int i = 1; i <= 4; ++i) move(0, {0, -0.5f * static_cast<float>(i)});
    frames();
    EXPECT_FLOAT_EQ(y(s), 0);
    // The transform stays at 0 while newPosition goes down after the finger, so allowMovement
    // holds back only the move itself and not the calculation or the sound.
    EXPECT_LT(s->newPosition.y, 0) << "the glide is still computed";
    EXPECT_TRUE(sound(s));
}

TEST_F(SmoothDragInputTest, LockedDirectionNeedsTheDominantAxis) {
    SmoothDragInput* s = item(R"("dragDirection": "Up")");
    ASSERT_NE(s, nullptr);
    down(0, {0, 0});
    move(0, {3, 1});   // mostly sideways: no target change
    move(0, {3, -2});  // down: refused
    frames();
    EXPECT_FLOAT_EQ(x(s), 0);
    EXPECT_FLOAT_EQ(y(s), 0);
    EXPECT_FALSE(sound(s));
    // From (3, -2) to (0.5, 2) the finger goes 4 up and 2.5 sideways, so the vertical axis wins
    // and the item may follow. It ends at the finger's height of 3, with x still 0 because the
    // lock drops the sideways part.
    move(0, {0.5f, 2});
    move(0, {0.5f, 3});
    frames(25);
    EXPECT_NEAR(y(s), 3, 1e-3f);
    EXPECT_FLOAT_EQ(x(s), 0);
}

TEST_F(SmoothDragInputTest, GlidesHomeWhenReleased) {
    SmoothDragInput* s = item(R"("dragDirection": "Right", "returnStartPos": true)");
    ASSERT_NE(s, nullptr);
    down(0, {0, 0});
    for (int i = 1; i <= 6; ++i) move(0, {static_cast<float>(i), 0});
    up(0, {6, 0});
    // Read at the moment of release, when the item may still trail the finger at 6. The way home
    // is therefore measured from here, and the assert makes sure there is enough of it to see.
    const float away = x(s);
    ASSERT_GT(away, 0.4f);
    // After 5 frames the item must be between its start and the release point, which a jump
    // straight home would fail.
    frames(5);
    EXPECT_LT(x(s), away);
    EXPECT_GT(x(s), 0);
    frames(60);
    EXPECT_NEAR(x(s), 0, 1e-2f);
}

TEST_F(SmoothDragInputTest, IgnoresTouchesWhileHaltedAndForgetsAFingerLiftedMeanwhile) {
    SmoothDragInput* s = item(R"("dragDirection": "Right")");
    ASSERT_NE(s, nullptr);
    halt();
    down(0, {0, 0});
    EXPECT_FALSE(s->isDragging);
    up(0, {0, 0});

    halt(false);
    down(0, {0, 0});
    ASSERT_TRUE(s->isDragging);
    halt();
    // The finger goes up while the item is halted. If the component kept that finger as its owner,
    // no later touch could take the item, so it has to notice the loss once the halt ends.
    up(0, {0, 0});
    halt(false);
    frames();
    EXPECT_FALSE(s->isDragging) << "the finger is gone";
    down(0, {0, 0});
    EXPECT_TRUE(s->isDragging) << "the next touch can take it";
}

}  // namespace
}  // namespace mechanics_test
