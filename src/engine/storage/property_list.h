// XML property lists: the activities' data, particle files, the progress file and the preferences.
// A <date> or <data> element reads as its text. Of two members with one key the later wins.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/value.h"

namespace zuvo {

// Nothing for a text that is damaged, cut short, too deep or too large. Logs nothing.
std::optional<Value> parsePropertyList(std::string_view text);

// Reads through `files::read`. A missing or damaged file gives nothing, and one log line.
std::optional<Value> readPropertyList(std::string_view name);

// A null has no form in a property list, and is left out.
std::string formatPropertyList(const Value& value);

// Writes through `files::writeAtomically`.
bool writePropertyList(const std::filesystem::path& path, const Value& value);

}  // namespace zuvo
