/*
 * Shows the details of one UpgradeObject and carries out its purchase. SetInfoBoxDetails stores
 * the object, finds its row in the interior, slot or food list and fills in picture, values and
 * prices; UpgradeButton then acts on the object and costs stored there. Slots and food are paid
 * for and raised at once. Interiors go through WaitForUpgrade, which records a start time and runs
 * a countdown, and TakeTime can finish them early for diamonds. paidCoins and paidDiamonds carry a
 * payment to the method that books it and are cleared there. A tutorial step can make a press
 * free.
 */
#include "InfoBox.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "UpgradeImageController.h"
#include "UpgradeInfoMarkers.h"
#include "UpgradeMenu.h"
#include "UpgradeObject.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveBatch.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Sprites.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "meta/missions/MissionUpdateHelper.h"
#include "meta/rewards/CoinConverter.h"
#include "shell/developer/Cheater.h"
#include "shell/effects/ParticleManager.h"
#include "shell/localization/TextUtil.h"
#include "shell/toolkit/CountDownTimer.h"
#include "shell/warnings/WarningPopupManager.h"
#include "tutorial/menu/FocusMaskManager.h"
#include "world/interior/InteriorVisualsController.h"
#include "world/interior/InteriorVisualsParent.h"

namespace world {

using Quorvex::Analytics::AnalyticsBroadcaster;

ENGINE_TYPE(InfoBox);

namespace {

// Paths start at the box's own object, except the two under MenuCanvas, which SceneRootChild looks
// up from the top of the scene, and kTimer, which lies below kTimerParent.
constexpr const char* kUpgradeButton = "ButtonHolder/UpgradeButton";
constexpr const char* kUpgradeImage = "Horizontal/UpgradeImage";
constexpr const char* kSlotNumberText = "Horizontal/SlotNumberText";
constexpr const char* kCompletedCheck = "CompletedCheckImage";
constexpr const char* kFinalUpgradeNotifier = "Horizontal/FinalUpgradeNotifier";
constexpr const char* kUpgradeInfoArea = "UpgradeInfoArea";
constexpr const char* kPriceInfoArea = "ButtonHolder/UpgradeButton/PriceInfoArea";
constexpr const char* kTimerParent = "UpgradeInfoArea/TimerInterior";
constexpr const char* kTimer = "Timer";
constexpr const char* kSlider = "UpgradeInfoArea/TimerInterior/Timer/Slider";
constexpr const char* kMapsScrollView = "MenuCanvas/MapsMenu/Scroll View";
constexpr const char* kTutorialPanel = "MenuCanvas/TutorialPanel";
constexpr const char* kListError = "InfoBox: There is a problem with ItemInfoList Data";

constexpr const char* kUpgradeTerm = "Upgrade";
constexpr const char* kOpenNowTerm = "OpenNow";
constexpr const char* kNoDiamondWarning = "NoDiamondPopupMenu";
constexpr const char* kNoCoinWarning = "NoCoinsPopupMenu";
constexpr const char* kInteriorTab = "Interior";

// The lists are indexed by level, and an index past the end gives the last number: for 10, 20, 30
// an index of 5 gives 30. A negative index or an empty list gives 0, which the price and value
// displays treat as nothing to show.
int At(const std::vector<int>& list, int index) {
    if (index < 0 || list.empty()) return 0;
    return list[std::min(static_cast<size_t>(index), list.size() - 1)];
}

// Interior is tested before slot and slot before food, as in SetInfoBoxDetails and
// UpgradeItemDataUpgrades; a thing with neither of the first two counts as food. The orders must
// stay alike, or a thing could be shown as one kind and recorded as another.
std::string ThingName(const data::UpgradableObject& thing, const data::DataManager& dataManager) {
    if (thing.interiorItemType != data::InteriorItemType::None)
        return dataManager.GetInteriorItemTypeString(thing.interiorItemType);
    if (thing.slotObject != kitchen::SlotType::None) return dataManager.GetSlotTypeString(thing.slotObject);
    return dataManager.GetFoodTypeString(thing.foodObject);
}

const char* TabOf(const data::UpgradableObject& thing) {
    if (thing.interiorItemType != data::InteriorItemType::None) return kInteriorTab;
    if (thing.slotObject != kitchen::SlotType::None) return "Slot";
    return "Food";
}

// A path from the scene's top object, such as "MenuCanvas/TutorialPanel".
engine::Object* SceneRootChild(const engine::Object& any, std::string_view path) {
    // Climbs to the object just below the root and searches there, then from the root itself. A
    // path that begins with MenuCanvas is found by the second search when MenuCanvas is a child of
    // the root.
    const engine::Object* top = &any;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    if (engine::Object* found = top->Find(path)) return found;
    return top->Parent() ? top->Parent()->Find(path) : nullptr;
}

}  // namespace

void InfoBox::Describe(engine::Fields<InfoBox>& fields) {
    fields.Call("UpgradeButton", &InfoBox::UpgradeButton);
    fields.Call("UpdateAccordingToStarCount", &InfoBox::UpdateAccordingToStarCount);
}

UpgradeMenu* InfoBox::UpgradeMenuInParent() const {
    return upgradeMenuInParent.Get();
}

void InfoBox::SetUpgradeMenuInParent(UpgradeMenu* menu) {
    upgradeMenuInParent = menu;
}

UpgradeObject* InfoBox::CurrentUpgradeObject() const {
    return currentUpgradeObject.Get();
}

void InfoBox::Awake() {
    engine::Object& box = GetObject();
    upgradeButton = box.Find(kUpgradeButton);
    if (engine::Object* image = box.Find(kUpgradeImage)) upgradeImage = image->Get<engine::Image>();
    if (engine::Object* number = box.Find(kSlotNumberText)) slotNumberText = number->Get<engine::Text>();
    upgradeCompleteCheck = box.Find(kCompletedCheck);
    finalUpgradeNotifier = box.Find(kFinalUpgradeNotifier);
    if (engine::Object* area = box.Find(kUpgradeInfoArea)) {
        for (size_t i = 0; i < area->ChildCount(); ++i) upgradeInfoHolderList.emplace_back(&area->Child(i));
        // SetUpgradeInfos pairs these texts by index: first detail now and next, then second
        // detail now and next. They are kept in the order in which the markers are found, so
        // moving them in the scene changes which number goes where.
        for (auto* marker : area->FindAllInChildren<UpgradeInfoText>(true))
            if (auto* text = marker->GetObject().Get<engine::Text>()) infoTexts.emplace_back(text);
        for (auto* marker : area->FindAllInChildren<UpgradeInfoHeader>(true))
            if (auto* text = marker->GetObject().Get<engine::Text>()) upgradeInfoHeaders.emplace_back(text);
    }
    if (engine::Object* prices = box.Find(kPriceInfoArea)) {
        for (size_t i = 0; i < prices->ChildCount(); ++i) {
            engine::Object& holder = prices->Child(i);
            priceInfoHolderList.emplace_back(&holder);
            // A missing text is added as null, so that priceInfos and priceInfoHolderList keep the
            // same index: 0 for coins, 1 for diamonds.
            priceInfos.emplace_back(holder.FindInChildren<engine::Text>(true));
        }
    }
    countDownTimerParent = box.Find(kTimerParent);
    if (countDownTimerParent) countDownTimer = countDownTimerParent->Find(kTimer);
    if (countDownTimer) countDownTimerComponent = countDownTimer->Get<shell::CountDownTimer>();
    if (engine::Object* bar = box.Find(kSlider)) slider = bar->Get<engine::Slider>();
    // The event is static and outlives the box, so OnDestroy has to take this listener off again.
    InteriorVisualsParent::OnInteriorVisualUpgrade.Add(this, &InfoBox::OnInteriorUpgraded);
}

void InfoBox::Start() {
    if (upgradeImage) upgradeImage->preserveAspect = true;
}

void InfoBox::OnDestroy() {
    InteriorVisualsParent::OnInteriorVisualUpgrade.Remove(this, &InfoBox::OnInteriorUpgraded);
}

// A timed upgrade that ends by itself must not leave its finish price on the button, nor the old
// stars in the list.
void InfoBox::OnInteriorUpgraded(data::InteriorItemType type, int mapID) {
    data::DataManager* map = data::CommonDataManager::CurrentMap();
    // The box draws from the current map's data, so an upgrade that ends on another map must not
    // redraw it.
    if (!map || !ActiveAndEnabled() || mapID != data::CommonDataManager::CurrentMapID()) return;
    if (upgradeMenuInParent)
        for (const auto& button : upgradeMenuInParent->UpgradeObjects())
            if (button && button->UpgradableObject().interiorItemType == type) button->ChangeButtonInfo(*map);
    UpgradeObject* shown = currentUpgradeObject.Get();
    if (shown && shown->UpgradableObject().interiorItemType == type) SetInfoBoxDetails(shown, mapID, *map);
}

// Showing a thing.

void InfoBox::SetInfoBoxDetails(UpgradeObject* button, int mapID, data::DataManager& dataManager) {
    if (!button) return;
    // The label goes back to the plain term first; if the thing has a build running, ShowInterior
    // changes it to kOpenNowTerm through SetCountDownTimer.
    SetUpgradeButtonTerm(kUpgradeTerm);
    currentUpgradeObject = button;
    dataManager.SetTheData(mapID);
    const data::UpgradableObject thing = button->UpgradableObject();
    // Levels count from 1. A level of 0 is shown as 1, which keeps level - 1 from going below 0 in
    // the Show methods, where level - 1 is the index of the present value and level that of the
    // next.
    const int level = std::clamp(button->Level(dataManager), 1, maxUpgradeLevel);
    if (thing.interiorItemType != data::InteriorItemType::None)
        ShowInterior(thing, level, mapID, dataManager);
    else if (thing.slotObject != kitchen::SlotType::None)
        ShowSlot(thing, level, dataManager);
    else
        ShowFood(thing, level, dataManager);
    ChangeUpgradeSettingsAccordingToUpgradeVal(button, mapID, level);
}

void InfoBox::ShowInterior(const data::UpgradableObject& thing, int level, int mapID, data::DataManager& dataManager) {
    const std::string typeName = data::EnumName(thing.interiorItemType);
    std::string header;
    if (typeName.find("CustomerTime") != std::string::npos)
        header = "IncreaseCustomerWait";
    else if (typeName.find("LevelTime") != std::string::npos)
        header = "IncreaseLevelTime";
    else if (typeName.find("TipAmount") != std::string::npos)
        header = "IncreaseTipAmount";
    if (!header.empty() && !upgradeInfoHeaders.empty() && upgradeInfoHeaders[0])
        shell::LocalizationUtil::ChangeLocalizationOfTheText(upgradeInfoHeaders[0].Get(), header);
    GetInfoBoxImage(currentUpgradeObject.Get(), mapID, level, dataManager);
    if (!dataManager.InteriorInfoList()) {
        engine::Log::Error(kListError);
        return;
    }
    const auto& rows = dataManager.InteriorInfoList()->InteriorInfos;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const data::InteriorInfo& info) {
        return info.ItemType == thing.interiorItemType;
    });
    if (row == rows.end()) return;
    const auto& bonus = row->FirstDetail;
    // Bonuses are shown counted from 1 at the first level.
    const int shift = 1 - At(bonus, 0);
    // For bonuses 5, 8, 12 the shift is -4: level 1 shows 1 with 4 next, level 2 shows 4 with 8
    // next. Prices are not shifted; index level holds the cost of the step from level to level +
    // 1. At the top level, -1 hides the next value and zero prices hide both price fields.
    if (level < maxUpgradeLevel) {
        SetUpgradeInfos(level, {At(bonus, level - 1) + shift, At(bonus, level) + shift, -1, -1});
        SetPriceInfos(level, At(row->PriceInCoins, level), At(row->PriceInDiamonds, level));
    } else {
        SetUpgradeInfos(level, {At(bonus, maxUpgradeLevel - 1) + shift, -1, -1, -1});
        SetPriceInfos(level, 0, 0);
    }
    SetSlotNumber(false, level, At(bonus, level - 1));
    // Comes after SetPriceInfos, since the countdown replaces the level's price with the diamonds
    // needed to finish. The recorded start time is passed on, so opening the box again resumes the
    // timer instead of restarting it.
    const auto running = InteriorVisualsController::GetActiveUpgObjectFromDict(mapID, typeName);
    if (running && isInterior)
        StartUpgradeCountDown(currentUpgradeObject.Get(), mapID, running->second, level, dataManager);
}

