/*
 * Encodes and decodes URL query values, finds a query parameter by name, and owns the installed
 * link and share services. QueryParameter splits the raw query first and decodes each piece
 * afterwards, so an encoded "&" or "=" stays part of its value. Both service slots start null, and
 * Set destroys what it replaces.
 */
#include "LinkService.h"

#include <cctype>

#include <fmt/format.h>

namespace services {

namespace {

// Gives -1 for a character that is no hex digit; 'f' and 'F' both give 15.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "+" is a blank and "%XY" a byte; a "%" without two hex digits stays as it is.
std::string DecodeQueryValue(std::string_view value) {
    std::string decoded;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // Both digits must be present: "%4" at the end stays literal, while "%41" gives 4 * 16 + 1
        // = 65, "A".
        const int high = c == '%' && i + 2 < value.size() ? HexValue(value[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(value[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += c == '+' ? ' ' : c;
        }
    }
    return decoded;
}

std::unique_ptr<DynamicLinkService>& LinkSlot() {
    static std::unique_ptr<DynamicLinkService> service;
    return service;
}

std::unique_ptr<ShareService>& ShareSlot() {
    static std::unique_ptr<ShareService> service;
    return service;
}

}  // namespace

std::string EncodeQueryValue(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        // Works on bytes, so "é" in UTF-8 becomes "%C3%A9"; the unsigned cast keeps the argument
        // within isalnum's defined range.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::optional<std::string> QueryParameter(std::string_view url, std::string_view name) {
    const size_t start = url.find('?');
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view query = url.substr(start + 1);
    // Drops the fragment; without a "#", find gives npos and substr keeps everything.
    query = query.substr(0, query.find('#'));
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        const size_t equals = pair.find('=');
        // The first match wins: "?a=1&a=2" gives "1" for "a". A name without "=" gives an empty
        // text, not none.
        if (DecodeQueryValue(pair.substr(0, equals)) == name)
            return equals == std::string_view::npos ? std::string() : DecodeQueryValue(pair.substr(equals + 1));
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return std::nullopt;
}

DynamicLinkService* DynamicLinkService::Get() {
    return LinkSlot().get();
}

void DynamicLinkService::Set(std::unique_ptr<DynamicLinkService> service) {
    LinkSlot() = std::move(service);
}

ShareService* ShareService::Get() {
    return ShareSlot().get();
}

void ShareService::Set(std::unique_ptr<ShareService> service) {
    ShareSlot() = std::move(service);
}

}  // namespace services
