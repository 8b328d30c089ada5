#pragma once
// The player's A/B experiments: those that were active when they arrived, kept in the save, and
// the variant a feature asks for by experiment id.

#include <string>
#include <vector>

#include "ABTestData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace commerce {

// Keeps an experiment from the first section notice in which it arrives active, with the group
// and variant it had then, and drops it at the first in which it arrives inactive. One instance
// is expected in every scene in which a tutorial runs.
class ABTestManager : public engine::Component {
public:
    static constexpr const char* kSavedKey = "ActiveABTests";
    static constexpr const char* kSection = "general";

    static inline ABTestManager* Instance = nullptr;

    // The first stored experiment with exactly this id, or none.
    const ABTestData* GetABTestData(const std::string& experimentID) const;
    // Merges an arriving list into the stored one and saves it.
    void ABTestDataChanged(const std::vector<ABTestData>& changedData);
    const std::vector<ABTestData>& ActiveABTests() const { return activeABTests; }

    static void Describe(engine::Fields<ABTestManager>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRemoteConfigInitialized(const std::string& configKey);
    ABTestData* Stored(const std::string& experimentID);

    std::vector<ABTestData> activeABTests;
};

}  // namespace commerce
