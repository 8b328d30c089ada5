/*
 * Finds the picture of a food, slot or interior item at its upgrade level by reading it out of the
 * level's prefab. Each getter takes the level from the current map's upgrade record, builds a
 * prefab name such as "Name 2", and searches the resolved node tree for a sprite attribute. Food
 * has its own order of preference, while slots and interiors take the first image found. Where no
 * sprite is found the result is an empty sprite name.
 */
#include "UpgradeImageController.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "data/EnumName.h"
#include "data/bundles/PrefabLoader.h"
#include "data/common/CommonDataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFiles.h"

namespace world {

namespace {

constexpr const char* kPrefabProblem = "GamePlayController: There is a problem with prefabName in UpgradeInfo: {}";

// A missing map, record or key reads as level 0, which the getters treat as having no picture.
int LevelOf(const std::string& key) {
    const auto* map = data::CommonDataManager::CurrentMap();
    const int* level = map && map->UpgradeInfo() ? map->UpgradeInfo()->UpgradeValues.Find(key) : nullptr;
    return level ? *level : 0;
}

// Looks at direct children only, so a component of a nested object isn't mistaken for this
// object's own.
const engine::Node* ComponentOf(const engine::Node& object, std::string_view tag) {
    for (const auto& child : object.children)
        if (child.tag == tag) return &child;
    return nullptr;
}

std::optional<std::string> ImageSprite(const engine::Node& object) {
    const engine::Node* image = ComponentOf(object, "Image");
    const std::string* sprite = image ? image->Attribute("sprite") : nullptr;
    // The text is copied, so the result stays valid after the node tree is gone.
    return sprite ? std::optional<std::string>(*sprite) : std::nullopt;
}

// The sprite of the first image in a template's tree, or none.
std::optional<std::string> FirstImageSprite(const engine::Node& node) {
    // The object's own image comes before those of its children, and an image without a sprite
    // doesn't end the search.
    if (node.tag == "Object")
        if (auto sprite = ImageSprite(node)) return sprite;
    for (const auto& child : node.children)
        if (auto found = FirstImageSprite(child)) return found;
    return std::nullopt;
}

// A food item component: its kind ends in "Item" (a cell's ends in "Cell").
const engine::Node* ItemComponent(const engine::Node& object) {
    for (const auto& child : object.children) {
        const std::string_view tag = child.tag;
        // The length test keeps out a tag that is just "Item".
        if (tag.size() > 4 && tag.ends_with("Item")) return &child;
    }
    return nullptr;
}

// Searches depth first and includes the starting node, so an object that carries the component
// itself is returned at once.
const engine::Node* WithComponent(const engine::Node& node, std::string_view tag) {
    if (node.tag == "Object" && ComponentOf(node, tag)) return &node;
    for (const auto& child : node.children)
        if (const auto* found = WithComponent(child, tag)) return found;
    return nullptr;
}

engine::SpriteName Named(std::optional<std::string> sprite) {
    return sprite ? engine::SpriteName{*sprite} : engine::SpriteName{};
}

}  // namespace

// The level is looked up by the food's own string, but the prefab is named by the map's string for
// that food.
engine::SpriteName UpgradeImageController::UpgradeSpriteGetter(const data::FoodTypeData& food) {
    const auto* map = data::CommonDataManager::CurrentMap();
    const std::string name = map ? map->GetFoodTypeString(food) : std::string();
    const int level = LevelOf(food.ToString());
    const engine::Template* prefab = level > 0
                                         ? data::PrefabLoader::LoadPrefab(data::CommonDataManager::CurrentMapID(),
                                                                          fmt::format("{} {}", name, level), false)
                                         : nullptr;
    if (prefab) {
        // The nodes found below point into this local tree, so they must not be kept beyond it.
        const engine::Node root = engine::SceneFiles::Resolve(prefab->Root());
        for (const auto& object : root.children) {
            if (object.tag != "Object") continue;
            const engine::Node* item = ItemComponent(object);
            // Only a direct child with both an item component and an image can stand for the food;
            // the first one decides the result.
            if (!item || !ComponentOf(object, "Image")) continue;
            // A marked image wins over the item's own sprites, but only if it has a sprite;
            // otherwise the next choices apply.
            if (const auto* marked = WithComponent(object, "UpgradableImage"))
                if (auto sprite = ImageSprite(*marked)) return Named(sprite);
            // The item as it is served at this level, else as it lies.
            if (const auto* served = item->Attribute("readyToServeSprite")) return engine::SpriteName{*served};
            return Named(ImageSprite(object));
        }
    }
    // Reached at level 0, without a prefab, or when no child of the prefab qualifies.
    engine::Log::Info(kPrefabProblem, name);
    return {};
}

engine::SpriteName UpgradeImageController::UpgradeSpriteGetter(kitchen::SlotType slot, bool& noMultiplierNeeded) {
    // Set before the early returns, so the caller's flag is false on each path.
    noMultiplierNeeded = false;
    const auto* map = data::CommonDataManager::CurrentMap();
    const std::string name = map ? map->GetSlotTypeString(slot) : std::string();
    const int level = LevelOf(data::EnumName(slot));
    if (level <= 0) {
        engine::Log::Info(kPrefabProblem, data::EnumName(slot));
        return {};
    }
    const engine::Template* prefab = data::PrefabLoader::LoadPrefab(data::CommonDataManager::CurrentMapID(),
                                                                    fmt::format("{} {}", name, level), false);
    if (!prefab) return {};
    // Unlike food, a slot prefab is searched from its root down, with no marker or item preferred.
    return Named(FirstImageSprite(engine::SceneFiles::Resolve(prefab->Root())));
}

engine::SpriteName UpgradeImageController::UpgradeSpriteGetter(data::InteriorItemType interior) {
    const auto* map = data::CommonDataManager::CurrentMap();
    const std::string name = map ? map->GetInteriorItemTypeString(interior) : std::string();
    const int level = LevelOf(data::EnumName(interior));
    if (level <= 0) {
        engine::Log::Info(kPrefabProblem, data::EnumName(interior));
        return {};
    }
    return InteriorSprite(name, level);
}

// Takes the level from the caller instead of the upgrade record, so a level other than the current
// one can be shown too. The prefab still comes from the current map.
engine::SpriteName UpgradeImageController::InteriorSprite(const std::string& interiorName, int level) {
    const engine::Template* prefab = data::PrefabLoader::LoadPrefab(data::CommonDataManager::CurrentMapID(),
                                                                    fmt::format("{} {}", interiorName, level), true);
    if (!prefab) return {};
    return Named(FirstImageSprite(engine::SceneFiles::Resolve(prefab->Root())));
}

}  // namespace world
