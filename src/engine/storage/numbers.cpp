/*
 * Reads numbers with `from_chars`, which ignores the locale, and adds what it lacks: white space,
 * a plus sign and a nearest value when out of range. The lenient readers take the number a text
 * begins with, while `exactNumber` insists on the whole text.
 */
#include "engine/storage/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace zuvo {
namespace {

// Drops the white space and the plus sign that `from_chars` does not take.
std::string_view startOfNumber(std::string_view text) {
    // A text of nothing but white space gives `npos`, and `min` turns that into the full length,
    // since removing more is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\r\f\v"), text.size()));
    // "+-5" keeps its plus, so that it is refused instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Integer>
Integer leadingInteger(std::string_view text) {
    using Limits = std::numeric_limits<Integer>;
    text = startOfNumber(text);
    Integer number = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    // On this error `from_chars` leaves `number` alone, so the sign picks the limit:
    // "-99999999999" as an int gives -2147483648.
    if (error == std::errc::result_out_of_range) return text.starts_with('-') ? Limits::min() : Limits::max();
    return number;
}

// `from_chars` does not say whether a number was too large or too small; a stream gives the nearest.
double nearestInRange(const std::string& digits) {
    std::istringstream stream(digits);
    // Under a global locale with a decimal comma, the stream would stop at the point.
    stream.imbue(std::locale::classic());
    double number = 0;
    stream >> number;
    return number;
}

template <class Number>
Number clampTo(double number) {
    using Limits = std::numeric_limits<Number>;
    if (std::isnan(number)) return 0;
    // Clamping comes before the cast, because casting an out-of-range double to an int is
    // undefined.
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

}  // namespace

int leadingInt(std::string_view text) {
    return leadingInteger<int>(text);
}

std::int64_t leadingInt64(std::string_view text) {
    return leadingInteger<std::int64_t>(text);
}

double leadingDouble(std::string_view text) {
    text = startOfNumber(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) number = nearestInRange({text.data(), end});
    return std::isfinite(number) ? number : 0;
}

std::optional<double> exactNumber(std::string_view text) {
    text = startOfNumber(text);
    // For an empty text `npos + 1` wraps to 0.
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(" \t\n\r\f\v") + 1, text.size()));
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument) return {};
    if (error == std::errc::result_out_of_range) number = nearestInRange(std::string(text));
    // `from_chars` accepts "inf" and "nan" as whole numbers, so they are refused here.
    if (!std::isfinite(number)) return {};
    return number;
}

float leadingFloat(std::string_view text) {
    return clampToFloat(leadingDouble(text));
}

int clampToInt(double number) {
    return clampTo<int>(number);
}

float clampToFloat(double number) {
    return clampTo<float>(number);
}

}  // namespace zuvo
