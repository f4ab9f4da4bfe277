// Pictures of the reminders in the game: the reward pop-up with its coins on the way to the counter, and a
// reminder delivered while playing, shown as a toast. Each picture must be rendered (the test fails
// without it); with MINDBEND_LOOK_DIR set they are kept there to be looked at.
#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/game/notifications/reminders_fixture.h"

namespace reminders_test {
namespace {

class RemindersLook : public reminders_fixture {
protected:
    std::filesystem::path picture(const std::string& name) {
        const char* dir = std::getenv("MINDBEND_LOOK_DIR");
        return (dir && *dir ? std::filesystem::path(dir) : data.path()) / (name + ".png");
    }
    void screenshot(const std::filesystem::path& file) {
        render->request_screenshot(file);
        step(1, dt);
        EXPECT_TRUE(std::filesystem::exists(file)) << render->screenshot_error();
    }
};

TEST_F(RemindersLook, RewardPopupAndADeliveredReminder) {
    open_menu("2026-03-10T19:59:40+01:00");
    menu().AddCoins(25);
    run(0.5 + 1.15);
    screenshot(picture("reward_popup_coins_flying"));
    menu().HideNotification();
    ASSERT_TRUE(run_until([&] { return platform->current_toast() != nullptr; }, 30));
    run(0.5);
    screenshot(picture("reminder_toast"));
}

}  // namespace
}  // namespace reminders_test
