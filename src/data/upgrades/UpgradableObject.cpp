#include "UpgradableObject.h"

#include "data/EnumParser.h"

namespace data {

std::string UpgradableObject::GetUpgradeName() const {
    if (interiorItemType != InteriorItemType::None) return EnumParser::Name(interiorItemType);
    if (slotObject != SlotType::None) return EnumParser::Name(slotObject);
    return foodObject.ToString();
}

}  // namespace data
