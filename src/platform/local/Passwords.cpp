/*
 * Derives and checks password keys, and makes random codes and their digests. Hash draws a salt
 * and runs Derive; Matches decodes the stored salt and key and runs Derive again with the stored
 * count. Bytes are held as hexadecimal text, written by Hex and read by Unhex.
 */
#include "Passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace local {

namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

// "0a" gives the byte 10. Odd lengths and characters other than lower-case hexadecimal, such as
// "0A", give an empty result, which Matches treats as no match.
std::vector<unsigned char> Unhex(std::string_view text) {
    auto value = [](char digit) -> int {
        if (digit >= '0' && digit <= '9') return digit - '0';
        if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
        return -1;
    };
    std::vector<unsigned char> bytes;
    if (text.size() % 2 != 0) return bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = value(text[i]), low = value(text[i + 1]);
        if (high < 0 || low < 0) return {};
        bytes.push_back(static_cast<unsigned char>(high << 4 | low));
    }
    return bytes;
}

std::vector<unsigned char> RandomBytes(int count) {
    std::vector<unsigned char> bytes(static_cast<size_t>(count));
    // Throws instead of returning, so a buffer that was not filled with random bytes never becomes
    // a salt or a code.
    if (RAND_bytes(bytes.data(), count) != 1) throw std::runtime_error("the secure random source failed");
    return bytes;
}

std::vector<unsigned char> Derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
    std::vector<unsigned char> key(Passwords::kKeyBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(key.size()),
                          key.data()) != 1)
        throw std::runtime_error("deriving a password key failed");
    return key;
}

}  // namespace

PasswordHash Passwords::Hash(std::string_view password, int iterations) {
    const auto salt = RandomBytes(kSaltBytes);
    // The count is stored with the key, so existing hashes still match after the default changes.
    return {Hex(salt), Hex(Derive(password, salt, iterations)), iterations};
}

bool Passwords::Matches(const PasswordHash& stored, std::string_view password) {
    const auto salt = Unhex(stored.salt);
    const auto key = Unhex(stored.key);
    // The length check also guards the comparison below, which reads key.size() bytes from both
    // buffers.
    if (salt.empty() || key.size() != kKeyBytes || stored.iterations <= 0) return false;
    const auto derived = Derive(password, salt, stored.iterations);
    return CRYPTO_memcmp(derived.data(), key.data(), key.size()) == 0;
}

std::string Passwords::RandomCode(int bytes) {
    return Hex(RandomBytes(bytes));
}

// No salt is mixed in, so the same code always gives the same 64 characters.
std::string Passwords::Digest(std::string_view code) {
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(code.data()), code.size(), digest.data());
    return Hex(digest);
}

}  // namespace local
