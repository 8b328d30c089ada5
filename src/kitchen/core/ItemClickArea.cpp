/*
 * Caches the image on its own object when it wakes.
 */
#include "ItemClickArea.h"

#include "engine/core/Object.h"

namespace kitchen {

ENGINE_TYPE(ItemClickArea);

void ItemClickArea::Awake() {
    clickImage = GetObject().Get<engine::Image>();
}

}  // namespace kitchen
