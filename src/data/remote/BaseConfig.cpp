/*
 * Turns the texts of a remote section into typed values and reads the section's master switch.
 * SetConfigValues finds its text through ValueOf and converts it with ConvertBool; the number
 * conversions share the same trimming and yield 0 instead of throwing.
 */
#include "BaseConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace data {

namespace {

std::string_view Trim(std::string_view text) {
    // The result is a view into the argument, so the argument's text must outlive it.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// from_chars takes no leading plus, which remote texts may carry.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" keeps its plus and is refused by the conversion.
    return text.size() > 1 && text.front() == '+' && text[1] != '-' ? text.substr(1) : text;
}

}  // namespace

void BaseConfig::SetConfigValues(const std::string& configKey, const ConfigValues& campaignDic,
                                 const std::vector<std::string>*) {
    // A section without the key is switched off, also when an earlier parse had switched it on.
    const std::string* enabled = ValueOf(campaignDic, kEnabledKey, configKey);
    Enabled = enabled && ConvertBool(*enabled);
}

const std::string* BaseConfig::ValueOf(const ConfigValues& values, std::string_view keyFormat,
                                       const std::string& configKey) {
    return values.Find(fmt::format(fmt::runtime(keyFormat), configKey));
}

bool BaseConfig::ConvertBool(std::string_view text) {
    return EqualsIgnoringCase(Trim(text), "true");
}

int BaseConfig::ConvertInt(std::string_view text) {
    const std::string_view digits = WithoutPlus(Trim(text));
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing text: "12abc" stops at "a" and gives 0, not 12.
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

double BaseConfig::ConvertDecimal(std::string_view text) {
    const std::string_view digits = WithoutPlus(Trim(text));
    double value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // The fixed format stops "1e3" at the "e", giving 0; isfinite turns away "inf" and "nan",
    // which from_chars accepts.
    return error == std::errc() && end == digits.data() + digits.size() && std::isfinite(value) ? value : 0;
}

}  // namespace data
