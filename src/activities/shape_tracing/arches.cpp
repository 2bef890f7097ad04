// A row of four arches standing foot to foot, traced from the left foot of the first to the right foot of the
// last.
#include <cmath>
#include <numbers>

#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {
namespace {

constexpr Vec2 archCentre{215, 367};
constexpr Vec2 archHalfAxes{93, 85};
constexpr int archPoints = 102;
constexpr float archStep = 195;  // a tile's width

// The upper half of an ellipse, from the left foot over the top to the right foot, a hair inside it.
std::vector<TracingDescription::Run> arch() {
    std::vector<TracingDescription::Run> points;
    for (int point = 0; point < archPoints; ++point) {
        const double angle = std::numbers::pi * (1.0 - static_cast<double>(point) / (archPoints - 1));
        points.push_back({archCentre.x + archHalfAxes.x * static_cast<float>(std::cos(angle)) * 0.995f,
                          archCentre.y + archHalfAxes.y * static_cast<float>(std::sin(angle)) * 0.995f, 1});
    }
    return points;
}

}  // namespace

ScenePtr Tracing_Shape_14::createScene(int typeNo, Worksheet worksheet) {
    return makeScene<Tracing_Shape_14>(
        std::move(worksheet),
        TracingDescription{
            .paths = {{{125, 364},
                       {159, 429},
                       {266, 429},
                       {313, 364},
                       {350, 424},
                       {466, 425},
                       {506, 364},
                       {543, 422},
                       {659, 427},
                       {703, 365},
                       {739, 422},
                       {855, 425},
                       {892, 365}}},
            .checkpointScale = [](int, int) { return 3.0f; },
            .tiles = TracingDescription::Tiles{"tracing_shape_7.png", {215, 360}, 4, 0, {0.5, 0}},
            .arrows = {{"tracing_arrow_2.png", {103, 390}, -60}, {"tracing_arrow_2.png", {305, 430}, 50}},
            .penStart = {210, 450},
            .progress = TracingDescription::Progress::checkpoints,
            .redraw = TracingDescription::Redraw::idealDots,
            .burstAt = Vec2{512, 384},
            .idealPath = arch(),
            .copyShift = archStep,
            .copiesPerPath = 4,
        },
        typeNo);
}

}  // namespace zuvo
