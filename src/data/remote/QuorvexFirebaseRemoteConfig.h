#pragma once
// The game's side of the backend's remote configuration: gathers the defaults of every section,
// waits for the backend check, then fetches, activates and announces the fetched values.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/DependencyService.h"

namespace data {

// Fetches once when its scene starts it. Sections add their values to the defaults when they
// wake; those present when the backend check answers are handed to the service.
class QuorvexFirebaseRemoteConfig : public engine::Component {
public:
    using Defaults = std::vector<std::pair<std::string, std::string>>;
    using OnRemoteDataFetchDelegate = engine::Event<>;

    // Raised once after each fetch whose values were activated.
    static inline OnRemoteDataFetchDelegate OnRemoteDataFetch;

    // Copies every pair into the defaults, a key already there taking the new value.
    template <class Pairs>
    static void AddToDefaults(const Pairs& valuesToAdd) {
        for (const auto& [key, value] : valuesToAdd) AddDefault(key, value);
    }
    static const Defaults& GetDefaults() { return defaults; }
    // The service's keys that begin with the prefix; none without a service.
    static std::vector<std::string> GetKeysByPrefix(std::string_view prefix);
    // The service's value of a key as text.
    static std::string GetValue(std::string_view key);

protected:
    void Start() override;

private:
    static void AddDefault(const std::string& key, const std::string& value);
    static void ResetDefaults();
    void OnDependencies(services::DependencyStatus status);
    void FetchDataAsync();
    void FetchComplete(services::TaskOutcome outcome);

    static inline Defaults defaults = {{"dummy", "FALSE"}};
};

}  // namespace data
