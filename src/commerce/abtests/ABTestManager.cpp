#include "ABTestManager.h"

#include <algorithm>

#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/remote/RemoteConfigIntegrator.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"

namespace commerce {

ENGINE_TYPE(ABTestManager);

using data::GeneralConfig;
using data::RemoteConfigContainer;
using data::RemoteConfigIntegrator;
using data::SaveManager;

void ABTestManager::Awake() {
    // The stored experiments are read before the first notice can come, so that a notice
    // between waking and starting (a scene load's) merges into them instead of saving over them.
    if (auto stored = SaveManager::GetTheObject<std::vector<ABTestData>>(kSavedKey)) activeABTests = std::move(*stored);
    for (const ABTestData& experiment : activeABTests)
        engine::Log::Info("ABTestData = {} - {}", experiment.id, experiment.isActive ? "True" : "False");
    RemoteConfigIntegrator::OnConfigInit.Add(this, &ABTestManager::OnRemoteConfigInitialized);
    Instance = this;
}

void ABTestManager::OnDestroy() {
    RemoteConfigIntegrator::OnConfigInit.Remove(this, &ABTestManager::OnRemoteConfigInitialized);
    if (Instance == this) Instance = nullptr;
}

const ABTestData* ABTestManager::GetABTestData(const std::string& experimentID) const {
    auto found = std::ranges::find(activeABTests, experimentID, &ABTestData::id);
    return found == activeABTests.end() ? nullptr : &*found;
}

ABTestData* ABTestManager::Stored(const std::string& experimentID) {
    return const_cast<ABTestData*>(GetABTestData(experimentID));
}

void ABTestManager::OnRemoteConfigInitialized(const std::string& configKey) {
    if (configKey != kSection) return;
    auto general = RemoteConfigContainer::GetConfig<GeneralConfig>(kSection);
    if (!general || !general->Enabled || !general->ABExperiments) return;
    ABTestDataChanged(*general->ABExperiments);
}

void ABTestManager::ABTestDataChanged(const std::vector<ABTestData>& changedData) {
    for (const ABTestData& arriving : changedData) {
        ABTestData* stored = Stored(arriving.id);
        if (!stored && !arriving.isActive) continue;
        if (!stored)
            activeABTests.push_back(arriving);
        else if (!arriving.isActive)
            std::erase_if(activeABTests, [&](const ABTestData& kept) { return &kept == stored; });
        // An experiment stored and still active keeps the group and variant it first came with.
        SaveManager::SaveTheObject(kSavedKey, activeABTests);
    }
}

}  // namespace commerce
