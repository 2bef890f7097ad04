/*
 * Supplies what sets the classroom version of the missing-number game apart: a table of settings,
 * and the scenery with one hanging board for each board of the level.
 */
#include "activities/numbers/board_missing_number.h"

#include "activities/numbers/missing_number_title.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

std::vector<Vec2> boardPlaces(std::size_t boards) {
    switch (boards) {
        case 3: return {{260, 530}, {512, 530}, {764, 530}};
        case 4: return {{160, 530}, {390, 530}, {620, 530}, {850, 530}};
        // Two boards, and any count without a case of its own, get this pair of places.
        default: return {{386, 490}, {638, 490}};
    }
}

}  // namespace

// The table hands over the same boardPlaces that addStage uses, so both work from one set of
// points.
const MissingNumberStage Board_MissingNumber::stage{
    .instruction = "Board_MissingNumber",
    .dataFile = "board_missingNumber.plist",
    .mostOptions = 5,
    .boardPlaces = boardPlaces,
    .boardNumberOffset = {0, -25},
    .boardColour = {210, 15, 143},
    .optionColour = colours::white,
    .carriedColour = {210, 15, 143},
    .particle = "sparkles.plist",
    .particlePlace = [](Vec2 board) { return board; },
    .row = {.picture = "fill_blank_Button_1.png",
            .firstX = 230,
            .step = 188,
            .scale = 0.8f,
            .rise = 280,
            .numberY = 70,
            .waitAtFirstLevel = 0,
            .growAfter = 1.2f},
};

void Board_MissingNumber::addStage(Layer& screen, StarCount&, const MissingNumberRun& run,
                                   const MissingNumberLevel& level) {
    screen.add<Sprite>("Odd_One_Out_2_background.jpg").at(frame::centre);
    for (const Vec2 place : boardPlaces(level.boards.size())) {
        Sprite& board = screen.add<Sprite>("Odd_One_Out_2_bord.png").at(place);
        Sprite& chain = board.add<Sprite>("Odd_One_Out_2_chain.png").anchor({0.5, 1}).z(-5);
        // Anchored at its top, the chain is raised by half its height, which keeps its centre at
        // 307: a chain 200 high has its top at 407.
        chain.at({108, 307 + chain.size().height / 2});
    }
    dropTitle(screen, run, 340);
}

}  // namespace zuvo
