// The keyframe animator: sampled tracks at a time, events called by name, state changes, load errors.
#include "engine/render/animator.h"

#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/fixture.h"

namespace render_test {
namespace {

using engine::animator;

// Plays keyframe states loaded from JSON and checks the sampled values, the events and the changes
// of state. The constructor writes a panel template that most tests share: Pop animates the panel
// and its Star child for a second, then leads to the looping Idle, which a trigger sends back to
// Pop and a bool sends to Shut. A recorder on the same object notes the operations that events
// call. Tests load the template, advance it in frames of dt and read the transforms, the recorder
// or the log.
class animator_test : public fixture {
public:
    animator_test() {
        // Keys are pairs of time and value. A single number for scale sets both axes, a track
        // without a path moves the panel itself, and one without a curve runs linearly. Shut gives
        // no length and has one key at 0, so it ends almost at once.
        write_asset("Prefabs/Panel.json", R"({"name": "Panel", "components": [
          {"type": "recorder"},
          {"type": "sprite_renderer", "shape": "solid"},
          {"type": "animator", "states": [
            {"name": "Pop", "length": 1, "next": "Idle",
             "tracks": [
               {"property": "position", "keys": [[0, [0, 0]], [1, [2, 4]]]},
               {"property": "scale", "curve": "constant", "keys": [[0, 1], [0.5, 2]]},
               {"property": "alpha", "keys": [[0, 0], [1, 1]]},
               {"path": "Star", "property": "active", "keys": [[0, false], [0.5, true]]},
               {"path": "Star", "property": "rotation", "curve": "smooth", "keys": [[0, 0], [1, 90]]}],
             "events": [{"time": 0.25, "op": "Ping"}, {"time": 1, "op": "Count", "arg": 3}]},
            {"name": "Idle", "loop": true, "length": 0.5, "events": [{"time": 0, "op": "Ping"}],
             "transitions": [{"to": "Pop", "trigger": "again"}, {"to": "Shut", "bool": "closed"}]},
            {"name": "Shut", "tracks": [{"property": "scale", "keys": [[0, 0]]}]}]}],
          "children": [{"name": "Star"}]})");
    }
    // At an eighth of a second, the event at 0.25 comes on frame 2, the star's switch at 0.5 on
    // frame 4 and the end of Pop on frame 8.
    static constexpr double dt = 0.125;  // exact in binary, so key times fall on frames
};

