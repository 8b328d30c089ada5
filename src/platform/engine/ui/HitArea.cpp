#include "HitArea.h"

namespace engine {

ENGINE_TYPE(HitArea);

}  // namespace engine
