/*
 * Turns the listed pairs of kinds into a lookup list on Awake, then asks the level's controller
 * for a pool of each substitute whenever the component is enabled.
 */
#include "PrefabChangerForLocationHolder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "level/GamePlayController.h"

namespace kitchen {

ENGINE_TYPE(PrefabChangerForLocationHolder);

void PrefabChangerForLocationHolder::PrefabLinker::Describe(engine::Fields<PrefabLinker>& fields) {
    fields("convertFrom", &PrefabLinker::convertFrom)("convertTo", &PrefabLinker::convertTo);
}

void PrefabChangerForLocationHolder::Describe(engine::Fields<PrefabChangerForLocationHolder>& fields) {
    fields("prefabLinkers", &PrefabChangerForLocationHolder::prefabLinkers);
}

void PrefabChangerForLocationHolder::Awake() {
    prefabLinkDictionary.clear();
    for (const auto& linker : prefabLinkers) {
        // The first link of a kind wins: with A to B followed by A to C, B is kept and the second
        // is logged. The linear search keeps the entries in the order listed.
        const auto known = std::find_if(prefabLinkDictionary.begin(), prefabLinkDictionary.end(),
                                        [&](const auto& entry) { return entry.first == linker.convertFrom; });
        if (known != prefabLinkDictionary.end()) {
            engine::Log::Error("PrefabChangerForLocationHolder: {} is linked twice on {}",
                               linker.convertFrom.ToString(), GetObject().Path());
            continue;
        }
        prefabLinkDictionary.emplace_back(linker.convertFrom, linker.convertTo);
    }
}

void PrefabChangerForLocationHolder::OnEnable() {
    auto* controller = level::GamePlayController::Instance.Get();
    // Without a controller no pools are requested, and nothing retries until the next enable.
    if (!controller) return;
    for (const auto& [from, to] : prefabLinkDictionary) controller->SpawnNewPool(to);
}

}  // namespace kitchen
