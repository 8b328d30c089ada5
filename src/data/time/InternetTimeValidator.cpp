#include "InternetTimeValidator.h"

namespace data {

ENGINE_TYPE(InternetTimeValidator);

}  // namespace data
