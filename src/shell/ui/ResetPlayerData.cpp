#include "ResetPlayerData.h"

namespace shell {

ENGINE_TYPE(ResetPlayerData);

}  // namespace shell