void InfoBox::ShowSlot(const data::UpgradableObject& thing, int level, data::DataManager& dataManager) {
    const bool tapBoard = thing.slotObject == kitchen::SlotType::TapBoard_0;
    if (!upgradeInfoHeaders.empty() && upgradeInfoHeaders[0])
        shell::LocalizationUtil::ChangeLocalizationOfTheText(upgradeInfoHeaders[0].Get(),
                                                             tapBoard ? "Tap Count" : "Portion");
    bool noMultiplierNeeded = false;
    ShowPicture(UpgradeImageController::UpgradeSpriteGetter(thing.slotObject, noMultiplierNeeded));
    if (!dataManager.SlotInfoList()) {
        engine::Log::Error(kListError);
        return;
    }
    const auto& rows = dataManager.SlotInfoList()->SlotInfos;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const data::SlotInfo& info) { return info.SlotType == thing.slotObject; });
    if (row == rows.end()) return;
    const auto& first = row->FirstDetail;
    const auto& second = row->SecondDetail;
    if (level < maxUpgradeLevel) {
        // The four places are first detail now and next, then second detail now and next. A slot
        // with a first detail of 2 at level 1 and 3 at level 2 passes 2 and 3 at level 1, and its
        // number text reads x2.
        SetUpgradeInfos(level, {At(first, level - 1), At(first, level), At(second, level - 1), At(second, level)});
        SetPriceInfos(level, At(row->PriceInCoins, level), At(row->PriceInDiamonds, level));
    } else {
        SetUpgradeInfos(level, {At(first, maxUpgradeLevel - 1), -1, At(second, maxUpgradeLevel - 1), -1});
        SetPriceInfos(level, 0, 0);
    }
    SetSlotNumber(true, level, At(first, level - 1));
}

