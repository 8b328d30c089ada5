#include "CanvasGroup.h"

namespace engine {

ENGINE_TYPE(CanvasGroup);

}  // namespace engine
