#pragma once
// An alpha group: fades and switches input for a whole subtree.

#include "engine/core/Object.h"

namespace engine {

// Multiplies the alpha of every graphic below it and can make the subtree ignore pointers.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Describe(Fields<CanvasGroup>& fields) {
        fields("alpha", &CanvasGroup::alpha)("interactable", &CanvasGroup::interactable);
        fields("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

}  // namespace engine
