/*
 * Fills a map picture's slots with templates that match the saved upgrade levels. SetMapID loads
 * the map's data and must come before any slot can change; it runs from outside, from DressIsland
 * or from Start for a preset map. After that two static events drive the picture: one swaps an
 * object's template for its new level, the other shows or hides the construction image and starts
 * the animation. Both reach all subscribed pictures, so each handler first compares map numbers.
 */
#include "InteriorVisualsParent.h"

#include <fmt/format.h>

#include "data/EnumName.h"
#include "data/bundles/PrefabLoader.h"
#include "data/maps/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"

namespace world {

ENGINE_TYPE(InteriorVisualsParent);

namespace {

// Children of a slot that show the named interior object.
std::vector<engine::Object*> ShowingObject(engine::Object& slot, const std::string& name) {
    std::vector<engine::Object*> found;
    for (size_t i = 0; i < slot.ChildCount(); ++i) {
        engine::Object& child = slot.Child(i);
        // Matches part of the name, so "Sofa" finds a child called "Sofa 2". Children already
        // marked for destruction can still be in the slot and are left out.
        if (!child.DestroyRequested() && child.Name().find(name) != std::string::npos) found.push_back(&child);
    }
    return found;
}

engine::Object& Place(const engine::Template& source, engine::Object& slot) {
    engine::Object& copy = engine::SceneFiles::Instantiate(source, slot);
    copy.SetScale(glm::vec3(1));
    return copy;
}

}  // namespace

void InteriorVisualsParent::Describe(engine::Fields<InteriorVisualsParent>& fields) {
    fields("mapID", &InteriorVisualsParent::mapID);
    fields.Call("SetMapID", &InteriorVisualsParent::SetMapID);
}

void InteriorVisualsParent::Awake() {
    OnInteriorVisualUpgrade.Add(this, &InteriorVisualsParent::InteriorVisualUpgrade);
    OnConstImageControl.Add(this, &InteriorVisualsParent::ConstImageControl);
}

void InteriorVisualsParent::Start() {
    // Skipped if SetMapID has already run, which would otherwise load the data and fill the slots
    // a second time.
    if (mapID > 0 && !dataManager) SetMapID(mapID);
}

void InteriorVisualsParent::OnDestroy() {
    OnInteriorVisualUpgrade.Remove(this, &InteriorVisualsParent::InteriorVisualUpgrade);
    OnConstImageControl.Remove(this, &InteriorVisualsParent::ConstImageControl);
}

void InteriorVisualsParent::SetMapID(int id) {
    mapID = id;
    dataManager = std::make_shared<data::DataManager>(id);
    // A map not downloaded yet has no tables: its picture stays as drawn.
    if (!dataManager->InteriorTypeMap()) return;
    // The data was just read, so the slots are filled from it without reading it again per object.
    for (const auto& [type, name] : *dataManager->InteriorTypeMap()) ShowLevel(type, id);
}

InteriorVisualsParent* InteriorVisualsParent::DressIsland(engine::Object& holder, int id) {
    // A picture already in the holder is used again, so dressing the same holder twice does not
    // add a second one.
    InteriorVisualsParent* parent = holder.FindInChildren<InteriorVisualsParent>(true);
    if (!parent) {
        const auto* source = engine::SceneFiles::LoadTemplate(fmt::format(kIslandTemplate, id));
        if (!source) return nullptr;
        parent = engine::SceneFiles::Instantiate(*source, holder).Get<InteriorVisualsParent>();
    }
    if (parent) parent->SetMapID(id);
    return parent;
}

void InteriorVisualsParent::UpgradeVisualsOfInterior(data::InteriorItemType type, int id) {
    if (!dataManager) return;
    // The level has changed since the data was last read; without this the old level's template
    // would be placed again.
    dataManager->SetTheData(id);
    ShowLevel(type, id);
}

// Needs dataManager to be set, which both callers see to. A type with no saved value counts as
// level 0, so an object named "Sofa" then asks for the template "Sofa 0".
void InteriorVisualsParent::ShowLevel(data::InteriorItemType type, int id) {
    if (!dataManager->UpgradeInfo()) return;
    const std::string name = dataManager->GetInteriorItemTypeString(type);
    const std::string typeName = data::EnumName(type);
    const int* found = dataManager->UpgradeInfo()->UpgradeValues.Find(typeName);
    const int level = found ? *found : 0;
    engine::Object* slot = GetObject().Find(typeName);
    if (!slot || name.empty()) return;
    const engine::Template* source = data::PrefabLoader::LoadPrefab(id, fmt::format("{} {}", name, level), true);
    // Returning before anything is destroyed keeps the present object in place when the new level
    // has no template.
    if (!source) return;
    // The old objects are removed before the new one is placed, as a search made afterwards could
    // match the new copy by name and destroy it too.
    for (engine::Object* old : ShowingObject(*slot, name)) engine::Destroy(*old);
    Place(*source, *slot);
}

void InteriorVisualsParent::InteriorVisualUpgrade(data::InteriorItemType type, int id) {
    if (id == mapID) UpgradeVisualsOfInterior(type, id);
}

void InteriorVisualsParent::ConstImageControl(const data::UpgradableObject& thing, int id, bool upgradeStartbool) {
    if (id != mapID) return;
    engine::Object* construction = GetObject().Find(kConstructionImage);
    if (!upgradeStartbool) {
        if (construction) construction->SetActive(false);
        return;
    }
    if (construction) construction->SetActive(true);
    const std::string typeName = data::EnumName(thing.interiorItemType);
    engine::Object* slot = GetObject().Find(typeName);
    if (!slot || !dataManager) return;
    const std::string name = dataManager->GetInteriorItemTypeString(thing.interiorItemType);
    // Any child at all, even one with another name, keeps the placeholder out.
    if (ShowingObject(*slot, name).empty() && slot->ChildCount() == 0)
        if (const auto* source =
                data::PrefabLoader::LoadPrefab(id, fmt::format("{} {}", name, kPlaceholderLevel), true))
            Place(*source, *slot);
    // Searched again rather than reusing the first result, so that a placeholder placed just above
    // can be animated as well.
    for (engine::Object* shown : ShowingObject(*slot, name)) {
        auto* animator = shown->Get<engine::Animator>();
        if (!animator) continue;
        animator->SetBool("End", false);
        animator->SetBool("Start", true);
    }
}

}  // namespace world
