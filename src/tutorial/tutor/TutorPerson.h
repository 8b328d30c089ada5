#pragma once
// Marks the tutor's cook, whose speech bubble carries the tutor's words.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace tutorial {

// Sits on the cook's object below a Tutor; the first text below it is the bubble's text.
class TutorPerson : public engine::Component {
public:
    static void Describe(engine::Fields<TutorPerson>&) {}
};

}  // namespace tutorial
