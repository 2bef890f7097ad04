/*
 * Decoding takes characters off the front of a shrinking view and drops what is malformed;
 * encoding builds each one from a lead byte and its continuations. Both rely on the same count of
 * continuation bytes.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace zuvo::utf8 {
namespace {

// 0 to 3: U+20AC passes the first two limits and needs 2.
int continuationsOf(char32_t code) {
    return (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

// Takes one character, or the bytes that fail to be one, from the front.
std::optional<char32_t> take(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A lone continuation byte, or a lead that no valid character has, is dropped by itself.
    if (length == 1 || length > 4) return std::nullopt;

    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in the view, since it may start a character: E2 82 41 still
        // yields "A".
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (bytes.front() & 0x3F);
        bytes.remove_prefix(1);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The count refuses overlong forms: C0 80 decodes to 0, which needs no continuation but came
    // with one.
    if (surrogate || code > 0x10FFFF || continuationsOf(code) != length - 1) return std::nullopt;
    return code;
}

}  // namespace

std::u32string decode(std::string_view bytes) {
    std::u32string characters;
    while (!bytes.empty()) {
        if (const auto code = take(bytes)) characters += *code;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> leads{0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : characters) {
        int following = continuationsOf(code);
        // The shift binds before the `|`. U+20AC becomes E2, then 82 and AC below.
        bytes += static_cast<char>(leads[following] | code >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return bytes;
}

}  // namespace zuvo::utf8
