/*
 * Keeps one list of all live instances, which join on construction and leave on destruction;
 * erasing keeps the others in creation order.
 */
#include "LayeredGraphic.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<LayeredGraphic*>& Registry() {
    static std::vector<LayeredGraphic*> all;
    return all;
}

}  // namespace

LayeredGraphic::LayeredGraphic() {
    Registry().push_back(this);
}

LayeredGraphic::~LayeredGraphic() {
    std::erase(Registry(), this);
}

const std::vector<LayeredGraphic*>& LayeredGraphic::All() {
    return Registry();
}

}  // namespace engine
