// The answer of the themed jigsaws: the first loose piece at rest, dragged to its place or well beside it.
#pragma once

#include "activities/common/jigsaw_game.h"
#include "support/harness/player.h"

namespace zuvo {

inline void dragAPiece(Harness& app, const JigsawGame& game, Answer answer) {
    for (const JigsawPiece& piece : game.pieces()) {
        if (piece.placed || piece.gliding) continue;
        const Vec2 aside{answer == Answer::right ? 0 : 100, 0};
        return app.drag(piece.loose.frameBox().centre(), piece.target.toFrame({}) + aside);
    }
}

}  // namespace zuvo
