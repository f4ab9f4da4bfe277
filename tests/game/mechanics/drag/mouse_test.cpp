// The desktop mouse drives the drags: the left button is the pointer and finger 0; the right button puts
// a second finger at the cursor that drags with it, and a held Shift pins one there, so one item can be
// held while another is dragged.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/sdl_input.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/Multiple_DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// Feeds hand-made SDL mouse and key events to a desktop_input and checks that prefab items follow
// the fingers it makes of them. The button and motion helpers turn a world point into screen
// pixels, pass the event to the adapter and run frames so the drag components can react before the
// test reads positions. A key event carries no position, so a test has to put the cursor in place
// with motion before it presses Shift. One adapter lives through a test, and the state of its
// buttons and keys carries over from event to event.
class MouseDragTest : public mechanics_fixture {
protected:
    void SetUp() override {
        mechanics_fixture::SetUp();
        mouse_ = std::make_unique<engine::desktop_input>(input());
    }
    void TearDown() override { mouse_.reset(); }

    void button(Uint32 type, Uint8 which, engine::vec2 world) {
        const engine::vec2 s = screen_of(world);
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        // SDL mouse events hold whole pixels, so the cast drops the fraction and an item can land
        // slightly off the world point asked for. The position checks below allow 0.02 for that.
        e.button.x = static_cast<int>(s.x);
        e.button.y = static_cast<int>(s.y);
        mouse_->handle(e, rt().screen());
        frames();
    }
    void motion(engine::vec2 world) {
        const engine::vec2 s = screen_of(world);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(s.x);
        e.motion.y = static_cast<int>(s.y);
        mouse_->handle(e, rt().screen());
        frames();
    }
    void key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        mouse_->handle(e, rt().screen());
        frames();
    }
    void left_drag(engine::vec2 from, engine::vec2 to, int steps) {
        motion(from);
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, from);
        // Counting starts at 1 because the press already happened at the start point, and the last
        // step lands exactly on the end. From (-3, 4) to (-1, 4.5) in 5 steps, the first motion
        // goes to (-2.6, 4.1).
        for (int i = 1; i <= steps; ++i) motion(engine::lerp(from, to, static_cast<float>(i) / steps));
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, to);
    }

private:
    std::unique_ptr<engine::desktop_input> mouse_;
};

TEST_F(MouseDragTest, LeftButtonDragsEachKindOfItem) {
    // With offSet 0 the tool rides at the cursor instead of above it, and with returnstartPos
    // false it stays where it is dropped, so its position can be compared with the end of the
    // drag.
    engine::object* tool = build("Test/Tool", R"({"include": "Prefabs/DragTool", "position": [-3, 4],
        "set": {"DragInput": {"offSet": 0, "returnstartPos": false}}})");
    engine::object* smooth = build("Test/Smooth", R"({"include": "Prefabs/SmoothDragItem", "position": [0, 0],
        "set": {"SmoothDragInput": {"dragDirection": "Up_Down"}}})");
    engine::object* multi =
        build("Test/Multi", R"({"include": "Prefabs/MultiDragItem", "position": [3, -4]})");
    ASSERT_TRUE(tool && smooth && multi);
    frames();

    left_drag({-3, 4}, {-1, 4.5f}, 5);
    EXPECT_NEAR(where(tool).x, -1, 0.02f);
    EXPECT_NEAR(where(tool).y, 4.5f, 0.02f);

    left_drag({0, 0}, {0, -3}, 8);
    frames();
    // The smooth item glides after the cursor, so the test asks only that it has clearly set off
    // downwards, not that it has reached -3.
    EXPECT_LT(where(smooth).y, -0.3f);

    left_drag({3, -4}, {2, -6}, 4);
    EXPECT_NEAR(where(multi).x, 2, 0.02f);
    EXPECT_NEAR(where(multi).y, -6, 0.02f);
}

TEST_F(MouseDragTest, ShiftHoldsOneItemWhileTheLeftButtonDragsAnother) {
    engine::object* a =
        build("Test/A", R"({"include": "Prefabs/MultiDragItem", "name": "A", "position": [-2, 0]})");
    engine::object* b =
        build("Test/B", R"({"include": "Prefabs/MultiDragItem", "name": "B", "position": [2, 0]})");
    ASSERT_TRUE(a && b);
    frames();
    // The cursor has to be over B first, since Shift pins its finger wherever the cursor is.
    motion({2, 0});
    key(SDL_KEYDOWN, SDLK_LSHIFT);
    auto* held = b->get_component<Multiple_DragInput>();
    ASSERT_TRUE(held->isDragging);
    ASSERT_EQ(held->associatedTouchId, 1);

    // The pinned finger stays behind at (2, 0) while the cursor goes to A, so the left button can
    // press A as finger 0 without taking B from finger 1.
    motion({-2, 0});
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {-2, 0});
    auto* dragged = a->get_component<Multiple_DragInput>();
    ASSERT_EQ(dragged->associatedTouchId, 0);
    for (int i = 1; i <= 4; ++i) motion({-2, static_cast<float>(i)});
    EXPECT_NEAR(where(a).y, 4, 0.02f);
    EXPECT_TRUE(held->isDragging) << "both owned at once";
    EXPECT_NEAR(where(b).x, 2, 0.02f);

    // Letting go of Shift lifts finger 1 alone. A belongs to finger 0 and stays held until the
    // left button goes up.
    key(SDL_KEYUP, SDLK_LSHIFT);
    EXPECT_FALSE(held->isDragging);
    EXPECT_TRUE(dragged->isDragging);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {-2, 4});

    // The right button alone is the second finger: it drags what it lands on.
    motion({2, 0});
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {2, 0});
    EXPECT_EQ(held->associatedTouchId, 1);
    // Unlike the pinned finger, this one moves with the cursor, so B goes through y = -1 and -2 to
    // -3.
    for (int i = 1; i <= 3; ++i) motion({2, -static_cast<float>(i)});
    EXPECT_NEAR(where(b).y, -3, 0.02f);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, {2, -3});
    EXPECT_FALSE(held->isDragging);
}

}  // namespace
}  // namespace mechanics_test
