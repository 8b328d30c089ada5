#pragma once
// The HUD's notice that points at the object by which a secondary goal was just failed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace tutorial {
class Tutor;
}  // namespace tutorial

namespace level {

// Lives on the HUD's "FailedObject". It rings the failed object, has the tutor below it say the
// goal's failure away from it, and owns the blocker that takes touches over the garbage bin while
// a throw is being judged. Showing the HUD again clears both.
class FailedObjectiveManager : public engine::Component {
public:
    static constexpr const char* kFailTermFormat = "GoalFail_{}";

    static void Describe(engine::Fields<FailedObjectiveManager>& fields);

    void GarbageRaycastBlockActivation(bool boolToSet);
    void FocusOnFailedObjectiveObject(engine::Object* failedObjectTransform, std::string failedExplanation);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Object> failedObjectiveMidParent;
    engine::Ref<engine::Object> failedObjectiveObjectFocus;
    engine::Ref<tutorial::Tutor> tutor;
    engine::Ref<engine::Object> raycastBlocker;
};

}  // namespace level
