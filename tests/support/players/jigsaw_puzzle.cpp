#include "activities/flash_and_picture/jigsaw_puzzle.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Of pieces that overlap the first is grabbed, so the player always takes the first that is loose.
void dragPiece(Harness& app, Answer answer) {
    for (const JigsawPiece& piece : app.screen<Jigsaw_Puzzle>().game().pieces()) {
        if (!piece.loose.visible()) continue;
        const Vec2 aside{answer == Answer::right ? 0 : 100, 0};
        if (!piece.loose.runsAction()) app.drag(piece.loose.position(), piece.target.position() + aside);
        return;
    }
}

const bool joined = addPlayer("Jigsaw_Puzzle", {dragPiece});

}  // namespace
}  // namespace zuvo
