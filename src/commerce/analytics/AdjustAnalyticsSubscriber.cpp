/*
 * Writes a start-up line to the log and registers no handlers.
 */
#include "AdjustAnalyticsSubscriber.h"

#include "engine/core/Log.h"

namespace Quorvex::Analytics {

void AdjustAnalyticsSubscriber::Init() {
    engine::Log::Info("AdjustAnalyticsSubscriber: Initialization");
}

}  // namespace Quorvex::Analytics
