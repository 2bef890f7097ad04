// The scenery of the football worksheets: sky, floodlights, stands, pitch and goal.
#pragma once

#include "engine/skeleton/skeleton.h"

namespace zuvo {

// What stands elsewhere in one form of the game than in the other.
struct StadiumLayout {
    Vec2 ground;
    int groundZ;
    Vec2 stands;
    Vec2 board;
    Vec2 boardPicture;
    Vec2 boardWord;
};

// Adds all but the board, and gives the goal's net.
Skeleton& addStadium(Node& scene, const StadiumLayout& layout);

}  // namespace zuvo
