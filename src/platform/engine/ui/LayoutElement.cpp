#include "LayoutElement.h"

namespace engine {

ENGINE_TYPE(LayoutElement);

}  // namespace engine
