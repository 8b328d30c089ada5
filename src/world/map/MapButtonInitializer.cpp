/*
 * Builds the world map's islands when it wakes. Awake lists the location markers in hierarchy
 * order, then PlaceIslands goes through the map table and copies the island template onto the
 * marker that matches each row's index. The table's order therefore does not matter, but the order
 * of markers in the scene does. Islands later come back to Icon for their state badge.
 */
#include "MapButtonInitializer.h"

#include "MapButton.h"
#include "data/maps/MapRequirementsInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Image.h"
#include "world/interior/InteriorVisualsParent.h"

namespace world {

ENGINE_TYPE(MapButtonLocation);
ENGINE_TYPE(MapButtonInitializer);

namespace {

// The island's child that takes the restaurant's interior objects.
constexpr const char* kInteriorHolder = "Interior";

}  // namespace

void MapButtonInitializer::Describe(engine::Fields<MapButtonInitializer>& fields) {
    fields("mapIcons", &MapButtonInitializer::mapIcons)("mapButtonPrefab", &MapButtonInitializer::mapButtonPrefab);
}

engine::Image* MapButtonInitializer::Icon(int kind) const {
    // Any kind outside the list gives null, which MapButton::SetIcon takes as "keep the sprite".
    if (kind < 0 || kind >= static_cast<int>(mapIcons.size())) return nullptr;
    return mapIcons[size_t(kind)].Get();
}

void MapButtonInitializer::Awake() {
    buttonLocations.clear();
    for (MapButtonLocation* location : GetObject().FindAllInChildren<MapButtonLocation>(true))
        buttonLocations.emplace_back(location);
    PlaceIslands();
}

void MapButtonInitializer::PlaceIslands() {
    const auto* maps = data::MapRequirementsInfo::Instance();
    const auto* island = engine::SceneFiles::LoadTemplate(mapButtonPrefab.value);
    if (!maps || !island) {
        engine::Log::Error("MapButtonInitializer: no map table or island template {}", mapButtonPrefab.value);
        return;
    }
    for (const auto& row : maps->mapRequirementsArray) {
        // The index counts from 1: with 12 markers, index 12 uses the last one, while 0 and 13 get
        // no island.
        if (row.mapIndex < 1 || row.mapIndex > static_cast<int>(buttonLocations.size())) continue;
        MapButtonLocation* location = buttonLocations[size_t(row.mapIndex - 1)].Get();
        if (!location) continue;
        engine::Object& copy = engine::SceneFiles::Instantiate(*island, location->GetObject());
        // The copy hangs under its marker, so zero position and unit scale put it exactly there,
        // whatever the template held.
        copy.SetPosition({0, 0});
        copy.SetScale({1, 1, 1});
        if (auto* picture = copy.Get<engine::Image>()) picture->SetSprite(row.mapButtonSprite.value);
        if (engine::Object* interior = copy.Find(kInteriorHolder))
            InteriorVisualsParent::DressIsland(*interior, row.mapID);
        MapButton* button = copy.FindInChildren<MapButton>(true);
        if (!button) continue;
        // The id must arrive before MapButton::Start, which looks up prices, stars and the saved
        // state by it.
        button->SetMapID(row.mapID);
        button->SetMapSprite(row.mapIntroductionSprite);
        button->SetIsUnderConstruction(row.isUnderConstruction);
    }
}

}  // namespace world
