// Frame costs of the engine core: a scene of 3,000 objects, 300 of them showing, with 100 routines.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

namespace {

constexpr int kObjects = 3000;
constexpr int kShowing = 300;
constexpr int kRoutines = 100;
constexpr double kFrame = 1.0 / 60.0;

// Waits a second at a time, forever: the kind of routine a station keeps running.
class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void Start() override { StartRoutine(Tick()); }

private:
    engine::Routine Tick() {
        for (;;) {
            co_await engine::Seconds(1.0f);
            ++ticks;
        }
    }
};

// A folder of assets for the benchmark: one template of a showing object, one of a hidden one.
class BenchAssets {
public:
    BenchAssets() : root_(std::filesystem::temp_directory_path() / ("grillmont-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "Prefabs");
        std::ofstream(root_ / "Prefabs/Shown.xml")
            << R"(<Object name="Shown" size="40 40"><Image color="#C0603080"/></Object>)";
        std::ofstream(root_ / "Prefabs/Hidden.xml")
            << R"(<Object name="Hidden" size="40 40" active="false"><Image color="#C0603080"/></Object>)";
        engine::Assets::SetRoot(root_.string());
    }
    ~BenchAssets() { std::filesystem::remove_all(root_); }

private:
    std::filesystem::path root_;
};

// The per-frame steps the game installs, drawing apart.
void InstallFrameSteps() {
    engine::Input::Install();
    engine::Layout::Install();
    engine::Physics::Install();
    engine::Tweens::Install();
    engine::Animator::Install();
}

// Builds the 3,000 objects under a fresh scene's canvas; the first 300 show.
engine::Scene& BuildScene(std::unique_ptr<engine::Scene>& scene, int showing) {
    engine::Engine::Reset();
    InstallFrameSteps();
    scene = std::make_unique<engine::Scene>("Bench");
    scene->Activate();
    auto& root = scene->Root().AddChild("Canvas");
    root.Add<engine::Canvas>();
    const auto& shown = engine::SceneFiles::RequireTemplate("Prefabs/Shown");
    const auto& hidden = engine::SceneFiles::RequireTemplate("Prefabs/Hidden");
    for (int i = 0; i < kObjects; ++i) engine::SceneFiles::Instantiate(i < showing ? shown : hidden, root);
    for (int i = 0; i < kRoutines; ++i) root.Child(i).Add<Ticker>();
    return *scene;
}

void FrameWithoutDrawing(benchmark::State& state, int showing) {
    BenchAssets assets;
    std::unique_ptr<engine::Scene> scene;
    BuildScene(scene, showing);
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(kFrame);  // starts run, updates settle
    const long before = bench::AllocationCount();
    for (auto _ : state) engine::Engine::Frame(kFrame);
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    scene.reset();
    engine::Engine::Reset();
}

void BM_FrameWithoutDrawing(benchmark::State& state) {
    FrameWithoutDrawing(state, kShowing);
}
BENCHMARK(BM_FrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

// The same scene with every object showing: the difference is what the 2,700 hidden ones would cost.
void BM_FrameAllShowing(benchmark::State& state) {
    FrameWithoutDrawing(state, kObjects);
}
BENCHMARK(BM_FrameAllShowing)->Unit(benchmark::kMicrosecond);

void BM_Instantiate3000(benchmark::State& state) {
    BenchAssets assets;
    for (auto _ : state) {
        std::unique_ptr<engine::Scene> scene;
        BuildScene(scene, kShowing);
        state.PauseTiming();
        scene.reset();
        engine::Engine::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate3000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
