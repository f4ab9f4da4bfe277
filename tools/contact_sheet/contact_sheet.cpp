// contact_sheet: renders the first frame of every level (or of the levels named) headless, through the
// same path as `mindbend --headless --level N --screenshot`, and lays the pictures out in one PNG grid
// with a caption per level. Content authors look at it to check that every picture reads.
//
//   contact_sheet OUT.png [--assets DIR] [--columns N] [--frames N] [LEVEL...]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/draw.h"
#include "engine/render/picture_cache.h"
#include "engine/render/raster_target.h"
#include "engine/render/render_system.h"
#include "program/options.h"
#include "src/wiring/game_app.h"

#ifndef MINDBEND_ASSET_DIR
// Runs the game once per level to get a screenshot file, then draws these files and their captions
// into one offscreen image and saves it. main parses the arguments, falls back to the numbered
// templates when no level is named, and keeps one success flag per level beside the level list. A
// level that fails does not stop the others: it gets a plain tile and a marked caption, and the
// exit code tells of it at the end. Screenshots pass from the first stage to the second through a
// temporary work folder, which must last until the sheet is drawn.
#define MINDBEND_ASSET_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace {

struct settings {
    fs::path out;
    fs::path assets = MINDBEND_ASSET_DIR;
    int columns = 6;
    long frames = 2;  // the level is built in the first frame and laid out by the second
    std::vector<int> levels;
};

// The grid: one caption strip and one quarter-size screenshot per level.
struct grid {
    static constexpr int tile_width = 270;
    static constexpr int tile_height = 480;
    static constexpr int caption_height = 46;
    static constexpr int gap = 14;
    int columns = 6;

    // Rounds up, so a part-filled last row counts: 7 tiles in 6 columns give (7 + 5) / 6 = 2 rows.
    int rows(int tiles) const { return (tiles + columns - 1) / columns; }
    // The gap stands before the first column and after each one: 6 columns give 14 + 6 * 284 =
    // 1718.
    int width() const { return gap + columns * (tile_width + gap); }
    int height(int tiles) const { return gap + rows(tiles) * (caption_height + tile_height + gap); }
    engine::vec2 cell(int i) const {
        // Tiles fill row by row. With 6 columns, tile 7 is in column 1 of row 1, at x = 14 + 284 =
        // 298 and y = 14 + 540 = 554.
        return {static_cast<float>(gap + (i % columns) * (tile_width + gap)),
                static_cast<float>(gap + (i / columns) * (caption_height + tile_height + gap))};
    }
};

bool is_number(const std::string& s) {
    // all_of holds for an empty string, so that is ruled out first. The unsigned char parameter
    // keeps isdigit from getting a negative value, which is undefined.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::vector<int> every_level(const fs::path& assets) {
    std::vector<int> out;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives no entries; main reports the empty list.
    for (auto& e : fs::directory_iterator(assets / "Level", ec))
        if (e.path().extension() == ".json" && is_number(e.path().stem().string()))
            out.push_back(std::stoi(e.path().stem().string()));
    // Directory order is unspecified; sorting the numbers, not the names, puts 2 before 10.
    std::sort(out.begin(), out.end());
    return out;
}

bool parse(int argc, char** argv, settings& s) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following argument as the value and moves i past it. A missing or unfit value
        // fails the whole condition, so "--columns 0" falls through to the last branch and is
        // reported under the flag's name.
        auto next = [&](std::string& v) { return i + 1 < args.size() ? (v = args[++i], true) : false; };
        std::string v;
        if (a == "--assets" && next(v)) {
            s.assets = v;
        } else if (a == "--columns" && next(v) && is_number(v) && std::stoi(v) > 0) {
            s.columns = std::stoi(v);
        } else if (a == "--frames" && next(v) && is_number(v) && std::stol(v) > 0) {
            s.frames = std::stol(v);
        } else if (is_number(a) && std::stoi(a) > 0) {
            s.levels.push_back(std::stoi(a));
        } else if (s.out.empty() && a.size() > 4 && a.substr(a.size() - 4) == ".png") {
            // The first name ending in .png is the output; a second one is an unexpected argument.
            s.out = a;
        } else {
            std::fprintf(stderr, "contact_sheet: unexpected argument \"%s\"\n", a.c_str());
            return false;
        }
    }
    if (s.out.empty()) {
        std::fprintf(stderr,
                     "usage: contact_sheet OUT.png [--assets DIR] [--columns N] [--frames N] [LEVEL...]\n");
        return false;
    }
    return true;
}

