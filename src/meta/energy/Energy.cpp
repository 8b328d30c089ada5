/*
 * Draws the energy bar from the saved Health balance and the manager's maximum. Awake finds the
 * parts and listens for balance changes, which lead to SetEnergyCountInUI, the one place that
 * chooses between the count and the unlimited display. The unlimited display starts a countdown
 * whose end calls the same method again, so the bar returns to the count by itself. Taps choose a
 * popup from the same balance and maximum.
 */
#include "Energy.h"

#include <fmt/format.h>

#include "EnergyManager.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/menus/MenuSystem.h"
#include "shell/toolkit/CountDownTimer.h"

namespace meta {

ENGINE_TYPE(Energy);

namespace {

using data::MoneyType;
using data::SaveManager;

}  // namespace

void Energy::Describe(engine::Fields<Energy>& fields) {
    fields("gainedEnergy", &Energy::gainedEnergy);
    fields.Call("OnEnergyBarClicked", &Energy::OnEnergyBarClicked);
}

void Energy::Awake() {
    engine::Object& self = GetObject();
    if (auto* fill = self.Find("EnergyBarFiller")) filler = fill->Get<engine::Image>();
    energyCount = self.FindInChildren<engine::Text>(true);
    if (gainedEnergy) {
        // The resting position is noted here, before any pop, because Pop puts the object back to
        // it each time.
        initialGainedEnergyPos = gainedEnergy->GetTransform().position;
        gainedEnergy->SetActive(false);
    }
    energyButton = self.FindInChildren<engine::Button>(true);
    heartManager = EnergyManager::Instance();
    if (auto* timer = self.Find("InfiniteTimer")) {
        infiniteCountDownTimer = timer->Get<shell::CountDownTimer>();
        timer->SetActive(false);
    }
    // The handle is kept so that OnDestroy can remove the listener.
    moneyListener = SaveManager::OnMoneyAmountChanged.Add([this](MoneyType type) { UpdateEnergy(type); }, LifeFlag());
    if (energyButton) energyButton->onClick.AddListener(this, &Energy::OnEnergyBarClicked);
}

void Energy::OnDestroy() {
    SaveManager::OnMoneyAmountChanged.Remove(moneyListener);
}

void Energy::UpdateEnergy(MoneyType moneyType) {
    // The event reports changes of every money type; the others do not touch this bar. A change
    // reported here redraws without a pop, which a caller asks for through SetEnergyCountInUI.
    if (moneyType == MoneyType::Health) SetEnergyCountInUI(false);
}

void Energy::SetEnergyCountInUI(bool showAnim) {
    if (showAnim) Pop();
    // Without a manager the default maximum stands in, so the bar can still be drawn.
    const auto* manager = EnergyManager::Instance();
    const int maximum = manager ? manager->MaxEnergyCount() : EnergyManager::kDefaultMaxEnergyCount;
    if (EnergyManager::HasUnlimitedEnergy()) {
        if (energyCount) energyCount->SetText(kInfinity);
        if (filler) filler->SetFillAmount(1);
        ActivateInfiniteTimer(engine::Date::FromBinary(SaveManager::GetUnlimitedMoneyExpireDate(MoneyType::Health)));
        return;
    }
    const int balance = SaveManager::GetMoneyCount(MoneyType::Health);
    if (energyCount) energyCount->SetText(fmt::format("{}/{}", balance, maximum));
    // A balance of 3 with a maximum of 5 shows "3/5" and a fill of 0.6. The cast keeps the
    // division from dropping the fraction, and the test avoids dividing by zero. The balance is
    // not capped here, so the text can read "7/5".
    if (filler) filler->SetFillAmount(maximum > 0 ? static_cast<float>(balance) / maximum : 0);
    if (infiniteCountDownTimer) infiniteCountDownTimer->GetObject().SetActive(false);
}

void Energy::Pop() {
    if (!gainedEnergy) return;
    gainedEnergy->SetActive(true);
    gainedEnergy->SetPosition(initialGainedEnergyPos);
    // The callbacks hold their own reference and test it, because the object can go away during
    // the animation.
    engine::Ref<engine::Object> pop = gainedEnergy;
    const auto scale = [pop](float eased) {
        // Grows from 1 at eased 0 to 1.45 at eased 1. The second tween runs the other way and then
        // hides the object, so the whole pop takes 0.8 seconds.
        if (pop) pop->SetScale(glm::vec3(1 + (kPopScale - 1) * eased));
    };
    engine::Tweens::Add(*this, scale, kPopSeconds, engine::Ease::Out).OnComplete([this, pop] {
        engine::Tweens::Add(
            *this,
            [pop](float eased) {
                if (pop) pop->SetScale(glm::vec3(kPopScale - (kPopScale - 1) * eased));
            },
            kPopSeconds, engine::Ease::In)
            .OnComplete([pop] {
                if (pop) pop->SetActive(false);
            });
    });
}

void Energy::ActivateInfiniteTimer(engine::Date unlimitedEndDate) {
    if (!infiniteCountDownTimer) return;
    engine::Object& timer = infiniteCountDownTimer->GetObject();
    // An end date that has been reached hides the timer instead of starting a countdown with no
    // time left.
    if (unlimitedEndDate <= engine::Clock::Now()) {
        timer.SetActive(false);
        return;
    }
    infiniteCountDownTimer->SetEndDate(unlimitedEndDate);
    // The timer's action can outlive this bar, so it holds a reference that it tests before the
    // redraw.
    engine::Ref<Energy> self(this);
    infiniteCountDownTimer->AddOnCountDownFinishAction([self] {
        if (self) self->SetEnergyCountInUI(false);
    });
    timer.SetActive(true);
    infiniteCountDownTimer->StartTimer();
}

void Energy::OnEnergyBarClicked() {
    auto* menus = GetObject().FindInParents<shell::MenuSystem>();
    if (!menus) return;
    const auto* manager = EnergyManager::Instance();
    const int maximum = manager ? manager->MaxEnergyCount() : EnergyManager::kDefaultMaxEnergyCount;
    // With a maximum of 5, a balance of 4 opens the refill popup, while 5 or more opens the full
    // notice.
    const bool missing = SaveManager::GetMoneyCount(MoneyType::Health) < maximum;
    menus->ShowScreen(missing ? kNotEnoughEnergyPopUp : kEnergyIsFullPopUp, shell::MenuSystem::kDefaultFade, nullptr);
}

}  // namespace meta
