#pragma once
// What an object asks of the layout that places it.

#include "engine/core/Object.h"

namespace engine {

// Overrides the sizes a layout group reads from an object. A negative value leaves that size to
// the object's content; `ignoreLayout` takes the object out of its parent's layout altogether.
class LayoutElement : public Component {
public:
    glm::vec2 minSize{-1};
    glm::vec2 preferredSize{-1};
    glm::vec2 flexibleSize{-1};
    bool ignoreLayout = false;

    static void Describe(Fields<LayoutElement>& fields) {
        fields("minSize", &LayoutElement::minSize)("preferredSize", &LayoutElement::preferredSize);
        fields("flexibleSize", &LayoutElement::flexibleSize)("ignoreLayout", &LayoutElement::ignoreLayout);
    }

protected:
    void OnEnable() override { GetObject().MarkLayoutDirty(); }
    void OnDisable() override { GetObject().MarkLayoutDirty(); }
};

}  // namespace engine
