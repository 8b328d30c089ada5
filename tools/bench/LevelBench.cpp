// The busiest level of the first restaurant, played to its end by the bot, without drawing: how
// many seconds of play the game gets through in one second of the machine, and whether anything
// pooled was made during play beside its pool.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "bench/Folders.h"
#include "driver/Driver.h"
#include "driver/Script.h"

namespace {

// The last level of the Morning Ferry has the most guests and every dish of the map.
constexpr const char* kScript = "level 1 40\nautoplay\n";

void BM_BusiestLevelWithoutDrawing(benchmark::State& state) {
    double timesRealTime = 0;
    for (auto _ : state) {
        bench::Folders folders("grillmont-level-bench");
        app::Options options;
        options.headless = true;
        options.drawing = false;
        options.seed = 1;
        options.dataDir = folders.Data();
        options.cloudDir = folders.Cloud();
        driver::Driver driver(options, "", {});
        std::string output;
        driver.SetOutput([&output](const std::string& text) { output += text; });
        if (driver.Run(driver::ParseScript(kScript, "level-bench")) != 0) {
            state.SkipWithError("the level did not play to its end");
            return;
        }
        std::smatch match;
        if (std::regex_search(output, match, std::regex(R"(\(([0-9]+)x real time\))")))
            timesRealTime = std::stod(match[1]);
        if (std::regex_search(output, match, std::regex(R"(([0-9]+) beside their pools)")) && match[1] != "0") {
            state.SkipWithError("items or customers were made during play beside their pools");
            return;
        }
        state.SetLabel(output.substr(0, output.find('\n')));
    }
    state.counters["times_real_time"] = timesRealTime;
}
BENCHMARK(BM_BusiestLevelWithoutDrawing)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