void InfoBox::ShowFood(const data::UpgradableObject& thing, int level, data::DataManager& dataManager) {
    if (!upgradeInfoHeaders.empty() && upgradeInfoHeaders[0])
        shell::LocalizationUtil::ChangeLocalizationOfTheText(upgradeInfoHeaders[0].Get(), "Price");
    ShowPicture(UpgradeImageController::UpgradeSpriteGetter(thing.foodObject));
    if (!dataManager.ItemInfoList()) {
        engine::Log::Error(kListError);
        return;
    }
    const auto& rows = dataManager.ItemInfoList()->ItemInfos;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const data::ItemInfo& info) { return info.ItemFoodType == thing.foodObject; });
    if (row == rows.end()) return;
    // Items upgraded together follow the shown item's level at once.
    if (dataManager.upgradeInfo) {
        // The save is written only if a linked level differed, because this method also runs for a
        // mere look at the item.
        bool changed = false;
        for (const auto& together : row->upgradeTogetherList) {
            int& togetherLevel = dataManager.upgradeInfo->UpgradeValues[together.ToString()];
            if (togetherLevel == level) continue;
            togetherLevel = level;
            changed = true;
        }
        if (changed)
            data::SaveManager::SaveMapUpgradeInfo(data::MapId::Text(data::CommonDataManager::CurrentMapID()),
                                                  dataManager.upgradeInfo);
    }
    if (slotNumberText) slotNumberText->GetObject().SetActive(false);
    const auto& price = row->FirstDetail;
    if (level < maxUpgradeLevel) {
        SetUpgradeInfos(level, {At(price, level - 1), At(price, level), -1, -1});
        SetPriceInfos(level, At(row->PriceInCoins, level), At(row->PriceInDiamonds, level));
    } else {
        SetUpgradeInfos(level, {At(price, maxUpgradeLevel - 1), -1, -1, -1});
        SetPriceInfos(level, 0, 0);
    }
}

