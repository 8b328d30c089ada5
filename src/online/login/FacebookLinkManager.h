#pragma once
// The settings' window that links the social network to the signed-in account, or unlinks it.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace online {

class LoginSystemManager;

// Offers unlink while the account has more than one provider, and link unless the social network
// is already one of them; a link leads on to the choice between the two copies.
class FacebookLinkManager : public engine::Component {
public:
    static void Describe(engine::Fields<FacebookLinkManager>& fields);

    void LinkWithFacebook();
    void UnlinkWithFacebook();
    void InitLinkWindow();
    void AfterLogin(bool condition);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<LoginSystemManager> loginSystemManager;
    engine::Ref<engine::Object> unlinkParent;
    engine::Ref<engine::Object> linkParent;
};

// Hides the social network's sign-in buttons of its screen.
class FacebookButtonEnabler : public engine::Component {
public:
    static void Describe(engine::Fields<FacebookButtonEnabler>& fields) {
        fields("FacebookParent", &FacebookButtonEnabler::FacebookParent);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Object> FacebookParent;
};

// Shows this platform's game-services buttons and hides the other platform's.
class GameServicesOSButtonEnabler : public engine::Component {
public:
    static void Describe(engine::Fields<GameServicesOSButtonEnabler>& fields) {
        fields("GooglePlayServicesParent", &GameServicesOSButtonEnabler::GooglePlayServicesParent)(
            "GameCenterParent", &GameServicesOSButtonEnabler::GameCenterParent);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Object> GooglePlayServicesParent;
    engine::Ref<engine::Object> GameCenterParent;
};

}  // namespace online
