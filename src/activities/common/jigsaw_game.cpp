/*
 * Lays out a hidden target and a loose copy for each part of the picture, then takes each touch
 * through grab, move and drop. Drag holds the loose sprite and its way home; drop finds the piece
 * again by that sprite, and either puts it in or sends it back and reports a miss. The last piece
 * put in also reveals the whole picture.
 */
#include "activities/common/jigsaw_game.h"

#include <algorithm>
#include <cmath>

#include "app/shared_state/sound.h"

namespace zuvo {
namespace {

constexpr Seconds glide = 0.5;

bool isNearItsPlace(const JigsawPiece& piece, float reach) {
    const Vec2 gap = piece.loose.position() - piece.target.position();
    // The reach is a square: at 45, a gap of (40, 44) counts as near, and (46, 0) does not.
    return std::abs(gap.x) <= reach && std::abs(gap.y) <= reach;
}

std::size_t slotOf(const JigsawGame::Look& look, std::size_t piece) {
    // The order counts from 1: with {2, 1} the first piece starts in the second slot.
    return look.slotOrder.empty() ? piece : static_cast<std::size_t>(look.slotOrder.at(piece) - 1);
}

}  // namespace

JigsawGame::JigsawGame(Node& board, const JigsawRecord& record, const Look& look, Reactions reactions)
    : look_(look),
      reactions_(std::move(reactions)),
      picture_(board.add<Sprite>(record.picture).at(look.pictureAt).opacity(look.faintOpacity)),
      drag_(look.liftedZ) {
    for (const Rect& part : look.cut(picture_.size(), record.pieceCount())) {
        const std::size_t index = pieces_.size();
        Sprite& target =
            board.add<Sprite>(record.picture, part).at(record.places[index]).scale(0).z(5).hide();
        Sprite& loose = board.add<Sprite>(record.picture, part).at(record.slots.at(slotOf(look, index)));
        if (look.piecesGrowIn) {
            // The third piece, index 2, starts to grow after 0.6 seconds.
            loose.scale(0).run(delay(0.2 * static_cast<double>(index + 1)),
                               scaleTo(0.5, 1).eased(ease::backOut));
        }
        pieces_.push_back({target, loose});
    }
}

void JigsawGame::grab(const Touch& touch) {
    if (look_.heldPieceStaysHeld && drag_.held()) return;
    const auto mayBeTaken = [&](const JigsawPiece& it) {
        // A placed piece can still be visible after gliding in, so visibility alone would not rule
        // it out. One caught in mid-glide would take its passing position as its home.
        return !it.placed && !it.gliding && it.loose.visible() && it.loose.covers(touch.point);
    };
    JigsawPiece* piece = nullptr;
    if (look_.grab == JigsawGrab::highestNumbered) {
        const auto last = std::ranges::find_if(pieces_.rbegin(), pieces_.rend(), mayBeTaken);
        if (last != pieces_.rend()) piece = &*last;
    } else if (const auto first = std::ranges::find_if(pieces_, mayBeTaken); first != pieces_.end()) {
        piece = &*first;
    }
    if (!piece) return;
    playTapSound();
    drag_.pickUp(piece->loose, touch);
}

void JigsawGame::drop() {
    const auto dropped = drag_.release();
    if (!dropped) return;
    // The search must succeed, since grab picks up nothing but loose sprites of these pieces.
    JigsawPiece& piece =
        *std::ranges::find_if(pieces_, [&](const JigsawPiece& it) { return &it.loose == &dropped->node; });
    if (isNearItsPlace(piece, look_.reach)) return putIn(piece, dropped->node.position());
    if (look_.drop == JigsawDrop::glideHome) {
        glideBack(piece, *dropped);
    } else {
        dropped->returnHome();
    }
    reactions_.miss();
}

void JigsawGame::glideBack(JigsawPiece& piece, const Dropped& dropped) {
    piece.gliding = true;
    // The callback refers to an element of pieces_, so the vector must not grow or be reordered
    // after the layout.
    piece.loose.z(look_.settledZ).run(moveTo(glide, dropped.home), [&piece] { piece.gliding = false; });
}

void JigsawGame::putIn(JigsawPiece& piece, Vec2 droppedAt) {
    piece.placed = true;
    if (look_.drop == JigsawDrop::glideHome) {
        // Here the loose copy stays as the visible part, and the target remains hidden.
        piece.loose.z(look_.settledZ).run(moveTo(glide, piece.target.position()));
    } else {
        piece.loose.hide();
        piece.target.show().run(scaleTo(1.0, 1).eased(ease::backOut));
    }
    reactions_.success(look_.successAtDrop ? droppedAt : piece.target.position());
    // Counted after the success reaction, so solved() is still false while that runs for the last
    // piece.
    if (++placed_ < pieces_.size()) return;
    picture_.z(look_.revealZ)
        .run(delay(look_.revealWait), fadeTo(0.2, 255), scaleTo(0.2, 1.1), scaleTo(0.2, 1));
    // Told at once, not after the reveal, which lasts 1.6 seconds with the default wait.
    reactions_.lastSuccess();
}

}  // namespace zuvo
