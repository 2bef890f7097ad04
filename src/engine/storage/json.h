// JSON texts as `Value` trees, members in document order, and a forgiving reader for a server's replies.
// Of two members with one name the first wins.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/value.h"

namespace zuvo {

// Nothing for a text that is damaged, cut short, too deep or too large. Logs nothing.
std::optional<Value> parseJson(std::string_view text);

// The reader never fails. It matches names without regard to letter case, and converts nothing: a member
// that is absent or of another type gives the fallback.
namespace json {

// A text that does not parse reads as an object without members.
Value read(std::string_view text);

// Null when absent. It refers into `object`; walk an array with `.items()`.
const Value& member(const Value& object, std::string_view name);

std::string text(const Value& object, std::string_view name, std::string_view fallback = "");
int integer(const Value& object, std::string_view name, int fallback = 0);

}  // namespace json
}  // namespace zuvo
