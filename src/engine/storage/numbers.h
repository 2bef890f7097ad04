// Numbers out of text, whatever the locale. Leading white space is skipped, a text that does not begin
// with a number gives 0, and a number beyond the type's range gives the nearest one within it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zuvo {

// "15 minutes" gives 15, "2.9" gives 2.
int leadingInt(std::string_view text);
std::int64_t leadingInt64(std::string_view text);

// "1.0.7" gives 1.0. The result is always finite.
double leadingDouble(std::string_view text);
float leadingFloat(std::string_view text);

// The number that the whole text spells, white space around it aside: " 2.5 " gives 2.5. Nothing for
// "15 minutes", "", "nan" or "inf", so that a strict reader can refuse what the lenient ones read as 0.
std::optional<double> exactNumber(std::string_view text);

// The fraction is cut off; not-a-number gives 0.
int clampToInt(double number);
float clampToFloat(double number);

}  // namespace zuvo
