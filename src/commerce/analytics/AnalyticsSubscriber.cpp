/*
 * Holds what the subscribers share: undoing registrations, containing what a service call throws,
 * turning numbers into text and collecting parameters under unique keys. A duplicate key throws
 * while the parameters are built; inside a registered handler Guard turns that into a log line,
 * and the event isn't sent.
 */
#include "AnalyticsSubscriber.h"

#include <algorithm>
#include <stdexcept>

#include "data/EnumName.h"
#include "engine/core/Log.h"

namespace Quorvex::Analytics {

namespace {

template <class Values>
void RefuseDuplicate(const Values& values, const std::string& key) {
    // The values are a list of pairs that would itself accept a repeated key, so the entries are
    // compared one by one.
    if (std::ranges::any_of(values, [&key](const auto& entry) { return entry.first == key; }))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
}

}  // namespace

void AnalyticsSubscriber::Destroy() {
    for (auto& remove : removals_) remove();
    // Makes a second call harmless; the destructor calls Destroy again after an explicit one.
    removals_.clear();
}

void AnalyticsSubscriber::Guard(const std::function<void()>& call) const {
    try {
        call();
    } catch (const std::exception& error) {
        engine::Log::Info("{}{}", logPrefix_, error.what());
    } catch (...) {
        engine::Log::Info("{}the service failed for an unknown reason", logPrefix_);
    }
}

std::string AnalyticsSubscriber::FloatText(float value) {
    // Formatting the float itself keeps 0.99f as "0.99"; widened to double first, it would read
    // "0.9900000095367432".
    return fmt::format("{}", value);
}

std::string AnalyticsSubscriber::NumberText(double value) {
    return fmt::format("{}", value);
}

std::string AnalyticsSubscriber::AdEventName(AnalyticsBroadcaster::AdCondition adEvent) {
    return data::EnumName(adEvent);
}

UniqueTextValues& UniqueTextValues::Add(std::string key, std::string value) {
    RefuseDuplicate(values_, key);
    values_.emplace_back(std::move(key), std::move(value));
    return *this;
}

UniqueTextValues& UniqueTextValues::AddAll(const TextParams* texts) {
    if (texts)
        for (const auto& [key, value] : *texts) Add(key, value);
    return *this;
}

UniqueTextValues& UniqueTextValues::AddAll(const NumericParams* numbers) {
    if (numbers)
        for (const auto& [key, value] : *numbers) Add(key, AnalyticsSubscriber::NumberText(value));
    return *this;
}

UniqueParams& UniqueParams::Add(std::string key, services::AnalyticsValue value) {
    RefuseDuplicate(values_, key);
    values_.emplace_back(std::move(key), std::move(value));
    return *this;
}

UniqueParams& UniqueParams::AddAll(const TextParams* texts) {
    if (texts)
        for (const auto& [key, value] : *texts) Add(key, value);
    return *this;
}

}  // namespace Quorvex::Analytics
