#pragma once
// Clips what is drawn below an object to its rectangle.

#include "engine/core/Object.h"

namespace engine {

// Children draw only inside this object's rectangle (its bounds on screen, when turned); scroll
// views use it. Cheap: the window's clip rectangle does the work.
class RectMask : public Component {
public:
    static void Describe(Fields<RectMask>&) {}
};

}  // namespace engine
