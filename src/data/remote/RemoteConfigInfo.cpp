#include "RemoteConfigInfo.h"

ENGINE_TYPE(RemoteConfigInfo);
