// The jigsaw: the child drags loose pieces onto a faint copy of their picture. A piece let go near its place
// grows into it; any other goes straight back. The activity gives the board and the reactions.
#pragma once

#include "activities/common/drag.h"
#include "activities/common/jigsaw_record.h"
#include "engine/render/sprite.h"

namespace zuvo {

struct JigsawPiece {
    Sprite& target;  // the copy in the picture, hidden until the piece is in
    Sprite& loose;   // the copy that is dragged, hidden from then on
};

class JigsawGame {
public:
    struct Look {
        Vec2 pictureAt;
        std::vector<int> slotOrder;  // each piece's start slot, from 1
    };

    struct Reactions {
        std::function<void(Vec2 place)> success;
        std::function<void()> lastSuccess;  // after `success`, for the last piece
        std::function<void()> miss;         // a piece let go away from its place: it costs stars
    };

    // Lays the jigsaw out on `board`, which must not outlive the game.
    JigsawGame(Node& board, const JigsawRecord& record, const Look& look, Reactions reactions);

    void grab(const Touch& touch);
    void move(const Touch& touch) { drag_.follow(touch); }
    void drop();
    void abandon() { drag_.abandon(); }  // for a touch that will never end

    const std::vector<JigsawPiece>& pieces() const { return pieces_; }

private:
    void putIn(const JigsawPiece& piece);

    const Reactions reactions_;
    Sprite& picture_;
    std::vector<JigsawPiece> pieces_;
    Drag drag_{100};
    std::size_t placed_ = 0;
};

}  // namespace zuvo
