/*
 * Fetches a web page and turns the Date header of its answer into a local time. GetTime runs the
 * steps in order: request, header lookup, trimming by ParseDateHeader, strict reading by
 * ParseWebDate. Each of its ends calls the callback once, with nothing on failure. The page
 * address is one setting shared by the whole program.
 */
#include "InternetTime.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "services/WebService.h"

namespace data {

namespace {

constexpr std::string_view kZone = "GMT";
constexpr int kMonths = 12;

// A static inside the function is built at first use, so the page can be set or read even while
// other statics are being initialised.
std::string& PageSetting() {
    static std::string page(InternetTime::kDefaultPage);
    return page;
}

// The month whose English abbreviation this is, 1 to 12; 0 for none.
int MonthNamed(std::string_view name) {
    // The names come from the same formatter that later writes the date back, so both agree. The
    // match is case-sensitive, and an empty name gives 0.
    for (int month = 1; month <= kMonths; ++month)
        if (engine::Date(2000, month, 1).Format("MMM") == name) return month;
    return 0;
}

}  // namespace

const std::string& InternetTime::Page() {
    return PageSetting();
}

void InternetTime::SetPage(std::string url) {
    PageSetting() = std::move(url);
}

std::string InternetTime::ParseDateHeader(std::string_view date) {
    const size_t zone = date.find(kZone);
    if (zone == std::string_view::npos) return std::string(date);
    return std::string(date.substr(0, zone + kZone.size()));
}

InternetTime::ParsedDate InternetTime::ParseWebDate(std::string_view text) {
    const std::string refusal =
        fmt::format("\"{}\" is no date of the form \"{}\"", text, "ddd, dd MMM yyyy HH:mm:ss GMT");
    const std::string copy(text);
    // Room for three letters and the terminator, matching the %3 widths in the scan.
    char weekday[4] = {}, monthName[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    const int read = std::sscanf(copy.c_str(), "%3[A-Za-z], %2d %3[A-Za-z] %4d %2d:%2d:%2d GMT%n", weekday, &day,
                                 monthName, &year, &hour, &minute, &second, &consumed);
    const int month = MonthNamed(monthName);
    // The scan's count leaves out %n, so it is 7 even when GMT is missing; consumed then stays 0
    // and the text is refused. Text after GMT fails the same length check.
    if (read != 7 || consumed != int(copy.size()) || month == 0) return {std::nullopt, refusal};
    // The scan checks digits, not the calendar, so a day such as 31 February reaches the
    // constructor; an out_of_range from it becomes an ordinary refusal.
    try {
        const engine::Date date(year, month, day, hour, minute, second, 0, engine::DateKind::Utc);
        // Writing the moment back must give the same text: this checks the weekday and the padding.
        if (date.Format(kDatePattern) != text) return {std::nullopt, refusal};
        return {date, {}};
    } catch (const std::out_of_range&) {
        return {std::nullopt, refusal};
    }
}

engine::Routine InternetTime::GetTime(Callback callback) {
    // Shared with the fetch, which fills it in; it is read only after the wait.
    auto answer = std::make_shared<services::WebService::Answer>();
    co_await services::WebService::Fetch(Page(), answer);
    if (answer->outcome != services::TaskOutcome::Completed) {
        callback(std::nullopt);
        co_return;
    }
    const std::optional<std::string> header = services::WebService::HeaderOf(answer->headers, "Date");
    if (!header) {
        engine::Log::Error("InternetTime: Key 'Date' not found");
        callback(std::nullopt);
        co_return;
    }
    const ParsedDate parsed = ParseWebDate(ParseDateHeader(*header));
    if (!parsed.date) {
        engine::Log::Error("InternetTime: " + parsed.error);
        callback(std::nullopt);
        co_return;
    }
    callback(parsed.date->ToLocal());
}

}  // namespace data
