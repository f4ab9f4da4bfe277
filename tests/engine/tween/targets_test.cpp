// What tweens move: world and local positions, single axes, rotation, colours, fills and fields.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace tween_test {
namespace {

using engine::color;
using engine::ease;
using engine::vec3;

class TweenTargets : public fixture {};

TEST_F(TweenTargets, WorldMovesUnderAParentReachTheWorldPoint) {
    auto* parent = make("parent");
    tf(parent).local_position = {10, 0, 0};
    tf(parent).local_scale = {2, 2, 1};
    auto* child = rt().create_object("child", parent);
    // The target is in world space: the parent sits at x 10 with scale 2, so world (12, 4) is
    // local ((12 - 10) / 2, 4 / 2) = (1, 2).
    tm().move(tf(child), {12, 4, 0}, 0.5f);
    run(0.5, 0.25);
    EXPECT_NEAR(tf(child).position().x, 12, 1e-5f);
    EXPECT_NEAR(tf(child).position().y, 4, 1e-5f);
    EXPECT_NEAR(tf(child).local_position.x, 1, 1e-5f);
    EXPECT_NEAR(tf(child).local_position.y, 2, 1e-5f);

    // Both tweens run on the same child at once. x goes from 12 by -2 to 10 and y from 4 to 0, so
    // neither may put back the value the other has just written.
    tm().move_by(tf(child), {-2, 0, 0}, 0.5f);
    tm().move_y(tf(child), 0, 0.5f);
    run(0.5, 0.25);
    EXPECT_NEAR(tf(child).position().x, 10, 1e-5f);
    EXPECT_NEAR(tf(child).position().y, 0, 1e-5f);
}

TEST_F(TweenTargets, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    auto* o = make("o");
    tf(o).local_position = {0, 0, 3};
    tm().local_move_x(tf(o), 4, 1).ease(ease::Linear);
    tm().local_move_y(tf(o), -2, 0.5f).ease(ease::Linear);
    rt().step(0.25);
    // After a quarter second x has covered 1/4 of 4 and y half of -2. z keeps its 3, which a tween
    // that wrote the whole vector from zero would lose.
    EXPECT_EQ(tf(o).local_position, (vec3{1, -1, 3}));
    rt().step(0.25);
    EXPECT_EQ(tf(o).local_position, (vec3{2, -2, 3}));
    run(0.5, 0.25);
    EXPECT_EQ(tf(o).local_position, (vec3{4, -2, 3}));

    tm().local_move_by(tf(o), {1, 1, 0}, 0.5f);
    run(0.5, 0.25);
    EXPECT_EQ(tf(o).local_position, (vec3{5, -1, 3}));
}

// The angle is not wrapped and takes no shortest way: 720 is two full turns, with 360 at the
// halfway point.
TEST_F(TweenTargets, RotationEasesAsANumber) {
    auto* o = make("o");
    tm().rotate(tf(o), 720, 1).ease(ease::Linear);
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_rotation, 360);
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_rotation, 720);
}

TEST_F(TweenTargets, FadeMovesOnlyAlphaAndTintMovesTheWholeColour) {
    auto* p = make("sprite")->add_component<probe>();
    p->tint = {1, 0.5f, 0.25f, 1};
    tm().fade(p, &probe::tint, 0, 1).ease(ease::Linear);
    rt().step(0.25);
    p->tint.r = 0;  // someone else recolours it meanwhile
    rt().step(0.25);
    // Red keeps the 0 written in between, while alpha has gone halfway from 1 to 0.
    EXPECT_EQ(p->tint, (color{0, 0.5f, 0.25f, 0.5f}));
    run(0.5, 0.25);
    EXPECT_EQ(p->tint, (color{0, 0.5f, 0.25f, 0}));

    tm().tint(p, &probe::tint, color{1, 1, 1, 1}, 1).ease(ease::Linear);
    run(0.5, 0.25);
    // Halfway from {0, 0.5, 0.25, 0} to white; this time each channel moves, alpha included.
    EXPECT_EQ(p->tint, (color{0.5f, 0.75f, 0.625f, 0.5f}));
    run(0.5, 0.25);
    EXPECT_EQ(p->tint, color::white());
}

TEST_F(TweenTargets, FillsStayWithinZeroAndOneWhereOtherValuesOvershoot) {
    auto* p = make("bar")->add_component<probe>();
    float value = 0, highest_fill = 0, highest_value = 0;
    // Both tweens use the same OutBack curve, which runs past its target before settling. The fill
    // has to be held at 1, while the plain value must be free to go beyond it.
    tm().fill(p, &probe::amount, 1, 1).ease(ease::OutBack);
    tm().to(
            p, [&] { return value; }, [&](float v) { value = v; }, 1, 1)
        .ease(ease::OutBack);
    for (int i = 0; i < 60; ++i) {
        rt().step(1.0 / 60.0);
        highest_fill = std::max(highest_fill, p->amount);
        highest_value = std::max(highest_value, value);
    }
    EXPECT_FLOAT_EQ(highest_fill, 1);
    EXPECT_GT(highest_value, 1.05f);
    EXPECT_FLOAT_EQ(p->amount, 1);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTargets, AFieldTweenOnUnscaledTimeDrivesAnotherValueOnEachStep) {
    auto* p = make("splash")->add_component<probe>();
    float bar = -1;
    std::vector<float> seen;
    tm().to(p, &probe::amount, 1, 3).unscaled().on_step(p, [&] {
        bar = p->amount;
        seen.push_back(bar);
    });
    // Halves game time only. The six frames of 0.5 s below add up to the full 3 s for the unscaled
    // tween, but to 1.5 s of scaled time, which would leave it half done.
    rt().time_mut().time_scale = 0.5;
    run(3, 0.5);
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(bar, 1);
    // The third step is at 1.5 of 3 s. The field runs from 0 to 1, so its value there is the eased
    // progress itself.
    EXPECT_FLOAT_EQ(engine::ease_at(ease::OutQuad, 0.5f), seen[2]);  // the default ease
}

TEST_F(TweenTargets, AValueTweenWithoutAnOwnerIsRefusedWithAMessage) {
    std::vector<std::string> log;
    rt().log().capture(&log);
    float v = 0;
    tm().to(
        nullptr, [&] { return v; }, [&](float x) { v = x; }, 1, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("needs an owner"), std::string::npos) << log[0];
    // Long enough for the tween to finish had it been accepted, so v staying 0 shows that it never
    // ran.
    run(1, 0.25);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(tm().active_count(), 0u);
    rt().log().capture(nullptr);
}

}  // namespace
}  // namespace tween_test
