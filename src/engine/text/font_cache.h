// Keeps the font files that were used last, parsed. A damaged one is remembered too, and so logged once.
#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace zuvo {

// `Parsed::parse` takes the file's bytes, and gives nothing when they are damaged.
template <class Parsed>
std::shared_ptr<const Parsed> cachedFont(const std::string& file) {
    struct Entry {
        std::filesystem::path path;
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
    kept.push_front({*path, bytes ? Parsed::parse(std::move(*bytes)) : nullptr});
    if (bytes && !kept.front().font) log::warning("The font \"{}\" is damaged", file);
    if (kept.size() > mostKept) kept.pop_back();
    return kept.front().font;
}

}  // namespace zuvo
