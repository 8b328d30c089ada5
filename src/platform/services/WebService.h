#pragma once
// Downloads by web address: the texts and pictures that remote lists point at, and the headers
// of the answers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RemoteConfigService.h"
#include "engine/core/Routine.h"

namespace services {

class WebService {
public:
    // The outcome and, when completed, the downloaded bytes; otherwise the cause.
    using Done = std::function<void(TaskOutcome outcome, std::string bytesOrCause)>;

    // A response's header lines, names as the server wrote them.
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // What a download brought, filled once it has come.
    struct Answer {
        bool arrived = false;
        TaskOutcome outcome = TaskOutcome::Faulted;
        std::string bytesOrCause;
        Headers headers;
    };
    using Answered = std::function<void(Answer)>;

    virtual ~WebService() = default;

    // Downloads an http or https address; any other address fails. The answer comes on a later
    // frame.
    virtual void Download(std::string_view url, Done done) = 0;
    // The same download with the response's headers too. A service that cannot see them answers
    // with none.
    virtual void Request(std::string_view url, Answered answered);

    // The value of a header, its name matched without regard to case; none when it is missing.
    static std::optional<std::string> HeaderOf(const Headers& headers, std::string_view name);
    // A routine that downloads with the game's service and ends when the answer has come; without
    // a service it fails at once.
    static engine::Routine Fetch(std::string url, std::shared_ptr<Answer> answer);

    // Whether an address is a web address: "http://" or "https://" and a host.
    static bool IsWebAddress(std::string_view url);

    // The implementation the game uses; src/app sets it.
    static WebService* Get();
    static void Set(std::unique_ptr<WebService> service);
};

}  // namespace services
