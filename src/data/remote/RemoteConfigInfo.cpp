#include "RemoteConfigInfo.h"

namespace data {

ENGINE_TYPE(RemoteConfigInfo);

}  // namespace data
