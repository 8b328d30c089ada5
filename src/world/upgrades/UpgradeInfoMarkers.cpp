/*
 * Registers the two marker components of the info box's texts with the engine.
 */
#include "UpgradeInfoMarkers.h"

namespace world {

ENGINE_TYPE(UpgradeInfoHeader);
ENGINE_TYPE(UpgradeInfoText);

}  // namespace world
