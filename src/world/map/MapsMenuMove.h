#pragma once
// Scrolls the world map to the island the player cares about when the main menu opens.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Object;
}  // namespace engine

namespace world {

// At start the map's island holder slides so that the last reachable map is in view. It sits on
// the world map, whose holder it finds below itself, or else by the holder's path from the scene.
class MapsMenuMove : public engine::Component {
public:
    static constexpr const char* kHolderPath = "MenuCanvas/MapsMenu/Scroll View/Viewport/MapButtonsHolder";
    static constexpr const char* kHolderInMapsMenu = "Scroll View/Viewport/MapButtonsHolder";

    static void Describe(engine::Fields<MapsMenuMove>& fields);

    // With isforStart the last reachable map decides, otherwise the last tapped island.
    void ScrollMapsMenu(bool isforStart);
    // The holder's x for a map: the islands stand 1, 2, 5, 4, 3 from the left.
    static float ScrollXFor(int mapKey, bool& known);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Object> holder;
};

}  // namespace world
