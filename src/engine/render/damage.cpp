#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace zuvo::damage {
namespace {

// Where each look stands among the items, in order.
class Places {
public:
    explicit Places(const DrawnItems& items) {
        for (std::size_t at = 0; at < items.size(); ++at) places_[items[at].look].push_back(at);
    }

    std::optional<std::size_t> next(std::uint64_t look, std::size_t from) const {
        const auto found = places_.find(look);
        if (found == places_.end()) return {};
        const auto place = std::ranges::lower_bound(found->second, from);
        if (place == found->second.end()) return {};
        return *place;
    }

private:
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> places_;
};

// What one more pass over the scene costs, as the area that the same time would fill: each pass walks the
// scene and sends every item in view to the driver.
constexpr float passCost = 48 * 48;

float area(const Rect& box) {
    return box.size.width * box.size.height;
}

// The pixels that it touches, as design units.
Rect onWholePixels(const Rect& box, Size units, Size pixels) {
    const float across = pixels.width / units.width;
    const float up = pixels.height / units.height;
    const float left = std::clamp(std::floor(box.left() * across), 0.F, pixels.width);
    const float right = std::clamp(std::ceil(box.right() * across), 0.F, pixels.width);
    const float bottom = std::clamp(std::floor(box.bottom() * up), 0.F, pixels.height);
    const float top = std::clamp(std::ceil(box.top() * up), 0.F, pixels.height);
    return Rect::between({left / across, bottom / up}, {right / across, top / up});
}

}  // namespace

// Items that stay in the same order are matched greedily: where two differ, the side that finds the other's
// item again sooner gives up the items in between. Any order-keeping match is sound; this one is short.
std::vector<Difference> differences(const DrawnItems& before, const DrawnItems& now) {
    const Places placesBefore(before);
    const Places placesNow(now);
    std::vector<Difference> found;
    std::size_t old = 0;
    std::size_t current = 0;
    const auto gone = [&] { found.push_back({true, old++}); };
    const auto come = [&] { found.push_back({false, current++}); };
    while (old < before.size() && current < now.size()) {
        if (before[old].look == now[current].look) {
            ++old;
            ++current;
            continue;
        }
        const auto again = placesBefore.next(now[current].look, old);
        const auto still = placesNow.next(before[old].look, current);
        if (!again && !still) {
            gone();
            come();
        } else if (again && (!still || *again - old <= *still - current)) {
            while (old < *again) gone();
        } else {
            while (current < *still) come();
        }
    }
    while (old < before.size()) gone();
    while (current < now.size()) come();
    return found;
}

std::vector<Rect> between(const DrawnItems& before, const DrawnItems& now) {
    std::vector<Rect> damage;
    for (const auto [ofBefore, at] : differences(before, now))
        damage.push_back(ofBefore ? before[at].box : now[at].box);
    return damage;
}

// Two regions become one where drawing their union costs no more than drawing both, each in a pass of its
// own; so islands apart stay apart, and a region that overlaps another only draws the overlap twice.
std::vector<Rect> merged(const std::vector<Rect>& boxes, std::size_t most, Size units, Size pixels) {
    const auto extraCost = [](const Rect& one, const Rect& other) {
        return area(one.including(other)) - area(one) - area(other) - passCost;
    };
    std::vector<Rect> regions;
    for (const Rect& box : boxes) {
        Rect region = onWholePixels(box, units, pixels);
        if (area(region) == 0) continue;
        for (auto other = regions.begin(); other != regions.end();) {
            if (extraCost(region, *other) <= 0) {
                region = region.including(*other);
                regions.erase(other);
                other = regions.begin();
            } else {
                ++other;
            }
        }
        regions.push_back(region);
    }
    while (regions.size() > std::max<std::size_t>(most, 1)) {
        std::size_t bestOne = 0;
        std::size_t bestOther = 1;
        float least = INFINITY;
        for (std::size_t one = 0; one < regions.size(); ++one) {
            for (std::size_t other = one + 1; other < regions.size(); ++other) {
                const float cost = extraCost(regions[one], regions[other]);
                if (cost < least) std::tie(least, bestOne, bestOther) = std::tuple{cost, one, other};
            }
        }
        regions[bestOne] = regions[bestOne].including(regions[bestOther]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bestOther));
    }
    return regions;
}

std::unordered_set<std::uint64_t> hiddenUnderOpaque(const DrawnItems& items) {
    // Smaller pictures hide too little to be worth the search.
    constexpr float smallestCover = 64 * 64;
    constexpr std::size_t mostCovers = 16;

    std::unordered_map<std::uint64_t, int> seen;  // for each key, its items that are not hidden
    for (const DrawnItem& item : items) ++seen[item.key];
    std::vector<Rect> covers;  // of the items after this one
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const auto within = [&](const Rect& cover) {
            return cover.left() <= item->box.left() && item->box.right() <= cover.right() &&
                   cover.bottom() <= item->box.bottom() && item->box.top() <= cover.top();
        };
        if (!item->writesStencil && std::ranges::any_of(covers, within)) --seen[item->key];
        if (item->covers && area(*item->covers) >= smallestCover && item->covers->size.width > 0 &&
            covers.size() < mostCovers)
            covers.push_back(*item->covers);
    }
    std::unordered_set<std::uint64_t> hidden;
    for (const auto& [key, count] : seen) {
        if (count == 0) hidden.insert(key);
    }
    return hidden;
}

float areaOf(const std::vector<Rect>& boxes) {
    float sum = 0;
    for (const Rect& box : boxes) sum += area(box);
    return sum;
}

}  // namespace zuvo::damage
