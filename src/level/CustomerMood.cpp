#include "CustomerMood.h"

namespace level {

ENGINE_TYPE(CustomerMood);

}  // namespace level
