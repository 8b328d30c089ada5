// The last level of each restaurant, fully upgraded, played by the bot in a real window, every frame drawn: how
// long frames take, how much of that is the game's own work rather than the device's drawing,
// the worst frame that showed a sprite or text for the first time, and how long the main menu
// takes to load again when a level is left.
//
// Run it on a display (a virtual one does: tools/scripts/window-bench starts one). Frames run
// back to back on the driver's virtual clock, so that each is timed for the work it does alone.
// It fails when more than 1% of a level's frames take longer than 16.7 ms, when the game's own
// work passes 2 ms in more than 1% of them, when a frame that first shows something passes
// 16.7 ms, or when the main menu's load passes 150 ms.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/Folders.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Textures.h"
#include "level/GamePlayController.h"

namespace {

constexpr double kMostFrameMs = 16.7;
constexpr double kMostGameMs = 2.0;
constexpr double kMostReloadMs = 150;
constexpr double kWorstShare = 0.01;  // the share of frames allowed past a bound
constexpr int kMaps = 5;
constexpr int kLastLevel = 40;
constexpr int kTopUpgrade = 4;
constexpr const char* kMainMenu = "MainMenu";
constexpr size_t kOpeningFrames = 60;

struct Frame {
    double ms = 0;
    double gameMs = 0;  // everything but the device's drawing
    bool firstShow = false;
    int drawCalls = 0;
    double threadMs = 0;  // the game's thread on the processor, drawing calls included
};

// What one map's level gave.
struct LevelFigures {
    int map = 0;
    std::vector<Frame> frames;
};

// Hears every frame of the run; the frames of each level in play go to that level's figures.
class Recorder {
public:
    explicit Recorder(std::vector<int> maps) : maps_(std::move(maps)) {
        engine::Scenes::OnLoaded.Add([this](engine::Scene& scene) { menuLoaded_ = scene.Name() == kMainMenu; });
    }

    void Record(double seconds) {
        const double ms = seconds * 1000;
        const double thread = ThreadMs();
        const Frame frame{ms, ms - engine::Renderer::DeviceSeconds() * 1000, Made() != made_,
                          engine::Renderer::DrawCalls(), thread - threadMs_};
        threadMs_ = thread;
        made_ = Made();
        RecordReload(ms);
        const auto* level = level::GamePlayController::Instance.Get();
        const bool playing = level && !level->IsGameFinished();
        if (playing && !wasPlaying_ && levels_.size() < maps_.size()) levels_.push_back({maps_[levels_.size()], {}});
        wasPlaying_ = playing;
        if (playing && !levels_.empty()) levels_.back().frames.push_back(frame);
    }
    const std::vector<LevelFigures>& Levels() const { return levels_; }
    const std::vector<double>& Reloads() const { return reloads_; }

private:
    static size_t Made() { return engine::Sprites::Rasterised() + engine::Textures::Made(); }
    static double ThreadMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    // A scene loads at the end of a frame and is first drawn in the next: the main menu's load
    // is the frame that loaded it and the frame that followed.
    void RecordReload(double ms) {
        if (loadFrameMs_) {
            reloads_.push_back(*loadFrameMs_ + ms);
            loadFrameMs_.reset();
        }
        if (std::exchange(menuLoaded_, false)) loadFrameMs_ = ms;
    }

    std::vector<int> maps_;
    size_t made_ = 0;
    double threadMs_ = ThreadMs();
    bool wasPlaying_ = false;
    bool menuLoaded_ = false;
    std::optional<double> loadFrameMs_;
    std::vector<LevelFigures> levels_;
    std::vector<double> reloads_;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

// Prints one level's figures; false when it misses a bound. Its first second, while the kitchen
// is laid out and first drawn behind the goal card, is told apart from the play.
bool Report(const LevelFigures& level) {
    const size_t opening = std::min(level.frames.size(), kOpeningFrames);
    double openingMs = 0;
    for (size_t i = 0; i < opening; ++i) openingMs = std::max(openingMs, level.frames[i].ms);
    std::vector<double> all, game, calls, thread;
    double worstFirstShow = 0, worstFirstShowGame = 0;
    int firstShows = 0;
    for (size_t i = opening; i < level.frames.size(); ++i) {
        const Frame& frame = level.frames[i];
        all.push_back(frame.ms);
        game.push_back(frame.gameMs);
        calls.push_back(frame.drawCalls);
        thread.push_back(frame.threadMs);
        if (!frame.firstShow) continue;
        ++firstShows;
        worstFirstShow = std::max(worstFirstShow, frame.ms);
        worstFirstShowGame = std::max(worstFirstShowGame, frame.gameMs);
    }
    const double p99 = Percentile(all, 1 - kWorstShare);
    const double game99 = Percentile(game, 1 - kWorstShare);
    std::printf(
        "map %d level %d: opening's worst frame %.0f ms; then %zu frames of play, %.0f draw calls median: "
        "frame %.1f ms median, %.1f ms at 99%%, %.1f ms worst; the game's own work %.2f ms median, %.2f ms at "
        "99%%, %.1f ms worst; %d frames showed a sprite or text first, the worst %.1f ms (%.1f ms the game's "
        "own); the game's thread on the processor %.1f ms at 99%%, %.1f ms worst\n",
        level.map, kLastLevel, openingMs, all.size(), Percentile(calls, 0.5), Percentile(all, 0.5), p99,
        Percentile(all, 1), Percentile(game, 0.5), game99, Percentile(game, 1), firstShows, worstFirstShow,
        worstFirstShowGame, Percentile(thread, 1 - kWorstShare), Percentile(thread, 1));
    return p99 <= kMostFrameMs && game99 <= kMostGameMs && worstFirstShow <= kMostFrameMs;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> maps;
    for (int i = 1; i < argc; ++i) maps.push_back(std::clamp(std::atoi(argv[i]), 1, kMaps));
    if (maps.empty())
        for (int map = 1; map <= kMaps; ++map) maps.push_back(map);
    bench::Folders folders("grillmont-window-bench");
    app::Options options;
    options.seed = 1;
    options.now = "2026-12-29T10:00:00";
    options.dataDir = folders.Data();
    options.cloudDir = folders.Cloud();
    std::string script;
    // Everything bought and upgraded to the top: every station and slot of the kitchen is open.
    for (int map : maps)
        script += fmt::format("upgrade {0} all {1}\nlevel {0} {2}\nautoplay\n", map, kTopUpgrade, kLastLevel);
    Recorder recorder(maps);
    driver::Driver driver(options, "", {});
    driver.SetOutput([](const std::string&) {});
    driver.SetFrameTimer([&recorder](double seconds) { recorder.Record(seconds); });
    if (driver.Run(driver::ParseScript(script, "window-bench")) != 0) {
        std::fprintf(stderr, "a level did not play to its end\n");
        return 1;
    }
    bool passed = true;
    for (const LevelFigures& level : recorder.Levels()) passed = Report(level) && passed;
    const std::vector<double>& reloads = recorder.Reloads();
    std::printf("the main menu loaded %zu times:", reloads.size());
    for (double ms : reloads) std::printf(" %.0f ms", ms);
    std::printf("\n");
    // The first load of a run rasterises the menu; the bound is for coming back to it.
    for (size_t i = 1; i < reloads.size(); ++i) passed = reloads[i] <= kMostReloadMs && passed;
    return passed ? 0 : 1;
}
