/*
 * Registers the two marker components, which have no fields or behaviour.
 */
#include "Slot.h"

namespace kitchen {

ENGINE_TYPE(Slot);
ENGINE_TYPE(DelayedPreparationCell);

}  // namespace kitchen
