/*
 * Caches its object's image on waking and resets that image's colour at each enable.
 */
#include "ItemFinder.h"

#include "engine/core/Object.h"

namespace kitchen {

ENGINE_TYPE(ItemFinder);

void ItemFinder::Awake() {
    image = GetObject().Get<engine::Image>();
}

void ItemFinder::OnEnable() {
    if (image) image->color = engine::Color{};
}

}  // namespace kitchen
