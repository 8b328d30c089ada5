#pragma once
// Finds components below an object that are switched on, even while that object is still waking.

#include <vector>

#include "engine/core/Object.h"

namespace kitchen {

// The components of a kind on `root` and below whose objects are all switched on up to `root`.
// While a tree is being switched on its parents wake first, before their children count as
// active; this asks what will be active once the whole tree is on.
template <class T>
std::vector<T*> ActiveBelow(const engine::Object& root) {
    std::vector<T*> found;
    for (T* component : root.FindAllInChildren<T>(true)) {
        bool on = true;
        for (const engine::Object* at = &component->GetObject(); at && at != &root; at = at->Parent())
            if (!at->ActiveSelf()) on = false;
        if (on) found.push_back(component);
    }
    return found;
}

template <class T>
T* FirstActiveBelow(const engine::Object& root) {
    auto found = ActiveBelow<T>(root);
    return found.empty() ? nullptr : found.front();
}

}  // namespace kitchen
