#pragma once
// Downloads by web address: the texts and pictures that remote lists point at.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "RemoteConfigService.h"
#include "engine/core/Routine.h"

namespace services {

class WebService {
public:
    // The outcome and, when completed, the downloaded bytes; otherwise the cause.
    using Done = std::function<void(TaskOutcome outcome, std::string bytesOrCause)>;

    virtual ~WebService() = default;

    // Downloads an http or https address; any other address fails. The answer comes on a later
    // frame.
    virtual void Download(std::string_view url, Done done) = 0;

    // What a download brought, filled once it has come.
    struct Answer {
        bool arrived = false;
        TaskOutcome outcome = TaskOutcome::Faulted;
        std::string bytesOrCause;
    };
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
