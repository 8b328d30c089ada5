#include "AdjustAnalyticsSubscriber.h"

#include "engine/core/Log.h"

namespace Quorvex::Analytics {

void AdjustAnalyticsSubscriber::Init() {
    engine::Log::Info("{}Initialization", LOG_PREFIX);
}

}  // namespace Quorvex::Analytics
