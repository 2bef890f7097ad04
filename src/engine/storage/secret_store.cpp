/*
 * Encrypts short texts with libsodium's secretbox under a key kept in the keyring or in a file.
 * `protect` makes a candidate key and offers it to the keyring, then to the file; a key already
 * held there wins over the offer. The prefix of the result records which place it was, and
 * `reveal` asks only that place, without an offer, so it never creates a key.
 */
#include "engine/storage/secret_store.h"

#include <sodium.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/keyring.h"

// A protected text is the place of its key, then the nonce and the sealed secret in hexadecimal.
namespace zuvo::secret_store {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view inKeyring = "keyring:";
constexpr std::string_view inFile = "file:";
constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
// The nonce takes 24 bytes and the authentication tag 16, so a secret of 10 bytes becomes 50
// bytes, or 100 hexadecimal digits after the prefix.
constexpr std::size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

bool keyringOn = false;

std::string toHex(const Bytes& bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // `sodium_bin2hex` also writes a closing zero, which lands on the string's own terminator;
    // hence the one extra byte.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

// Empty for a text that is not hexadecimal.
Bytes fromHex(std::string_view hex) {
    Bytes bytes(hex.size() / 2);
    if (bytes.empty()) return {};
    // With no end pointer given, the whole text has to be digits in pairs: "abc" is an error, not
    // one byte.
    const int error =
        sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr);
    return error ? Bytes() : bytes;
}

Bytes randomBytes(std::size_t count) {
    Bytes bytes(count);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::optional<Bytes> asKey(const std::optional<std::string>& hex) {
    auto key = fromHex(hex.value_or(""));
    // A key is exactly 32 bytes, so 64 digits. An absent text decodes to no bytes and fails here
    // too.
    if (key.size() != crypto_secretbox_KEYBYTES) return {};
    return key;
}

std::optional<Bytes> keyringKey(const std::string& offer = "") {
    return keyringOn ? asKey(keyring::fetch(offer)) : std::nullopt;
}

std::optional<Bytes> fileKey(const std::string& offer = "") {
    const auto path = (files::writableDirectory() / "secret.key").string();
    if (files::exists(path)) {
        if (auto key = asKey(files::read(path))) return key;
    }
    if (offer.empty() || !files::writeAtomically(path, offer)) return {};
    return asKey(offer);
}

std::string seal(std::string_view place, const std::string& secret, const Bytes& key) {
    // The nonce is fresh for each secret, because using one twice under the same key would expose
    // both texts. `resize` keeps it at the front, and the sealed part is written behind it.
    auto box = randomBytes(nonceSize);
    box.resize(overhead + secret.size());
    crypto_secretbox_easy(box.data() + nonceSize, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), box.data(), key.data());
    return std::string(place) + toHex(box);
}

std::optional<std::string> unseal(std::string_view hex, const std::optional<Bytes>& key) {
    const auto box = fromHex(hex);
    // Without this check the subtraction below would wrap around. A box of exactly `overhead`
    // bytes is valid and holds an empty secret.
    if (!key || box.size() < overhead) return {};
    std::string secret(box.size() - overhead, '\0');
    const int error =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), box.data() + nonceSize,
                                   box.size() - nonceSize, box.data(), key->data());
    if (error) return {};
    return secret;
}

}  // namespace

void useKeyring(bool on) {
    keyringOn = on;
}

std::string protect(std::string_view secret) {
    // `sodium_init` gives 1 when it has run before, so only a negative result is a failure.
    if (sodium_init() >= 0) {
        const auto newKey = toHex(randomBytes(crypto_secretbox_KEYBYTES));
        if (const auto key = keyringKey(newKey)) return seal(inKeyring, std::string(secret), *key);
        if (const auto key = fileKey(newKey)) return seal(inFile, std::string(secret), *key);
    }
    log::error("There is no place for a key, so the secret is not kept");
    return {};
}

std::optional<std::string> reveal(std::string_view protectedText) {
    if (sodium_init() < 0) return {};
    if (protectedText.starts_with(inKeyring))
        return unseal(protectedText.substr(inKeyring.size()), keyringKey());
    if (protectedText.starts_with(inFile)) return unseal(protectedText.substr(inFile.size()), fileKey());
    return {};
}

}  // namespace zuvo::secret_store
