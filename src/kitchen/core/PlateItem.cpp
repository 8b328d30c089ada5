#include "PlateItem.h"

namespace kitchen {

ENGINE_TYPE(PlateItem);

}  // namespace kitchen
