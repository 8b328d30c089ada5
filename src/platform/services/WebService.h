#pragma once
// Downloads by web address: the texts and pictures that remote lists point at.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "RemoteConfigService.h"

namespace services {

class WebService {
public:
    // The outcome and, when completed, the downloaded bytes; otherwise the cause.
    using Done = std::function<void(TaskOutcome outcome, std::string bytesOrCause)>;

    virtual ~WebService() = default;

    // Downloads an http or https address; any other address fails. The answer comes on a later
    // frame.
    virtual void Download(std::string_view url, Done done) = 0;

    // Whether an address is a web address: "http://" or "https://" and a host.
    static bool IsWebAddress(std::string_view url);

    // The implementation the game uses; src/app sets it.
    static WebService* Get();
    static void Set(std::unique_ptr<WebService> service);
};

}  // namespace services
