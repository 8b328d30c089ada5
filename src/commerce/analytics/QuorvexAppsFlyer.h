#pragma once
// Starts the attribution agent once per run.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Quorvex::Analytics {

// Initialises the agent with the developer key and the app's store id of the scene's settings,
// then starts it; the key is never logged. A later starter does nothing.
class QuorvexAppsFlyer : public engine::Component {
public:
    static inline QuorvexAppsFlyer* Instance = nullptr;

    // The developer key, 22 letters and digits, and the app's store id: deployment settings.
    std::string devKey;
    std::string appID;

    static void Describe(engine::Fields<QuorvexAppsFlyer>& fields);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quorvex::Analytics
