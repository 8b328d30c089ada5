#pragma once
// The base of every remote-configuration section object: the section's master switch and the
// conversions from the texts that remote values are.

#include <string>
#include <string_view>
#include <vector>

// A section's values parsed into typed fields. Sections are built by their integrator and
// parsed again whenever the section's values change.
class BaseConfig {
public:
    bool Enabled = false;

    BaseConfig() = default;
    explicit BaseConfig(bool isEnabled) : Enabled(isEnabled) {}
    BaseConfig(const BaseConfig& other) = default;
    virtual ~BaseConfig() = default;

    // "true" or "false" in any letter case, blanks around allowed; anything else is false.
    static bool ConvertBool(std::string_view text);
    // A decimal whole number with an optional sign; anything else, or one out of range, is 0.
    static int ConvertInt(std::string_view text);
    // A decimal number; anything else is 0.
    static double ConvertDecimal(std::string_view text);
};
