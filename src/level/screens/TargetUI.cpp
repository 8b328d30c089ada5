#include "TargetUI.h"

namespace level {

ENGINE_TYPE(TargetUI);

}  // namespace level
