/*
 * Sets up a jigsaw on a tablet and passes touches on to game_, which does the grabbing, moving and
 * judging. The game reports back through callbacks that show a sparkle, count a miss or complete
 * the activity. board_ has to exist before game_ and sparkle_, as both are built on it.
 */
#include "activities/flash_and_picture/jigsaw_puzzle.h"

#include "app/hud/activity_feedback.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// A coin toss between two fixed orders of 1 to 6. Both swap 3 and 4; the first also swaps the
// pairs around them.
std::vector<int> scatterOrder() {
    return rng::odd() ? std::vector{2, 1, 4, 3, 6, 5} : std::vector{1, 2, 4, 3, 5, 6};
}

}  // namespace

ScenePtr Jigsaw_Puzzle::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Jigsaw_Puzzle>(std::move(worksheet),
                                    readJigsawRecord(ActivityData("JigsawPuzzel.plist")[key]));
}

Jigsaw_Puzzle::Jigsaw_Puzzle(Worksheet worksheet, const JigsawRecord& record)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "JigsawPuzzel").z(500).slideGuideIn(660).hideCharacter()),
      board_(addBoard()),
      game_(board_, record,
            {.pictureAt = {533, 309}, .slotOrder = scatterOrder(), .heldPieceStaysHeld = false},
            {.success = member(&Jigsaw_Puzzle::celebrate),
             .lastSuccess = [this] { hud_.completeNow(); },
             .miss = [this] { hud_.wrongAnswer(); }}),
      sparkle_(board_.add<Particles>("sparkles.plist").at({153, 505}).z(5000).stop()) {
    listen({.began = [this](const Touch& touch) { game_.grab(touch); },
            .moved = [this](const Touch& touch) { game_.move(touch); },
            .ended = [this](const Touch&) { game_.drop(); }});
    sayInstruction(*this, "Come on children.let’s solve this jigsaw puzzle.ogg", 0);
    // Touches are shut out for the first second.
    hud_.allInput(false);
    hud_.after(1.0, &StarCount::openAllInput);
}

// Called from the initialiser list before game_ and sparkle_ exist, so it must not touch them. The
// background belongs to this layer, the tablet to the board.
Layer& Jigsaw_Puzzle::addBoard() {
    add<Sprite>("03_Puzzale_1_background.jpg").at(frame::centre);
    Layer& board = add<Layer>();
    board.add<Sprite>("Flash_Card_3_Ipad.png").at({510, 297});
    return board;
}

void Jigsaw_Puzzle::celebrate(Vec2 place) {
    sparkle_.at(place).restart();
    praiseAnswer();
}

}  // namespace zuvo
