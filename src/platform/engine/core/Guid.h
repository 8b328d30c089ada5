#pragma once
// Globally unique ids of 128 bits, in their 36-character hyphenated text form.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Random;

// A version 4 (random) id. New ids come from the engine's random stream, so seeded runs repeat.
class Guid {
public:
    Guid() = default;
    static Guid New();
    static Guid New(Random& random);
    // Reads 8-4-4-4-12 hexadecimal digits in either case, with or without braces.
    static std::optional<Guid> Parse(std::string_view text);

    // Lower-case digits in groups 8-4-4-4-12 joined by hyphens.
    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid(); }
    const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace engine