void InfoBox::GetInfoBoxImage(UpgradeObject* button, int, int upgradeToLevel, const data::DataManager& dataManager) {
    if (!isInterior || !button) return;
    const std::string name = dataManager.GetInteriorItemTypeString(button->UpgradableObject().interiorItemType);
    // The picture shows what the purchase will bring, the next level's sprite; where there is
    // none, the current level's is used.
    engine::SpriteName sprite = UpgradeImageController::InteriorSprite(name, upgradeToLevel + 1);
    if (sprite.Empty()) sprite = UpgradeImageController::InteriorSprite(name, upgradeToLevel);
    ShowPicture(sprite);
}

// Pictures are drawn at their own size within the picture's box: large stations shrink to fit, small
// dishes grow a little, never so far that their outlines blur.
void InfoBox::ShowPicture(const engine::SpriteName& sprite) {
    if (!upgradeImage) return;
    engine::Object& picture = upgradeImage->GetObject();
    picture.SetActive(!sprite.Empty());
    if (sprite.Empty()) return;
    upgradeImage->SetSprite(sprite.value);
    // The box is measured once, before the first SetSize below. Measured again later, it would
    // have the size of the previous picture, and a small picture would limit the ones after it.
    if (pictureBox.x <= 0) pictureBox = picture.GetTransform().size;
    const engine::Sprite* drawn = engine::Sprites::Find(sprite.value);
    if (!drawn || drawn->size.x <= 0 || drawn->size.y <= 0) return;
    // The smaller ratio keeps the whole picture inside without distortion. In a box of 200 by 200,
    // a sprite of 400 by 100 gets 0.5 and is drawn 200 by 50. A sprite of 20 by 20 gets 10, unless
    // kMostPictureGrowth is lower.
    const float fit = std::min(pictureBox.x / drawn->size.x, pictureBox.y / drawn->size.y);
    picture.SetSize(drawn->size * std::min(fit, kMostPictureGrowth));
}

void InfoBox::ChangeUpgradeSettingsAccordingToUpgradeVal(UpgradeObject* button, int mapID, int upgradeToLevel) {
    const bool top = upgradeToLevel == maxUpgradeLevel;
    if (!top && countDownTimerParent) {
        const std::string typeName =
            button ? data::EnumName(button->UpgradableObject().interiorItemType) : std::string("None");
        countDownTimerParent->SetActive(InteriorVisualsController::DoesActiveUpgObjectsContain(mapID, typeName));
    } else if (countDownTimerParent) {
        countDownTimerParent->SetActive(false);
    }
    if (upgradeButton) upgradeButton->SetActive(!top);
    if (upgradeCompleteCheck) upgradeCompleteCheck->SetActive(top);
    if (finalUpgradeNotifier) finalUpgradeNotifier->SetActive(top);
}

void InfoBox::SetUpgradeInfos(int, const std::array<int, 4>& details) {
    for (size_t i = 0; i < infoTexts.size() && i < details.size(); ++i) {
        engine::Text* text = infoTexts[i].Get();
        if (!text) continue;
        // Odd places hold the next value, which is hidden when it equals the present one: 3, 3
        // shows a single 3, while 3, 5 shows both. Zero and below stand for no value.
        const bool hidden = details[i] <= 0 || (i % 2 == 1 && details[i] == details[i - 1]);
        engine::Object* box = text->GetObject().Parent();
        if (box) box->SetActive(!hidden);
        if (!hidden) text->SetText(std::to_string(details[i]));
        // An empty present value takes its whole row along: with 3, 5, -1, -1 the second detail's
        // row disappears. This relies on the text lying two levels below its row.
        if (i % 2 == 0 && box && box->Parent()) box->Parent()->SetActive(!hidden);
    }
}

void InfoBox::SetPriceInfos(int upgradeIndex, int priceInCoins, int priceInDiamonds) {
    // PayOrOfferShortfall later charges these two fields, so the displayed and the charged price
    // come from the same call. They keep the price even when the text reads as free; the tutorial
    // tests before the payment then skip it.
    currentCoinCost = std::max(0, priceInCoins);
    currentDiamondCost = std::max(0, priceInDiamonds);
    bool coinShown = false;
    bool diamondShown = false;
    if (upgradeIndex < maxUpgradeLevel) {
        coinShown = currentCoinCost > 0;
        diamondShown = currentDiamondCost > 0;
        if (coinShown && !priceInfos.empty() && priceInfos[0]) priceInfos[0]->SetText(std::to_string(currentCoinCost));
        if (diamondShown && priceInfos.size() > 1 && priceInfos[1])
            priceInfos[1]->SetText(std::to_string(currentDiamondCost));
        // Once the tutorial's free upgrade is bought, the next level shows what it will cost.
        const UpgradeObject* shown = currentUpgradeObject.Get();
        if (shown && upgradeIndex <= kTutorialUpgradeLevel && IsFreeInLesson(shown->UpgradableObject()))
            for (auto& price : priceInfos)
                if (price) shell::TextUtil::SetText(*price, engine::Localization::Translate(kFreeText));
    }
    if (!priceInfoHolderList.empty() && priceInfoHolderList[0]) priceInfoHolderList[0]->SetActive(coinShown);
    if (priceInfoHolderList.size() > 1 && priceInfoHolderList[1]) priceInfoHolderList[1]->SetActive(diamondShown);
}

