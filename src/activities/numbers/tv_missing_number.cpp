/*
 * Supplies the television look of the missing-number game: a table of settings and a method that
 * draws the scenery. The screen class it derives from is given both. boardPlaces is shared between
 * them, so the settings and the drawn sets use the same positions.
 */
#include "activities/numbers/tv_missing_number.h"

#include "activities/numbers/missing_number_title.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {
namespace {

// Any count other than 3 or 4 gets the two places of the default case, so a level with five boards
// would still show two sets.
std::vector<Vec2> boardPlaces(std::size_t boards) {
    switch (boards) {
        case 3: return {{222, 435}, {512, 435}, {800, 435}};
        case 4: return {{150, 435}, {370, 435}, {590, 435}, {810, 435}};
        default: return {{367, 435}, {649, 435}};
    }
}

}  // namespace

// Designated initialisers must keep the order in which the struct declares its fields.
const MissingNumberStage TV_MissingNumber::stage{
    .instruction = "TV_MissingNumber",
    .dataFile = "tv_missingNumber.plist",
    .mostOptions = 6,
    .boardPlaces = boardPlaces,
    .boardNumberOffset = {0, 25},
    .boardColour = {187, 4, 234},
    .optionFontChange = -5,
    .optionColour = colours::white,
    .carriedColour = {187, 4, 234},
    .particle = "sparkles.plist",
    .particlePlace = [](Vec2 board) { return board; },
    .row = {.picture = "Tv_missing_button.png",
            .firstX = 100,
            .step = 170,
            .scale = 1,
            .rise = 285,
            .numberY = 83,
            .waitAtFirstLevel = 2.5f,
            .growAfter = 1.2f},
};

void TV_MissingNumber::addStage(Layer& screen, StarCount&, const MissingNumberRun& run,
                                const MissingNumberLevel& level) {
    screen.add<Sprite>("tv_missing_number_bg.jpg").at(frame::centre);
    for (const Vec2 board : boardPlaces(level.boards.size())) {
        screen.add<Sprite>("tv_missing_number_TV.png").at(board).scale(0.86f);
    }
    screen.add<Skeleton>("Back_Remote_Charcter.json", "Back_Remote_Charcter.atlas")
        .at({886, -50})
        .z(2)
        .loop("Idle");
    dropTitle(screen, run, 220);
}

}  // namespace zuvo
