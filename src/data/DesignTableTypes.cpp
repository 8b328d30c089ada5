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
#include "tutorial/TutorialInfo.h"

// These lines stand outside the namespaces, so each type is written with its own. ParsedAssets
// accepts a table when the tag of its element equals the type's name, so a type and the tag in its
// table files have to be renamed together.
ENGINE_TYPE(data::ItemInfoList);
ENGINE_TYPE(data::SlotInfoList);
ENGINE_TYPE(data::SlotTypeMap);
ENGINE_TYPE(data::FoodTypeMap);
ENGINE_TYPE(data::ExperienceInfo);
ENGINE_TYPE(data::AssetBundleList);
ENGINE_TYPE(data::InteriorInfoList);
ENGINE_TYPE(data::InteriorTypeMap);
ENGINE_TYPE(data::SlotUpgradeStartMap);
ENGINE_TYPE(data::LevelBasedUpgradeInfo);
ENGINE_TYPE(data::SlotLevelBasedUpgradeInfo);
ENGINE_TYPE(data::LevelInfoList);
ENGINE_TYPE(data::MapRequirementsInfo);
// The one table here that belongs to tutorial instead of data.
ENGINE_TYPE(tutorial::TutorialInfo);
