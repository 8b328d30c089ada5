/*
 * Gives two kinds of dispenser the picture that fits their upgrade level. Each loads a template
 * whose name is built from a name and the level, takes the first image sprite in its tree and puts
 * it on the cell's own image. This runs after the base class's work in both Start and Upgrade, so
 * the picture follows later upgrades too. The slot variant reports a picture it can't find, while
 * the deck variant keeps its current one without a word.
 */
#include "UpgradableOneTapCells.h"

#include "PlayConditions.h"
#include "data/EnumName.h"
#include "data/bundles/PrefabLoader.h"
#include "data/common/CommonDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Image.h"
#include "world/upgrades/SlotUpgrader.h"

namespace kitchen {

ENGINE_TYPE(SlotUpgradableOneTapCell);
ENGINE_TYPE(DeckUpgradableOneTapCell);

namespace {

// Null until the common data exists, so callers test it before they ask for names.
const data::DataManager* MapData() {
    const auto* common = data::CommonDataManager::Instance.Get();
    return common ? common->dataManager.get() : nullptr;
}

// The sprite of the first image in a template's tree, or none.
std::optional<std::string> FirstImageSprite(const engine::Node& node) {
    // The search goes depth first with a parent ahead of its children. An Image node without a
    // sprite attribute doesn't end it, and its children are still looked through.
    if (node.tag == "Image")
        if (const auto* sprite = node.Attribute("sprite")) return *sprite;
    for (const auto& child : node.children)
        if (auto found = FirstImageSprite(child)) return found;
    return std::nullopt;
}

std::optional<std::string> TemplateSprite(const engine::Template* picture) {
    // A missing template becomes an empty result, so callers need just one test for a missing
    // template and a template without a sprite.
    if (!picture) return std::nullopt;
    return FirstImageSprite(engine::SceneFiles::Resolve(picture->Root()));
}

}  // namespace

void SlotUpgradableOneTapCell::Describe(engine::Fields<SlotUpgradableOneTapCell>& fields) {
    fields.Inherit<OneTapCell>();
}

void SlotUpgradableOneTapCell::Start() {
    OneTapCell::Start();
    UpgradeImageOfTheSlot(true);
}

void SlotUpgradableOneTapCell::Upgrade() {
    OneTapCell::Upgrade();
    UpgradeImageOfTheSlot(true);
}

void SlotUpgradableOneTapCell::UpgradeImageOfTheSlot(bool) {
    const int level = UpgradeLevelOf(data::EnumName(slotType));
    const auto* map = MapData();
    const std::string slotName = map ? map->GetSlotTypeString(slotType) : std::string();
    const engine::Template* picture = nullptr;
    // A level of 0 or less leaves picture null and goes on, so the checks below still report a
    // missing cell image or picture.
    if (level <= 0)
        engine::Log::Info("SlotUpgradableOneTapCell: There is a problem with prefabName in UpgradeInfo");
    else
        picture = data::PrefabLoader::LoadPrefab(PlayConditions::MapID(), fmt::format("{} {}", slotName, level), false);
    if (!ImageOfTheCell()) {
        engine::Log::Error("SlotUpgradableOneTapCell: Image of the cell is missing: {}", GetObject().Name());
        return;
    }
    // The sprite alone is copied from the template and nothing is spawned.
    if (auto sprite = TemplateSprite(picture); sprite && imageVisualOfTheCell) {
        imageVisualOfTheCell->SetSprite(*sprite);
        return;
    }
    // The group is looked up for the message alone, and a cell outside a group reports None.
    const auto groupSlot = targetSlotParent ? targetSlotParent->slotType : SlotType::None;
    // The map number is padded to two digits: map 3, slot name "Grill" and level 2 read as
    // "Prefabs/Map03/Grill 2".
    engine::Log::Error("SlotUpgradableOneTapCell: Image prefab is missing: {}",
                       fmt::format("Prefabs/Map{:02}/{} {} and SlotType: {}", PlayConditions::MapID(), slotName, level,
                                   data::EnumName(groupSlot)));
}

void DeckUpgradableOneTapCell::Describe(engine::Fields<DeckUpgradableOneTapCell>& fields) {
    fields.Inherit<OneTapCell>();
}

void DeckUpgradableOneTapCell::Start() {
    OneTapCell::Start();
    UpgradeImageOfTheDeck(true);
}

void DeckUpgradableOneTapCell::Upgrade() {
    OneTapCell::Upgrade();
    UpgradeImageOfTheDeck(true);
}

std::string DeckUpgradableOneTapCell::GetPrefabName() {
    // GamePlayController::ChangeUpgradable looks for its text inside this name, so both parts must
    // stay whole in it.
    return data::EnumName(slotType) + " & " + foodTypeID.ToString();
}

engine::SpriteName DeckUpgradableOneTapCell::GetSprite() const {
    // The sprite of the slot group wins when it has one, otherwise the base class decides.
    if (targetSlotParent && !targetSlotParent->slotSprite.Empty()) return targetSlotParent->slotSprite;
    return OneTapCell::GetSprite();
}

void DeckUpgradableOneTapCell::UpgradeImageOfTheDeck(bool) {
    // The level is looked up under the food's ToString name, while the template below uses the
    // map's own name for that food. The two needn't be spelled alike.
    const int level = UpgradeLevelOf(foodTypeID.ToString());
    if (level <= 0) {
        engine::Log::Info("DeckUpgradableOneTapCell: There is a problem with prefabName in UpgradeInfo");
        return;
    }
    const auto* map = MapData();
    const std::string foodName = map ? map->GetFoodTypeString(foodTypeID) : std::string();
    // There is no space before "Deck": a food named "Fish" at level 2 asks for "FishDeck 2".
    const auto* picture =
        data::PrefabLoader::LoadPrefab(PlayConditions::MapID(), fmt::format("{}Deck {}", foodName, level), false);
    if (auto sprite = TemplateSprite(picture); sprite && imageVisualOfTheCell) imageVisualOfTheCell->SetSprite(*sprite);
}

}  // namespace kitchen
