/*
 * Sends collected goal and currency particles flying from a start position to the matching place
 * in the interface. Awake registers the shared instance and looks up the targets, and Start
 * fetches the particle manager. Each Create method then checks that what it needs is present,
 * picks a particle template, an end point and a count, and leaves the movement to a routine of the
 * particle manager. A missing piece means no animation rather than an error.
 */
#include "GameCurrencyGoalAnimManager.h"

#include "engine/core/Object.h"
#include "level/GamePlayController.h"
#include "shell/effects/ParticleManager.h"

namespace shell {

using data::MoneyType;
using engine::Object;

ENGINE_TYPE(GameCurrencyGoalAnimManager);

void GameCurrencyGoalAnimManager::Awake() {
    instance = this;
    // Any of these lookups may give null, for instance in a scene without that bar; the Create
    // methods test for it before use.
    inGameTopBarGoalLoc = FindAbove(kInGameGoal);
    const std::string bar = std::string(kTopBar) + "/";
    menuCoinBar = FindAbove(bar + kCoinBar);
    menuDiamondBar = FindAbove(bar + kDiamondBar);
    menuEnergyBar = FindAbove(bar + kEnergyBar);
}

void GameCurrencyGoalAnimManager::Start() {
    // Looked up on this same object; until it is found, both Create methods return without doing
    // anything.
    particleManager = GetObject().Get<ParticleManager>();
    InitializeMoneyTypeUIManager();
}

void GameCurrencyGoalAnimManager::OnDestroy() {
    // A manager that woke later has replaced the instance, and destroying the older one must not
    // clear the newer registration.
    if (instance.Get() == this) instance.Reset();
}

Object* GameCurrencyGoalAnimManager::FindAbove(const std::string& path) const {
    // From the manager's own object up: the HUD and the top bar are its siblings' children.
    for (Object* at = &GetObject(); at; at = at->Parent())
        if (Object* found = at->Find(path)) return found;
    return nullptr;
}

void GameCurrencyGoalAnimManager::InitializeMoneyTypeUIManager() {
    // Retried while still null, which is why the currency animation calls it again before using
    // the rows.
    if (!moneyTypeUIManager) moneyTypeUIManager = MoneyTypeUIManager::Instance();
}

void GameCurrencyGoalAnimManager::CreateInGameGoalAnimation(level::MainTarget goal, glm::vec3 startPos, float overtime,
                                                            float waitTimeInBetween, int particleAmountToSpawn) {
    const level::GamePlayController* running = level::GamePlayController::Instance.Get();
    // Only the running level's own target is animated: a Like event in a level that counts coins
    // shows nothing here.
    if (!running || goal != running->Target().target || !particleManager || !inGameTopBarGoalLoc) return;
    const engine::TemplateName* token = nullptr;
    switch (goal) {
        case level::MainTarget::Coin: token = &particleManager->CoinCollectParticle(); break;
        case level::MainTarget::Customer: token = &particleManager->GoalCustomerCollect(); break;
        case level::MainTarget::Order: token = &particleManager->GoalOrderCollect(); break;
        case level::MainTarget::Like: token = &particleManager->GoalLikeCollect(); break;
    }
    // The pointer stays null for a goal outside the cases above; an empty name means there is no
    // template to spawn.
    if (!token || token->Empty()) return;
    // The goal's position is read once, at launch, so particles head for where it was then.
    const glm::vec3 endPos(inGameTopBarGoalLoc->WorldPosition(), 0);
    StartRoutine(particleManager->MoveParticleObjectCoroutine(*token, startPos, endPos, overtime, waitTimeInBetween,
                                                              particleAmountToSpawn));
}

void GameCurrencyGoalAnimManager::CreateNonGameCurrencyAnimation(MoneyType moneyType, glm::vec3 startPos,
                                                                 float overtime, float waitTimeInBetween,
                                                                 int particleAmountToSpawn) {
    InitializeMoneyTypeUIManager();
    if (!moneyTypeUIManager || !particleManager) return;
    const MoneyTypeUI* row = moneyTypeUIManager->GetMoneyData(moneyType);
    // The row is copied into the member, which keeps the last requested kind until the next call;
    // an unknown kind clears it.
    foundMoneyTypeUI = row ? std::optional<MoneyTypeUI>(*row) : std::nullopt;
    if (!foundMoneyTypeUI || foundMoneyTypeUI->particleSystem.Empty()) return;

    // Coins and diamonds fly as many as asked to their bars, energy once to its bar, and the other
    // kinds once to the world's origin.
    glm::vec3 endPos(0);
    int amount = 1;
    const Object* bar = nullptr;
    // Tells kinds that need a bar from those that fly to the origin. Both can have a null bar, but
    // only the first must then give up, or a coin would fly to the origin.
    const bool toBar =
        moneyType == MoneyType::Coin || moneyType == MoneyType::Diamond || moneyType == MoneyType::Health;
    if (moneyType == MoneyType::Coin) bar = menuCoinBar.Get();
    if (moneyType == MoneyType::Diamond) bar = menuDiamondBar.Get();
    if (moneyType == MoneyType::Health) bar = menuEnergyBar.Get();
    // When asked for 8, coins and diamonds send 8, while energy and the kinds without a bar keep
    // the 1 set above.
    if (moneyType != MoneyType::Health && toBar) amount = particleAmountToSpawn;
    if (toBar && !bar) return;  // no top bar in this scene to fly to
    if (bar) endPos = glm::vec3(bar->WorldPosition(), 0);
    StartRoutine(particleManager->MoveParticleObjectCoroutine(foundMoneyTypeUI->particleSystem, startPos, endPos,
                                                              overtime, waitTimeInBetween, amount));
}

}  // namespace shell
