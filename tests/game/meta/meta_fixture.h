// Shared set-up of the reward-panel tests: the menu test's whole game, plus a wall clock that the test
// sets and moves, and quick ways to the panels and their components.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/time.h"
#include "tests/game/menu/menu_fixture.h"

namespace meta_test {

using menu_test::launch_options;
using menu_test::progress_of;

class meta_fixture : public menu_test::menu_fixture {
protected:
    // The wall clock jumps to this local time ("2026-03-10T15:40:00+01:00").
    void set_now(const std::string& iso) {
        auto t = engine::parse_iso8601(iso);
        ASSERT_TRUE(t) << iso;
        rt().clock().set(*t);
    }
    engine::local_time now() { return rt().clock().now(); }

    template <class T>
    T& panel_component(const std::string& canvas) {
        engine::object* c = find(canvas);
        EXPECT_TRUE(c) << canvas << " was not opened";
        T* t = c ? c->get_component<T>() : nullptr;
        EXPECT_TRUE(t) << canvas << " has no such component";
        return *t;
    }

    // A rewarded ad asked for just now is watched to its end and closed; false when none paid.
    bool watch_rewarded_ad() {
        if (!run_until([&] { return sdk().showing() != nullptr; }, 5)) return false;
        if (!run_until([&] { return sdk().reward_earned(); }, 40)) return false;
        return run_until(
            [&] {
                sdk().press_close();
                return sdk().showing() == nullptr;
            },
            5);
    }

    // With MINDBEND_LOOK_DIR set, pictures are kept there to be looked at.
    std::filesystem::path picture(const std::string& name) {
        const char* dir = std::getenv("MINDBEND_LOOK_DIR");
        return (dir && *dir ? std::filesystem::path(dir) : data.path()) / (name + ".png");
    }
};

}  // namespace meta_test
