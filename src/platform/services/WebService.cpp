#include "WebService.h"

#include <algorithm>
#include <cctype>

namespace services {

namespace {

std::unique_ptr<WebService>& Slot() {
    static std::unique_ptr<WebService> service;
    return service;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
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

WebService* WebService::Get() {
    return Slot().get();
}

void WebService::Set(std::unique_ptr<WebService> service) {
    Slot() = std::move(service);
}

}  // namespace services
