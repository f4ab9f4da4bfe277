// Shakes: bounded swings around the start value that settle back on it exactly.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace tween_test {
namespace {

using engine::vec3;

class TweenShakes : public fixture {
protected:
    // Offsets from `rest` of every frame until the shake has run `seconds`.
    std::vector<vec3> trace(engine::object* o, vec3 rest, double seconds, vec3 engine::transform::*part) {
        std::vector<vec3> out;
        // Adding 0.5 before the cut rounds to the nearest frame, so a product just under 18 still
        // gives 18.
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            rt().step(1.0 / 60.0);
            out.push_back(tf(o).*part - rest);
        }
        return out;
    }
};

TEST_F(TweenShakes, APositionShakeStaysWithinItsStrengthAndSettlesExactlyAtRest) {
    auto* piece = make("piece");
    // Away from zero on each axis, so a shake that settled on the origin instead of the start
    // value would fail.
    const vec3 rest{1.5f, -2.25f, 0.5f};
    tf(piece).local_position = rest;
    bool completed = false;
    tm().shake_position(tf(piece), 0.3f, 0.05f, 30, 40, false, true).on_complete([&] { completed = true; });

    auto offsets = trace(piece, rest, 0.3, &engine::transform::local_position);
    float largest = 0;
    // Leaves out the last frame, which has to be exactly at rest and is compared without tolerance
    // below. The 1e-6 in the bound allows for rounding when the rest position is subtracted.
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        float d = std::hypot(offsets[i].x, offsets[i].y);
        largest = std::max(largest, d);
        EXPECT_LE(d, 0.05f + 1e-6f) << "frame " << i;
        EXPECT_EQ(offsets[i].z, 0) << "frame " << i;
    }
    EXPECT_GT(largest, 0.01f);  // it did shake
    EXPECT_EQ(tf(piece).local_position, rest);
    EXPECT_TRUE(completed);
}

TEST_F(TweenShakes, FadingSwingsShrinkAndSteadyOnesDoNot) {
    for (bool fade : {true, false}) {
        SCOPED_TRACE(fade ? "fading" : "steady");
        auto* o = make("o");
        tm().shake_position(tf(o), 2, 1, 10, 90, false, fade);
        auto offsets = trace(o, vec3{}, 2, &engine::transform::local_position);
        // Largest distance from rest in the frames [from, to).
        auto peak = [&](std::size_t from, std::size_t to) {
            float m = 0;
            for (std::size_t i = from; i < to; ++i) m = std::max(m, std::hypot(offsets[i].x, offsets[i].y));
            return m;
        };
        const std::size_t n = offsets.size();
        if (fade) {
            // With 120 frames this compares frames 96 to 118 with the first 24. The final frame
            // stays out because it is at rest in both modes.
            EXPECT_LT(peak(n * 4 / 5, n - 1), 0.5f * peak(0, n / 5));
        } else {
            EXPECT_GT(peak(n * 4 / 5, n - 1), 0.7f);
        }
        EXPECT_EQ(offsets.back(), vec3{});
    }
}

// A loop is four frames of 0.25 s. The first three may swing within 5 degrees of 12, and the
// fourth must return exactly to 12, or an endless shake would drift a little with each loop.
TEST_F(TweenShakes, AnEndlessRotationShakeIsAtRestAtEveryLoopEnd) {
    auto* icon = make("icon");
    tf(icon).local_rotation = 12;
    engine::tween_handle h = &tm().shake_rotation(tf(icon), 1, 5, 10, 90)
                                  .ease(engine::ease::Linear)
                                  .loops(-1, engine::loop_type::restart);
    bool moved = false;
    for (int loop = 1; loop <= 3; ++loop) {
        for (int i = 0; i < 3; ++i) {
            rt().step(0.25);
            moved = moved || tf(icon).local_rotation != 12;
            EXPECT_LE(std::abs(tf(icon).local_rotation - 12), 5.0f);
        }
        rt().step(0.25);
        EXPECT_EQ(tf(icon).local_rotation, 12) << "loop " << loop;
    }
    // Without this, a shake that did nothing would pass the checks above.
    EXPECT_TRUE(moved);
    EXPECT_TRUE(h->is_playing());
    // Killed at a loop end, so the icon stays at 12.
    h->kill();
    EXPECT_EQ(tf(icon).local_rotation, 12);
}

TEST_F(TweenShakes, AScaleShakeSettlesBackOnTheStartScale) {
    auto* button = make("button");
    tf(button).local_scale = {1, 1, 1};
    tm().shake_scale(tf(button), 1, 0.1f, 5, 5);
    auto offsets = trace(button, vec3{1, 1, 1}, 1, &engine::transform::local_scale);
    // The offsets are taken from a rest scale of one, so a non-zero x or y means the scale really
    // changed.
    EXPECT_TRUE(std::any_of(offsets.begin(), offsets.end(), [](vec3 d) { return d.x != 0 || d.y != 0; }));
    EXPECT_EQ(tf(button).local_scale, (vec3{1, 1, 1}));
}

TEST_F(TweenShakes, TheSameSeedShakesTheSameWay) {
    // Builds a runtime of its own for each call, since the seed is fixed when the runtime is
    // configured and the fixture's is already running with another one.
    auto shake_with = [](std::uint64_t seed) {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        auto folder =
            std::filesystem::temp_directory_path() / ("mindbend_tween_seed_" + std::to_string(::getpid()));
        std::vector<vec3> out;
        {
            // The inner scope destroys the runtime before its data folder is removed.
            engine::runtime rt(config(folder, seed));
            auto& tm = engine::tween_manager::install(rt);
            auto* o = rt.create_object("o");
            tm.shake_position(o->transform(), 0.5f, 1, 20, 90);
            for (int i = 0; i < 30; ++i) {
                rt.step(1.0 / 60.0);
                out.push_back(o->transform().local_position);
            }
        }
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        return out;
    };
    EXPECT_EQ(shake_with(42), shake_with(42));
    // Guards against a shake that ignores the seed, which would pass the line above.
    EXPECT_NE(shake_with(42), shake_with(43));
}

}  // namespace
}  // namespace tween_test
