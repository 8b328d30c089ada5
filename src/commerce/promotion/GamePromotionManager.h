#pragma once
// Cross-promotion: which of our other games the player is offered.

#include <memory>
#include <string>
#include <vector>

#include "data/records/PromotionList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace commerce {

// Downloads the list of promoted games at start, drops this game and those already installed
// through the promotion, starts their pictures and lets the platform's manager offer the rest
// one at a time. A list that fails to download or to parse offers nothing for the run.
class GamePromotionManager : public engine::Component {
public:
    using OnGameInstall = engine::Event<const data::PromotedGame&>;
    using Game = std::shared_ptr<data::PromotedGame>;

    // Raised when the game on offer has been installed.
    OnGameInstall OnGameInstallNotifier;
    // The address of the list, set in the scene.
    std::string jsonURL;
    Game pendingGame;
    std::vector<Game> gameList;
    data::PromotionList rewardedGameList;

    static void Describe(engine::Fields<GamePromotionManager>& fields);

    const Game& GetPendingGame() const { return pendingGame; }
    // Takes the game off the offer and saves it among the rewarded ones.
    void MoveToRewardList(const data::PromotedGame& movedGame);

    // The saved rewarded games, or a list of this game alone.
    void LoadRewardedGames();
    void DiscardRewardedGames();
    void LoadGameImages();
    engine::Routine LoadGames();
    // The games of a downloaded list, or none when it does not parse or has no "games"; games
    // whose store page is no web address are left out.
    static std::optional<std::vector<data::PromotedGame>> ParseList(std::string_view json);

protected:
    void Awake() override;
    void Start() override;

    virtual void InitAwake() = 0;
    virtual void InitStart() = 0;
    virtual void OnLoadGames() = 0;
};

}  // namespace commerce
