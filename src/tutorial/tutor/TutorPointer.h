#pragma once
// Marks the tutor's pointing hand, whose tap animation runs through the animator bool "Change".

#include "engine/core/Fields.h"
#include "shell/effects/SpriteSwapping.h"

namespace tutorial {

// Sits on the hand below a Tutor. Its child "ClickAnim" shows the rings of a tap and its child
// "SpriteMask" the cut-out of the darkened variant.
class TutorPointer : public shell::SpriteAnimator {
public:
    static constexpr const char* kClickAnimName = "ClickAnim";
    static constexpr const char* kSpriteMaskName = "SpriteMask";

    static void Describe(engine::Fields<TutorPointer>& fields) { fields.Inherit<shell::SpriteAnimator>(); }
};

}  // namespace tutorial
