#include "TrashTextAnim.h"

namespace kitchen {

ENGINE_TYPE(TrashTextAnim);

}  // namespace kitchen
