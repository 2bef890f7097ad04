/*
 * Configures SquirrelGame for the tree, with a table of positions, looks and motions and the
 * scenery around it. createScene reads the entry while gathering the arguments of makeScene, so a
 * refused entry throws before the worksheet's layer is built. The constructor then adds the game,
 * which keeps references to the worksheet and the table and runs on its own timers from there.
 */
#include "activities/character_worksheets/squirrel_collect_object.h"

#include "activities/character_worksheets/squirrel_game.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// Both forms last one second, as long as the change of scale that the game runs beside the flight.
Action flight(Vec2 spot, ItemKind kind) {
    if (kind == ItemKind::word) return jumpTo(1.0, spot, 100, 2);
    return jumpTo(1.0, spot, 50, 2).eased(ease::bounceOut);
}

Action sink() {
    return together(scaleBy(0.3, 0.5), moveTo(0.3, {randomInt(83, 169), randomInt(110, 140)}));
}

void styleTarget(Label& word) {
    word.outline(anyOutlineColour(), 6).dimensions({160, 0});
}

// The game keeps a reference to this table, so it must outlive the scene. The number of spots also
// caps the items of an entry: 15 here, or 10 for an object key.
const SquirrelSetting tree{
    .dataList = "squirrle_pop.plist",
    .instruction = "select the right answer and put it in the basket.ogg",

    .squirrelAt = {881, 495},
    .squirrelZ = 5,
    .waiting = {{850, 552},
                {850, 552},
                [](Label& word) {
                    word.align(Align::centre).dimensions({80, 0});
                }},
    .hidesWaiting = true,
    .hopTo = {850, 572},
    .flight = flight,
    // clang-format off
    .spots = {{407.17, 157.37}, {706.68, 68.52}, {563.92, 259.21}, {688.71, 271.19}, {438.12, 60.53},
              {770.58, 175.34}, {808.51, 70.52}, {650.77, 161.37}, {431.13, 258.21}, {519.99, 155.38},
              {586.88, 57.54}, {808.51, 298.14}, {318.32, 58.54}, {302.35, 150.38}, {306.34, 259.21}},
    .objectSpots = {{848.45, 336.08}, {638.79, 132.41}, {316.32, 247.23}, {467.08, 91.48}, {762.59, 249.22},
                    {466.08, 236.24}, {792.54, 99.47}, {613.83, 261.2}, {313.33, 101.47}, {76.72, 300}},
    // clang-format on
    .swell = 1.1,

    .highestReach = 400,
    .takesNewest = false,

    .basketAt = {123, 130},
    .target = {{109, 120}, {165, 110}, styleTarget},
    .targetRate = 5,
    .burstAt = {119, 195},
    .handTo = {119, 177},
    .rimPoint =
        [] {
            return Vec2{randomInt(62, 172), 262};
        },
    .sink = sink,
    .namesTheItem = false,
    .endsAtOnce = false,

    .flyFrom = {-10, 554},
    .flyTo = {1012, 554},
    .landAt = {946, 1},
};

}  // namespace

ScenePtr squirrel_collect_object::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<squirrel_collect_object>(std::move(worksheet), KeyPrefixVariant(key),
                                              tree.readEntry(key));
}

squirrel_collect_object::squirrel_collect_object(Worksheet worksheet, KeyPrefixVariant variant,
                                                 SquirrelEntry entry)
    : worksheet_(std::move(worksheet)) {
    auto& game = add<SquirrelGame>(worksheet_, tree, variant, std::move(entry));
    // The scenery goes into the game, not beside it, so that its z values sort with those of the
    // squirrel (5) and the basket (7 and 10).
    game.add<Sprite>("Cloude_background.jpg").at(frame::centre).z(1);
    auto& leaves = game.add<Sprite>("Tree_Leaf.png").anchor({0.6, 0.8}).at({706, 800}).z(3);
    // The two turns cancel out, so the leaves do not drift; the pause is drawn once and then
    // repeats.
    leaves.drawWithinHalfAPixel().run(forever(delay(randomInt(1, 2)), rotateBy(1, 0.3), rotateBy(1, -0.3)));
    game.add<Sprite>("Tree_Back.png").at({878, 613}).z(4);
    game.add<Sprite>("Tree_Stand.png").at({967, 502}).z(6);  // in front of the squirrel, behind the basket
}

}  // namespace zuvo
