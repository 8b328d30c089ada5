#pragma once
// The main menu's way into the free-video ladder: a button whose badge and wiggling icon say that
// the next video is waiting.

#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}  // namespace engine

namespace commerce {

class WatchVideoRotater;

// Shows its badge with "1" once the ladder's next step has opened, and hides it (stopping the
// icon's wiggle) while the step waits.
class WatchVideoMainButton : public engine::Component {
public:
    static constexpr const char* kBadgePath = "IconHolder/NotificationParentObject";
    static constexpr const char* kIconPath = "IconHolder/IconHolderBottom";

    engine::Ref<engine::Object> notificationParentObject;
    engine::Ref<WatchVideoRotater> watchButtonRotater;

    static void Describe(engine::Fields<WatchVideoMainButton>&) {}

    void SetNotification(engine::Date activationDate);

protected:
    void Awake() override;
    void Start() override;
};

// Wiggles the video icon and its holder now and then while the badge beside it shows; it starts
// when it wakes beside a shown badge and stops for good when told or disabled.
class WatchVideoRotater : public engine::Component {
public:
    static constexpr const char* kBadgeName = "NotificationParentObject";
    static constexpr float kIconDegrees = 20;
    static constexpr float kHolderDegrees = 5;
    static constexpr float kQuickTurnSeconds = 0.1f;
    static constexpr float kReturnSeconds = 0.3f;
    static constexpr float kRestSeconds = 1;

    // The notice that stops the wiggle.
    using OnLoad = engine::Event<>;

    engine::RoutineHandle rotateCoroutine;
    engine::Ref<engine::Object> notificationParentObject;
    engine::Ref<engine::Object> parentTransform;
    OnLoad OnLoadNotifier;

    static void Describe(engine::Fields<WatchVideoRotater>&) {}

    engine::Routine RotateObject();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopWiggle();
};

// A button that hides itself when its screen starts.
class RewatchButtonHandler : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    static void Describe(engine::Fields<RewatchButtonHandler>&) {}

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace commerce
