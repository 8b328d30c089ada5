#include "PopUpMenu.h"

namespace shell {

ENGINE_TYPE(PopUpMenu);

}  // namespace shell