// The game talks on stdout while it starts; the sheet keeps only its own lines and the errors.
class quiet_stdout {
public:
    quiet_stdout() {
        // Text already buffered must go out to the real stdout before the descriptor is switched.
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    ~quiet_stdout() {
        // Flushed while the descriptor still points at /dev/null; otherwise the game's buffered
        // text would appear once stdout is restored.
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    quiet_stdout(const quiet_stdout&) = delete;
    quiet_stdout& operator=(const quiet_stdout&) = delete;

private:
    int saved_ = -1;
};

// Renders the level's first frames into `png`; false when the game could not show it.
bool shoot(const settings& s, int level, const fs::path& work, const fs::path& png) {
    // The frames are counted from the level's start (a script starts with the level); --frames would
    // also count the start-up before it.
    const fs::path script = work / "first_frames.script";
    // Written for the first level and shared by the rest, since the frame count is the same for
    // all. The temporary stream closes at the end of the statement, so the script is complete
    // before the game reads it.
    if (!fs::exists(script)) std::ofstream(script) << "frames " << s.frames << "\n";
    mindbend::options o;
    o.headless = true;
    o.script = script.string();
    // Step, seed and clock are fixed so that they do not vary the pictures from one run to the
    // next.
    o.fixed_dt = 0.02;
    o.level = level;
    o.seed = 1;
    o.now = "2026-03-10T09:30:00+01:00";
    o.asset_dir = s.assets.string();
    // A data folder per level keeps saved state from passing between the shots.
    o.data_dir = (work / ("data-" + std::to_string(level))).string();
    o.screenshot = png.string();
    // Lives until the return value is worked out, so stdout is back before main prints the level's
    // line.
    quiet_stdout quiet;
    return mindbend::run_game(o) == 0 && fs::exists(png);
}

void draw_picture(engine::raster_target& target, engine::picture_cache& pictures, const engine::picture& p,
                  engine::vec2 at, engine::vec2 size, engine::color tint = engine::color::white()) {
    // The corners go round the rectangle in order; swapping two neighbours would make the sides
    // cross.
    const engine::vec2 corners[4] = {at, {at.x + size.x, at.y}, at + size, {at.x, at.y + size.y}};
    target.draw(engine::make_quad(p, corners, tint, engine::draw_space::screen), nullptr, pictures, 0);
}

}  // namespace

int main(int argc, char** argv) {
    settings s;
    if (!parse(argc, argv, s)) return 2;
    if (s.levels.empty()) s.levels = every_level(s.assets);
    if (s.levels.empty()) {
        std::fprintf(stderr, "contact_sheet: no level templates under %s\n", (s.assets / "Level").c_str());
        return 1;
    }

    // The process id keeps sheets made at the same time out of each other's folder.
    const fs::path work = fs::temp_directory_path() / ("mindbend-contact-sheet-" + std::to_string(getpid()));
    fs::create_directories(work);
    std::vector<bool> shown;
    for (int level : s.levels) {
        const bool ok = shoot(s, level, work, work / (std::to_string(level) + ".png"));
        std::printf("level %d: %s\n", level, ok ? "ok" : "FAILED (see the message above)");
        shown.push_back(ok);
    }

    grid g;
    // Fewer levels than columns narrow the sheet: 3 levels give 3 columns. The list is not empty
    // here, so rows() never divides by zero.
    g.columns = std::min<int>(s.columns, static_cast<int>(s.levels.size()));
    std::string error;
    auto sheet =
        engine::raster_target::offscreen(g.width(), g.height(static_cast<int>(s.levels.size())), &error);
    engine::logger log;
    engine::picture_cache pictures("/", &log);
    if (!sheet || !pictures.open_fonts(engine::render_system::default_fonts(), &error)) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }
    sheet->clear({0.106f, 0.078f, 0.251f, 1});  // the game's dim violet

    for (std::size_t i = 0; i < s.levels.size(); ++i) {
        const engine::vec2 at = g.cell(static_cast<int>(i));
        const std::string caption = "Level " + std::to_string(s.levels[i]) + (shown[i] ? "" : " (failed)");
        const engine::picture text{engine::picture::kind::text, caption, 0, 30, true};
        const engine::vec2 text_size = pictures.measure_text(caption, {30, true});
        // Centres the text in the caption strip: one 30 high starts (46 - 30) / 2 = 8 below the
        // cell's top.
        draw_picture(*sheet, pictures, text, {at.x + 4, at.y + (grid::caption_height - text_size.y) / 2},
                     text_size,
                     shown[i] ? engine::color{1, 0.784f, 0.239f, 1} : engine::color{1, 0.42f, 0.42f, 1});
        const engine::vec2 tile_at{at.x, at.y + grid::caption_height};
        // A failed level may have no file to draw, and the plain tile keeps its place in the grid.
        if (shown[i])
            draw_picture(*sheet, pictures,
                         engine::picture::image((work / (std::to_string(s.levels[i]) + ".png")).string()),
                         tile_at, {grid::tile_width, grid::tile_height});
        else
            draw_picture(*sheet, pictures, engine::picture::solid_color(), tile_at,
                         {grid::tile_width, grid::tile_height}, {0.3f, 0.25f, 0.45f, 1});
    }
    const bool saved = sheet->save_png(s.out, &error);
    std::error_code ec;
    // Removed after the drawing that reads the shots; a failed removal does not change the exit
    // code.
    fs::remove_all(work, ec);
    if (!saved) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }
    const auto failed = std::count(shown.begin(), shown.end(), false);
    std::printf("%s: %zu levels%s\n", s.out.c_str(), s.levels.size(),
                failed ? (", " + std::to_string(failed) + " failed").c_str() : "");
    // The sheet is saved even when levels failed, so 1 here can come with a finished picture.
    return failed ? 1 : 0;
}