void InfoBox::SetSlotNumber(bool condition, int upgradeIndex, int slotNumberInt) {
    if (!slotNumberText) return;
    slotNumberText->GetObject().SetActive(condition);
    if (upgradeIndex <= maxUpgradeLevel) slotNumberText->SetText(fmt::format("x{}", slotNumberInt));
}

void InfoBox::UpdateAccordingToStarCount(int starNumber) {
    // Stars run one behind the level: with a top level of 3, 2 stars mean finished. Fewer stars
    // leave the box untouched, so this call can close the upgrade but not reopen it.
    if (starNumber < maxUpgradeLevel - 1) return;
    if (upgradeButton) upgradeButton->SetActive(false);
    if (upgradeCompleteCheck) upgradeCompleteCheck->SetActive(true);
    if (finalUpgradeNotifier) finalUpgradeNotifier->SetActive(true);
}

void InfoBox::SetUpgradeButtonTerm(const std::string& term) {
    if (!upgradeButton) return;
    engine::Object* label = upgradeButton->Find("Label");
    engine::Text* text = label ? label->Get<engine::Text>() : nullptr;
    shell::LocalizationUtil::ChangeLocalizationOfTheText(text, term);
}

// The menu tutorials.

bool InfoBox::IsTutorialRunning(const char* tabName) {
    if (shell::Cheater::IsActive && shell::Cheater::Instance &&
        !shell::Cheater::Instance->CheaterOptions.EnableTutorial)
        return false;
    return tutorial::FocusMaskManager::Continues(tabName);
}

// Only the step that points at this box's button is free: a lesson further on, or one whose pointer
// went missing, leaves every other upgrade at its price.
bool InfoBox::IsTutorialOf(const data::UpgradableObject& thing) const {
    const char* tab = TabOf(thing);
    // The last test ends the free offer: while the tutorial still awaits this button just after
    // the press, the step equals usedLessonStep and the price applies again.
    return upgradeButton && IsTutorialRunning(tab) && tutorial::FocusMaskManager::Awaits(tab, *upgradeButton) &&
           usedLessonStep != LessonStep(tab);
}

// The lesson moves on a moment after the press that gave its free upgrade, so the box remembers
// the step it has given: the next level, shown at once, reads and costs its price.
std::string InfoBox::LessonStep(const char* tab) {
    // Tab Slot at saved index 2 gives Slot/2. Once the index moves to 3 the string differs from
    // the used one, and a step that awaits this button can be free again.
    return fmt::format("{}/{}", tab, tutorial::FocusMaskManager::SavedIndex(tab));
}

void InfoBox::UseLessonStep(const data::UpgradableObject& thing) {
    usedLessonStep = LessonStep(TabOf(thing));
}

// The decor lesson's own build, started free a moment ago, also finishes free: no other build is
// that close to its end while the lesson runs.
bool InfoBox::IsLessonBuild(const data::UpgradableObject& thing) const {
    if (thing.interiorItemType == data::InteriorItemType::None || !IsTutorialRunning(kInteriorTab)) return false;
    // SetCountDownTimer sets countDownEnd before it fills in the price, so the price text and
    // TakeTime judge by the same end.
    const double left = std::chrono::duration<double>(countDownEnd - engine::Clock::Now()).count();
    return left <= kTutorialUpgradeSeconds &&
           InteriorVisualsController::DoesActiveUpgObjectsContain(data::CommonDataManager::CurrentMapID(),
                                                                  data::EnumName(thing.interiorItemType));
}

bool InfoBox::IsFreeInLesson(const data::UpgradableObject& thing) const {
    return IsTutorialOf(thing) || IsLessonBuild(thing);
}

// Buying.

void InfoBox::UpgradeButton() {
    UpgradeObject* button = currentUpgradeObject.Get();
    data::DataManager* map = data::CommonDataManager::CurrentMap();
    if (!button || !map) return;
    const data::UpgradableObject thing = button->UpgradableObject();
    // An interior takes two kinds of press: the first finds no build and starts one, and a press
    // during the wait finds it and finishes it at once. Slots and food go on below and rise a
    // level with the press itself.
    if (thing.interiorItemType != data::InteriorItemType::None && isInterior) {
        if (InteriorVisualsController::DoesActiveUpgObjectsContain(data::CommonDataManager::CurrentMapID(),
                                                                   data::EnumName(thing.interiorItemType)))
            TakeTime();
        else
            WaitForUpgrade();
        return;
    }
    // Amounts left from an earlier purchase would be booked to this one if it is free.
    paidCoins = 0;
    paidDiamonds = 0;
    // Opened before the payment and held to the end of the method, so that the money taken and the
    // level gained are saved together.
    const data::SaveBatch payAndUpgrade;
    // The step is marked as used before UpgradeTheObject redraws the box, because that redraw must
    // already show the next level's real price.
    if (IsTutorialOf(thing))
        UseLessonStep(thing);
    else if (!PayOrOfferShortfall())
        return;
    UpgradeTheObject(button, data::CommonDataManager::CurrentMapID(), *map);
}

