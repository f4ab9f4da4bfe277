// multipleTouch: two fingers held on "Right" targets answer right, once; one finger visiting the targets
// in turn never does; entries follow finger ids, and ids beyond the list are ignored.
#include <gtest/gtest.h>

#include "src/levels/common/TweenAnimation.h"
#include "src/mechanics/gestures/multipleTouch.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

constexpr engine::vec2 left_target{-2, 0};
constexpr engine::vec2 right_target{2, 0};
constexpr engine::vec2 off_target{0, -4};

class MultipleTouchTest : public mechanics_fixture {
protected:
    multipleTouch* stage(const char* first_sprite = "Picture") {
        engine::object* o = build("Test/Hold", std::string(R"({"name": "Hold", "components": [
            {"type": "multipleTouch", "audioSource": "Sound", "clip": "Audio/pop"}], "children": [
            {"name": ")") + first_sprite + R"(", "components": [
                {"type": "sprite_renderer", "emoji": "🍊", "size": [1, 1]},
                {"type": "TweenAnimation", "kind": "Scale", "to": [1.3, 0.7], "duration": 0.3,
                 "playOnStart": false}]},
            {"name": "A", "tag": "Right", "position": [-2, 0], "components": [{"type": "box_collider", "size": [1, 1]}]},
            {"name": "B", "tag": "Right", "position": [2, 0], "components": [{"type": "box_collider", "size": [1, 1]}]},
            {"name": "Sound", "components": [{"type": "audio_source", "play_on_awake": false}]}]})");
        if (!o) return nullptr;
        frames();
        return o->get_component<multipleTouch>();
    }
};

TEST_F(MultipleTouchTest, TwoFingersOnTheTargetsAnswerRightOnce) {
    multipleTouch* s = stage();
    ASSERT_NE(s, nullptr);
    down(0, left_target);
    EXPECT_TRUE(logged("0Colliding...."));
    down(1, right_target);
    EXPECT_EQ(verdict(), outcome::playing) << "the answer comes on the next frame";
    frames();
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(s->isGameFinished);
    EXPECT_TRUE(logged("touch began"));
}

TEST_F(MultipleTouchTest, OneFingerAtATimeNeverAnswers) {
    multipleTouch* s = stage();
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 3; ++round) {
        down(0, left_target);
        frames(3);
        up(0, left_target);
        down(0, right_target);
        frames(3);
        up(0, right_target);
    }
    EXPECT_TRUE(logged("touch ended"));
    EXPECT_EQ(verdict(), outcome::playing);
    EXPECT_FALSE(s->touchActive[0]);
    // A second finger off the targets does not finish it either.
    down(0, left_target);
    down(1, off_target);
    frames(3);
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(MultipleTouchTest, ALiftedFingerClearsItsOwnEntry) {
    multipleTouch* s = stage();
    ASSERT_NE(s, nullptr);
    // Finger 1 alone on a target, then lifted: it is the first touch of its frame, yet its own entry
    // goes, so finger 0 on a target plus a stray second finger is still no answer.
    down(1, right_target);
    ASSERT_TRUE(s->touchActive[1]);
    up(1, right_target);
    EXPECT_FALSE(s->touchActive[1]);
    down(0, left_target);
    down(1, off_target);
    frames(3);
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(MultipleTouchTest, FingerIdsBeyondTheListAreIgnored) {
    multipleTouch* s = stage();
    ASSERT_NE(s, nullptr);
    down(2, left_target);
    down(3, right_target);
    frames(3);
    up(3, right_target);
    up(2, left_target);
    EXPECT_EQ(verdict(), outcome::playing);
    EXPECT_EQ(s->touchActive.size(), 2u);
    EXPECT_FALSE(s->touchActive[0] || s->touchActive[1]);
}

TEST_F(MultipleTouchTest, TheJuicerSqueezesAndPlaysItsClip) {
    multipleTouch* s = stage(multipleTouch::juicer_name);
    ASSERT_NE(s, nullptr);
    down(0, left_target);
    down(1, right_target);
    frames();
    ASSERT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(s->game_object().children().front()->get_component<TweenAnimation>()->is_playing());
    EXPECT_TRUE(s->audioSource->is_playing());
}

TEST_F(MultipleTouchTest, OtherPicturesAnswerWithoutTheSqueeze) {
    multipleTouch* s = stage("Bowl");
    ASSERT_NE(s, nullptr);
    down(0, left_target);
    down(1, right_target);
    frames();
    ASSERT_EQ(verdict(), outcome::right);
    EXPECT_FALSE(s->game_object().children().front()->get_component<TweenAnimation>()->is_playing());
}

}  // namespace
}  // namespace mechanics_test
