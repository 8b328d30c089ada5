#pragma once
// Marks where on a plate the pot's pouring shows its cup.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace kitchen {

// Sits under a plate's locations; when enabled it shows its image in plain white.
class ItemFinder : public engine::Component {
public:
    static void Describe(engine::Fields<ItemFinder>&) {}

    engine::Image* Image() const { return image.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Image> image;
};

}  // namespace kitchen
