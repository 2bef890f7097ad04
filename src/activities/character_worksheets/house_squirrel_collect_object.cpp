/*
 * Describes the house version of the squirrel game as a table of places, moves and looks, and
 * builds its scene. The play itself is in `SquirrelGame`, which gets the table, the variant and
 * the entry; this code adds only the two pictures of the scenery.
 */
#include "activities/character_worksheets/house_squirrel_collect_object.h"

#include "activities/character_worksheets/squirrel_game.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// One constant serves every scene made here, so it must hold nothing that belongs to a single
// play. Its functions capture nothing and draw their random points anew at each call.
const SquirrelSetting house{
    .dataList = "squirrle_pop_house.plist",
    .instruction = "help squirrel to collect the items in basket.ogg",

    .squirrelAt = {526, 556},
    .squirrelZ = 3,
    .waiting = {{490, 600},
                {490, 580},
                [](Label& word) { word.align(Align::centre, VerticalAlign::bottom); }},
    .hidesWaiting = false,
    .hopTo = {490, 636},
    .flight = [](Vec2 spot, ItemKind) { return jumpTo(1.0, spot, 50, 2); },
    // clang-format off
    .spots = {{466.08, 206.29}, {567.91, 206.29}, {161.58, 141.4}, {266.41, 142.4}, {379.22, 145.39},
              {769.58, 137.41}, {651.77, 138.4}, {549.94, 137.41}, {783.55, 61.53}, {680.72, 67.52},
              {576.89, 57.54}, {465.08, 82.5}, {361.25, 55.54}, {159.58, 70.52}, {258.42, 52.55}},
    .objectSpots = {{187.54, 160.37}, {314.33, 133.41}, {474.06, 213.28}, {200.51, 54.54}, {326.31, 51.55},
                    {563.92, 212.28}, {738.63, 154.38}, {742.62, 63.53}, {452.1, 100.47}, {588.87, 97.47}},
    // clang-format on
    .swell = 1.05,

    .highestReach = 220,
    .takesNewest = true,

    .basketAt = {917, 90},
    .target = {{920, 75},
               {950, 70},
               [](Label& word) {
                   word.dimensions({160, 0});
               }},
    .targetRate = 1,
    .burstAt = {903, 164},
    .handTo = {908, 167},
    .rimPoint =
        [] {
            // Spreads the items along the rim, from 77 left of the basket's x of 917 to 63 right
            // of it.
            return Vec2{randomInt(840, 980), 166};
        },
    .sink =
        [] {
            // The end point is at least 16 below the rim's 166 and within its width, so an item
            // coming from the rim always moves downwards.
            return moveTo(0.3, {randomInt(860, 950), randomInt(80, 150)});
        },
    .namesTheItem = true,
    .endsAtOnce = true,

    .flyFrom = {1024, 554},
    .flyTo = {-10, 554},
    .landAt = {60, 1},
    .characterZ = 7,  // he lands beside the first acorns, whose letters his dance must not hide
};

}  // namespace

ScenePtr house_squirrel_collect_object::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<house_squirrel_collect_object>(std::move(worksheet), KeyPrefixVariant(key),
                                                    house.readEntry(key));
}

house_squirrel_collect_object::house_squirrel_collect_object(Worksheet worksheet, KeyPrefixVariant variant,
                                                             SquirrelEntry entry)
    : worksheet_(std::move(worksheet)) {
    // The game is given `worksheet_`, so the member must be set before this.
    auto& game = add<SquirrelGame>(worksheet_, house, variant, std::move(entry));
    // Both pictures go into the game, not the layer, to be ranked with its own nodes: the
    // squirrel's z of 3 puts it before the background and behind the house.
    game.add<Sprite>("Houe_View_BACKGROUND.png").at({512, 612}).z(1);
    game.add<Sprite>("Houe_View_House.png").at({512, 319}).z(4);
}

}  // namespace zuvo
