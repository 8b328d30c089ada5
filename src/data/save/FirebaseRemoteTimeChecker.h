#pragma once
// The save facade's upload timer: an upload attempt after every 600 seconds of play.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace online {
class QuorvexFirebaseAuthentication;
}

namespace data {

// Counts fixed-step time, so it stands still at time scale 0 and while the app is away, and keeps
// the count in "Remote_Timer_Delta" every 60 seconds so that it survives a restart. Lives on a
// kept object and destroys it once nobody is signed in.
class FirebaseRemoteTimeChecker : public engine::Component {
public:
    static constexpr float INNER_DURATION_SECONDS = 60.0f;
    static constexpr float REMOTE_DURATION_SECONDS = 600.0f;

    static void Describe(engine::Fields<FirebaseRemoteTimeChecker>&) {}
    static bool Running() { return running != nullptr; }

    float InnerTimerSeconds() const { return innerTimerSeconds; }
    float RemoteTimerSeconds() const { return remoteTimerSeconds; }
    // One fixed step of the given length.
    void Step(float seconds);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline FirebaseRemoteTimeChecker* running = nullptr;

    float innerTimerSeconds = 0;
    float remoteTimerSeconds = 0;
    online::QuorvexFirebaseAuthentication* firebaseAuthentication = nullptr;
    bool stepping = false;
};

}  // namespace data
