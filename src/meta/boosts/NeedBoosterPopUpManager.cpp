/*
 * Picks a held boost after a failed level, prepares the popup for it and shows the popup once the
 * menus are idle. Start chooses the kind, SetBoostAndShowPopUp fills in the picture and the equip
 * button, and a routine does the showing. The picture and the toggle both come from BoostManager's
 * button of that kind, so that manager must have run its Awake first.
 */
#include "NeedBoosterPopUpManager.h"

#include "BoostButton.h"
#include "BoostManager.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/menus/MenuScreen.h"
#include "shell/menus/MenuSystem.h"

namespace meta {

ENGINE_TYPE(NeedBoosterPopUpManager);

using data::MoneyType;

namespace {

// The order in which a held boost is offered.
constexpr MoneyType kOfferOrder[] = {MoneyType::BoostInstantCook, MoneyType::BoostDoublePrice,
                                     MoneyType::BoostBurnProof};

}  // namespace

void NeedBoosterPopUpManager::Describe(engine::Fields<NeedBoosterPopUpManager>&) {}

void NeedBoosterPopUpManager::Start() {
    const auto& variables = data::CommonVariables::Instance;
    if (!variables || variables->ConsecutiveFailCount <= 0) return;
    engine::Object& self = GetObject();
    if (auto* image = self.Find(kBoosterImagePath)) activeBoosterImage = image->Get<engine::Image>();
    if (auto* equip = self.Find(kEquipButtonPath)) equipButton = equip->FindInChildren<engine::Button>(true);
    for (MoneyType type : kOfferOrder) {
        // With no instant cook, 2 double price and 1 burn-proof, double price is offered and the
        // search ends. With none held, no popup is shown.
        if (!data::SaveManager::HasSufficientMoney(type, 1)) continue;
        SetBoostAndShowPopUp(type);
        return;
    }
}

void NeedBoosterPopUpManager::SetBoostAndShowPopUp(MoneyType boostType) {
    BoostManager* manager = BoostManager::Instance();
    BoostButton* boostButton = manager ? manager->GetBoostButton(boostType) : nullptr;
    // Without a manager or a button of this kind there is nothing to equip, so the popup stays
    // away.
    if (!boostButton) return;
    if (activeBoosterImage) activeBoosterImage->SetSprite(boostButton->GetBoostSprite().value);
    if (equipButton) {
        // The equip action is a toggle, so a listener left from an earlier call for the same boost
        // would undo the new one.
        equipButton->onClick.RemoveAllListeners();
        engine::Ref<BoostManager> boosts(manager);
        engine::Ref<BoostButton> target(boostButton);
        equipButton->onClick.AddListener(
            [boosts, target, boostType] {
                if (boosts && target) boosts->EnableBoostDependingOnType(*target, boostType);
            },
            LifeFlag());
    }
    StartRoutine(ShowWhenMenusSettle(), "ShowWhenMenusSettle");
}

// The stack drops a show asked for during a change, such as the level list opening after a level.
engine::Routine NeedBoosterPopUpManager::ShowWhenMenusSettle() {
    engine::Ref<shell::MenuSystem> menus(GetObject().FindInParents<shell::MenuSystem>());
    // Without a menu system this is false, so the waits are skipped and the last line shows
    // nothing.
    auto busy = [menus] { return menus && (menus->MenuChangeLock() || !menus->IsInitialized()); };
    if (busy()) co_await engine::While(busy);
    co_await engine::NextFrame();
    // Checked again because another menu change may have begun during the frame just waited.
    if (busy()) co_await engine::While(busy);
    auto* popup = GetObject().FindInChildren<shell::MenuScreen>(true);
    if (menus && popup) menus->ShowScreen(popup, 0, nullptr);
}

}  // namespace meta
