// The camera fitter: the orthographic size for a design area on screens of every shape, in both
// orientations, refitting when the screen changes.
#include <gtest/gtest.h>

#include <memory>

#include "src/core/screen/CCamera.h"
#include "tests/game/sound/sound_fixture.h"

namespace {

class CameraFitterTest : public sound_test::sound_fixture {
protected:
    struct design {
        bool landscape;
        float min_w, min_h, max_w, max_h;
    };

    // A camera with a fitter for the design, on a screen of w x h pixels.
    CCamera* fitted(design d, int w, int h) {
        set_screen(w, h);
        engine::camera* cam = add_main_camera(1.0f);
        auto fitter = std::make_unique<CCamera>();
        fitter->landscape = d.landscape;
        fitter->minWidth = d.min_w;
        fitter->minHeight = d.min_h;
        fitter->maxWidth = d.max_w;
        fitter->maxHeight = d.max_h;
        return static_cast<CCamera*>(cam->game_object().add_component(std::move(fitter)));
    }
};

TEST_F(CameraFitterTest, FitsTheDesignAreaToEachScreen) {
    const design portrait{false, 1080, 1920, 1080, 1920};
    const design portrait_range{false, 1080, 1920, 1242, 1920};  // widths 1080..1242 at height 1920
    const design landscape{true, 1920, 1080, 1920, 1080};
    const struct {
        const char* name;
        design d;
        int w, h;
        float ortho, virtual_w, virtual_h;
    } table[] = {
        // The design screen itself.
        {"portrait design", portrait, 1080, 1920, 9.6f, 1080, 1920},
        // Taller than the design: the full design width stays visible (2.22 x 5.4 = 12).
        {"portrait 1080 x 2400", portrait, 1080, 2400, 12.0f, 1080, 2400},
        // Same shape, other resolution: the same world is shown.
        {"portrait 720 x 1600", portrait, 720, 1600, 12.0f, 1080, 2400},
        // Wider than the design: the design height stays, more width shows.
        {"portrait 1080 x 1620", portrait, 1080, 1620, 9.6f, 1280, 1920},
        // A width range: inside it the height is kept; taller screens fit the narrowest width.
        {"range at its widest", portrait_range, 1242, 1920, 9.6f, 1242, 1920},
        {"range on 1080 x 2400", portrait_range, 1080, 2400, 12.0f, 1080, 2400},
        {"landscape design", landscape, 1920, 1080, 5.4f, 1920, 1080},
        // Narrower than the design: the design width stays visible.
        {"landscape 1440 x 1080", landscape, 1440, 1080, 7.2f, 1920, 1440},
        // Wider than the design: its height is kept.
        {"landscape 2400 x 1080", landscape, 2400, 1080, 5.4f, 2400, 1080},
    };
    for (const auto& row : table) {
        start();
        CCamera* fitter = fitted(row.d, row.w, row.h);
        ASSERT_TRUE(fitter->cam) << row.name;
        EXPECT_NEAR(fitter->cam->orthographic_size, row.ortho, 1e-3) << row.name;
        EXPECT_NEAR(fitter->virtualWidth, row.virtual_w, 0.5) << row.name;
        EXPECT_NEAR(fitter->virtualHeight, row.virtual_h, 0.5) << row.name;
        EXPECT_EQ(fitter->screenWidth, row.w) << row.name;
        EXPECT_EQ(fitter->screenHeight, row.h) << row.name;
        stop_runtime();
    }
}

TEST_F(CameraFitterTest, PortraitDesignOnATallScreenFollowsItsSteps) {
    start();
    CCamera* fitter = fitted({false, 1080, 1920, 1080, 1920}, 1080, 2400);
    EXPECT_TRUE(fitter->matchWidth);
    EXPECT_NEAR(fitter->minAspect, 1920.0f / 1080.0f, 1e-5);
    EXPECT_NEAR(fitter->maxAspect, 1920.0f / 1080.0f, 1e-5);
    EXPECT_NEAR(fitter->aspect, 2400.0f / 1080.0f, 1e-5);
    EXPECT_NEAR(fitter->GetWidth(), 5.4f, 1e-5);
    EXPECT_NEAR(fitter->GetHeight(), 9.6f, 1e-4);
    EXPECT_NEAR(fitter->cam->orthographic_size, 12.0f, 1e-4);
    // The visible world is exactly the design width across.
    EXPECT_NEAR(2 * fitter->cam->orthographic_size * fitter->cam->aspect(), 10.8f, 1e-4);
}

TEST_F(CameraFitterTest, RefitsWhenTheScreenChangesAndTellsListeners) {
    start();
    CCamera* fitter = fitted({false, 1080, 1920, 1080, 1920}, 1080, 1920);
    int fits = 0;
    fitter->onScreenSizeChanged.add_listener(nullptr, [&] { ++fits; });
    step(3);
    EXPECT_EQ(fits, 0);
    EXPECT_NEAR(fitter->cam->orthographic_size, 9.6f, 1e-4);

    set_screen(1080, 2400);
    step();
    EXPECT_EQ(fits, 1);
    EXPECT_NEAR(fitter->cam->orthographic_size, 12.0f, 1e-4);
    EXPECT_EQ(fitter->screenHeight, 2400);
    step(2);
    EXPECT_EQ(fits, 1);

    set_screen(1080, 1920);
    step();
    EXPECT_EQ(fits, 2);
    EXPECT_NEAR(fitter->cam->orthographic_size, 9.6f, 1e-4);
}

TEST_F(CameraFitterTest, WithoutACameraItSaysSoAndLeavesTheViewAlone) {
    start();
    set_screen(1080, 2400);
    engine::object* o = rt().create_object("Fitter");
    auto* fitter = o->add_component<CCamera>();
    EXPECT_FALSE(fitter->cam);
    EXPECT_TRUE(logged("has no camera"));
    step(2);
    EXPECT_EQ(fitter->virtualHeight, 0.0f);
}

TEST_F(CameraFitterTest, DesignSizesComeFromTheScene) {
    write_asset("Prefabs/TestCamera", R"({
        "name": "Main Camera", "tag": "MainCamera",
        "components": [
            {"type": "camera", "orthographic_size": 1},
            {"type": "CCamera", "landscape": false, "minWidth": 1080, "minHeight": 1920,
             "maxWidth": 1080, "maxHeight": 1920}
        ]})");
    start();
    set_screen(1080, 2400);
    engine::object* o = build("Prefabs/TestCamera");
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(o->get_component<engine::camera>()->orthographic_size, 12.0f, 1e-4);
}

}  // namespace
