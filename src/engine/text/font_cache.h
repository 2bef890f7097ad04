// Keeps the font files that were used last, parsed. A damaged one is remembered too, and so logged once.
// Files of the same bytes under other names share one parse: fonts are often copied under the names that
// screens ask for, and each copy would hold the whole file again.
#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace zuvo {

// `Parsed::parse` takes the file's bytes, and gives nothing when they are damaged.
template <class Parsed>
std::shared_ptr<const Parsed> cachedFont(const std::string& file) {
    struct Entry {
        std::filesystem::path path;
        std::pair<std::size_t, std::size_t> bytes;  // their length and hash
        std::shared_ptr<const Parsed> font;
    };
    constexpr std::size_t mostKept = 8;
    static std::list<Entry> kept;  // the last used first

    const auto path = files::require(file);
    if (!path) return nullptr;
    if (const auto found = std::ranges::find(kept, *path, &Entry::path); found != kept.end()) {
        kept.splice(kept.begin(), kept, found);
        return found->font;
    }

    auto bytes = files::read(file);
    const std::pair fingerprint{bytes ? bytes->size() : 0, bytes ? std::hash<std::string>()(*bytes) : 0};
    const auto same = std::ranges::find(kept, fingerprint, &Entry::bytes);
    auto font = same != kept.end() ? same->font : bytes ? Parsed::parse(std::move(*bytes)) : nullptr;
    kept.push_front({*path, fingerprint, std::move(font)});
    if (bytes && !kept.front().font) log::warning("The font \"{}\" is damaged", file);
    if (kept.size() > mostKept) kept.pop_back();
    return kept.front().font;
}

}  // namespace zuvo
