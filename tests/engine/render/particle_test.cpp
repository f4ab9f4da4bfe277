// Particle emission: bursts, continuous rates, cycles, and what is drawn.
#include "engine/render/particle_system.h"
#include "tests/engine/render/fixture.h"

namespace render_test {
namespace {

using engine::particle_system;

// Each test starts from the quiet system that make() returns and switches on just the settings it
// examines, so the expected counts can be worked out by hand.
class particle_test : public fixture {
public:
    // A stopped system at the origin (added to a live object, it has already played on awake).
    particle_system* make() {
        auto* p = rt().create_object("Particles")->add_component<particle_system>();
        p->stop();
        // With no continuous rate, the particles in a test come from its own bursts, its own rate
        // or emit().
        p->rate_over_time = 0;
        p->lifetime = 1;
        return p;
    }
};

TEST_F(particle_test, a_burst_of_n_gives_n_particles_that_die_after_their_lifetime) {
    auto* p = make();
    p->bursts = {{0, 25}};
    p->looping = false;
    p->duration = 2;
    p->play();
    frame(0.1);
    EXPECT_EQ(p->particle_count(), 25);
    frames(8, 0.1);  // 0.9 s
    EXPECT_EQ(p->particle_count(), 25);
    // Now at 1.2 s: past the one-second lifetime, but still inside the two-second cycle. An empty
    // system therefore still counts as playing.
    frames(3, 0.1);
    EXPECT_EQ(p->particle_count(), 0);
    EXPECT_TRUE(p->is_playing()) << "the two-second cycle is not over";
    frames(10, 0.1);
    EXPECT_FALSE(p->is_playing());
    EXPECT_FALSE(p->is_alive());
}

// The bursts are listed out of time order on purpose: the one at 0.25 must still fire first. The
// lifetime of 10 outlasts the test, so the count is a running total of everything emitted.
TEST_F(particle_test, later_bursts_fire_once_per_cycle_and_again_when_looping) {
    auto* p = make();
    p->bursts = {{0.5f, 3}, {0.25f, 2}};
    p->duration = 1;
    p->lifetime = 10;
    p->looping = true;
    p->play();
    frames(2, 0.1);
    EXPECT_EQ(p->particle_count(), 0);
    frames(2, 0.1);  // past 0.25
    EXPECT_EQ(p->particle_count(), 2);
    frames(3, 0.1);  // past 0.5
    EXPECT_EQ(p->particle_count(), 5);
    // 13 frames make 1.3 s, which is 0.3 into the second cycle. The burst of 2 has fired again and
    // the burst of 3 has not, so 5 + 2 = 7.
    frames(6, 0.1);  // into the second cycle, past 0.25 again
    EXPECT_EQ(p->particle_count(), 7);
}

TEST_F(particle_test, continuous_emission_follows_the_rate_and_the_emission_switch) {
    auto* p = make();
    p->rate_over_time = 20;
    p->lifetime = 100;
    p->play();
    frames(50, 0.02);  // one second
    EXPECT_NEAR(p->particle_count(), 20, 1);
    p->emission_enabled = false;
    frames(50, 0.02);
    EXPECT_NEAR(p->particle_count(), 20, 1);
    // Stopping before the switch goes back on means that the next second tests stop() alone.
    p->stop();
    p->emission_enabled = true;
    frames(50, 0.02);
    EXPECT_NEAR(p->particle_count(), 20, 1) << "stopped: live particles stay, none are added";
    p->restart();
    EXPECT_EQ(p->particle_count(), 0);
    EXPECT_TRUE(p->is_playing());
}

TEST_F(particle_test, play_on_awake_plays_when_enabled_and_disabling_drops_the_particles) {
    write_asset("Prefabs/Confetti.json", R"({"name": "Confetti", "components": [{"type": "particle_system",
        "rate_over_time": 0, "bursts": [{"time": 0, "count": 12}], "lifetime": [1, 2], "start_speed": [1, 3],
        "random_colors": ["#FF0000", "#00FF00"], "looping": false}]})");
    engine::object* o = load("Prefabs/Confetti");
    auto* p = o->get_component<particle_system>();
    EXPECT_TRUE(p->is_playing());
    EXPECT_EQ(p->lifetime.min, 1);
    EXPECT_EQ(p->lifetime.max, 2);
    frame();
    EXPECT_EQ(p->particle_count(), 12);
    // Disabling empties the system at once, without a frame in between. Enabling it again plays
    // from the start, so the burst at time 0 gives 12 once more; since looping is off, a new cycle
    // cannot be the cause.
    o->set_active(false);
    EXPECT_EQ(p->particle_count(), 0);
    o->set_active(true);
    frame();
    EXPECT_EQ(p->particle_count(), 12);

    write_asset("Prefabs/Bad.json",
                R"({"components": [{"type": "particle_system", "bursts": [{"at": 1}]}]})");
    EXPECT_NE(load_error("Prefabs/Bad").find("particle_system.bursts"), std::string::npos);
}

TEST_F(particle_test, particles_move_fall_and_fade_as_drawn) {
    auto* cam = texture_camera(100, 100, 1);
    auto* p = make();
    p->angle = 0;  // to the right
    p->spread = 0;
    p->start_speed = 1;
    p->start_size = 0.2f;
    p->start_color = {1, 0, 0, 1};
    p->fade = true;
    p->lifetime = 1;
    // emit() adds a particle even though make() left the system stopped, and that particle still
    // moves and ages.
    p->emit(1);
    frames(5, 0.1);  // half a second: at x 0.5, half faded
    const auto& t = *cam->target();
    // The camera shows 50 pixels per unit, so x 0.5 lands at 50 + 25 = 75. Red at half alpha over
    // black gives about 0x80 in the red channel.
    EXPECT_TRUE(near_pixel(t.pixel(75, 50), 0x800000FF, 16)) << hex(t.pixel(75, 50));
    EXPECT_EQ(hex(t.pixel(50, 50)), hex(black));

    p->clear();
    p->gravity = 4;
    p->spread = 0;
    p->emit(1);
    frames(5, 0.1);  // stepped: y falls by 0.1 * (0.4 + 0.8 + 1.2 + 1.6 + 2.0) = 0.6
    // A fall of 0.6 units is 30 pixels, and pixel rows grow downwards: 50 + 30 = 80.
    EXPECT_NE(hex(t.pixel(75, 80)), hex(black));
    EXPECT_EQ(hex(t.pixel(75, 50)), hex(black));
}

}  // namespace
}  // namespace render_test
