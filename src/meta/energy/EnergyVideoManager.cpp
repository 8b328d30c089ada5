/*
 * Looks up the popup's widgets once, refreshes its texts whenever it is enabled, and turns a tap
 * into either a rewarded ad or a diamond purchase. Both ways need the energy service, and when
 * they succeed both end in ClosePanel, which locks the buttons and leaves the closing to a delayed
 * routine. The price is the state they share: the label, the funds check, the charge and the
 * analytics event read the one stored value, so they agree within a purchase.
 */
#include "EnergyVideoManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "EnergyManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/save/SaveBatch.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/warnings/WarningPopupManager.h"

namespace meta {

ENGINE_TYPE(EnergyVideoManager);

namespace {

using data::MoneyType;
using data::SaveManager;

constexpr const char* kFillUp = "FillUp_Energy";
constexpr const char* kNoDiamondWarning = "NoDiamondPopupMenu";

// Does nothing without a popup manager, so a caller need not check for one.
void Warn(const char* warning) {
    if (auto* warnings = shell::WarningPopupManager::Instance()) warnings->ShowWarningByName(warning);
}

}  // namespace

void EnergyVideoManager::Describe(engine::Fields<EnergyVideoManager>& fields) {
    fields("RewardedHeartCount", &EnergyVideoManager::RewardedHeartCount)("anEnergyCost",
                                                                          &EnergyVideoManager::anEnergyCost);
    fields("startNow", &EnergyVideoManager::startNow);
    fields.Call("WatchVideoForHeart", &EnergyVideoManager::WatchVideoForHeart);
    fields.Call("FillUpEnergy", &EnergyVideoManager::FillUpEnergy);
}

// With a unit cost of 100, a maximum of 5 and 3 units held, the price is 200. Holding more than
// the maximum counts as nothing missing, so the price never turns negative through a surplus.
// Without the energy service the last computed price stands.
int EnergyVideoManager::MissingUnitsPrice() const {
    const auto* energy = EnergyManager::Instance();
    if (!energy) return requiredDiamondToFillEnergy;
    const int missing = std::max(0, energy->MaxEnergyCount() - SaveManager::GetMoneyCount(MoneyType::Health));
    return anEnergyCost * missing;
}

void EnergyVideoManager::Awake() {
    engine::Object& self = GetObject();
    // closeButton gets no listener here; the reference is kept so that it can be locked together
    // with the other two.
    closeButton = self.Find<engine::Button>("AlertFrame/CloseButton");
    watchAdForEnergyButton = self.Find<engine::Button>("AlertFrame/WatchAdButton");
    fillUpEnergyButton = self.Find<engine::Button>("AlertFrame/FullUpEnergyButton");
    diamondQuantityText = self.Find<engine::Text>("AlertFrame/FullUpEnergyButton/DiamondQuantityText");
    informationText = self.Find<engine::Text>("AlertFrame/InformationText");
    rewardedHeartCountText = self.Find<engine::Text>("AlertFrame/WatchAdButton/RewardedHeartCountText");
    if (watchAdForEnergyButton)
        watchAdForEnergyButton->onClick.AddListener(this, &EnergyVideoManager::WatchVideoForHeart);
    if (fillUpEnergyButton) fillUpEnergyButton->onClick.AddListener(this, &EnergyVideoManager::FillUpEnergy);
}

void EnergyVideoManager::OnEnable() {
    if (const auto* energy = EnergyManager::Instance()) {
        // Must come before the price label is written below. Without the service the label shows
        // the price left from before, 0 at first.
        requiredDiamondToFillEnergy = MissingUnitsPrice();
        // The pattern comes from the translation, so fmt can only check it at run time; its
        // placeholders must fit the single argument passed.
        const std::string format = engine::Localization::Translate(kRenewTimeTerm);
        if (informationText)
            informationText->SetText(
                engine::Localization::FixRightToLeft(fmt::format(fmt::runtime(format), energy->WaitInterval())));
    }
    if (rewardedHeartCountText) rewardedHeartCountText->SetText(fmt::format("+{}", RewardedHeartCount));
    if (diamondQuantityText) diamondQuantityText->SetText(fmt::format("{}", requiredDiamondToFillEnergy));
    // Undoes the lock that ClosePanel set; otherwise a popup reopened after a refill would come up
    // with dead buttons.
    SetButtonsInteractable(true);
}

void EnergyVideoManager::SetButtonsInteractable(bool interactable) {
    // The list holds pointers to the references, so the inner test is whether the widget was
    // found.
    for (const auto* button : {&closeButton, &watchAdForEnergyButton, &fillUpEnergyButton})
        if (*button) (*button)->SetInteractable(interactable);
}

void EnergyVideoManager::WatchVideoForHeart() {
    using commerce::AdsManager;
    AdsManager::ShowRewardedAdOrWarn(AdsManager::ShowAdSourceType::Health, *this, &EnergyVideoManager::OnAdsResult);
}

void EnergyVideoManager::OnAdsResult(commerce::AdsManager::ShowAdsResult result) {
    // Any other result gives nothing and leaves the popup open and unlocked, so the player can
    // choose again.
    if (result != commerce::AdsManager::ShowAdsResult::Completed) return;
    auto* energy = EnergyManager::Instance();
    if (!energy) return;
    energy->IncrementTheEnergy(RewardedHeartCount, "Watch_Video");
    engine::Log::Info("User EARNED reward and closed video");
    ClosePanel();
}

void EnergyVideoManager::FillUpEnergy() {
    auto* energy = EnergyManager::Instance();
    if (!energy) return;
    // Units may have come in since the panel opened: the price is of those missing now.
    requiredDiamondToFillEnergy = MissingUnitsPrice();
    if (diamondQuantityText) diamondQuantityText->SetText(fmt::format("{}", requiredDiamondToFillEnergy));
    if (!SaveManager::HasSufficientMoney(MoneyType::Diamond, requiredDiamondToFillEnergy))
        return Warn(kNoDiamondWarning);
    // Lives until the method returns, so both the charge and the fill fall within its scope. It
    // needs a name: an unnamed temporary would end on this very line.
    const data::SaveBatch payAndFill;
    SaveManager::DecreaseMoneyTypeCount(MoneyType::Diamond, requiredDiamondToFillEnergy);
    Quorvex::Analytics::AnalyticsBroadcaster::LogSpendVirtualCurrency(
        kFillUp, kFillUp, data::EnumName(MoneyType::Diamond), static_cast<float>(requiredDiamondToFillEnergy));
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
        sounds->PlayEvent(shell::SoundManagerWwise::diamond_spent);
    // Passes the size of the whole bar, not the number of units that were missing.
    energy->TakeTheEnergy(energy->MaxEnergyCount());
    ClosePanel();
}

void EnergyVideoManager::ClosePanel() {
    // Locking comes first, so that a second tap during the wait cannot start another purchase.
    SetButtonsInteractable(false);
    // A video can end after the player has closed the popup: it is closed already.
    if (!ActiveAndEnabled()) return;
    StartRoutine(CloseLater());
}

engine::Routine EnergyVideoManager::CloseLater() {
    // Real seconds: the panel also opens over a paused level.
    co_await engine::RealSeconds(kCloseDelaySeconds);
    // Climbs to the object just below the root: from root, MenuCanvas, popup it stops at
    // MenuCanvas. If that object has another name, the canvas is looked for beneath it.
    engine::Object* top = &GetObject();
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    engine::Object* canvas = top->Name() == "MenuCanvas" ? top : top->Find("MenuCanvas");
    if (auto* menus = canvas ? canvas->Get<shell::MenuSystem>() : nullptr) menus->GoBack();
}

}  // namespace meta
