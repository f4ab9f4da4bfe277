/*
 * Takes the controls overlay through a show, hide and show cycle, checking after each toggled
 * frame what it displays or whether taps reach the world object behind it.
 */
#include <gtest/gtest.h>

#include "engine/input/desktop_controls.h"
#include "engine/ui/controls_overlay.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

class UiOverlay : public ui_test::ui_fixture {};

TEST_F(UiOverlay, HelpKeyShowsTheDesktopControlsAboveTheGame) {
    auto* overlay = rt->add_system(std::make_unique<engine::controls_overlay>());
    engine::object* thing = rt->create_object("Thing");
    auto* seen = thing->add_component<ui_test::counter>();
    // The picker answers every point with the same object, so any tap the overlay lets through
    // raises seen->downs.
    router->set_world_picker([thing](engine::runtime&, engine::vec2) { return thing; });
    frame();
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(overlay->root(), nullptr);

    input->feed_help_toggle();
    frame();
    ASSERT_TRUE(overlay->shown());
    auto* c = overlay->root()->get_component<engine::canvas>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sorting_order, engine::controls_overlay::sorting_order);
    std::string shown;
    // Stripping tags keeps markup from splitting a key or action name; the newline separates
    // neighbouring texts.
    for (auto* t : overlay->root()->get_components_in_children<engine::ui_text>())
        shown += engine::strip_rich_text(t->text) + "\n";
    for (const auto& line : engine::desktop_controls()) {
        EXPECT_NE(shown.find(line.keys), std::string::npos) << line.keys;
        EXPECT_NE(shown.find(line.action), std::string::npos) << line.action;
    }
    EXPECT_FALSE(draw(*c).empty());

    tap({540, 960});  // the panel keeps presses off the game
    EXPECT_EQ(seen->downs, 0);

    input->feed_help_toggle();
    frame();
    EXPECT_FALSE(overlay->shown());
    // Same point as the blocked tap: downs going from 0 to 1 shows that hiding lifts the block.
    tap({540, 960});
    EXPECT_EQ(seen->downs, 1);

    // Shown again, it is the same canvas.
    engine::object* first = overlay->root();
    // The root was read while hidden, so hiding must keep the object alive for the pointers to
    // match.
    input->feed_help_toggle();
    frame();
    EXPECT_EQ(overlay->root(), first);
    EXPECT_TRUE(overlay->shown());
}

}  // namespace
