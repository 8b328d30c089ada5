#pragma once
// Turns the crash reporter's collection on once the backend can be used.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "services/DependencyService.h"

namespace Quorvex::Analytics {

// Asks the backend's dependency check at start; a failed check leaves crash reports off for the
// run, logged at error level.
class CrashlyticsInitializer : public engine::Component {
public:
    void DependenciesChecked(services::DependencyStatus status);

protected:
    void Start() override;
};

}  // namespace Quorvex::Analytics
