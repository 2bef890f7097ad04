// The jigsaw: the child drags loose pieces onto a faint copy of their picture. A piece let go near its place
// goes in; any other goes back. The activity gives the board, the reactions and the rules of its drop.
#pragma once

#include "activities/common/drag.h"
#include "activities/common/jigsaw_record.h"
#include "engine/render/sprite.h"

namespace zuvo {

struct JigsawPiece {
    Sprite& target;  // the copy in the picture, hidden until the piece is in; it marks the piece's place
    Sprite& loose;   // the copy that is dragged
    bool placed = false;
    bool gliding = false;  // on its way home or back, and not to be grabbed
};

// Which piece a finger takes where loose pieces lie on one another.
enum class JigsawGrab {
    firstFree,        // the first in the record's order that may be taken
    highestNumbered,  // the last in that order
};

// What becomes of a piece that is let go.
enum class JigsawDrop {
    growInPlace,  // near its place its copy in the picture grows in; elsewhere it is back at once
    glideHome,    // near its place it glides in; elsewhere it glides back to its start, and may then be taken
};

class JigsawGame {
public:
    struct Look {
        Vec2 pictureAt;
        std::vector<int> slotOrder;  // each piece's start slot, from 1; empty: each piece its own
        JigsawDrop drop = JigsawDrop::growInPlace;
        float reach = 45;  // from a piece's centre to its place, on each axis
        int faintOpacity = 50;
        bool piecesGrowIn = true;  // one after the other, at the start
        std::vector<Rect> (*cut)(Size picture, int pieceCount) = cutPicture;
        Seconds revealWait = 1.0;  // after the last piece, before the picture shows in full
        int revealZ = 20;
        JigsawGrab grab = JigsawGrab::firstFree;
        // While a piece is held, because its touch was cancelled, a new touch takes no other: its moves and
        // its lift carry the held one. Otherwise it takes the piece under it, and leaves the other where it
        // is.
        bool heldPieceStaysHeld = true;
        int liftedZ = 100;           // of the piece in the finger
        int settledZ = 3;            // of a piece that has glided home or back
        bool successAtDrop = false;  // the success is told where the piece was let go, not its place
    };

    struct Reactions {
        std::function<void(Vec2 place)> success;  // the piece's place, or where it was let go
        std::function<void()> lastSuccess;        // after `success`, for the last piece
        std::function<void()> miss;               // a piece let go away from its place: it costs stars
    };

    // Lays the jigsaw out on `board`, which must not outlive the game.
    JigsawGame(Node& board, const JigsawRecord& record, const Look& look, Reactions reactions);

    void grab(const Touch& touch);
    void move(const Touch& touch) { drag_.follow(touch); }
    void drop();
    void abandon() { drag_.abandon(); }  // for a touch that will never end

    const std::vector<JigsawPiece>& pieces() const { return pieces_; }
    bool solved() const { return placed_ == pieces_.size(); }

private:
    void putIn(JigsawPiece& piece, Vec2 droppedAt);
    void glideBack(JigsawPiece& piece, const Dropped& dropped);

    const Look look_;
    const Reactions reactions_;
    Sprite& picture_;
    std::vector<JigsawPiece> pieces_;
    Drag drag_;
    std::size_t placed_ = 0;
};

}  // namespace zuvo
