#pragma once
// A larger or differently shaped tap area for an item.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace kitchen {

// Sits on a child of an item; the item then switches its hits on this image instead of its own.
class ItemClickArea : public engine::Component {
public:
    static void Describe(engine::Fields<ItemClickArea>&) {}

    engine::Image* ClickImage() const { return clickImage.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> clickImage;
};

}  // namespace kitchen
