// The weekly board's top-100 query on boards of 1,000 and 100,000 scores. The query walks the
// index of the scores in order and stops after a hundred, so the large board must answer within
// twice the time of the small one; the program fails when it does not.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "local/CloudBackend.h"

namespace {

constexpr const char* kScores = "leaderboards/leaderboard_weekly/scores";
constexpr int kTop = 100;
constexpr int kSmall = 1'000;
constexpr int kLarge = 100'000;
constexpr double kMostRatio = 2.0;
constexpr int kTimedRuns = 300;
// Weekly coins are drawn from a narrow range, so that many players share a score, as they do.
constexpr int kMostCoins = 5'000;

// A cloud folder holding one board of `count` scores, removed at the end.
class Board {
public:
    explicit Board(int count)
        : folder_(std::filesystem::temp_directory_path() /
                  ("grillmont-board-" + std::to_string(::getpid()) + "-" + std::to_string(count))) {
        std::filesystem::create_directories(folder_);
        backend_ = std::make_unique<local::CloudBackend>(folder_.string());
        engine::Random random(static_cast<uint64_t>(count));
        nlohmann::json scores = nlohmann::json::object();
        for (int i = 0; i < count; ++i)
            scores["cook" + std::to_string(i)] = {{"avatarIndex", i % 6},
                                                  {"userName", "Cook " + std::to_string(i)},
                                                  {"earnCoin", -random.Range(0, kMostCoins)}};
        if (!backend_->SetNode(kScores, scores.dump())) std::fprintf(stderr, "the board could not be written\n");
    }
    ~Board() {
        backend_.reset();
        std::filesystem::remove_all(folder_);
    }

    size_t Top() {
        const auto rows = backend_->Query(kScores, "earnCoin", kTop);
        return rows ? rows->size() : 0;
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<local::CloudBackend> backend_;
};

Board& BoardOf(int count) {
    static std::map<int, std::unique_ptr<Board>> boards;
    auto& board = boards[count];
    if (!board) board = std::make_unique<Board>(count);
    return *board;
}

void BM_TopHundred(benchmark::State& state) {
    Board& board = BoardOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(board.Top());
}
BENCHMARK(BM_TopHundred)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

// The median time of one query, in seconds.
double MedianSeconds(Board& board) {
    std::vector<double> times;
    for (int run = 0; run < kTimedRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(board.Top());
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Board& small = BoardOf(kSmall);
    Board& large = BoardOf(kLarge);
    if (small.Top() != kTop || large.Top() != kTop) {
        std::fprintf(stderr, "the top list is not %d entries long\n", kTop);
        return 1;
    }
    const double ratio = MedianSeconds(large) / MedianSeconds(small);
    std::printf("top %d of %d scores takes %.2f times as long as of %d (at most %.1f)\n", kTop, kLarge, ratio, kSmall,
                kMostRatio);
    return ratio <= kMostRatio ? 0 : 1;
}
