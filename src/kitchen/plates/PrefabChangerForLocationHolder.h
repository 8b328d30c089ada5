#pragma once
// Makes sure the pools of a plate's substitute kinds exist.

#include <utility>
#include <vector>

#include "data/tables/FoodTypeData.h"
#include "engine/core/Component.h"

namespace kitchen {

// Lists kinds that stand in for others on a plate and fills their pools when enabled.
class PrefabChangerForLocationHolder : public engine::Component {
public:
    struct PrefabLinker {
        data::FoodTypeData convertFrom;
        data::FoodTypeData convertTo;

        static void Describe(engine::Fields<PrefabLinker>& fields);
    };

    static void Describe(engine::Fields<PrefabChangerForLocationHolder>& fields);

    // From each kind to its substitute, in the order listed.
    const std::vector<std::pair<data::FoodTypeData, data::FoodTypeData>>& PrefabLinkDictionary() const {
        return prefabLinkDictionary;
    }

    std::vector<PrefabLinker> prefabLinkers;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<std::pair<data::FoodTypeData, data::FoodTypeData>> prefabLinkDictionary;
};

}  // namespace kitchen
