// Between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace zuvo::utf8 {

// Bytes that are not UTF-8 are left out.
std::u32string decode(std::string_view bytes);
std::string encode(std::u32string_view characters);

}  // namespace zuvo::utf8
