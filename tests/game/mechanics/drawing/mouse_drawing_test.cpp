// The desktop mouse works the drawing and the pads: a left-button drag draws a TouchDrawer stroke, a click
// on a pad key types, and a press that lands on a UI button draws nothing, so pressing a button over a
// drawing level neither starts a stroke nor judges one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/sdl_input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "src/mechanics/drawing/TouchDrawer.h"
#include "src/mechanics/pads/NumPad.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// Synthetic SDL events go through a desktop_input bound to the fixture's input, with one frame run
// after each, so the components see presses, moves and releases in the order a player makes them.
// The stroke template is copied next to the prefabs, and the event_system created, before a level
// is built. Each test then reads the drawer, the pad or the verdict directly.
class MouseDrawingTest : public mechanics_fixture {
protected:
    void SetUp() override {
        mechanics_fixture::SetUp();
        std::filesystem::copy(
            test_support::asset_dir() / "instantiate objects", assets.path() / "instantiate objects",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        rt().create_object("EventSystem")->add_component<engine::event_system>();
        mouse_ = std::make_unique<engine::desktop_input>(input());
    }
    void TearDown() override { mouse_.reset(); }

    // The motion and button parts of an SDL_Event share storage, so the type decides which one is
    // filled. Coordinates are cut to whole pixels. The closing frame keeps a press and its release
    // from falling into the same frame.
    void mouse(Uint32 type, engine::vec2 screen) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(screen.x);
            e.motion.y = static_cast<int>(screen.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(screen.x);
            e.button.y = static_cast<int>(screen.y);
        }
        mouse_->handle(e, rt().screen());
        frames();
    }
    // The cursor is placed at the start before the press, so the stroke does not begin from an
    // older position. The loop runs from 1 to steps, so the last move lands exactly on the end
    // point; 20 steps over 6 units are 0.3 units apart.
    void left_drag(engine::vec2 from, engine::vec2 to, int steps) {
        mouse(SDL_MOUSEMOTION, from);
        mouse(SDL_MOUSEBUTTONDOWN, from);
        for (int i = 1; i <= steps; ++i)
            mouse(SDL_MOUSEMOTION, engine::lerp(from, to, static_cast<float>(i) / steps));
        mouse(SDL_MOUSEBUTTONUP, to);
    }
    void click(engine::vec2 screen) {
        mouse(SDL_MOUSEMOTION, screen);
        mouse(SDL_MOUSEBUTTONDOWN, screen);
        mouse(SDL_MOUSEBUTTONUP, screen);
    }

    engine::object* level() {
        engine::object* o = build("Test/MouseLevel", R"({"name": "Level",
            "components": [{"type": "TouchDrawer", "actualImagePoints": ["C0", "C1"]}],
            "children": [
                {"include": "Prefabs/Checkpoint", "name": "C0", "position": [-2, 0]},
                {"include": "Prefabs/Checkpoint", "name": "C1", "position": [2, 0]},
                {"name": "Canvas", "components": [{"type": "canvas", "render_mode": "camera"}],
                 "children": [{"include": "Prefabs/NumPad", "set": {"rect_transform": {"anchored_position": [0, 1100]},
                                                                    "NumPad": {"CorrectAns": "7"}}}]}]})");
        frames(2);
        return o;
    }

private:
    std::unique_ptr<engine::desktop_input> mouse_;
};

// The screen point of a pad key: the centre of its rectangle.
engine::vec2 key_point(engine::object* key) {
    return key->get_component<engine::rect_transform>()->screen_center();
}

// The line at y = 0.1 runs from x = -3 to 3 and so passes both checkpoints, at -2 and 2. Two
// touched out of two listed makes the release a right answer.
TEST_F(MouseDrawingTest, ALeftDragDrawsAStroke) {
    engine::object* lvl = level();
    ASSERT_NE(lvl, nullptr);
    auto* d = lvl->get_component<TouchDrawer>();
    left_drag(screen_of({-3, 0.1f}), screen_of({3, 0.1f}), 20);
    EXPECT_EQ(d->collidedPoints, 2);
    EXPECT_EQ(verdict(), outcome::right);
}

// A click includes the release, which is when a stroke is judged. Had the press started one, it
// would have touched no checkpoint and ended the level as wrong. The typed 7 equals CorrectAns,
// yet the verdict stays open: entering the digit does not submit it.
TEST_F(MouseDrawingTest, PadKeysTypeAndAPressOnThemDrawsNothing) {
    engine::object* lvl = level();
    ASSERT_NE(lvl, nullptr);
    auto* pad = lvl->find("Canvas/NumPad")->get_component<NumPad>();
    click(key_point(lvl->find("Canvas/NumPad/Key7")));
    EXPECT_EQ(pad->enterNumber, "7");
    EXPECT_EQ(pad->text->text, "7");
    auto* d = lvl->get_component<TouchDrawer>();
    EXPECT_FALSE(d->IsGameOver) << "the click on a key judged no stroke";
    EXPECT_EQ(verdict(), outcome::playing);
    EXPECT_FALSE(d->lineObject) << "no stroke was started";
}

}  // namespace
}  // namespace mechanics_test
