#include "ButtonType.h"

namespace shell {

ENGINE_TYPE(ButtonType);

}  // namespace shell
