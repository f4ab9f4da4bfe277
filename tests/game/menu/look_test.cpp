// The screens as a player sees them: each is rendered once (a broken canvas or a failed draw shows up
// here). With MINDBEND_LOOK_DIR set, the pictures are kept there to be looked at.
#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/game/menu/menu_fixture.h"

namespace menu_test {
namespace {

class MenuLook : public menu_fixture {
protected:
    std::filesystem::path picture(const std::string& name) {
        const char* dir = std::getenv("MINDBEND_LOOK_DIR");
        return (dir && *dir ? std::filesystem::path(dir) : data.path()) / (name + ".png");
    }
};

TEST_F(MenuLook, SplashMenuAndPanelsOfAFirstLaunch) {
    launch();
    run(3);
    screenshot(picture("splash"));
    ASSERT_TRUE(run_until([&] { return rt().active_scene() == 1; }, 6));
    run(1);
    screenshot(picture("menu_first_launch"));
    tap("Menu_Canvas/Safe/Play");
    run(0.8);
    screenshot(picture("level_selection_page_0"));
    menu().MainBackBtn();
    run(0.5);
    tap("Top_Canvas/Safe/Bar/Settings");
    run(0.8);
    screenshot(picture("settings"));
    menu().MainBackBtn();
    run(0.5);
    tap("Menu_Canvas/Safe/Bottom/Quit");
    run(0.8);
    screenshot(picture("quit"));
}

TEST_F(MenuLook, TheLastPageOfAPlayerWithStars) {
    launch_options o;
    o.progress = progress_of(200, 200, [](int n) { return n == 200 ? 0 : 1 + n % 3; });
    open_menu(o);
    open_menu(o);  // a later launch, without the first launch's tutorial
    menu().Goto_LevelSelection();
    run(1);
    screenshot(picture("level_selection_page_12"));
    tap("Menu_Canvas/Safe/Right/DailyTask");
    run(0.8);
    screenshot(picture("coming_soon"));
}

}  // namespace
}  // namespace menu_test
