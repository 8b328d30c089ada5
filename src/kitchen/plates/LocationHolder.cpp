/*
 * Answers which kinds a plate location takes and whether an item lies under it. A plain location
 * gives the same list for the present and for all its states, while the changing one picks a list
 * by prepareCondition and joins both for the wider question.
 */
#include "LocationHolder.h"

#include "engine/core/Object.h"
#include "kitchen/core/DragAndDropItem.h"

namespace kitchen {

ENGINE_TYPE(LocationHolder);
ENGINE_TYPE(LocationHolderDiffPrepared);

void LocationHolder::Describe(engine::Fields<LocationHolder>& fields) {
    fields("acceptedTypeDatas", &LocationHolder::acceptedTypeDatas)("spriteIndex", &LocationHolder::spriteIndex);
}

const std::vector<data::FoodTypeData>& LocationHolder::GetAcceptedTypeDatas() {
    return acceptedTypeDatas;
}

const std::vector<data::FoodTypeData>& LocationHolder::GetAllAcceptedTypeDatas() {
    return acceptedTypeDatas;
}

bool LocationHolder::HoldsItem() const {
    // Looks at the objects below the location and not at isLocationFilled, which is set
    // separately.
    return GetObject().FindInChildren<DragAndDropItem>() != nullptr;
}

void LocationHolderDiffPrepared::Describe(engine::Fields<LocationHolderDiffPrepared>& fields) {
    fields.Inherit<LocationHolder>();
    fields("afterPrepAcceptedTypeDatas", &LocationHolderDiffPrepared::afterPrepAcceptedTypeDatas)(
        "itemPrepAcceptedTypeDatas", &LocationHolderDiffPrepared::itemPrepAcceptedTypeDatas);
}

const std::vector<data::FoodTypeData>& LocationHolderDiffPrepared::GetAcceptedTypeDatas() {
    return prepareCondition ? afterPrepAcceptedTypeDatas : acceptedTypeDatas;
}

const std::vector<data::FoodTypeData>& LocationHolderDiffPrepared::GetAllAcceptedTypeDatas() {
    // Joined on the first request and then kept, so both lists must be complete by then. A kind on
    // both lists appears twice, which does no harm to a search.
    if (!allBuilt) {
        allAcceptedTypeDatas = acceptedTypeDatas;
        allAcceptedTypeDatas.insert(allAcceptedTypeDatas.end(), afterPrepAcceptedTypeDatas.begin(),
                                    afterPrepAcceptedTypeDatas.end());
        allBuilt = true;
    }
    return allAcceptedTypeDatas;
}

}  // namespace kitchen