bool InfoBox::PayOrOfferShortfall() {
    // Both currencies are tested before either is taken, so a shortfall leaves the balance
    // untouched. With both short, only the coin shortage is reported.
    const bool coinsEnough = data::SaveManager::HasSufficientMoney(data::MoneyType::Coin, currentCoinCost);
    const bool diamondsEnough = data::SaveManager::HasSufficientMoney(data::MoneyType::Diamond, currentDiamondCost);
    if (coinsEnough && diamondsEnough) {
        MakePayment();
        return true;
    }
    auto* warnings = shell::WarningPopupManager::Instance();
    if (!warnings) return false;
    if (coinsEnough) {
        warnings->ShowWarningByName(kNoDiamondWarning);
        return false;
    }
    // Coins are offered for diamonds; without the converter the plain warning says they are short.
    if (meta::CoinConverter* converter = warnings->CoinConverter())
        converter->SetAndShowNotEnoughCoinPopup(currentCoinCost);
    else
        warnings->ShowWarningByName(kNoCoinWarning);
    return false;
}

// Expects both amounts to be covered. It notes them for the method that books the purchase,
// UpgradeItemDataUpgrades or RecordPrepaidInterior; the mission is told of the coins alone.
void InfoBox::MakePayment() {
    data::SaveManager::DecreaseMoneyTypeCount(data::MoneyType::Coin, currentCoinCost);
    data::SaveManager::DecreaseMoneyTypeCount(data::MoneyType::Diamond, currentDiamondCost);
    paidCoins = currentCoinCost;
    paidDiamonds = currentDiamondCost;
    meta::MissionUpdateHelper::UpdateSpendKitchenOrInterior(currentCoinCost);
}

void InfoBox::UpgradeTheObject(UpgradeObject* button, int mapID, data::DataManager& dataManager) {
    if (!button) return;
    const data::UpgradableObject thing = button->UpgradableObject();
    const int next = std::clamp(button->Level(dataManager) + 1, 1, maxUpgradeLevel);
    if (isInterior)
        ObjectUpgradeDataJobsForInterior(thing, mapID, next, dataManager);
    else
        UpgradeItemDataUpgrades(next, thing, mapID, dataManager);
    // Drawn only after the data is written, because the box takes the new level from dataManager.
    SetInfoBoxDetails(button, mapID, dataManager);
    button->ChangeButtonInfo(dataManager);
    auto* particles = shell::ParticleManager::Instance();
    if (particles && upgradeImage)
        particles->CreateTheAnimation(particles->StarShineParticle(),
                                      glm::vec3(upgradeImage->GetObject().WorldPosition(), 0), 0, true);
}

void InfoBox::ObjectUpgradeDataJobsForInterior(const data::UpgradableObject& thing, int mapID, int newUpgradeLevel,
                                               data::DataManager& dataManager) {
    {
        // The built level and the end of its build reach the save together.
        const data::SaveBatch finish;
        UpgradeItemDataUpgrades(newUpgradeLevel, thing, mapID, dataManager);
        InteriorVisualsController::DeleteUpgObjectFromDict(mapID, data::EnumName(thing.interiorItemType));
    }
    // Raised after the build is deleted: OnInteriorUpgraded redraws the box on this event and
    // would otherwise find the build still running and set up its countdown again.
    InteriorVisualsParent::OnInteriorVisualUpgrade.Raise(thing.interiorItemType, mapID);
    InteriorVisualsParent::OnConstImageControl.Raise(thing, mapID, false);
}

void InfoBox::ObjectUpgradeDataJobsForOthers(const data::UpgradableObject& thing, int mapID, int newUpgradeLevel,
                                             data::DataManager& dataManager) {
    UpgradeItemDataUpgrades(newUpgradeLevel, thing, mapID, dataManager);
}

