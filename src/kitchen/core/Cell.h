#pragma once
// The base of every kitchen object the player taps: a slot kind and one hit image.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "kitchen/SlotType.h"

namespace kitchen {

// A kitchen cell. It sits on a child of its root object and takes taps through the image on its
// own object, switched by MakeRaycast unless the cell is locked.
class Cell : public engine::Component {
public:
    static void Describe(engine::Fields<Cell>& fields);

    // Switches the hit area on or off, unless the cell is locked or has no image.
    virtual void MakeRaycast(bool condition);

    SlotType GetSlotType() const { return slotType; }
    bool RaycastLock() const { return raycastLock; }
    void SetRaycastLock(bool locked) { raycastLock = locked; }
    engine::Object* RootTransform() const { return rootTransform.Get(); }
    engine::Image* ImageOfTheCell() const { return imageOfTheCell.Get(); }

    SlotType slotType = SlotType::None;

protected:
    void Awake() override;

    engine::Ref<engine::Image> imageOfTheCell;
    bool raycastLock = false;
    engine::Ref<engine::Object> rootTransform;
};

}  // namespace kitchen
