#pragma once
// The start-up hook of push notifications.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace online {

// Where push notifications would be set up as the game starts. The game sends none, so it does
// nothing; the scene's consent setting is kept for when it does.
class PushNotificationInitializer : public engine::Component {
public:
    bool requiresUserPrivacyConsent = false;

    static void Describe(engine::Fields<PushNotificationInitializer>& fields) {
        fields("requiresUserPrivacyConsent", &PushNotificationInitializer::requiresUserPrivacyConsent);
    }
};

}  // namespace online
