/*
 * Turns a star count into a fill share: 60 stars give 60 / 120 = 0.5. Without an image nothing
 * happens.
 */
#include "StarBar.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace world {

ENGINE_TYPE(StarBar);

void StarBar::Describe(engine::Fields<StarBar>& fields) {
    fields.Call("SetStarRatio", &StarBar::SetStarRatio);
}

void StarBar::SetStarRatio(int numberOfStars) {
    if (auto* bar = GetObject().Get<engine::Image>())
        bar->SetFillAmount(static_cast<float>(numberOfStars) / kStarsInFullBar);
}

}  // namespace world
