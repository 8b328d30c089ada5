#pragma once
// The base of every remote-configuration section object: the section's master switch and the
// conversions from the texts that remote values are.

#include <string>
#include <string_view>
#include <vector>

#include "data/records/SerializableDictionary.h"

namespace data {

// A section's values parsed into typed fields. Sections are built by their integrator and
// parsed again whenever the section's values change.
class BaseConfig {
public:
    using ConfigValues = data::SerializableDictionary<std::string, std::string>;

    bool Enabled = false;

    BaseConfig() = default;
    explicit BaseConfig(bool isEnabled) : Enabled(isEnabled) {}
    BaseConfig(const BaseConfig& other) = default;
    virtual ~BaseConfig() = default;

    static constexpr std::string_view kEnabledKey = "{0}_enabled";

    // Parses the section's values; the base reads the master switch.
    // `additionalParams` is for sections that need more than their values.
    virtual void SetConfigValues(const std::string& configKey, const ConfigValues& campaignDic,
                                 const std::vector<std::string>* additionalParams);
    // The value of a key format such as "{0}_enabled" filled with the section key; null when the
    // section does not hold it.
    static const std::string* ValueOf(const ConfigValues& values, std::string_view keyFormat,
                                      const std::string& configKey);

    // "true" or "false" in any letter case, blanks around allowed; anything else is false.
    static bool ConvertBool(std::string_view text);
    // A decimal whole number with an optional sign; anything else, or one out of range, is 0.
    static int ConvertInt(std::string_view text);
    // A decimal number; anything else is 0.
    static double ConvertDecimal(std::string_view text);
};

}  // namespace data
