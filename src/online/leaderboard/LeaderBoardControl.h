#pragma once
// The weekly leaderboard: the player's entry written after every level, the week's top list, the
// player's own row with its rank, and the countdown to the end of the week.

#include <optional>
#include <string>

#include "LeaderboardEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Random;
class Template;
}  // namespace engine

namespace shell {
class CountDownTimer;
}

namespace online {

// Lives on an object that stays active for the whole main menu, so that it starts with the scene
// and hears every level end, while the rows it makes go into the leaderboard panel (`board`,
// its own object when not set), which may sit on a screen that is switched off. The top list is
// asked for once per scene; the own entry is written at start and after every finished level,
// and the own row is rebuilt on every answer. Nothing is asked or written without a cloud store.
class LeaderBoardControl : public engine::Component {
public:
    static constexpr const char* kRowTemplate = "Prefabs/LeaderBoardPrefab";
    static constexpr const char* kContentPath = "ScrollRect/Viewport/Content";
    static constexpr const char* kOwnRowPath = "ScrollRect/OwnLeaderboardObject";
    // Shown over the list while the week's board has been read and holds nobody yet.
    static constexpr const char* kEmptyNoticePath = "ScrollRect/Viewport/EmptyNotice";
    static constexpr const char* kDefaultName = "Player";
    static constexpr int kPoolGrowth = 1;
    static constexpr int kPoolMinimum = 30;
    // An estimated rank is drawn from this band, below the listed top.
    static constexpr int kEstimateFloor = 110;
    static constexpr int kEstimateSpread = 100;

    static void Describe(engine::Fields<LeaderBoardControl>& fields);

    void SetToFirebase();
    void GetOwnScore();
    void GetLeaderBoard();
    void GetLeaderboardStats();
    void InstantiateLeaderboardMember(int orderNumber, const std::string& userNameText, int coinAmount, int avatarIndex,
                                      engine::Object& parentTransform, bool isOwnScore);

    // The own row's rank: exact when the player is in the top list, otherwise estimated from the
    // statistics' percentile bands and never inside the listed top.
    static int RankOf(int earnCoin, const std::optional<LeaderboardStats>& stats, engine::Random& random, int listed);
    // The name the entry carries: the saved one, else the game services' name (then saved), else
    // "Player".
    static std::string EntryName();
    // The end of the countdown: the coming Sunday at 23:59, a week on when today is Sunday.
    static engine::Date WeekEnd(engine::Date now);

    int leaderboardMemberAmount = 100;
    bool isInTopLeaderboard = false;
    int topLeaderboardOwnOrder = 0;
    std::optional<LeaderboardStats> leaderboardStats;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ClearOwnRow();

    engine::Ref<engine::Object> board;
    engine::Ref<engine::Object> contentTransform;
    engine::Ref<engine::Object> ownLeaderbordTransform;
    engine::Ref<engine::Object> emptyNotice;
    engine::Ref<shell::CountDownTimer> countDownTimer;
    const engine::Template* leaderboardObject = nullptr;
    // Kept for the scene files that name it; the rows come from the pool of the row template.
    engine::Ref<engine::Object> poolObject;
};

}  // namespace online