void InfoBox::UpgradeItemDataUpgrades(int upgradeTo, const data::UpgradableObject& thing, int mapID,
                                      data::DataManager& dataManager) {
    upgradeTo = std::clamp(upgradeTo, 1, maxUpgradeLevel);
    const std::string mapText = data::MapId::Text(mapID);
    if (!dataManager.upgradeInfo) dataManager.upgradeInfo.emplace();
    dataManager.upgradeInfo->UpgradeValues[thing.GetUpgradeName()] = upgradeTo;
    data::SaveManager::SaveMapUpgradeInfo(mapText, dataManager.upgradeInfo);

    // The amounts are taken over and cleared, so that one payment is booked once. For an interior
    // bought for 300 coins, RecordPrepaidInterior has added the 300 at the start and cleared them;
    // this later call adds 0 coins and raises the count by 1. A quick finish brings only its
    // diamonds.
    const int coins = paidCoins;
    const int diamonds = paidDiamonds;
    paidCoins = 0;
    paidDiamonds = 0;
    std::string category = "Upgrade_Item";
    if (!dataManager.mapInfo) dataManager.mapInfo.emplace();
    auto& record = *dataManager.mapInfo;
    if (thing.interiorItemType != data::InteriorItemType::None) {
        category = "Upgrade_Interior";
        record.UpgradedInteriorCount += 1;
        record.SpentCoinsToInteriorUpgrade += coins;
        record.SpentDiamondsToInteriorUpgrade += diamonds;
    } else if (thing.slotObject != kitchen::SlotType::None) {
        category = "Upgrade_Slot";
        record.UpgradedSlotCount += 1;
        record.SpentCoinsToSlotUpgrade += coins;
        record.SpentDiamondsToSlotUpgrade += diamonds;
    } else {
        record.UpgradedItemCount += 1;
        record.SpentCoinsToItemUpgrade += coins;
        record.SpentDiamondsToItemUpgrade += diamonds;
    }

    const std::string name = ThingName(thing, dataManager);
    AnalyticsBroadcaster::LogSpendVirtualCurrency(category, mapText, "Coin", static_cast<float>(coins));
    AnalyticsBroadcaster::LogSpendVirtualCurrency(category, mapText, "Diamond", static_cast<float>(diamonds));
    const Quorvex::Analytics::NumericParams numbers{{"Upgrade_To_Level", upgradeTo},
                                                    {"Coin", coins},
                                                    {"Diamond", diamonds},
                                                    {"Item_Upgrades_B4", record.UpgradedItemCount},
                                                    {"Slot_Upgrades_B4", record.UpgradedSlotCount},
                                                    {"Interior_Upgrades_B4", record.UpgradedInteriorCount}};
    const Quorvex::Analytics::TextParams texts{{"Map_ID", mapText}};
    AnalyticsBroadcaster::LogCustomEvent("Object_Upg", name, 1, &numbers, &texts);
    Quorvex::Analytics::NumericParams counts{
        {fmt::format("{}_Item_Upgrades", mapText), record.UpgradedItemCount},
        {fmt::format("{}_Slot_Upgrades", mapText), record.UpgradedSlotCount},
        {fmt::format("{}_Interior_Upgrades", mapText), record.UpgradedInteriorCount}};
    AnalyticsBroadcaster::SetUserProperties(fmt::format("{}_{}_Upgrade_Level", mapText, upgradeTo), upgradeTo, nullptr,
                                            &counts);

    // Listeners run before mapInfo is saved, so the save below holds the record as they leave it.
    onUpgradeEvent.Raise(mapID, dataManager, thing);
    data::SaveManager::SaveMapInfo(mapText, data::SaveManager::kMapInfoVersion, dataManager.mapInfo);

    // Another copy of the current map's data would overwrite this at its next save.
    data::DataManager* current = data::CommonDataManager::CurrentMap();
    // Compared by address: the caller's object is up to date already, while another one for the
    // same map still holds the old values. The reload comes after both saves above, as it reads
    // back what they wrote.
    if (current && current != &dataManager && data::CommonDataManager::CurrentMapID() == mapID) {
        current->upgradeInfo = data::SaveManager::GetMapUpgradeInfo(mapText);
        current->mapInfo = data::SaveManager::GetMapInfo(mapText, data::SaveManager::kMapInfoVersion);
    }
}

// Timed interior upgrades.

int InfoBox::GetUpgradeTime(const data::UpgradableObject* thing, int, int upgradeToLevel,
                            const data::DataManager& dataManager) {
    if (!thing || !dataManager.InteriorInfoList()) return 0;
    for (const auto& row : dataManager.InteriorInfoList()->InteriorInfos) {
        if (row.ItemType != thing->interiorItemType) continue;
        // SecondDetail at index level is the wait in seconds for the step from level to level + 1.
        // The top level has no next step and gives 0, as a missing list or row does.
        return upgradeToLevel <= maxUpgradeLevel - 1 ? At(row.SecondDetail, upgradeToLevel) : 0;
    }
    return 0;
}

// Rounded up, so a started block of time costs a whole diamond. If a diamond covered 60 seconds,
// 60 seconds would cost 1 and 61 would cost 2.
int InfoBox::DiamondsToFinish(double secondsLeft) {
    return static_cast<int>(std::ceil(static_cast<float>(secondsLeft) / kSecondsPerDiamond));
}

void InfoBox::WaitForUpgrade() {
    UpgradeObject* button = currentUpgradeObject.Get();
    data::DataManager* map = data::CommonDataManager::CurrentMap();
    if (!button || !map) return;
    if (engine::Object* maps = SceneRootChild(GetObject(), kMapsScrollView))
        if (auto* scroll = maps->Get<engine::ScrollView>()) scroll->horizontal = true;
    const data::UpgradableObject thing = button->UpgradableObject();
    const int level = button->Level(*map);
    const bool tutorial = IsTutorialOf(thing);
    const int mapID = data::CommonDataManager::CurrentMapID();
    // The lesson's build stands after a few seconds: it starts as if most of its wait were over,
    // so every later look at it (a relaunch included) sees the same end.
    const int wait = GetUpgradeTime(&thing, mapID, level, *map);
    // If the lesson allowed 5 seconds, a wait of 600 would skip 595: the start lies 595 seconds
    // back and 5 remain. A wait shorter than the lesson's time skips nothing, as max keeps the
    // start from moving into the future.
    const int skipped = tutorial ? std::max(0, wait - kTutorialUpgradeSeconds) : 0;
    const engine::Date start = engine::Clock::Now().AddSeconds(-skipped);
    // From here on the payment, its record and the start of the build are saved together; a
    // shortfall returns before the build is entered.
    const data::SaveBatch payAndStart;
    if (tutorial) {
        UseLessonStep(thing);
    } else {
        if (!PayOrOfferShortfall()) return;
        RecordPrepaidInterior(*map);
    }
    // The build is entered with its start alone; StartUpgradeCountDown works out the end from
    // GetUpgradeTime. The entry also turns the next press of the button into a finish instead of a
    // second purchase.
    InteriorVisualsController::AddActivatedUpgObjectToDict(mapID, data::EnumName(thing.interiorItemType), start);
    InteriorVisualsParent::OnConstImageControl.Raise(thing, mapID, true);
    StartUpgradeCountDown(button, mapID, start, level, *map);
    if (tutorial)
        if (engine::Object* panel = SceneRootChild(GetObject(), kTutorialPanel)) panel->SetActive(false);
}

