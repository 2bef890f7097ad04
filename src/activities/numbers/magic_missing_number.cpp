/*
 * Describes the magic stage to the missing-number game as a table of values and draws the scenery
 * around it. `addStage` runs after the game has put its numbers on the layer; at level 1 it also
 * times the title, the voice and the curtains to come before or around the first rising button.
 */
#include "activities/numbers/magic_missing_number.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

std::vector<Vec2> boardPlaces(std::size_t boards) {
    switch (boards) {
        case 3: return {{200, 290}, {512, 290}, {824, 290}};
        case 4: return {{170, 290}, {410, 290}, {650, 290}, {890, 290}};
        // Serves two boards, as `readLevel` admits two to four. The game indexes the result by
        // board, so a larger row would need a case of its own here.
        default: return {{390, 290}, {700, 290}};
    }
}

void startVocal() {
    audio::play("Fill in blank with right answers.ogg");
}

}  // namespace

// Buttons rise from -200 to 85, and the fifth stands at x 275 + 4 * 160 = 915. The first one waits
// 7 seconds, by which time the curtains, moving from 5 to 7.5, are mostly open.
const MissingNumberStage Magic_MissingNumber::stage{
    .instruction = "Magic_MissingNumber",
    .dataFile = "magic_missingNumber.plist",
    .mostOptions = 5,
    .boardPlaces = boardPlaces,
    .boardNumberOffset = {-25, 25},
    .boardColour = {29, 103, 0},
    .optionColour = {255, 255, 0},
    .carriedColour = {29, 103, 0},
    .particle = "donebig.plist",
    .particlePlace =
        [](Vec2 board) {
            return Vec2{board.x, 365};
        },
    .row = {.picture = "magic_option_button.png",
            .firstX = 275,
            .step = 160,
            .scale = 1,
            .rise = 285,
            .numberY = 70,
            .waitAtFirstLevel = 7,
            .growAfter = 1.2f},
};

void Magic_MissingNumber::addStage(Layer& screen, StarCount& hud, const MissingNumberRun& run,
                                   const MissingNumberLevel& level) {
    const bool opening = run.level == 1;
    screen.add<Sprite>("magic_bg.png").at(frame::centre);
    for (const Vec2 board : boardPlaces(level.boards.size()))
        screen.add<Sprite>("magic_board.png").at(board).scale(0.35);
    screen.add<Sprite>("magic_anim_Light_01.png").anchor({0.87f, 0.95f}).z(2).rotation(90).at({906, 656});
    screen.add<Sprite>("magic_anim_Light_01.png")
        .anchor({0.87f, 0.95f})
        .z(2)
        .rotation(-90)
        .scale(-1, 1)
        .at({115, 656});
    screen.add<Sprite>("magic_front_curtain.png").at(frame::centre).z(5);
    // Each curtain is anchored at its outer edge, so scaling its width to 0 draws it aside. The
    // curtains share z 2 with the board numbers and are added later, so they cover them until they
    // open.
    Sprite& left = screen.add<Sprite>("magic_curtain.png").anchor({0, 0.5}).at({24, 446}).z(2);
    Sprite& right = screen.add<Sprite>("magic_curtain.png")
                        .anchor({1, 0.5})
                        .at({1000, 446})
                        .scale(1.05f, 1)
                        .flipX(true)
                        .z(2);

    const bool letters = run.key.starts_with("ABCD_1");
    Label& title =
        screen
            .add<Label>(letters ? "Select the missing letter" : "Select the right answer", "debussy.ttf", 60)
            .colour({244, 187, 60})
            .at({512, 1000})
            .z(10);
    hud.instructionLabel.hide();
    // Later levels start in the state that the opening ends in: curtains drawn, no title, no
    // voice.
    if (!opening) {
        left.scale(0, 1);
        right.scale(0, 1);
        title.scale(0);
        return;
    }
    left.run(delay(5), scaleTo(2.5, 0, 1));
    right.run(delay(5), scaleTo(2.5, 0, 1));
    title.run(delay(1), moveTo(1, {512, 384}).eased(ease::elasticOut(0.5)), delay(1.25),
              moveTo(1, {512, -384}).eased(ease::elasticIn(0.5)));
    screen.after(4.0, startVocal);
}

}  // namespace zuvo
