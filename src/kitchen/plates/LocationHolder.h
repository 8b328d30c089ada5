#pragma once
// A numbered place on a plate that takes one item of listed kinds.

#include <vector>

#include "data/tables/FoodTypeData.h"
#include "engine/core/Component.h"

namespace kitchen {

// One location of a plate. It is free while no active item lies under it.
class LocationHolder : public engine::Component {
public:
    static void Describe(engine::Fields<LocationHolder>& fields);

    virtual const std::vector<data::FoodTypeData>& GetAcceptedTypeDatas();
    virtual const std::vector<data::FoodTypeData>& GetAllAcceptedTypeDatas();
    bool GetIslocationFilled() const { return isLocationFilled; }
    void SetIsLocationFilled(bool filled) { isLocationFilled = filled; }
    // Whether an active item lies under the location.
    bool HoldsItem() const;

    std::vector<data::FoodTypeData> acceptedTypeDatas;
    bool isLocationFilled = false;
    // The serve look an item placed here takes; -1 keeps its own.
    int spriteIndex = -1;
};

// A location whose kinds change once the plate's contents are prepared (a wrap rolled, a dish
// cooked). Some kinds it takes only as prepared items.
class LocationHolderDiffPrepared : public LocationHolder {
public:
    static void Describe(engine::Fields<LocationHolderDiffPrepared>& fields);

    const std::vector<data::FoodTypeData>& GetAcceptedTypeDatas() override;
    const std::vector<data::FoodTypeData>& GetAllAcceptedTypeDatas() override;
    const std::vector<data::FoodTypeData>& GetItemPrepAcceptedTypeDatas() const { return itemPrepAcceptedTypeDatas; }

    std::vector<data::FoodTypeData> afterPrepAcceptedTypeDatas;
    bool prepareCondition = false;
    std::vector<data::FoodTypeData> itemPrepAcceptedTypeDatas;

private:
    std::vector<data::FoodTypeData> allAcceptedTypeDatas;
    bool allBuilt = false;
};

}  // namespace kitchen
