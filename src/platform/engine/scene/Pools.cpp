/*
 * Reuses objects made from a template instead of instantiating one each time. Idle members hang
 * under an inactive holder; Spawn moves one to its new parent, growing the pool when none is idle,
 * and Despawn moves it back. Pools are keyed by the template's address, and `members` records the
 * template of each pooled object, which is how Despawn finds the pool. Create has to come first,
 * as Spawn returns null for a template without a pool.
 */
#include "Pools.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

struct Pool {
    const Template* source = nullptr;
    int growth = 1;
    std::vector<Ref<Object>> idle;
    Ref<Object> holder;
    long madeBefore = 0;  // instantiations of the template before it had a pool
    long grown = 0;
};

std::map<const Template*, Pool> pools;
// Members by address, with a reference that tells a live member from a new object at a freed address.
struct Member {
    Ref<Object> object;
    const Template* source;
};
std::unordered_map<const Object*, Member> members;

// A holder that is gone is replaced, and `idle` is emptied with it, because the idle members were
// its children.
Object* Holder(Pool& pool) {
    if (pool.holder) return pool.holder.Get();
    Scene* scene = Scenes::Active();
    Object& root = scene ? scene->Root() : Scenes::Persistent().Root();
    Object& holder = root.AddChild("(Pool " + pool.source->Path() + ")");
    holder.SetActive(false);
    pool.holder = &holder;
    pool.idle.clear();
    return &holder;
}

void Grow(Pool& pool, int count) {
    Object* holder = Holder(pool);
    for (int i = 0; i < count; ++i) {
        Object& made = SceneFiles::Instantiate(*pool.source, *holder);
        // Overwrites a stale record when the new object lands at a freed address.
        members[&made] = Member{&made, pool.source};
        pool.idle.emplace_back(&made);
        ++pool.grown;
    }
}

}  // namespace

void Pools::Create(const Template& source, int growth, int minimum) {
    const bool isNew = !pools.contains(&source);
    Pool& pool = pools[&source];
    // Read before Grow, so that the pool's own objects do not count as earlier ones. With 3 made
    // before, 5 by the pool and 9 in all, MadeBesidePools gives 9 - 3 - 5 = 1.
    if (isNew) pool.madeBefore = SceneFiles::InstantiatedCount(source);
    pool.source = &source;
    pool.growth = std::max(1, growth);
    std::erase_if(pool.idle, [](const Ref<Object>& member) { return !member; });
    // Counts idle members only, not spawned ones: a minimum of 5 with 2 idle makes 3 more.
    const int missing = minimum - static_cast<int>(pool.idle.size());
    if (missing > 0) Grow(pool, missing);
}

bool Pools::Exists(const Template& source) {
    return pools.contains(&source);
}

Object* Pools::Spawn(const Template& source, Object& parent) {
    auto it = pools.find(&source);
    if (it == pools.end()) return nullptr;
    Pool& pool = it->second;
    for (;;) {
        std::erase_if(pool.idle, [](const Ref<Object>& member) { return !member || member->DestroyRequested(); });
        // `growth` is at least 1, so `back()` below has an element.
        if (pool.idle.empty()) Grow(pool, pool.growth);
        Object* object = pool.idle.back().Get();
        pool.idle.pop_back();
        if (!object) continue;
        // Off during the move, so that it is switched on only under its new parent.
        object->SetActive(false);
        object->SetParent(parent);
        object->SetActive(true);
        return object;
    }
}

bool Pools::Despawn(Object& object) {
    auto member = members.find(&object);
    if (member == members.end()) return false;
    // The recorded member is gone and another object has its address, so the record is dropped.
    if (member->second.object.Get() != &object) {
        members.erase(member);
        return false;
    }
    auto it = pools.find(member->second.source);
    if (it == pools.end()) return false;
    Pool& pool = it->second;
    for (const auto& idle : pool.idle)
        if (idle.Get() == &object) return true;  // already back
    object.SetActive(false);
    // Holder may empty `idle`, so the object is added only afterwards.
    object.SetParent(*Holder(pool));
    pool.idle.emplace_back(&object);
    return true;
}

// Destroys the idle members only. Spawned ones live on, and Despawn returns false for them unless
// the template gets a pool again.
void Pools::Remove(const Template& source) {
    auto it = pools.find(&source);
    if (it == pools.end()) return;
    for (auto& idle : it->second.idle)
        if (idle) Destroy(*idle);
    pools.erase(it);
}

size_t Pools::Available(const Template& source) {
    auto it = pools.find(&source);
    if (it == pools.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.idle.begin(), it->second.idle.end(),
                                             [](const Ref<Object>& member) { return static_cast<bool>(member); }));
}

long Pools::MadeBesidePools() {
    long beside = 0;
    for (const auto& [source, pool] : pools)
        beside += SceneFiles::InstantiatedCount(*source) - pool.madeBefore - pool.grown;
    return beside;
}

long Pools::MadeByPools() {
    long grown = 0;
    for (const auto& [source, pool] : pools) grown += pool.grown;
    return grown;
}

void Pools::Clear() {
    pools.clear();
    members.clear();
}

}  // namespace engine