// What is paid when an interior upgrade starts is recorded then: its level may arrive after the
// game was closed and opened again, and the application then adds no cost.
void InfoBox::RecordPrepaidInterior(data::DataManager& map) {
    const std::string mapText = data::MapId::Text(data::CommonDataManager::CurrentMapID());
    if (!map.mapInfo) map.mapInfo.emplace();
    // The count of upgraded interiors is not raised here, since the level is not reached yet;
    // UpgradeItemDataUpgrades does that when the build ends.
    map.mapInfo->SpentCoinsToInteriorUpgrade += paidCoins;
    map.mapInfo->SpentDiamondsToInteriorUpgrade += paidDiamonds;
    data::SaveManager::SaveMapInfo(mapText, data::SaveManager::kMapInfoVersion, map.mapInfo);
    AnalyticsBroadcaster::LogSpendVirtualCurrency("Upgrade_Interior", mapText, "Coin", static_cast<float>(paidCoins));
    AnalyticsBroadcaster::LogSpendVirtualCurrency("Upgrade_Interior", mapText, "Diamond",
                                                  static_cast<float>(paidDiamonds));
    // Cleared so that the end of the build does not book the same amounts again.
    paidCoins = 0;
    paidDiamonds = 0;
}

void InfoBox::StartUpgradeCountDown(UpgradeObject* button, int mapID, engine::Date startTime, int upgradeToLevel,
                                    data::DataManager& dataManager) {
    if (!button) return;
    // Whole seconds since the start, with the fraction cut off: for a wait of 300 and a start
    // 100.8 seconds ago, the slider stands at 100 of 300 and 200 seconds are left.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Now() - startTime).count();
    const data::UpgradableObject thing = button->UpgradableObject();
    const int total = GetUpgradeTime(&thing, mapID, upgradeToLevel, dataManager);
    if (slider) {
        slider->max = static_cast<float>(total);
        slider->SetValueWithoutNotify(static_cast<float>(elapsed));
    }
    SetCountDownTimer(total - static_cast<int>(elapsed));
}

void InfoBox::SetCountDownTimer(int countDownTime) {
    if (countDownTime <= 0) {
        engine::Log::Error("Count Down Time is less than 0. It is not an expected scenario.");
        if (upgradeButton) upgradeButton->SetActive(false);
        if (countDownTimerParent) countDownTimerParent->SetActive(false);
        return;
    }
    SetUpgradeButtonTerm(kOpenNowTerm);
    if (countDownTimerParent) countDownTimerParent->SetActive(false);
    countDownEnd = engine::Clock::Now().Add(std::chrono::seconds(countDownTime));
    if (countDownTimerComponent) {
        countDownTimerComponent->SetEndDate(countDownEnd);
        // The end of the countdown clears the display only. The new level is not written here; the
        // box learns of it through OnInteriorVisualUpgrade, whose handler draws the thing anew.
        countDownTimerComponent->AddOnCountDownFinishAction([this] {
            if (slider) {
                slider->SetValueWithoutNotify(0);
                slider->GetObject().SetActive(false);
            }
            if (countDownTimerParent) countDownTimerParent->SetActive(false);
        });
        countDownTimerComponent->AddOnCountDownTickAction([this] {
            // The time left is measured against countDownEnd at each tick rather than counted
            // down, so late ticks do not add up to an error. The price falls as the wait shrinks,
            // and neededDiamond keeps the amount TakeTime will charge.
            const double left = std::chrono::duration<double>(countDownEnd - engine::Clock::Now()).count();
            neededDiamond = DiamondsToFinish(left);
            SetPriceInfos(0, 0, neededDiamond);
        });
    }
    if (countDownTimerParent) countDownTimerParent->SetActive(true);
    if (slider) slider->GetObject().SetActive(true);
    neededDiamond = DiamondsToFinish(countDownTime);
    SetPriceInfos(0, 0, neededDiamond);
}

void InfoBox::TakeTime() {
    UpgradeObject* button = currentUpgradeObject.Get();
    data::DataManager* map = data::CommonDataManager::CurrentMap();
    if (!button || !map) return;
    // The finish of the decor lesson's own build reads "FREE", so it is free.
    const int price = IsFreeInLesson(button->UpgradableObject()) ? 0 : neededDiamond;
    if (!data::SaveManager::HasSufficientMoney(data::MoneyType::Diamond, price)) {
        if (auto* warnings = shell::WarningPopupManager::Instance()) warnings->ShowWarningByName(kNoDiamondWarning);
        return;
    }
    const data::SaveBatch payAndFinish;
    data::SaveManager::DecreaseMoneyTypeCount(data::MoneyType::Diamond, price);
    AnalyticsBroadcaster::LogSpendVirtualCurrency("Quick_Upgrade",
                                                  data::MapId::Text(data::CommonDataManager::CurrentMapID()), "Diamond",
                                                  static_cast<float>(price));
    // This payment does not go through MakePayment, so the amounts are set here for
    // UpgradeItemDataUpgrades. Coins are 0 because what the build cost was booked at its start.
    paidCoins = 0;
    paidDiamonds = price;
    UpgradeTheObject(button, data::CommonDataManager::CurrentMapID(), *map);
}

}  // namespace world
