/*
 * Holds just the engine type entry; the component itself is header-only.
 */
#include "PushNotificationInitializer.h"

namespace online {

ENGINE_TYPE(PushNotificationInitializer);

}  // namespace online
