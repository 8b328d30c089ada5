#pragma once
// Places one island button per map on the world map, at the location of the map's index.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}  // namespace engine

namespace world {

// An empty marker: location k (1-based, in hierarchy order) holds the island of the map whose
// index is k.
class MapButtonLocation : public engine::Component {
public:
    static void Describe(engine::Fields<MapButtonLocation>&) {}
};

// On the world map. When it wakes it puts a copy of `mapButtonPrefab` on the location of every
// map row whose index has one, and hands each copy its map's id, pictures and building state.
// `mapIcons` are the badges an island wears: [0] under construction, [1] bought or locked,
// [2] can be bought.
class MapButtonInitializer : public engine::Component {
public:
    static constexpr int kUnderConstructionIcon = 0;
    static constexpr int kBoughtOrLockedIcon = 1;
    static constexpr int kCanBeBoughtIcon = 2;

    std::vector<engine::Ref<engine::Image>> mapIcons;
    std::vector<engine::Ref<MapButtonLocation>> buttonLocations;
    engine::TemplateName mapButtonPrefab;

    static void Describe(engine::Fields<MapButtonInitializer>& fields);

    // The icon image of that kind, or null when the scene set none.
    engine::Image* Icon(int kind) const;

protected:
    void Awake() override;

private:
    void PlaceIslands();
};

}  // namespace world
