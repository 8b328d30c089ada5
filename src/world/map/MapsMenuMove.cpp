#include "MapsMenuMove.h"

#include <array>

#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace world {

ENGINE_TYPE(MapsMenuMove);

namespace {

// The holder's x that brings each map's island into view, by map id: from the left the islands
// stand in the order 1, 2, 5, 4, 3.
constexpr std::array<float, 5> kScrollX = {-200, -796, -4272, -1850, -1260};

}  // namespace

void MapsMenuMove::Describe(engine::Fields<MapsMenuMove>& fields) {
    fields.Call("ScrollMapsMenu", &MapsMenuMove::ScrollMapsMenu);
}

void MapsMenuMove::Awake() {
    holder = GetObject().Find(kHolderInMapsMenu);
    if (holder) return;
    if (engine::Scene* scene = GetObject().GetScene()) holder = scene->Root().Find(kHolderPath);
}

void MapsMenuMove::Start() {
    ScrollMapsMenu(true);
}

float MapsMenuMove::ScrollXFor(int mapKey, bool& known) {
    known = mapKey >= 1 && mapKey <= static_cast<int>(kScrollX.size());
    return known ? kScrollX[size_t(mapKey - 1)] : 0;
}

void MapsMenuMove::ScrollMapsMenu(bool isforStart) {
    if (!holder) return;
    holder->SetPosition({0, 0});
    int key = isforStart ? data::SaveManager::GetLastUnlockedMapID() : data::SaveManager::GetClickIslandOrderID();
    if (isforStart && key == 0) key = 1;
    bool known = false;
    const float x = ScrollXFor(key, known);
    if (known) holder->SetPosition({x, 0});
}

}  // namespace world
