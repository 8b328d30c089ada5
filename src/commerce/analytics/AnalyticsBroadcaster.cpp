#include "AnalyticsBroadcaster.h"

namespace commerce {

void AnalyticsBroadcaster::LogCustomEvent(std::string_view eventName, std::string_view itemName, float value,
                                          const NumericParameters* numericParameters,
                                          const TextParameters* textParameters) {
    if (!DelegateLogCustomEvent.HasListeners()) return;
    DelegateLogCustomEvent.Raise(Normalised(eventName), Normalised(itemName), value, numericParameters, textParameters);
}

}  // namespace commerce
