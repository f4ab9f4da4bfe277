// The simulated SDK's own screen: draws its banner strips and the full-screen test ad above everything
// the game draws, and takes the player's tap on the ad's close button. The SDK creates one persistent
// view object when it first has something to show.
#pragma once

#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace engine {
struct screen_info;
}

namespace sim_ads {

class sdk;
class banner_view;

// Screen-pixel rectangles of what the view draws, shared by drawing and hit-testing.
struct ad_layout {
    struct rect {
        float x = 0, y = 0, w = 0, h = 0;
        bool contains(engine::vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    };
    static rect banner(const engine::screen_info& screen, const banner_view& b);
    static rect close_button(const engine::screen_info& screen);
};

class sim_ad_view : public engine::drawable {
public:
    static constexpr int sorting_layer = 30000;  // above every canvas of the game

    explicit sim_ad_view(sdk& owner) : sdk_(owner) {}

    void update() override;
    void draw(engine::draw_target& target) override;

private:
    sdk& sdk_;
};

}  // namespace sim_ads
