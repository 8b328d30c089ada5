// The design tables by name, so that table files, bundles and the asset checks can name their kind.

#include "data/levels/LevelInfo.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/tables/AssetBundleList.h"
#include "data/tables/ExperienceInfo.h"
#include "data/tables/FoodTypeMap.h"
#include "data/tables/ItemInfo.h"
#include "data/tables/SlotInfo.h"
#include "data/tables/SlotTypeMap.h"
#include "data/upgrades/InteriorInfo.h"
#include "data/upgrades/InteriorTypeMap.h"
#include "data/upgrades/LevelBasedUpgradeInfo.h"
#include "data/upgrades/SlotUpgradeStartMap.h"

ENGINE_TYPE(ItemInfoList);
ENGINE_TYPE(SlotInfoList);
ENGINE_TYPE(SlotTypeMap);
ENGINE_TYPE(FoodTypeMap);
ENGINE_TYPE(ExperienceInfo);
ENGINE_TYPE(AssetBundleList);
ENGINE_TYPE(InteriorInfoList);
ENGINE_TYPE(InteriorTypeMap);
ENGINE_TYPE(SlotUpgradeStartMap);
ENGINE_TYPE(LevelBasedUpgradeInfo);
ENGINE_TYPE(SlotLevelBasedUpgradeInfo);
ENGINE_TYPE(LevelInfoList);
ENGINE_TYPE(MapRequirementsInfo);
