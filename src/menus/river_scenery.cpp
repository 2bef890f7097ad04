/*
 * Lays the river under the whole map, then puts the same set of pieces on each page, shifted by
 * the page's width. Depth comes from the z given to each piece: ducks 0, land 8, ships 9, trees
 * 10, castles 11, cloud shadows 15. These numbers are shared with the caller's own children of the
 * map, so a change here can move a piece above or below them. After that the pieces move by their
 * own endless actions and timers.
 */
#include "menus/river_scenery.h"

#include <fmt/core.h>

#include "engine/particles/particles.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

using Places = std::vector<Vec2>;  // on the first page

struct Grove {
    const char* picture;
    Vec2 anchor;
    float sway;  // the first swing in degrees
    Places places;
};

constexpr Vec2 middle{0.5, 0.5};
constexpr Vec2 foot{0.5, 0};

// The place in this list picks the picture: the first island is ice_Land_1.png, at {257, 98}.
// Reordering the entries swaps the pictures; castles work the same way.
const Places islands{{257, 98},   {433, 381},  {998, 384},  {1495, 183}, {1573, 697},
                     {1737, 102}, {2081, 338}, {2281, 698}, {2311, 249}};
const Places castles{{831, 290}, {824, 620}, {1487, 273}, {2011, 429}, {2249, 524}};
const Places cloudShadows{{269, 473}, {805, 695}, {823, 234}, {1211, 165}, {1323, 702}, {1826, 270}};
const std::vector<Grove> groves{
    {"Tree_4.png", middle, -3, {{1039, 766}, {1372, 228}, {1580, 302}, {1974, 234}}},
    {"Tree_1.png",
     foot,
     0,
     {{442, 413}, {747, 86}, {1330, 21}, {1548, 679}, {1916, 127}, {858, 640}, {2067, 518}}},
    {"Tree_2.png", foot, 3, {{491, 416}, {1050, 598}, {1372, 20}, {1599, 675}, {1955, 124}, {1501, 257}}},
    {"Tree_3.png", foot, -3, {{879, 274}}},
};

void driftCloudShadow(Node& shadow, float end) {
    const auto [x, y] = shadow.position();
    // Two units every 0.05 seconds make 40 a second. A shadow at or past `end` starts again at 2,
    // whichever page it was put on, so each one crosses the whole map.
    shadow.at({(x >= end ? 0 : x) + 2, y});
}

class Page {
public:
    Page(Node& map, int index) : map_(map), index_(index) {}

    void addLand() {
        for (std::size_t j = 0; j < islands.size(); ++j)
            put(fmt::format("ice_Land_{}.png", j + 1), islands[j], 8);
        for (std::size_t j = 0; j < castles.size(); ++j) {
            auto& castle = put(fmt::format("Castel_New_{}.png", j + 1), castles[j], 11);
            // The smoke belongs to the second castle; as its child, it is placed from the castle
            // and not from the map.
            if (j == 1) castle.add<Particles>("tyrain_smoke_line_trace.plist").at({130, 230});
        }
        for (const Grove& grove : groves) plant(grove);
    }

    // Each moves by less than a unit a frame, and so is drawn on whole units.
    void addTraffic() {
        put("DuckTeam.png", {1085, 437}, 0)
            .drawOnWholeUnits()
            .run(forever(moveBy(10, {-78, 77}), flipTo(true), moveBy(10, {78, -77}), flipTo(false)));
        put("Ship_2.png", {218, 666}, 9).drawOnWholeUnits().run(thereAndBack({334, -44}));
        put("Ship_3.png", {929, 147}, 9).drawOnWholeUnits().run(thereAndBack({304, -93}));
        // This ship sails one way for 20 seconds, and a move of no duration takes it back by the
        // same amount.
        put("Ship_1.png", {1959, 619}, 9)
            .drawOnWholeUnits()
            .run(forever(moveBy(20, {-576, -288}), moveBy(0, {576, 288})));
    }

    void addCloudShadows(float end) {
        for (const Vec2 place : cloudShadows) {
            auto& shadow = put("clouds_sedow.png", place, 15);
            // The timer holds the shadow and a copy of `end`, and nothing of this Page, which
            // lives only for one turn of the loop in addRiverScenery.
            shadow.every(0.05, [&shadow, end] { driftCloudShadow(shadow, end); });
        }
    }

private:
    Sprite& put(const std::string& picture, Vec2 place, int z) {
        return map_.add<Sprite>(picture).at(place + Vec2{mapPageWidth * index_, 0}).z(z);
    }

    // Counted along the whole map, every other tree of a kind sways against its neighbour.
    void plant(const Grove& grove) {
        // Starts at the number of such trees on the pages before. Tree_3 stands once on a page, so
        // it swings to -3 first on page 0 and to 3 first on page 1.
        std::size_t count = index_ * grove.places.size();
        for (const Vec2 place : grove.places) {
            auto& tree = put(grove.picture, place, 10).anchor(grove.anchor);
            const float swing = count++ % 2 == 0 ? grove.sway : -grove.sway;
            // A sway of 0, as for Tree_1, means that the tree stands still.
            if (swing == 0) continue;
            // Its top moves by a tenth of a unit a frame or so.
            tree.drawWithinHalfAPixel().run(
                forever(rotateTo(1, swing), rotateTo(1, 0), rotateTo(1, -swing), rotateTo(1, 0)));
        }
    }

    static Action thereAndBack(Vec2 way) {
        // The ship tilts by 10 degrees at the far end, turns round by mirroring its width, and
        // mirrors back at the start. The tilt is undone only by the first step of the next round.
        return forever(rotateTo(0, 0), moveBy(20, way), rotateTo(0, 10), scaleTo(0.1, -1, 1),
                       moveBy(20, -way), scaleTo(0.1, 1, 1));
    }

    Node& map_;
    int index_;
};

void addRiver(Node& map, int pages) {
    constexpr int stretchWidth = 2048;
    // Stretches and pages differ in width, so the count follows from the length to cover: the
    // pages and half a frame more. Even one page needs two stretches, as 2048 falls short of 2635.
    for (int stretch = 0; stretch * stretchWidth < pages * mapPageWidth + frame::centre.x; ++stretch) {
        const Vec2 centre{1024 + stretchWidth * stretch, 384};
        map.add<Sprite>(fmt::format("Level_River_BG_{}.png", stretch % 2)).at(centre);
        map.add<Sprite>("water_effect.png").at(centre);
    }
}

}  // namespace

void addRiverScenery(Node& map, int pages, float shadowsEnd) {
    addRiver(map, pages);
    for (int index = 0; index < pages; ++index) {
        Page page(map, index);
        page.addLand();
        page.addTraffic();
        page.addCloudShadows(shadowsEnd);
    }
    map.add<Sprite>("Side_clouds.png").at({115, 384}).z(15);
}

}  // namespace zuvo
