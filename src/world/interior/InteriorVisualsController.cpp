/*
 * Keeps the saved record of running interior upgrades and turns each entry into a wait or an
 * immediate upgrade. The static methods read, change and save the record, then raise an event with
 * the new one. A live controller answers that event, its own start and a return of focus by
 * walking the entries again. An entry whose time is over goes to PerformUpdate at once, the others
 * wait in UnderUpdateProcess, and both ways end in the info box and a visual event for
 * InteriorVisualsParent.
 */
#include "InteriorVisualsController.h"

#include <chrono>

#include "data/EnumName.h"
#include "data/maps/DataManager.h"
#include "data/runtime/EnumParser.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "world/interior/InteriorVisualsParent.h"
#include "world/upgrades/InfoBox.h"
#include "world/upgrades/UpgradeMenu.h"

namespace world {

ENGINE_TYPE(InteriorVisualsController);

namespace {

constexpr const char* kMenuCanvas = "MenuCanvas";

bool Matches(const data::SavedUpgradeObject& key, int mapID, const std::string& typeName) {
    return key.mapID == mapID && key.typeName == typeName;
}

// Saving comes before the event because its handler walks the entries and checks each against the
// saved record; raised first, the event would have that check read the old record.
void SaveAndAnnounce(const ActiveUpgrades& record) {
    data::SaveManager::SaveTheObject(data::SaveManager::kInteriorUpgradeActiveObjects, record);
    InteriorVisualsController::OnActiveUpgObjectsChanged.Raise(record);
}

}  // namespace

void InteriorVisualsController::Describe(engine::Fields<InteriorVisualsController>& fields) {
    fields.Call("StartUpgradeCoroutines", &InteriorVisualsController::StartUpgradeCoroutines);
}

// The saved record.

std::optional<ActiveUpgrades> InteriorVisualsController::SavedRecord() {
    return data::SaveManager::GetTheObject<ActiveUpgrades>(data::SaveManager::kInteriorUpgradeActiveObjects);
}

void InteriorVisualsController::AddActivatedUpgObjectToDict(int mapID, const std::string& typeName,
                                                            engine::Date saveDate) {
    engine::Log::Info("Add activated object {}", mapID);
    ActiveUpgrades record = SavedRecord().value_or(ActiveUpgrades{});
    record.Add(data::SavedUpgradeObject(mapID, typeName), saveDate);
    SaveAndAnnounce(record);
}

void InteriorVisualsController::DeleteUpgObjectFromDict(int mapID, const std::string& typeName) {
    const auto saved = SavedRecord();
    if (!saved) return;
    // The record is rebuilt from the entries that do not match. It is saved and announced even if
    // nothing matched, so waits restart then too.
    ActiveUpgrades record;
    for (const auto& [key, start] : *saved)
        if (!Matches(key, mapID, typeName)) record.Add(key, start);
    SaveAndAnnounce(record);
}

bool InteriorVisualsController::DoesActiveUpgObjectsContain(int mapID, const std::string& typeName) {
    return GetActiveUpgObjectFromDict(mapID, typeName).has_value();
}

std::optional<std::pair<data::SavedUpgradeObject, engine::Date>> InteriorVisualsController::GetActiveUpgObjectFromDict(
    int mapID, const std::string& typeName) {
    const auto saved = SavedRecord();
    if (!saved) return std::nullopt;
    for (const auto& [key, start] : *saved)
        if (Matches(key, mapID, typeName)) return std::make_pair(key, start);
    return std::nullopt;
}

bool InteriorVisualsController::StillRunning(const data::SavedUpgradeObject& key) {
    return DoesActiveUpgObjectsContain(key.mapID, key.typeName);
}

// Life.

void InteriorVisualsController::Awake() {
    // Climbs until the object is the root or sits directly under it. With root, MenuCanvas, panel
    // and this object in line, it stops at MenuCanvas itself; otherwise the canvas is looked for
    // below the stopping point and then from the root.
    engine::Object* top = &GetObject();
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    engine::Object* canvas = top->Name() == kMenuCanvas ? top : top->Find(kMenuCanvas);
    if (!canvas && top->Parent()) canvas = top->Parent()->Find(kMenuCanvas);
    if (canvas) upgradeMenu = canvas->FindInChildren<UpgradeMenu>(true);
    OnActiveUpgObjectsChanged.Add(this, &InteriorVisualsController::OnDictionaryChange);
    engine::App::Focused.Add(this, &InteriorVisualsController::OnFocus);
}

void InteriorVisualsController::Start() {
    savedUpgradeObjects = SavedRecord().value_or(ActiveUpgrades{});
    StartUpgradeCoroutines();
}

void InteriorVisualsController::OnDestroy() {
    OnActiveUpgObjectsChanged.Remove(this, &InteriorVisualsController::OnDictionaryChange);
    StopAllRoutines();
}

// Time spent away from the app counts.
void InteriorVisualsController::OnFocus(bool focused) {
    if (!focused) return;
    // The old waits go first, since the walk starts a new one for each unfinished entry and a
    // leftover would wait for the same upgrade twice.
    StopWaits();
    savedUpgradeObjects = SavedRecord().value_or(ActiveUpgrades{});
    StartUpgradeCoroutines();
}

void InteriorVisualsController::StopWaits() {
    StopRoutine(kWaitRoutine);
}

void InteriorVisualsController::OnDictionaryChange(const ActiveUpgrades& newDict) {
    StopWaits();
    savedUpgradeObjects = newDict;
    StartUpgradeCoroutines();
}

// Waiting.

void InteriorVisualsController::StartUpgradeCoroutines() {
    // Applying an entry changes the record, which restarts this walk from the new record; the
    // walk that was interrupted stops there, so no entry is handled twice.
    const int walk = ++walkCount;
    // A copy, because OnDictionaryChange can replace savedUpgradeObjects while this loop is still
    // going through the entries.
    const ActiveUpgrades entries = savedUpgradeObjects;
    const engine::Date now = engine::Clock::Now();
    for (const auto& [key, start] : entries) {
        if (walk != walkCount) return;
        // Reads the saved record again, so an entry removed since the copy was taken is passed
        // over.
        if (!StillRunning(key)) continue;
        const auto type = data::EnumParser::ToEnum(key.typeName, data::InteriorItemType::None);
        if (type == data::InteriorItemType::None) {
            engine::Log::Warning("InteriorVisualsController: An unknown interior type is upgrading: {}", key.typeName);
            continue;
        }
        data::DataManager dataManager(key.mapID);
        // A map whose data is not here yet keeps its entry until it is.
        if (!dataManager.UpgradeInfo() || !dataManager.InteriorInfoList()) continue;
        const data::UpgradableObject thing(type);
        const int level = thing.GetUpgradeLevel(*dataManager.UpgradeInfo());
        const int total = InfoBox::GetUpgradeTime(&thing, key.mapID, level, dataManager);
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - start).count();
        // With a total of 60 seconds, 75 elapsed applies the upgrade now, while 45 elapsed starts
        // a wait of 15. At exactly 60 the wait is 0 seconds, so the remaining time passed on is
        // never negative.
        if (total < elapsed) {
            PerformUpdate(thing, key.mapID, dataManager);
            continue;
        }
        StartRoutine(UnderUpdateProcess(thing, key.mapID, total - static_cast<int>(elapsed)), kWaitRoutine);
    }
}

