// A drawn frame of 300 sprites through the renderer, against bare SDL drawing the same quads.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlDevice.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace {

using namespace engine;

constexpr glm::ivec2 kFrameSize{1280, 720};
constexpr glm::ivec2 kGrid{20, 15};  // 300 sprites
constexpr glm::vec2 kSpriteSize{70, 70};

// Prefers the working directory, then falls back to the folder three steps above the resolved
// executable: /repo/build/bench/draw gives /repo/assets. The fallback needs Linux's /proc.
std::string AssetFolder() {
    if (std::filesystem::is_directory("assets")) return "assets";
    const auto exe = std::filesystem::canonical("/proc/self/exe");
    return (exe.parent_path().parent_path().parent_path() / "assets").string();
}

// One headless window and a canvas of 300 coins, shared by both measurements.
struct Stage {
    std::unique_ptr<Window> window;

    // The order matters: the window must exist before the renderer is installed on it, and the
    // scene builder must be set before the scene is loaded by name.
    Stage() {
        Assets::SetRoot(AssetFolder());
        window = std::make_unique<Window>(Window::Options{.size = kFrameSize, .headless = true});
        Renderer::Install(*window);
        Scenes::SetBuilder([](const std::string& name) {
            auto scene = std::make_unique<Scene>(name);
            Object& canvas = scene->Root().AddChild("Canvas");
            canvas.Add<Canvas>();
            const glm::vec2 step = Screen::kDesignSize / glm::vec2(kGrid);
            for (int row = 0; row < kGrid.y; ++row) {
                for (int column = 0; column < kGrid.x; ++column) {
                    Object& coin = canvas.AddChild("Coin");
                    coin.SetSize(kSpriteSize);
                    // Puts each coin at the centre of its grid cell, with the origin in the middle
                    // of the screen: column 0 lies half a step inside the left edge, column 19
                    // half a step inside the right.
                    coin.SetPosition(-Screen::kDesignSize * 0.5f + step * (glm::vec2(column, row) + 0.5f));
                    coin.Add<Image>().sprite.value = "ui/coin";
                }
            }
            return scene;
        });
        Scenes::LoadNow("Bench");
        Renderer::DrawFrame();  // rasterises the sprite once, before anything is timed
    }
};

Stage& GetStage() {
    // Built on the first call and kept until the program exits, so whichever benchmark runs first
    // pays for the setup, outside its timed loop.
    static Stage stage;
    return stage;
}

void OurFrame(benchmark::State& state) {
    GetStage();
    for (auto _ : state) Renderer::DrawFrame();
    state.counters["draw calls"] = Renderer::DrawCalls();
}
BENCHMARK(OurFrame)->Unit(benchmark::kMicrosecond);

void BareSdlFrame(benchmark::State& state) {
    GetStage();
    // The same quads, already in pixels, handed straight to SDL.
    const DrawList& list = Renderer::LastFrame();
    std::vector<SDL_Vertex> vertices;
    for (const Vertex& vertex : list.Vertices()) {
        const glm::vec2 pixel = Screen::ToPixels(vertex.position);
        vertices.push_back({{pixel.x, pixel.y},
                            {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                            {vertex.uv.x, vertex.uv.y}});
    }
    std::vector<int> indices(list.Indices().begin(), list.Indices().end());
    SDL_Renderer* device = sdl::Device();
    // One texture serves the whole list, which holds because every coin shows the same sprite.
    SDL_Texture* texture = sdl::Native(list.Batches().front().texture);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(device, 0x2E, 0x24, 0x38, 0xFF);
        SDL_RenderClear(device);
        SDL_RenderGeometry(device, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        // SDL queues its render commands; without the flush the loop would mostly time the
        // queueing.
        SDL_RenderFlush(device);
    }
    // Two triangles of three indices make a quad, so 1800 indices count as 300.
    const size_t quads = indices.size() / 6;
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BareSdlFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
