/*
 * Reads a term list once, when the object wakes, and hands one random entry to the localised text
 * beside it on each enable. If either is missing, waking logs an error and later enables do
 * nothing.
 */
#include "RandomTermManager.h"

#include "engine/assets/Records.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace shell {

ENGINE_TYPE(RandomTermManager);
ENGINE_TYPE(TermNames);

std::string TermNames::GetRandomTermName() const {
    if (termNames.empty()) return {};
    // Draws are independent of one another, so the same term can come up twice running.
    return termNames[engine::Random::Shared().Range(0, static_cast<int>(termNames.size()))].value;
}

void RandomTermManager::Awake() {
    localize = GetObject().Get<engine::LocalizedText>();
    if (auto loaded = engine::Records::Load<TermNames>(termNamesHolder)) terms = std::move(*loaded);
    if (!localize || terms.termNames.empty())
        engine::Log::Error("RandomTermManager: {} needs a localised text and terms in {}", GetObject().Path(),
                           termNamesHolder);
}

void RandomTermManager::OnEnable() {
    if (localize && !terms.termNames.empty()) localize->SetTerm(terms.GetRandomTermName());
}

}  // namespace shell
