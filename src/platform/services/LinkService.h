#pragma once
// Links into the game: the hosted service that shortens invitation links and hands the game the
// links it was opened through, and the device's share sheet.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RemoteConfigService.h"

namespace services {

// What a link says: the address it leads to once the game is installed, the domain it is served
// from, and the named parameters of the stores, the campaign and the social preview.
struct LinkDescription {
    std::string link;
    std::string domainUriPrefix;
    std::map<std::string, std::string> parameters;
};

// Percent-encodes a query value: everything but letters, digits and "-._~".
std::string EncodeQueryValue(std::string_view value);
// The decoded value of a parameter of the address's query ("?a=1&b=2"), or none when the
// address has no such parameter; the fragment is not part of the query.
std::optional<std::string> QueryParameter(std::string_view url, std::string_view name);

// Every answer comes on a later frame. A link that opens the game before anyone listens is held
// and handed to the first listener.
class DynamicLinkService {
public:
    // The outcome and, when completed, the short link; otherwise the cause. Warnings may come with
    // a link.
    using ShortLinkDone =
        std::function<void(TaskOutcome outcome, std::string linkOrCause, std::vector<std::string> warnings)>;
    // The address the link leads to, as the game was opened through it.
    using Received = std::function<void(std::string url)>;

    virtual ~DynamicLinkService() = default;

    // The full link, carrying the whole description.
    virtual std::string LongLink(const LinkDescription& description) const = 0;
    // A short link for the description; an unguessable one has a longer path.
    virtual void CreateShortLink(const LinkDescription& description, bool unguessable, ShortLinkDone done) = 0;
    // One listener at a time; none stops listening.
    virtual void SetListener(Received listener) = 0;
    // The device opened the game through this link.
    virtual void Open(std::string_view url) = 0;

    // The implementation the game uses; src/app sets it. Null until set.
    static DynamicLinkService* Get();
    static void Set(std::unique_ptr<DynamicLinkService> service);
};

// The device's sheet for sharing a message with another app.
class ShareService {
public:
    virtual ~ShareService() = default;

    virtual void Share(std::string_view title, std::string_view subject, std::string_view text) = 0;

    static ShareService* Get();
    static void Set(std::unique_ptr<ShareService> service);
};

}  // namespace services
