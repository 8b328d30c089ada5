/*
 * Gives access to the image component on the same object as this marker.
 */
#include "UpgradableImage.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace world {

ENGINE_TYPE(UpgradableImage);

engine::Image* UpgradableImage::Image() const {
    return GetObject().Get<engine::Image>();
}

}  // namespace world
