#pragma once
// The lock, open and done marks of a calendar slot or a reward.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace meta {

// Shows its children "Lock", "Unlock" and "Done" for one of three states; a missing child is
// skipped. It starts unlocked.
class LockHolder : public engine::Component {
public:
    static void Describe(engine::Fields<LockHolder>&) {}

    void UnlockTheItem() { Show(false, true, false); }
    void LockTheItem() { Show(false, false, false); }
    void SetCompletedTheItem() { Show(true, false, true); }

protected:
    void Awake() override;

private:
    void Show(bool lock, bool unlock, bool done);

    engine::Ref<engine::Object> lockImage;
    engine::Ref<engine::Object> unlockImage;
    engine::Ref<engine::Object> doneImage;
};

}  // namespace meta
