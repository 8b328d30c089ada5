#pragma once
// Starts the event-analytics agent once per run.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Quorvex::Analytics {

// Builds the agent with crash reporting, logging at the verbose level and the API key of the
// scene's settings; the key is never logged. A later starter does nothing.
class QuorvexFlurry : public engine::Component {
public:
    static inline QuorvexFlurry* Instance = nullptr;

    // The service's API key: 20 capital letters and digits, a deployment setting.
    std::string FLURRY_API_KEY;

    static void Describe(engine::Fields<QuorvexFlurry>& fields);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quorvex::Analytics
