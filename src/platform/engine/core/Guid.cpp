#include "Guid.h"

#include "Random.h"

namespace engine {

namespace {

constexpr char kDigits[] = "0123456789abcdef";
constexpr size_t kTextLength = 36;
constexpr bool IsHyphenAt(size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::New() {
    return New(Random::Shared());
}

Guid Guid::New(Random& random) {
    Guid guid;
    for (size_t i = 0; i < guid.bytes_.size(); i += 8) {
        const uint64_t word = random.Next();
        for (size_t b = 0; b < 8; ++b) guid.bytes_[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
    guid.bytes_[6] = static_cast<uint8_t>((guid.bytes_[6] & 0x0F) | 0x40);  // version 4
    guid.bytes_[8] = static_cast<uint8_t>((guid.bytes_[8] & 0x3F) | 0x80);  // the standard variant
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() == kTextLength + 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, kTextLength);
    if (text.size() != kTextLength) return std::nullopt;
    Guid guid;
    size_t nibble = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenAt(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) return std::nullopt;
        guid.bytes_[nibble / 2] = static_cast<uint8_t>(guid.bytes_[nibble / 2] << 4 | value);
        ++nibble;
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(kTextLength);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (IsHyphenAt(text.size())) text += '-';
        text += kDigits[bytes_[i] >> 4];
        text += kDigits[bytes_[i] & 0x0F];
    }
    return text;
}

}  // namespace engine
