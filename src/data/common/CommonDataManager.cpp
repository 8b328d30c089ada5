#include "CommonDataManager.h"

namespace data {

ENGINE_TYPE(CommonDataManager);

void CommonDataManager::Awake() {
    if (!Instance) Instance = this;
}

}  // namespace data
