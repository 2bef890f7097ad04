/*
 * Turns an atlas file's text into a picture name and a map of regions. The first line names the
 * picture, and each later line that is not blank must be a region. One bad line, or a lack of
 * regions, rejects the whole atlas.
 */
#include "engine/skeleton/atlas.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace zuvo {
namespace {

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a newline, and size + 1 would then run past the end.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line.substr(0, line.find_last_not_of(" \t\r") + 1);
}

// "x y width height name"
bool addRegion(Atlas& atlas, std::string_view line) {
    std::array<std::uint16_t, 4> numbers{};
    for (std::uint16_t& number : numbers) {
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
        if (error != std::errc{} || !line.starts_with(' ')) return false;
        // takeLine trimmed the end, so something other than a space must follow and the search
        // cannot fail.
        line.remove_prefix(line.find_first_not_of(' '));
    }
    // The rest of the line is the name, spaces included. Of two equal names the first stays.
    atlas.regions.emplace(line, Rect{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}});
    return true;
}

std::optional<Atlas> parseAtlas(std::string_view text) {
    Atlas atlas{std::string(takeLine(text))};
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (!line.empty() && !addRegion(atlas, line)) return {};
    }
    if (atlas.picture.empty() || atlas.regions.empty()) return {};
    return atlas;
}

}  // namespace

std::optional<Atlas> readAtlas(const std::string& file) {
    const auto text = files::read(file);
    if (!text) return {};
    auto atlas = parseAtlas(*text);
    if (!atlas) log::error("The atlas \"{}\" is damaged", file);
    return atlas;
}

}  // namespace zuvo
