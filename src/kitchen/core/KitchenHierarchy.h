#pragma once
// Searches of a kitchen object's subtree that also work while the subtree is being activated.

#include <vector>

#include "engine/core/Object.h"

namespace kitchen {

// While an object activates, its components wake and enable before its children count as
// active, so an ordinary active-only search from a waking component finds nothing below it. These
// searches take every object whose own switches are on, up to the given root.
class KitchenHierarchy {
public:
    template <class T>
    static std::vector<T*> ActiveUnder(const engine::Object& root) {
        std::vector<T*> found;
        for (T* component : root.FindAllInChildren<T>(true))
            if (SwitchedOnBelow(component->GetObject(), root)) found.push_back(component);
        return found;
    }
    template <class T>
    static T* FirstActiveUnder(const engine::Object& root) {
        for (T* component : root.FindAllInChildren<T>(true))
            if (SwitchedOnBelow(component->GetObject(), root)) return component;
        return nullptr;
    }

private:
    static bool SwitchedOnBelow(const engine::Object& object, const engine::Object& root) {
        for (const engine::Object* at = &object; at && at != &root; at = at->Parent())
            if (!at->ActiveSelf()) return false;
        return true;
    }
};

}  // namespace kitchen
