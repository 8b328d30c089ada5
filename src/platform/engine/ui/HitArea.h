#pragma once
// An invisible graphic that only takes pointers.

#include "engine/ui/Graphic.h"

namespace engine {

// Takes pointers over its rectangle and draws nothing: touch areas larger than their picture,
// and the catcher behind an open list.
class HitArea : public Graphic {
public:
    static void Describe(Fields<HitArea>& fields) { fields.Inherit<Graphic>(); }
    void Populate(DrawList&, float) override {}
};

}  // namespace engine