// The object is taken by value because the routine outlives the loop step that started it; a
// reference to the walk's local would dangle after the first suspension.
engine::Routine InteriorVisualsController::UnderUpdateProcess(data::UpgradableObject thing, int mapID, int remaining) {
    co_await engine::EndOfFrame();
    data::DataManager dataManager(mapID);
    InteriorVisualsParent::OnConstImageControl.Raise(thing, mapID, true);
    // The level before the wait is kept as the mark to compare with afterwards.
    const int startLevel = dataManager.UpgradeInfo() ? thing.GetUpgradeLevel(*dataManager.UpgradeInfo()) : 0;
    co_await engine::Seconds(static_cast<float>(remaining));
    // The data is read again after the wait; otherwise the check below would compare the starting
    // level with itself.
    dataManager.SetTheData(mapID);
    // Finished early for diamonds, or applied by another wait meanwhile.
    if (!dataManager.UpgradeInfo() || thing.GetUpgradeLevel(*dataManager.UpgradeInfo()) != startLevel) co_return;
    PerformUpdate(thing, mapID, dataManager);
}

void InteriorVisualsController::PerformUpdate(const data::UpgradableObject& thing, int mapID,
                                              data::DataManager& dataManager) {
    InfoBox* box = upgradeMenu ? upgradeMenu->InfoBox() : nullptr;
    // Without the box nothing is applied and no visual event is raised.
    if (!box) {
        engine::Log::Error("InteriorVisualsController: The upgrade menu's info box is missing");
        return;
    }
    const int level = dataManager.UpgradeInfo() ? thing.GetUpgradeLevel(*dataManager.UpgradeInfo()) : 0;
    // The box gets the level to reach, not the present one: an object at level 2 is passed on with
    // 3.
    box->ObjectUpgradeDataJobsForInterior(thing, mapID, level + 1, dataManager);
    // Raised after the box has done its work, because InteriorVisualsParent reads the map's data
    // again on this event and picks the template by the level it finds there.
    InteriorVisualsParent::OnInteriorVisualUpgrade.Raise(thing.interiorItemType, mapID);
}

}  // namespace world
