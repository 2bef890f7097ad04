/*
 * Reads a jigsaw's picture and two lists of points from its data, and divides a picture into equal
 * parts. Parts, places and slots share one order, so an index means the same piece in each.
 */
#include "activities/common/jigsaw_record.h"

#include <fmt/core.h>

namespace zuvo {
namespace {

std::vector<Vec2> readPoints(const ActivityData& xs, const ActivityData& ys, int count) {
    std::vector<Vec2> points;
    for (int number = 1; number <= count; ++number) {
        points.emplace_back(xs[fmt::format("posx{}", number)].integer(),
                            ys[fmt::format("posy{}", number)].integer());
    }
    return points;
}

}  // namespace

JigsawRecord readJigsawRecord(const ActivityData& data) {
    const int count = data["max_part"].integer();
    // Checked before any point is read; these counts also divide evenly into the rows of
    // cutPicture.
    data["max_part"].require(count == 2 || count == 4 || count == 6, "is not 2, 4 or 6");
    return {.picture = data["image_name"].touchablePicture(),
            .places = readPoints(data["Positionx"], data["Positiony"], count),
            .slots = readPoints(data["panel_Positionx"], data["panel_Positiony"], count)};
}

std::vector<Rect> cutPicture(Size picture, int pieceCount) {
    const int rows = pieceCount == 2 ? 1 : 2;
    const int columns = pieceCount / rows;
    const Size piece{picture.width / columns, picture.height / rows};
    std::vector<Rect> parts;
    for (int index = 0; index < pieceCount; ++index) {
        // Six parts of a 600 by 400 picture are 200 by 200; index 4 is column 1, row 1, at (200,
        // 200).
        parts.push_back({{piece.width * (index % columns), piece.height * (index / columns)}, piece});
    }
    return parts;
}

std::vector<Rect> cutPictureNarrowPair(Size picture, int pieceCount) {
    if (pieceCount != 2) return cutPicture(picture, pieceCount);
    const std::vector<Rect> six = cutPicture(picture, 6);
    // Indices 1 and 4 are the middle column's upper and lower parts.
    return {six[1], six[4]};
}

}  // namespace zuvo
