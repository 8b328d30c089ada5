/*
 * Turns a downloaded JSON list into the games that can be offered. Start runs the platform's
 * InitStart and then LoadGames, which fetches, parses and filters the list, starts the pictures
 * and hands over through OnLoadGames. A bad address, a failed download or an unusable list ends
 * the routine before that hand-over. gameList holds what is left to offer and rewardedGameList
 * what is done; MoveToRewardList shifts a game from one to the other and saves.
 */
#include "GamePromotionManager.h"

#include <algorithm>
#include <optional>

#include "data/remote/JsonRecords.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "services/WebService.h"

namespace commerce {

ENGINE_TYPE(GamePromotionManager);

namespace {

// The downloaded form, with its games kept as JSON text so that a missing member shows.
struct DownloadedList {
    std::string games;
    static void Describe(engine::Fields<DownloadedList>& fields) { fields("games", &DownloadedList::games); }
};

// Runs a game's picture download, keeping the game alive meanwhile.
engine::Routine LoadImageOf(GamePromotionManager::Game game) {
    co_await game->LoadGameImage();
}

}  // namespace

void GamePromotionManager::Describe(engine::Fields<GamePromotionManager>& fields) {
    fields("jsonURL", &GamePromotionManager::jsonURL);
}

void GamePromotionManager::Awake() {
    InitAwake();
}

void GamePromotionManager::Start() {
    // A manager that removed itself as it woke never starts.
    if (DestroyRequested()) return;
    InitStart();
    StartRoutine(LoadGames());
}

// Parses twice: first the outer object, whose games member stays text, then that text as a list.
// If the address check drops every entry, the result is an empty vector, not nullopt, and
// LoadGames carries on with no games.
std::optional<std::vector<data::PromotedGame>> GamePromotionManager::ParseList(std::string_view json) {
    try {
        const auto list = data::JsonRecords::Parse<DownloadedList>(json);
        if (!list || list->games.empty()) return std::nullopt;
        auto games = data::JsonRecords::ParseList<data::PromotedGame>(list->games);
        if (!games) return std::nullopt;
        std::erase_if(*games, [](const data::PromotedGame& game) {
            if (services::WebService::IsWebAddress(game.playStore)) return false;
            engine::Log::Warning("GamePromotionManager: {} has no web address for its store page", game.package);
            return true;
        });
        return games;
    } catch (const data::JsonRecords::JsonError& error) {
        engine::Log::Warning("GamePromotionManager: the list does not parse: {}", error.what());
        return std::nullopt;
    }
}

engine::Routine GamePromotionManager::LoadGames() {
    if (!services::WebService::IsWebAddress(jsonURL)) {
        engine::Log::Warning("GamePromotionManager: no list to download at \"{}\"", jsonURL);
        co_return;
    }
    auto answer = std::make_shared<services::WebService::Answer>();
    co_await services::WebService::Fetch(jsonURL, answer);
    if (answer->outcome != services::TaskOutcome::Completed) {
        // bytesOrCause holds the cause here, but the list's text once the outcome is Completed.
        engine::Log::Info("GamePromotionManager: the list could not be downloaded: {}", answer->bytesOrCause);
        co_return;
    }
    auto games = ParseList(answer->bytesOrCause);
    if (!games) {
        engine::Log::Info("GamePromotionManager: the downloaded list holds no games");
        co_return;
    }
    gameList.clear();
    for (auto& game : *games) gameList.push_back(std::make_shared<data::PromotedGame>(std::move(game)));
    // The order matters: the discard compares against the rewarded list, so that must be loaded
    // first, and pictures start after the discard so that none is fetched for a game that won't be
    // offered.
    LoadRewardedGames();
    DiscardRewardedGames();
    LoadGameImages();
    OnLoadGames();
}

void GamePromotionManager::LoadRewardedGames() {
    if (auto saved = data::SaveManager::GetPromotedGames()) {
        rewardedGameList = std::move(*saved);
        return;
    }
    rewardedGameList = {};
    // With nothing saved, this app's own package becomes the first rewarded entry, which lets
    // DiscardRewardedGames drop the running game too.
    data::PromotedGame self;
    self.package = engine::App::Identifier();
    rewardedGameList.games.push_back(std::move(self));
}

void GamePromotionManager::DiscardRewardedGames() {
    std::erase_if(gameList, [this](const Game& game) {
        return std::ranges::any_of(rewardedGameList.games,
                                   [&game](const data::PromotedGame& rewarded) { return rewarded.Equals(*game); });
    });
}

void GamePromotionManager::LoadGameImages() {
    for (const Game& game : gameList) StartRoutine(LoadImageOf(game));
}

void GamePromotionManager::MoveToRewardList(const data::PromotedGame& movedGame) {
    // Copied first, because movedGame may refer to an object that only gameList keeps alive, and
    // the erase below would free it.
    const data::PromotedGame moved = movedGame;
    std::erase_if(gameList, [&moved](const Game& game) { return game->Equals(moved); });
    rewardedGameList.games.push_back(moved);
    // The stored copy gives up its share of the picture, since the rewarded list stays in memory
    // after the offer ends.
    rewardedGameList.games.back().imageSprite.reset();
    data::SaveManager::SetPromotedGames(rewardedGameList);
}

}  // namespace commerce
