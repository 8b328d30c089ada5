#pragma once
// The run-time home of the data that is not tied to one screen.

#include "data/save/MapId.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace data {

// Holds the map the player has chosen in this run. The first live manager serves everyone.
class CommonDataManager : public engine::Component {
public:
    static constexpr int TOTAL_MAP_COUNT = MapId::kTotalMapCount;
    static inline engine::Ref<CommonDataManager> Instance;

    // 0 until a map is chosen.
    int mapID = 0;

    int MapID() const { return mapID; }

    static void Describe(engine::Fields<CommonDataManager>&) {}

protected:
    void Awake() override;
};

}  // namespace data
