#include "InputFieldType.h"

namespace shell {

ENGINE_TYPE(InputFieldType);

}  // namespace shell
