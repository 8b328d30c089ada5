#pragma once
// The base of the analytics subscribers: one per service, each translating the broadcaster's
// calls into that service's own.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AnalyticsBroadcaster.h"
#include "services/AnalyticsService.h"

namespace Quorvex::Analytics {

// Registers handlers on the broadcaster's lists and removes exactly those again. Every handler
// runs guarded: whatever its service call throws is logged with the subscriber's prefix and
// goes no further, so one failing service never stops a broadcast or the other services.
class AnalyticsSubscriber {
public:
    explicit AnalyticsSubscriber(std::string logPrefix) : logPrefix_(std::move(logPrefix)) {}
    AnalyticsSubscriber(const AnalyticsSubscriber&) = delete;
    AnalyticsSubscriber& operator=(const AnalyticsSubscriber&) = delete;
    virtual ~AnalyticsSubscriber() { Destroy(); }

    // Registers this service's handlers and starts what it needs.
    virtual void Init() = 0;
    // Removes the handlers that Init registered.
    virtual void Destroy();

    const std::string& LogPrefix() const { return logPrefix_; }

    // The default decimal text of a 32-bit float and of a 64-bit float ("340", "0.99").
    static std::string FloatText(float value);
    static std::string NumberText(double value);
    // The event name of an ad event.
    static std::string AdEventName(AnalyticsBroadcaster::AdCondition adEvent);

protected:
    template <class... Args, class Handler>
    void Register(engine::Event<Args...>& list, Handler handler) {
        const int id = list.Add([this, handler](Args... args) { Guard([&] { handler(args...); }); });
        removals_.push_back([&list, id] { list.Remove(id); });
    }

    // Runs a service call, logging what it throws.
    void Guard(const std::function<void()>& call) const;

    // The service given to the subscriber, else the installed one. A missing one throws, which
    // Guard logs, so only this service's copy of the event is lost.
    template <class Service>
    static Service& GivenOrInstalled(Service* given, Service* installed, const char* missing) {
        Service* service = given ? given : installed;
        if (!service) throw std::runtime_error(missing);
        return *service;
    }

private:
    std::string logPrefix_;
    std::vector<std::function<void()>> removals_;
};

// Parameters of a service that keeps them in a dictionary: a key given twice is refused, and
// the event with it.
class UniqueTextValues {
public:
    UniqueTextValues& Add(std::string key, std::string value);
    UniqueTextValues& AddAll(const TextParams* texts);
    // Each number as its decimal text.
    UniqueTextValues& AddAll(const NumericParams* numbers);
    const services::TextValues& Values() const { return values_; }

private:
    services::TextValues values_;
};

class UniqueParams {
public:
    UniqueParams& Add(std::string key, services::AnalyticsValue value);
    UniqueParams& AddAll(const TextParams* texts);
    const services::AnalyticsParams& Values() const { return values_; }

private:
    services::AnalyticsParams values_;
};

}  // namespace Quorvex::Analytics
