#pragma once
// The backend's remote configuration as the game uses it: defaults, fetch, activation, the last
// fetch's status and the values by key.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Date.h"

namespace services {

// How an asynchronous service task ended.
enum class TaskOutcome { Completed, Faulted, Canceled };

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

// What the service knows of its last fetch.
struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason reason = FetchFailureReason::None;
    engine::Date throttledUntil;
    engine::Date fetchTime;
};

// Remote values by key. Fetched values take effect only when activated; an activated value wins
// over the default of its key.
class RemoteConfigService {
public:
    using Defaults = std::vector<std::pair<std::string, std::string>>;

    virtual ~RemoteConfigService() = default;

    // Replaces the defaults.
    virtual void SetDefaults(const Defaults& defaults) = 0;
    // Fetches the values; `done` is called once, on a later frame.
    virtual void Fetch(std::function<void(TaskOutcome)> done) = 0;
    // Makes the last fetched values the active ones; false when there were none to activate.
    virtual bool Activate() = 0;
    virtual FetchInfo LastFetch() const = 0;
    // Keys of the active values and the defaults that begin with the prefix, in key order.
    virtual std::vector<std::string> KeysByPrefix(std::string_view prefix) const = 0;
    // The active value of a key, else its default, else the empty text.
    virtual std::string Value(std::string_view key) const = 0;

    // The implementation the game uses; src/app sets it.
    static RemoteConfigService* Get();
    static void Set(std::unique_ptr<RemoteConfigService> service);
};

}  // namespace services
