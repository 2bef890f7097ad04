/*
 * Plain rectangles go in, and the tests check which regions of the frame have to be drawn again
 * and which items can be skipped because an opaque picture lies over them. Merging weighs two
 * costs: regions that take in too much empty space, and too many regions.
 */
#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zuvo {
namespace {

using Regions = std::vector<Rect>;

// One region must hold the whole box; a box that is only covered by two regions together does not
// count.
bool coveredBy(const std::vector<Rect>& regions, const Rect& box) {
    return std::ranges::any_of(regions, [&](const Rect& region) {
        return region.left() <= box.left() && box.right() <= region.right() &&
               region.bottom() <= box.bottom() && box.top() <= region.top();
    });
}

std::vector<Rect> mergedOnTheFrame(const std::vector<Rect>& boxes, std::size_t most = 8) {
    return damage::merged(boxes, most, frame::size, frame::size);
}

// Four islands that bob on a map, far apart, and two clouds: drawing the box around them all would draw
// most of the frame.
TEST(Damage, PartsFarApartAreDrawnApart) {
    const std::vector<Rect> islands{{{48, 99}, {374, 300}},   {{313, 268}, {300, 235}},
                                    {{664, 210}, {251, 204}}, {{451, 11}, {350, 274}},
                                    {{22, 656}, {172, 88}},   {{160, 636}, {173, 88}}};
    const std::vector<Rect> regions = mergedOnTheFrame(islands);
    for (const Rect& island : islands) EXPECT_TRUE(coveredBy(regions, island));
    float islandsArea = 0;
    for (const Rect& island : islands) islandsArea += island.size.width * island.size.height;
    // Allows a tenth more than the islands' own area, so a region that spans the wide gaps between
    // them fails.
    EXPECT_LE(damage::areaOf(regions), islandsArea * 1.1F);
}

TEST(Damage, NeighboursAndWhatOverlapsLittleBecomeOne) {
    // The gap of 2 adds only 100 to the 5000 that the two boxes cover, so one region of 102 by 50
    // is worth it.
    EXPECT_EQ((mergedOnTheFrame({{{100, 100}, {50, 50}}, {{152, 100}, {50, 50}}})),
              (Regions{Rect{{100, 100}, {102, 50}}}));
    // The common box covers 3600, less than the 5000 of drawing both.
    EXPECT_EQ((mergedOnTheFrame({{{100, 100}, {50, 50}}, {{110, 110}, {50, 50}}})),
              (Regions{Rect{{100, 100}, {60, 60}}}));
}

TEST(Damage, RegionsStandOnWholePixelsWithinTheFrameAndAreFewEnough) {
    // Edges move outwards to whole pixels: 10.5 to 40.5 becomes 10 to 41, and 20.25 to 60.25
    // becomes 20 to 61.
    EXPECT_EQ((mergedOnTheFrame({{{10.5F, 20.25F}, {30, 40}}})), (Regions{Rect{{10, 20}, {31, 41}}}));
    EXPECT_EQ((mergedOnTheFrame({{{1000, -10}, {100, 30}}})), (Regions{Rect{{1000, 0}, {24, 20}}}));
    EXPECT_TRUE(mergedOnTheFrame({{{-50, 100}, {20, 20}}}).empty()) << "wholly outside";

    std::vector<Rect> scattered;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) scattered.push_back({{column * 200.F, row * 190.F}, {10, 10}});
    }
    // Twenty boxes that lie far apart must fit into four regions, so here the limit outweighs the
    // wasted area, and still no box may be lost.
    const std::vector<Rect> regions = mergedOnTheFrame(scattered, 4);
    EXPECT_EQ(regions.size(), 4);
    for (const Rect& box : scattered) EXPECT_TRUE(coveredBy(regions, box));
}

// The star screen's backdrop over an activity: what lies wholly under it is not drawn, also a turned picture
// that left its bands, each with the key of its one quad.
TEST(Damage, WhatLiesWhollyUnderAnOpaquePictureDrawnLaterIsHidden) {
    const Rect backdrop{{0, 0}, {1024, 768}};
    // All bands share one key, as quads of the same picture do.
    const auto band = [](float bottom, float width) {
        return DrawnItem{.box = {{300, bottom}, {width, 50}}, .key = 7};
    };
    const DrawnItem cover{.box = backdrop, .key = 9, .covers = backdrop};
    DrawnItem mask = band(100, 50);
    mask.key = 8;
    // An item that writes the stencil affects what is drawn after it, so it is kept even under the
    // cover: its key 8 is not in the result.
    mask.writesStencil = true;

    EXPECT_EQ(damage::hiddenUnderOpaque({band(100, 50), band(150, 80), mask, cover}),
              (std::unordered_set<std::uint64_t>{7}));
    // The first band does lie under the cover, but the one above it has the same key, and hiding
    // that key would lose both.
    EXPECT_TRUE(damage::hiddenUnderOpaque({band(100, 50), cover, band(150, 80)}).empty())
        << "a band drawn above the backdrop";
}

}  // namespace
}  // namespace zuvo
