// Straight lines with a band around each: the finger must stay inside it, and a lift costs nothing.
#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {
namespace {

constexpr int lastPoint = 180;  // a point a unit; the last one carries no checkpoint

// The corridor rule tests only the first and last checkpoints of a path, so the larger first box
// eases the press, and those between matter only for the burst.
float startLarger(int index, int) {
    return index == 0 ? 3 : 1;
}

}  // namespace

ScenePtr Tracing_Shape_1::createScene(int typeNo, Worksheet worksheet) {
    TracingDescription lines{
        .checkpointScale = startLarger,
        .arrows = {{"tracing_arrow_1.png", {175, 520}, 90}},
        .penStart = {200, 540},
        .progress = TracingDescription::Progress::corridor,
        .across = TracingDescription::Axis::x,
        .instructionAtOnce = false,
        .cleanAboveTrails = true,
        .pointsWithoutCheckpoint = 1,
    };
    // The lines stand at x 200, 400, 600 and 800, each from y 540 down to 361. Its 180 checkpoints
    // and the one point without put the burst on index (179 + 1) / 2 = 90, at y 450, the middle of
    // the picture.
    for (int line = 1; line <= 4; ++line) {
        const float x = 200.0f * line;
        auto& points = lines.paths.emplace_back();
        for (int step = 0; step < lastPoint; ++step) points.push_back({x, 540.0f - step});
        lines.pictures.push_back({"tracing_shape_1.png", {x, 450}, 90});
    }
    return makeScene<Tracing_Shape_1>(std::move(worksheet), std::move(lines), typeNo);
}

ScenePtr Tracing_Shape_2::createScene(int typeNo, Worksheet worksheet) {
    TracingDescription lines{
        .checkpointScale = startLarger,
        .arrows = {{"tracing_arrow_1.png", {130, 563}}},
        .penStart = {200, 540},
        .progress = TracingDescription::Progress::corridor,
        .across = TracingDescription::Axis::y,
        .cleanAboveTrails = true,
        .pointsWithoutCheckpoint = 1,
    };
    for (const float left : {110, 430, 730}) {
        auto& points = lines.paths.emplace_back();
        // The first line covers x 110 to 289. The band is measured in y here, so `across` has to
        // change together with the direction of the points.
        for (int step = 0; step < lastPoint; ++step) points.push_back({left + step, 541});
        lines.pictures.push_back({"tracing_shape_1.png", {left + 90, 541}});
    }
    return makeScene<Tracing_Shape_2>(std::move(worksheet), std::move(lines), typeNo);
}

}  // namespace zuvo
