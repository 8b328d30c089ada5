/*
 * Gathers a customer's order money and tip, then pays both into the level in one go. Awake lists
 * the tip visuals and clears the state, SetPriceAndActivate works out the tip and opens the spot,
 * and TakeTheTip pays, clears and notifies the linked seat. Order money has to be added before
 * pricing, because the tip is a share of it. The isActive flag guards both pricing and taking.
 */
#include "TipCell.h"

#include <cmath>

#include "CustomerCell.h"
#include "Tip.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/GamePlayController.h"
#include "level/GamePlayData.h"
#include "shell/developer/Cheater.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"
#include "shell/sound/SoundManagerWwise.h"
#include "tutorial/GameTutorialManager.h"

namespace level {

ENGINE_TYPE(TipCell);

namespace {

constexpr int kEarnMoreFactor = 10;

bool EarnMore() {
    return shell::Cheater::IsActive && shell::Cheater::Instance &&
           shell::Cheater::Instance->CheaterOptions.EnableEarnMore;
}

float ExperienceMultiplier() {
    auto* requirements = data::MapRequirementsInfo::Instance();
    auto* common = data::CommonDataManager::Instance.Get();
    if (!requirements || !common) return 1;
    return requirements->GetModifierByMapID(common->MapID());
}

}  // namespace

void TipCell::Describe(engine::Fields<TipCell>& fields) {
    fields("baseTipUpgradeIncRatio", &TipCell::baseTipUpgradeIncRatio);
    fields.Call("TakeTheTip", &TipCell::TakeTheTip)
        .Call("ActivateOnlyVisuals", &TipCell::ActivateOnlyVisuals)
        .Call("DeactivateOnlyVisuals", &TipCell::DeactivateOnlyVisuals);
}

void TipCell::Awake() {
    image = GetObject().Get<engine::Image>();
    for (size_t i = 0; i < GetObject().ChildCount(); ++i) {
        engine::Object& child = GetObject().Child(i);
        // A visual's place in this list is the tipID that shows it, so the order of the children
        // matters. Children already switched off are skipped, which moves later ones down.
        if (!child.ActiveSelf()) continue;
        if (auto* tip = child.Get<Tip>()) tipTypes.emplace_back(tip);
    }
    tipUpgradeIncRatio = baseTipUpgradeIncRatio;
    Clear();
}

void TipCell::OnEnable() {
    // Removing first keeps a single registration when the object is enabled again, since only
    // OnDestroy unregisters. A disabled spot therefore still gets the reset.
    GamePlayController::OnResetGameMechanics.Remove(this, &TipCell::DeactivateTheTip);
    GamePlayController::OnResetGameMechanics.Add(this, &TipCell::DeactivateTheTip);
}

void TipCell::OnDestroy() {
    GamePlayController::OnResetGameMechanics.Remove(this, &TipCell::DeactivateTheTip);
}

void TipCell::SetLinkedCustomerCell(CustomerCell* cell) {
    linkedCustomerCell = cell;
}

void TipCell::UpgradeTipIncValue(int tipIncVal) {
    // Starts from the base, so a new call replaces the last upgrade instead of stacking on it:
    // with a base of 0.14, 10 gives 0.24.
    tipUpgradeIncRatio = static_cast<float>(tipIncVal) / 100.0f + baseTipUpgradeIncRatio;
}

void TipCell::SetPriceAndActivate(int tipID) {
    // The order money of one customer is priced once: a customer sent away again at time-up must
    // not double it, or tip on it, a second time.
    if (isActive) return;
    auto* controller = GamePlayController::Instance.Get();
    if (controller && controller->GamePlayData().isDoublePriceEnabled) inGameEarnings *= 2;
    const float product = static_cast<float>(tipID * inGameEarnings);
    // At a ratio of 0.14, tipID 2 and 30 coins of orders give 2 * 30 * 0.14 = 8.4, rounded up to
    // 9. A tipID of 0 adds no tip, but the order money still waits to be taken.
    tipEarnings += static_cast<int>(std::ceil(tipUpgradeIncRatio * product));
    ActivateTheVisual(tipID);
}

void TipCell::ActivateTheVisual(int tipID) {
    // An index with no visual leaves isActive as it was, so an idle spot stays idle.
    if (tipID < 0 || tipID >= static_cast<int>(tipTypes.size())) return;
    isActive = true;
    lastActivatedTipId = tipID;
    if (tipTypes[tipID]) tipTypes[tipID]->GetObject().SetActive(true);
    MakeRaycast(true);
}

void TipCell::ActivateOnlyVisuals() {
    if (!isActive || lastActivatedTipId < 0 || lastActivatedTipId >= static_cast<int>(tipTypes.size())) return;
    if (tipTypes[lastActivatedTipId]) tipTypes[lastActivatedTipId]->GetObject().SetActive(true);
}

void TipCell::DeactivateOnlyVisuals() {
    // The amounts and isActive are kept, so ActivateOnlyVisuals can bring a waiting tip back; its
    // Tip then starts a new wait.
    for (auto& tip : tipTypes)
        if (tip) tip->GetObject().SetActive(false);
}

void TipCell::DeactivateTheTip() {
    Clear();
}

void TipCell::Clear() {
    isActive = false;
    tipEarnings = 0;
    inGameEarnings = 0;
    lastActivatedTipId = -1;
    MakeRaycast(false);
    DeactivateOnlyVisuals();
}

void TipCell::MakeRaycast(bool condition) {
    if (image) image->raycastTarget = condition;
}

void TipCell::OnPointerDown(const engine::PointerEvent&) {
    TakeTheTip();
}

void TipCell::TakeTheTip() {
    if (!isActive) return;
    auto* controller = GamePlayController::Instance.Get();
    if (EarnMore() && controller && controller->NoCustomerLeft()) {
        // Both parts grow before the sum below: 30 and 9 become 300 and 90, 390 in total.
        tipEarnings *= kEarnMoreFactor;
        inGameEarnings *= kEarnMoreFactor;
    }
    const int earnings = inGameEarnings + tipEarnings;
    if (controller) {
        GamePlayData& figures = controller->GamePlayData();
        figures.tipEarnings += tipEarnings;
        figures.inGameEarnings += inGameEarnings;
        controller->AddTotalInGameCoin(earnings, &GetObject());
        GrantExperience(earnings);
    }
    // Runs after the payment, which still needs both amounts, and before the calls below, so they
    // find the spot idle and a nested take returns at once.
    Clear();
    if (auto* flights = shell::GameCurrencyGoalAnimManager::Instance())
        flights->CreateInGameGoalAnimation(MainTarget::Coin, glm::vec3(GetObject().WorldPosition(), 0),
                                           kCoinFlightSeconds, kCoinGapSeconds, kCoinTokens);
    if (auto* sound = shell::SoundManagerWwise::Instance.Get()) sound->PlayEvent(shell::SoundManagerWwise::coin_taken);
    if (controller && controller->TutorialManager())
        controller->TutorialManager()->UpdateState(tutorial::TutorialEvent::TipTaken, nullptr, nullptr);
    if (linkedCustomerCell) linkedCustomerCell->ChangeCellAvailabilityFromTip();
}

void TipCell::GrantExperience(int earnings) {
    auto* controller = GamePlayController::Instance.Get();
    auto* common = data::CommonDataManager::Instance.Get();
    if (!controller || !common) return;
    // NOLINTNEXTLINE(bugprone-integer-division): a third of the earnings in whole coins
    const int gained = static_cast<int>(std::ceil(ExperienceMultiplier() * static_cast<float>(earnings / 3)));
    const int saved = data::SaveManager::GetExperiencePoints();
    const int updated = saved + gained;
    // Reaching the level's value exactly is not enough; it has to be passed.
    const bool levelUp = updated > common->GetExperienceValue(data::SaveManager::GetExperienceLevel());
    controller->SetGameExperience(saved, updated, levelUp);
}

}  // namespace level
