#include "GameInitializer.h"

namespace data {

ENGINE_TYPE(GameInitializer);

}  // namespace data
