/*
 * Writes the player's score to the cloud store, reads back the top list, the statistics and the
 * player's own entry, and turns them into rows. Start asks for statistics and board; the board's
 * answer records whether the player is listed and then asks for the own entry, whose rank depends
 * on that. Every finished level writes and reads the own entry again. Answers arrive through
 * callbacks that check the component's life flag first, and rows come from a pool, so a row's look
 * is set afresh on each use.
 */
#include "LeaderBoardControl.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/save/SaveManager.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "level/screens/RestartMenu.h"
#include "online/login/GameServicesOfOSManager.h"
#include "online/storage/IStorageService.h"
#include "shell/toolkit/CountDownTimer.h"

namespace online {

ENGINE_TYPE(LeaderBoardControl);

using data::SaveManager;

namespace {

constexpr int kDaysOfWeek = 7;
constexpr int kWeekEndHour = 23;
constexpr int kWeekEndMinute = 59;
constexpr glm::vec3 kOwnRowFrom{0.95f, 0.95f, 0.95f};
constexpr glm::vec3 kOwnRowTo{1.05f, 1.05f, 1.0f};
constexpr float kOwnRowSeconds = 1.0f;
constexpr int kMedals = 3;

void SetText(engine::Object& row, std::string_view path, std::string text) {
    if (auto* label = row.Find<engine::Text>(path)) label->SetText(std::move(text));
}

// The first three places stand on their medals instead of the plain disc.
void ShowMedal(engine::Object& row, int orderNumber) {
    // Both the disc and the medal are set either way, since a pooled row may last have stood for
    // another place. Place 2 shows "social/medal-2" and hides the disc; place 4 does the reverse.
    const bool medal = orderNumber >= 1 && orderNumber <= kMedals;
    if (auto* disc = row.Find("Rank")) disc->SetActive(!medal);
    auto* picture = row.Find<engine::Image>("Medal");
    if (!picture) return;
    picture->GetObject().SetActive(medal);
    if (medal) picture->SetSprite(fmt::format("social/medal-{}", orderNumber));
}

std::string StatsText(const std::optional<LeaderboardStats>& stats) {
    if (!stats) return "null";
    return nlohmann::json{{"count", stats->scoreCount}, {"percentiles", stats->percentiles}}.dump();
}

}  // namespace

void LeaderBoardControl::Describe(engine::Fields<LeaderBoardControl>& fields) {
    fields("board", &LeaderBoardControl::board)("poolObject", &LeaderBoardControl::poolObject)(
        "leaderboardMemberAmount", &LeaderBoardControl::leaderboardMemberAmount);
    fields.Call("SetToFirebase", &LeaderBoardControl::SetToFirebase)
        .Call("GetOwnScore", &LeaderBoardControl::GetOwnScore)
        .Call("GetLeaderBoard", &LeaderBoardControl::GetLeaderBoard)
        .Call("GetLeaderboardStats", &LeaderBoardControl::GetLeaderboardStats);
}

void LeaderBoardControl::Awake() {
    leaderboardObject = engine::SceneFiles::LoadTemplate(kRowTemplate);
    engine::Object& panel = board ? *board : GetObject();
    contentTransform = panel.Find(kContentPath);
    ownLeaderbordTransform = panel.Find(kOwnRowPath);
    emptyNotice = panel.Find(kEmptyNoticePath);
    // Hidden until a board has actually been read; `GetLeaderBoard` decides from then on.
    if (emptyNotice) emptyNotice->SetActive(false);
    countDownTimer = panel.Get<shell::CountDownTimer>();
    if (leaderboardObject) engine::Pools::Create(*leaderboardObject, kPoolGrowth, kPoolMinimum);
    isInTopLeaderboard = false;
}

// Days count from Sunday as 0. On a Wednesday, 7 - 3 adds four days; on a Saturday, 7 - 6 adds
// one; on a Sunday, 7 - 0 adds a full week. Starting from midnight makes the added 23:59
// independent of the current time.
engine::Date LeaderBoardControl::WeekEnd(engine::Date now) {
    const engine::Date today = now.Midnight();
    return today.AddDays(kDaysOfWeek - today.DayOfWeek()).AddHours(kWeekEndHour).AddMinutes(kWeekEndMinute);
}

void LeaderBoardControl::OnEnable() {
    if (!countDownTimer) return;
    // Worked out anew on each enable, so a panel reopened after the week has turned counts to the
    // new end.
    countDownTimer->SetEndDate(WeekEnd(engine::Clock::Now()));
    // A countdown on a hidden panel starts by itself when the panel shows.
    if (countDownTimer->ActiveAndEnabled()) countDownTimer->StartTimer();
}

void LeaderBoardControl::OnDisable() {
    if (countDownTimer) countDownTimer->StopTimer();
}

void LeaderBoardControl::Start() {
    GetLeaderboardStats();
    GetLeaderBoard();
    // The write is registered ahead of the read, and OnDestroy must remove the same two handlers,
    // or the event would keep pointing at a destroyed component.
    level::RestartMenu::OnLevelFinishForLeaderboard.Add(this, &LeaderBoardControl::SetToFirebase);
    level::RestartMenu::OnLevelFinishForLeaderboard.Add(this, &LeaderBoardControl::GetOwnScore);
    SetToFirebase();
}

void LeaderBoardControl::OnDestroy() {
    level::RestartMenu::OnLevelFinishForLeaderboard.Remove(this, &LeaderBoardControl::SetToFirebase);
    level::RestartMenu::OnLevelFinishForLeaderboard.Remove(this, &LeaderBoardControl::GetOwnScore);
}

std::string LeaderBoardControl::EntryName() {
    std::string name = SaveManager::GetUserName();
    if (!name.empty()) return name;
    if (GameServicesOfOSManager::IsGameServicesAuthenticated()) {
        name = GameServicesOfOSManager::LocalUserName();
        if (!name.empty()) {
            SaveManager::SaveUserName(name);
            return name;
        }
    }
    // The default is not saved, so a later call can still pick up a name once the player has
    // signed in.
    return kDefaultName;
}

void LeaderBoardControl::SetToFirebase() {
    if (!SaveManager::HasStorageService()) return;
    // Coins are negated on the way out and negated back when a row is made: 250 earned is stored
    // as -250 and shown as 250.
    const LeaderboardEntry entry{SaveManager::GetAvatarIndex(), EntryName(), -SaveManager::GetEarnCoins()};
    SaveManager::GetStorageService().SetLeaderboardEntry(entry);
}

void LeaderBoardControl::GetLeaderboardStats() {
    if (!SaveManager::HasStorageService()) return;
    SaveManager::GetStorageService().RetrieveLeaderboardStats(
        [this, life = LifeFlag()](CloudRead<LeaderboardStats> stats) {
            // The answer may come after the component is destroyed, so the captured flag is tested
            // before any member is touched.
            if (!life->alive) return;
            // Logged before the value is moved into the member. An answer without a value also
            // replaces earlier statistics, which sends `RankOf` to its estimate.
            engine::Log::Info("Leaderboard stats: " + StatsText(stats.value));
            leaderboardStats = std::move(stats.value);
        });
}

void LeaderBoardControl::GetLeaderBoard() {
    if (!SaveManager::HasStorageService()) return;
    auto& storage = SaveManager::GetStorageService();
    const std::string ownId = storage.GetUserID();
    storage.RetrieveTopLeaderboardEntries(
        leaderboardMemberAmount, [this, ownId, life = LifeFlag()](CloudRead<LeaderboardMap> top) {
            if (!life->alive) return;
            // An unread board (offline) has its own notice; a read one may simply be empty.
            if (emptyNotice) emptyNotice->SetActive(!top.Failed() && (!top.value || top.value->empty()));
            // The place is the position in the map's own order, counted even when there is no
            // container for the rows. If the player's id comes third, `topLeaderboardOwnOrder`
            // becomes 3.
            int order = 0;
            for (const auto& [uid, entry] : top.value.value_or(LeaderboardMap{})) {
                ++order;
                if (uid == ownId) {
                    isInTopLeaderboard = true;
                    topLeaderboardOwnOrder = order;
                }
                if (contentTransform)
                    InstantiateLeaderboardMember(order, entry.userName, -entry.earnCoin, entry.avatarIndex,
                                                 *contentTransform, false);
            }
            // Asked for after the loop, when it is settled whether the player is listed. This also
            // runs when the board could not be read, so the own row does not depend on it.
            GetOwnScore();
        });
}

void LeaderBoardControl::GetOwnScore() {
    if (!SaveManager::HasStorageService()) return;
    SaveManager::GetStorageService().RetrieveLeaderboardEntry(
        [this, life = LifeFlag()](CloudRead<LeaderboardEntry> entry) {
            if (!life->alive || !ownLeaderbordTransform) return;
            // Cleared when the answer arrives rather than when it is asked for, so two overlapping
            // requests do not leave two rows. An answer without an entry leaves the place blank.
            ClearOwnRow();
            if (!entry.value) return;
            const int rank = isInTopLeaderboard ? topLeaderboardOwnOrder
                                                : RankOf(entry.value->earnCoin, leaderboardStats,
                                                         engine::Random::Shared(), leaderboardMemberAmount);
            InstantiateLeaderboardMember(rank, entry.value->userName, -entry.value->earnCoin, entry.value->avatarIndex,
                                         *ownLeaderbordTransform, true);
        });
}

void LeaderBoardControl::ClearOwnRow() {
    // The children are collected first because despawning can take a row out of the parent, which
    // would shift the indices mid-loop.
    std::vector<engine::Object*> rows;
    for (size_t i = 0; i < ownLeaderbordTransform->ChildCount(); ++i) rows.push_back(&ownLeaderbordTransform->Child(i));
    for (engine::Object* row : rows) {
        // A row the pool does not take back, such as one instantiated directly, is hidden and
        // destroyed instead.
        if (engine::Pools::Despawn(*row)) continue;
        row->SetActive(false);
        engine::Destroy(*row);
    }
}

// Expects the cuts in ascending order of negated coins, like `earnCoin` itself. With 1000 scores,
// cuts -900, -600, -300, -100 and an `earnCoin` of -500, two cuts are passed; a band holds 250, so
// the rank is 500 plus a draw from the range 0 to 250.
int LeaderBoardControl::RankOf(int earnCoin, const std::optional<LeaderboardStats>& stats, engine::Random& random,
                               int listed) {
    // The fixed floor of 110 lies below the default list of 100; a list of 110 or more would reach
    // into the estimates.
    const auto estimate = [&] { return kEstimateFloor + random.Range(0, kEstimateSpread); };
    if (!stats || stats->percentiles.empty()) return estimate();
    const auto& cuts = stats->percentiles;
    const int bands = static_cast<int>(cuts.size());
    int index = 0;
    while (index < bands && cuts[index] <= earnCoin) ++index;
    const int band = stats->scoreCount / bands;
    int rank = index * band;
    // Past the last cut there is no band left to draw from, so the rank stays at the bands' total.
    // With fewer scores than bands, `band` is 0 and so is the rank, which the next line turns into
    // an estimate.
    if (index < bands && band > 0) rank += random.Range(0, band);
    return rank <= listed ? estimate() : rank;
}

void LeaderBoardControl::InstantiateLeaderboardMember(int orderNumber, const std::string& userNameText, int coinAmount,
                                                      int /*avatarIndex*/, engine::Object& parentTransform,
                                                      bool isOwnScore) {
    if (!leaderboardObject) return;
    engine::Object* row = engine::Pools::Spawn(*leaderboardObject, parentTransform);
    // Falls back to a plain instance when the pool gives no row.
    if (!row) row = &engine::SceneFiles::Instantiate(*leaderboardObject, parentTransform);
    // A reused row may sit anywhere among its siblings; moving it last keeps the rows in the order
    // they were made, which for the top list is by place.
    row->SetAsLastSibling();
    row->SetName(fmt::format("Row{}", orderNumber));
    // Undoes the scale that a pooled row may keep from an earlier use as the own row.
    row->SetScale(glm::vec3(1.0f));
    SetText(*row, "CoinAmountText", std::to_string(coinAmount));
    SetText(*row, "OrderNumberText", std::to_string(orderNumber));
    SetText(*row, "UserNameText", userNameText);
    if (auto* mark = row->Find("OwnMark")) mark->SetActive(isOwnScore);
    ShowMedal(*row, orderNumber);
    if (!isOwnScore) return;
    row->SetScale(kOwnRowFrom);
    engine::TweenScale(*row, kOwnRowTo, kOwnRowSeconds);
}

}  // namespace online