TEST_F(animator_test, tracks_are_sampled_at_the_state_time) {
    engine::object* panel = load("Prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    auto* anim = panel->get_component<animator>();
    auto* sprite = panel->get_component<engine::sprite_renderer>();
    engine::object* star = panel->child("Star");
    // Nothing has called play: Pop, the first state listed, starts by itself.
    EXPECT_EQ(anim->current_state(), "Pop");
    EXPECT_FALSE(star->active_self()) << "the first key applies on play";
    EXPECT_EQ(sprite->color.a, 0);

    // The frame counts add up to times of 0.125, 0.5 and 0.75. Position at 0.125 is an eighth of
    // (2, 4), so (0.25, 0.5). The smooth curve is 90 * t * t * (3 - 2t), which gives 45 halfway.
    // Constant and active tracks switch on the very frame of their key, as the second row shows at
    // 0.5.
    struct {
        int frames;  // since the last row
        float x, y, scale, alpha, rotation;
        bool star_active;
    } rows[] = {
        {1, 0.25f, 0.5f, 1, 0.125f, 90 * 0.125f * 0.125f * (3 - 0.25f), false},
        {3, 1, 2, 2, 0.5f, 45, true},
        {2, 1.5f, 3, 2, 0.75f, 90 * 0.5625f * (3 - 1.5f), true},
    };
    for (auto& r : rows) {
        frames(r.frames, dt);
        auto& t = panel->transform();
        EXPECT_NEAR(t.local_position.x, r.x, 1e-4) << anim->state_time();
        EXPECT_NEAR(t.local_position.y, r.y, 1e-4);
        EXPECT_NEAR(t.local_scale.x, r.scale, 1e-4);
        EXPECT_NEAR(t.local_scale.y, r.scale, 1e-4);
        EXPECT_NEAR(sprite->color.a, r.alpha, 1e-4);
        EXPECT_NEAR(star->transform().local_rotation, r.rotation, 1e-3);
        EXPECT_EQ(star->active_self(), r.star_active);
    }
    // Pop lasts one second, so the fraction equals the state time.
    EXPECT_NEAR(anim->normalized_time(), 0.75f, 1e-5);
}

TEST_F(animator_test, events_call_operations_by_name_and_states_follow_on) {
    engine::object* panel = load("Prefabs/Panel");
    auto* anim = panel->get_component<animator>();
    auto* rec = panel->get_component<recorder>();
    std::vector<std::string> finished;
    anim->on_finished().subscribe(nullptr, [&](std::string s) { finished.push_back(s); });

    frames(1, dt);
    EXPECT_TRUE(rec->calls.empty());
    frames(1, dt);  // 0.25
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Ping"}));
    // The event at time 1 sits exactly at the end of the state and still fires before Pop hands
    // over to Idle.
    frames(6, dt);  // 1.0: the end of Pop
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Ping", "Count(3)"}));
    EXPECT_EQ(finished, (std::vector<std::string>{"Pop"}));
    EXPECT_EQ(anim->current_state(), "Idle");

    // The frame that entered Idle did not fire this event, as the two calls above show; it comes
    // with Idle's first own frame.
    frames(1, dt);  // Idle's event at 0
    EXPECT_EQ(rec->calls.size(), 3u);
    frames(4, dt);  // one loop later
    EXPECT_EQ(rec->calls.size(), 4u);
    // Loops keep counting and do not wrap: five frames are 0.625 s, and divided by the length of
    // 0.5 that is 1.25.
    EXPECT_NEAR(anim->normalized_time(), 1.25f, 1e-5);

    anim->set_trigger("again");
    frames(1, dt);
    EXPECT_EQ(anim->current_state(), "Pop");
    frames(8, dt);
    EXPECT_EQ(anim->current_state(), "Idle");

    // The transition on "again" is listed before this one, so reaching Shut also shows that the
    // trigger was used up by its first transition.
    anim->set_bool("closed", true);
    frames(1, dt);
    EXPECT_EQ(anim->current_state(), "Shut");
    // Shut neither loops nor names a next state, so it finishes and stays there with its scale of
    // 0 applied.
    frames(1, dt);
    EXPECT_TRUE(anim->finished());
    EXPECT_EQ(panel->transform().local_scale.x, 0);
}

TEST_F(animator_test, enabling_restarts_the_default_state_and_disabling_freezes_it) {
    engine::object* panel = load("Prefabs/Panel");
    auto* anim = panel->get_component<animator>();
    // Half a second into Pop, where x is 1; the disabled frames that follow must not move it on.
    frames(4, dt);
    anim->set_enabled(false);
    frames(4, dt);
    EXPECT_NEAR(panel->transform().local_position.x, 1, 1e-4);
    anim->set_enabled(true);
    // Enabling rewinds at once and applies the first keys, before another frame has run.
    EXPECT_EQ(anim->state_time(), 0);
    EXPECT_NEAR(panel->transform().local_position.x, 0, 1e-4);

    std::string err;
    // Goes through the type registry by name, which shows that play can be reached as an operation
    // with a text argument and not just from C++.
    ASSERT_TRUE(rt().types().call(*anim, "play", engine::op_arg::of(std::string("Idle")), &err)) << err;
    EXPECT_EQ(anim->current_state(), "Idle");
    // An unknown name leaves the running state alone and is reported in the log.
    anim->play("Nowhere");
    EXPECT_EQ(anim->current_state(), "Idle");
    EXPECT_NE(std::find_if(
                  log_lines_.begin(), log_lines_.end(),
                  [](const std::string& l) { return l.find("no state \"Nowhere\"") != std::string::npos; }),
              log_lines_.end());
}

TEST_F(animator_test, broken_states_do_not_load) {
    // Each text breaks one rule and is otherwise accepted. The form of a key's value depends on
    // its property: position needs a pair, active needs a boolean.
    struct {
        const char* states;
        const char* message;
    } cases[] = {
        {R"([{"name": "A", "next": "B"}])", "no state named \"B\""},
        {R"([{"name": "A"}, {"name": "A"}])", "two states named \"A\""},
        {R"([{"name": "A", "tracks": [{"property": "colour", "keys": [[0, 1]]}]}])",
         "property: expected one of"},
        {R"([{"name": "A", "tracks": [{"property": "position", "keys": [[0, 1]]}]}])",
         "keys[0]: expected [x, y]"},
        {R"([{"name": "A", "tracks": [{"property": "active", "keys": [[0, 1]]}]}])",
         "expected true or false"},
        {R"([{"name": "A", "events": [{"time": 1}]}])", "needs \"op\""},
        {R"([{"name": "A", "transitions": [{"to": "A"}]}])", "needs one of \"trigger\" or \"bool\""},
        {R"([{"name": "A", "speed": "fast"}])", "speed: expected a number"},
    };
    int i = 0;
    for (auto& c : cases) {
        // A separate path per case, so that none can be answered by an asset from an earlier one.
        std::string path = "Prefabs/Broken" + std::to_string(i++);
        write_asset(path + ".json",
                    std::string(R"({"components": [{"type": "animator", "states": )") + c.states + "}]}");
        std::string error = load_error(path);
        // The message must say where the mistake is as well as what it is.
        EXPECT_NE(error.find("animator.states"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(animator_test, an_event_without_a_taker_is_logged_once) {
    write_asset("Prefabs/Lonely.json", R"({"components": [{"type": "animator", "states": [
        {"name": "A", "loop": true, "length": 0.25, "events": [{"time": 0.1, "op": "Nobody"}]}]}]})");
    load("Prefabs/Lonely");
    // Eight frames are 1 s, or four loops of 0.25 s, so the event comes due four times but may be
    // logged once. Its time of 0.1 lies between two frames and still counts.
    frames(8, dt);
    int count = 0;
    for (auto& l : log_lines_)
        count += l.find("no component has the operation \"Nobody\"") != std::string::npos;
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace render_test
