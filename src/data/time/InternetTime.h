#pragma once
// The time as a web server tells it, read from the date header of its answer.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Date.h"
#include "engine/core/Routine.h"

namespace data {

// Asks a web page and reads the moment from the "Date" header of the answer, which every
// standard web server sends. The game keeps its timers on the device clock (InternetTimeValidator);
// this reader is there for a check against the network's time.
class InternetTime {
public:
    using Callback = std::function<void(std::optional<engine::Date>)>;

    // The web's date form: "Tue, 29 Dec 2026 03:02:12 GMT".
    static constexpr std::string_view kDatePattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    static constexpr std::string_view kDefaultPage = "https://clock.grillmont.example/";

    InternetTime() = delete;

    // The page asked for the time; any page of a server that sends a standard "Date" header serves.
    static const std::string& Page();
    static void SetPage(std::string url);

    // Asks the page and gives the callback the header's moment as a local time, or nothing when
    // the request fails or the header is missing or unreadable (the last two are logged).
    static engine::Routine GetTime(Callback callback);

    // The header's text up to and including its first "GMT"; all of it when there is none.
    static std::string ParseDateHeader(std::string_view date);

    // A web date as a UTC time; the message says what is wrong with a text that is none.
    struct ParsedDate {
        std::optional<engine::Date> date;
        std::string error;
    };
    static ParsedDate ParseWebDate(std::string_view text);
};

}  // namespace data
