// The game's first frame against a bare SDL window's, in one run under the same video driver.
//
// Each measurement is a process of its own, started from this one: a bare window that opens a
// renderer as the game does, clears and presents, or the game from fresh folders up to its first
// presented frame (and then on for a few seconds of its start, for its peak memory). The time is
// taken from the moment the process is spawned, so that loading the libraries counts too; the peak
// memory is the process's own high-water mark. The program fails when the game's median first
// frame takes more than twice the bare window's, or its peak memory passes the bare window's by
// more than 150 MiB.

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventPump.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kMostRatio = 2.0;
constexpr double kMostExtraMiB = 150;
constexpr int kDefaultRuns = 5;
constexpr double kDefaultSeconds = 3;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrameSeconds = 1.0 / 60;

long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The child's answer: milliseconds from its spawn to its first presented frame.
void ReportFirstFrame(long long spawnedAt) {
    std::printf("%.1f\n", static_cast<double>(NowNanoseconds() - spawnedAt) / 1e6);
    std::fflush(stdout);
}

int RunBare(long long spawnedAt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0x2E, 0x24, 0x38, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ReportFirstFrame(spawnedAt);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* device = getString ? getString(kGlRenderer) : nullptr;
    std::printf("SDL's %s renderer%s%s\n", info.name, device ? " on " : "",
                device ? reinterpret_cast<const char*>(device) : "");
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// The game on fresh folders: its first frame, then `seconds` more of its start at 60 frames a second.
int RunGame(long long spawnedAt, double seconds) {
    const fs::path folder = fs::temp_directory_path() / ("grillmont-startup-" + std::to_string(::getpid()));
    app::Options options;
    options.dataDir = (folder / "data").string();
    options.cloudDir = (folder / "cloud").string();
    options.width = kWidth;
    options.height = kHeight;
    int result = 1;
    {
        app::GameHost host(options);
        if (host.Start()) {
            // Right after the first frame is presented, before the scene it asks for loads.
            bool reported = false;
            engine::Engine::AddStep(engine::Phase::EndOfFrame, "StartupBench", [&reported, spawnedAt] {
                if (!std::exchange(reported, true)) ReportFirstFrame(spawnedAt);
            });
            host.Frame(kFrameSeconds);
            const auto until = Clock::now() + std::chrono::duration<double>(seconds);
            for (auto next = Clock::now(); next < until;
                 next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds))) {
                engine::EventPump::Pump();
                host.Frame(kFrameSeconds);
                std::this_thread::sleep_until(next);
            }
            result = 0;
        }
    }
    fs::remove_all(folder);
    return result;
}

struct Sample {
    double firstFrameMs = 0;
    double peakMiB = 0;
    std::string details;  // what the process said after its time
};

// Spawns this program in one mode and reads what it reports.
bool Measure(const std::string& mode, double seconds, Sample& sample) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string since = std::to_string(NowNanoseconds());
    const std::string length = std::to_string(seconds);
    std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>(mode.c_str()),
                            const_cast<char*>(since.c_str()), const_cast<char*>(length.c_str()), nullptr};
    int pipe[2];
    if (::pipe(pipe) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);  // the game's log
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
    ::close(pipe[0]);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    sample.firstFrameMs = std::atof(output.c_str());
    const size_t newline = output.find('\n');
    sample.details = newline == std::string::npos ? "" : output.substr(newline + 1);
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;  // kibibytes on Linux
    return sample.firstFrameMs > 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    std::vector<double> times, peaks;
    void Add(const Sample& sample) {
        times.push_back(sample.firstFrameMs);
        peaks.push_back(sample.peakMiB);
    }
    void Print(const char* what) const {
        std::printf(
            "%-12s first frame %6.0f ms median (%4.0f to %4.0f), peak memory %5.0f MiB median (%4.0f to %4.0f)\n", what,
            Median(times), *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
            Median(peaks), *std::min_element(peaks.begin(), peaks.end()),
            *std::max_element(peaks.begin(), peaks.end()));
    }
};

int RunBench(int runs, double seconds) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    std::printf("%d runs of each, alternating, on the video driver %s; the game runs %.0f s past its first frame\n",
                runs, driver ? driver : "SDL picks", seconds);
    Figures bare, game;
    for (int run = 0; run < runs; ++run) {
        Sample sample;
        if (!Measure("--bare", 0, sample)) {
            std::fprintf(stderr, "the bare window could not be opened\n");
            return 1;
        }
        bare.Add(sample);
        if (run == 0) std::printf("drawing with %s", sample.details.c_str());
        if (!Measure("--game", seconds, sample)) {
            std::fprintf(stderr, "the game did not start\n");
            return 1;
        }
        game.Add(sample);
    }
    bare.Print("bare window");
    game.Print("game");
    const double ratio = Median(game.times) / Median(bare.times);
    const double extra = Median(game.peaks) - Median(bare.peaks);
    std::printf(
        "the game's first frame takes %.2f times the bare window's (at most %.1f); its peak memory is %.0f MiB "
        "above it (at most %.0f)\n",
        ratio, kMostRatio, extra, kMostExtraMiB);
    return ratio <= kMostRatio && extra <= kMostExtraMiB ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && (args[0] == "--bare" || args[0] == "--game")) {
        const long long spawnedAt = std::atoll(args[1].c_str());
        return args[0] == "--bare" ? RunBare(spawnedAt) : RunGame(spawnedAt, std::atof(args[2].c_str()));
    }
    int runs = kDefaultRuns;
    double seconds = kDefaultSeconds;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--runs") runs = std::max(1, std::atoi(args[i + 1].c_str()));
        if (args[i] == "--seconds") seconds = std::max(0.0, std::atof(args[i + 1].c_str()));
    }
    if (args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: grillmont-startup-bench [--runs N] [--seconds S]\n");
        return 2;
    }
    return RunBench(runs, seconds);
}
