// Pictures drawn through atlas pages: each picture samples its own cell (not a neighbour's, not shifted
// by its border), runs of items on one page draw in one call, and the order of items holds when a run
// changes page. Small pages spread the pictures over several pages and shelves; a picture drawn alone
// into a fresh target is the reference for its pixels.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/raster_target.h"
#include "tests/engine/render/fixture.h"

namespace render_test {
namespace {

using engine::color;
using engine::draw_item;
using engine::picture;
using engine::vec2;

class atlas_test : public fixture {
public:
    engine::picture_cache pictures{assets_.path(), nullptr};

    // Pixel (x, y) of pattern `id`: each differs from its neighbours and from the other patterns', so that
    // a cell read one pixel off, or another picture's cell, shows.
    static std::uint32_t pattern_pixel(int id, int x, int y) {
        return engine::pack_rgba(static_cast<std::uint8_t>(id * 40 + x * 7),
                                 static_cast<std::uint8_t>(y * 11 + id * 3),
                                 static_cast<std::uint8_t>((x + y) % 2 ? 255 - id * 20 : id * 20));
    }
    picture pattern(int id, int w, int h) {
        std::string path = "Sprites/p" + std::to_string(id) + ".png";
        std::filesystem::create_directories(assets_.path() / "Sprites");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t v = pattern_pixel(id, x, y);
                auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
            }
        IMG_SavePNG(s, (assets_.path() / path).c_str());
        SDL_FreeSurface(s);
        return picture::image(path);
    }

    static draw_item quad(picture p, vec2 at, vec2 size, color tint = color::white()) {
        vec2 c[4] = {at, {at.x + size.x, at.y}, at + size, {at.x, at.y + size.y}};
        return engine::make_quad(std::move(p), c, tint, engine::draw_space::screen);
    }

    static constexpr int width = 400;
    std::unique_ptr<engine::raster_target> target(int page_size) {
        std::string why;
        auto t = engine::raster_target::offscreen(width, 240, &why, page_size);
        EXPECT_TRUE(t) << why;
        if (t) t->clear(color::black());
        return t;
    }
};

TEST_F(atlas_test, every_picture_draws_its_own_cell_on_crowded_and_small_pages) {
    struct sprite {
        picture source;
        vec2 at, size;
    };
    // Sizes of their own (native, stretched, shrunk) so the shelves fill unevenly and pages change.
    std::vector<sprite> sprites;
    const vec2 sizes[] = {{30, 20}, {17, 45}, {40, 40}, {25, 9}, {50, 31}, {8, 8}};
    for (int i = 0; i < 12; ++i) {
        vec2 native = sizes[i % 6];
        vec2 drawn = i < 6 ? native : vec2{native.x * 1.5f, native.y * 0.75f};
        sprites.push_back({pattern(i, static_cast<int>(native.x), static_cast<int>(native.y)),
                           {static_cast<float>(i % 4) * 90, static_cast<float>(i / 4) * 70},
                           drawn});
    }
    for (int page : {64, 128, 1024}) {
        SCOPED_TRACE("page " + std::to_string(page));
        auto all = target(page);
        ASSERT_TRUE(all);
        for (auto& s : sprites) all->draw(quad(s.source, s.at, s.size), nullptr, pictures, 1);
        std::vector<std::uint32_t> crowded = all->read_pixels();
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            auto alone = target(page);
            ASSERT_TRUE(alone);
            alone->draw(quad(sprites[i].source, sprites[i].at, sprites[i].size), nullptr, pictures, 1);
            std::vector<std::uint32_t> own = alone->read_pixels();
            int x0 = static_cast<int>(sprites[i].at.x), y0 = static_cast<int>(sprites[i].at.y);
            // Native-size sprites show their pattern exactly; stretched ones as they do alone.
            const bool native = i < 6;
            int wrong = 0;
            for (int y = y0; y < y0 + static_cast<int>(sprites[i].size.y); ++y)
                for (int x = x0; x < x0 + static_cast<int>(sprites[i].size.x); ++x)
                    wrong +=
                        crowded[y * width + x] !=
                        (native ? pattern_pixel(static_cast<int>(i), x - x0, y - y0) : own[y * width + x]);
            EXPECT_EQ(wrong, 0) << "sprite " << i;
        }
    }
}

TEST_F(atlas_test, runs_sharing_a_page_draw_in_one_call_and_keep_their_order_across_pages) {
    picture a = pattern(1, 40, 40), b = pattern(2, 40, 40);
    // a, b, a over one spot, then a solid square on top and one more a beside it.
    std::vector<draw_item> items = {
        quad(a, {10, 10}, {40, 40}), quad(b, {20, 20}, {40, 40}), quad(a, {30, 30}, {40, 40}),
        quad(picture::solid_color(), {60, 60}, {20, 20}, {0, 1, 0, 1}), quad(a, {100, 100}, {40, 40})};
    struct {
        int page;
        int calls;
    } cases[] = {
        {1024, 3},  // a b a on one page, then the solid square, then a again
        {48, 5},    // each 42-pixel cell fills a page of its own: every item starts a run
    };
    std::vector<std::uint32_t> reference;
    for (auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        auto t = target(c.page);
        ASSERT_TRUE(t);
        for (auto& item : items) t->draw(item, nullptr, pictures, 1);
        t->flush();
        EXPECT_EQ(t->take_draw_calls(), c.calls);
        // The later item covers the earlier one wherever they overlap.
        auto own_pixel = [&](const picture& p, vec2 at, int x, int y) {
            auto solo = target(1024);
            solo->draw(quad(p, at, {40, 40}), nullptr, pictures, 1);
            return hex(solo->read_pixel(x, y));
        };
        EXPECT_EQ(hex(t->read_pixel(25, 25)), own_pixel(b, {20, 20}, 25, 25));  // b over the first a
        EXPECT_EQ(hex(t->read_pixel(35, 35)), own_pixel(a, {30, 30}, 35, 35));  // the second a over b
        EXPECT_EQ(hex(t->read_pixel(65, 65)), hex(0x00FF00FF));                 // the square over a
        std::vector<std::uint32_t> px = t->read_pixels();
        if (reference.empty())
            reference = px;
        else
            EXPECT_TRUE(px == reference) << "the same items draw differently on other pages";
    }
}

}  // namespace
}  // namespace render_test
