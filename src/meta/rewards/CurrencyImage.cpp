#include "CurrencyImage.h"

namespace meta {

ENGINE_TYPE(CurrencyImage);

}  // namespace meta
