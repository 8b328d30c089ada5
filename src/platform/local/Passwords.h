#pragma once
// Secrets of the local accounts: passwords kept only as salted, slow hashes, and random codes
// (sign-in tokens, reset codes) kept only as digests, so a copy of the cloud folder gives away
// no secret.

#include <string>
#include <string_view>

namespace local {

// A password's derived key with what derived it; salt and key are lower-case hexadecimal.
struct PasswordHash {
    std::string salt;
    std::string key;
    int iterations = 0;
};

class Passwords {
public:
    // PBKDF2-HMAC-SHA256 with a random salt of its own for every password.
    static constexpr int kIterations = 600000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kKeyBytes = 32;
    static constexpr size_t kMinimumLength = 6;

    static PasswordHash Hash(std::string_view password, int iterations = kIterations);
    // Derives again with the stored salt and count; the keys are compared in constant time.
    static bool Matches(const PasswordHash& stored, std::string_view password);
    // A code from the system's secure random source: `bytes` random bytes in hexadecimal.
    static std::string RandomCode(int bytes);
    // SHA-256 of a code, in hexadecimal: what is stored in its place.
    static std::string Digest(std::string_view code);
};

}  // namespace local
