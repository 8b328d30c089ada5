#pragma once
// Object pools: instances of a template kept for reuse, so that spawning allocates nothing.

#include "SceneFiles.h"

namespace engine {

// The pools of the running scene, one per template. Creating twice and despawning twice are
// harmless, and destroyed members are tolerated.
class Pools {
public:
    // Makes sure a pool exists, holding at least `minimum` instances and growing by `growth`.
    static void Create(const Template& source, int growth, int minimum);
    static bool Exists(const Template& source);
    // An active instance under the parent, or null when the template has no pool.
    static Object* Spawn(const Template& source, Object& parent);
    // Returns an instance to its pool: false when no pool knows it, so the caller destroys it.
    static bool Despawn(Object& object);
    static void Remove(const Template& source);
    static size_t Available(const Template& source);
    // Instances of pooled templates made since `Create` other than by the pools themselves, which
    // grow only when none is free.
    static long MadeBesidePools();
    // Instances the pools have made since `Create`, each when none was free.
    static long MadeByPools();
    static void Clear();
};

}  // namespace engine
