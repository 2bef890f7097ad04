// One jigsaw as its data list gives it, and the cutter that divides its picture.
#pragma once

#include "activities/common/activity_data.h"
#include "engine/base/geometry.h"

namespace zuvo {

struct JigsawRecord {
    std::string picture;
    std::vector<Vec2> places;  // where each piece's centre belongs
    std::vector<Vec2> slots;   // where the loose pieces start

    int pieceCount() const { return static_cast<int>(places.size()); }
};

// Refuses a missing picture, and any number of pieces but 2, 4 and 6.
JigsawRecord readJigsawRecord(const ActivityData& data);

// The pieces, row by row, in pixels from the picture's top left: two halves side by side, or two rows.
std::vector<Rect> cutPicture(Size picture, int pieceCount);

// The same, but two pieces are the middle column of the six.
std::vector<Rect> cutPictureNarrowPair(Size picture, int pieceCount);

}  // namespace zuvo
