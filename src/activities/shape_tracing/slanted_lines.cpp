// Three slanted lines, each traced from its upper end down to its lower end.
#include <array>

#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {
namespace {

// Degrees, with positive turning clockwise: the first path of Tracing_Shape_3 drops 169 while
// moving 79 to the right, and atan(169 / 79) is about 65, so the picture lies along its path.
constexpr float slant = 65;
constexpr std::array lineCentres{Vec2{210, 450}, Vec2{510, 450}, Vec2{810, 450}};

std::vector<TracedPicture> linesAt(float rotation) {
    std::vector<TracedPicture> lines;
    for (const Vec2 centre : lineCentres) lines.push_back({"tracing_shape_1.png", centre, rotation});
    return lines;
}

}  // namespace

// The middle checkpoints only place the burst.
ScenePtr Tracing_Shape_3::createScene(int typeNo, Worksheet worksheet) {
    TracingDescription lines{
        .checkpointScale = [](int index, int last) { return index == 0 || index == last ? 3.0f : 1.5f; },
        .pictures = linesAt(slant),
        .arrows = {{"tracing_arrow_1.png", {156, 513}, slant}},
        .penStart = {210, 450},
    };
    // The shifts repeat the spacing of lineCentres, so paths and pictures must be moved together:
    // the unshifted path has its midpoint at (209.5, 452.5), almost on the first centre.
    for (const float shift : {0, 300, 600}) {
        lines.paths.push_back(
            {{170 + shift, 537}, {192 + shift, 488}, {219 + shift, 431}, {249 + shift, 368}});
    }
    return makeScene<Tracing_Shape_3>(std::move(worksheet), std::move(lines), typeNo);
}

// Two checkpoints for each line, with the opposite tilt. At -slant the arrow would point up to the
// right; {-1, -1} turns it half round, so that it points down the line.
ScenePtr Tracing_Shape_4::createScene(int typeNo, Worksheet worksheet) {
    return makeScene<Tracing_Shape_4>(
        std::move(worksheet),
        TracingDescription{
            .paths = {{{250, 535}, {172, 366}}, {{550, 534}, {467, 368}}, {{850, 532}, {771, 365}}},
            .checkpointScale = [](int, int) { return 3.0f; },
            .pictures = linesAt(-slant),
            .arrows = {{"tracing_arrow_1.png", {216, 518}, -slant, {-1, -1}}},
            .penStart = {210, 450},
        },
        typeNo);
}

}  // namespace zuvo
