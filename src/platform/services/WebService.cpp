/*
 * Holds the game's web service and the parts that do not depend on how a download is made: address
 * checks, header lookup and a routine to await. Fetch goes through Request, which by default wraps
 * Download, so an implementation has to override only Download unless it can supply headers.
 */
#include "WebService.h"

#include <algorithm>
#include <cctype>

namespace services {

namespace {

std::unique_ptr<WebService>& Slot() {
    static std::unique_ptr<WebService> service;
    return service;
}

// Lowers only the text, so the prefix must already be in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char expected, char c) { return std::tolower(static_cast<unsigned char>(c)) == expected; });
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

}  // namespace

bool WebService::IsWebAddress(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!StartsWithNoCase(url, scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        return !host.empty() && std::ranges::none_of(host, [](char c) {
            return std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c));
        });
    }
    return false;
}

void WebService::Request(std::string_view url, Answered answered) {
    Download(url, [answered = std::move(answered)](TaskOutcome outcome, std::string bytes) {
        answered({true, outcome, std::move(bytes), {}});
    });
}

std::optional<std::string> WebService::HeaderOf(const Headers& headers, std::string_view name) {
    const auto named = std::ranges::find_if(headers, [name](const auto& header) {
        // Equal lengths turn the prefix test into a whole-name match. When a header is repeated,
        // the first one is returned.
        return header.first.size() == name.size() && StartsWithNoCase(header.first, Lowered(name));
    });
    if (named == headers.end()) return std::nullopt;
    return named->second;
}

engine::Routine WebService::Fetch(std::string url, std::shared_ptr<Answer> answer) {
    WebService* web = Get();
    if (!web) {
        *answer = {true, TaskOutcome::Faulted, "this build has no web", {}};
        co_return;
    }
    // The callback shares ownership of the answer, so it has somewhere valid to write even if the
    // waiting routine is gone by then.
    web->Request(url, [answer](Answer arrived) {
        *answer = std::move(arrived);
        // Set here whatever the service filled in, because the wait below ends only on this flag.
        answer->arrived = true;
    });
    auto arrived = [answer] { return answer->arrived; };
    co_await engine::Until(arrived);
}

WebService* WebService::Get() {
    return Slot().get();
}

void WebService::Set(std::unique_ptr<WebService> service) {
    Slot() = std::move(service);
}

}  // namespace services
