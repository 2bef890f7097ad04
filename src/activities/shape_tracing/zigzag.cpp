// A zigzag across the middle of the screen, from its first peak to its last, through every peak and trough.
#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {

// The single inner path makes this one stroke: six peaks near y 530 and five troughs near 367
// alternate, giving ten straight legs. The arrows match the first two legs, down from (97, 527) to
// (171, 367) at about 65 degrees, then up to (253, 534), where 295 is the same as -65. Move those
// checkpoints and the arrows need turning too.
ScenePtr Tracing_Shape_6::createScene(int typeNo, Worksheet worksheet) {
    return makeScene<Tracing_Shape_6>(
        std::move(worksheet),
        TracingDescription{
            .paths = {{{97, 527},
                       {171, 367},
                       {253, 534},
                       {337, 367},
                       {420, 532},
                       {503, 366},
                       {585, 533},
                       {668, 369},
                       {753, 533},
                       {835, 368},
                       {913, 534}}},
            .checkpointScale = [](int, int) { return 3.0f; },
            .tiles = TracingDescription::Tiles{"tracing_shape_3.png", {170, 449}, 5, 180},
            .arrows = {{"tracing_arrow_1.png", {81, 504}, 65}, {"tracing_arrow_1.png", {179, 425}, 295}},
            .penStart = {210, 450},
            .progress = TracingDescription::Progress::checkpoints,
            .redraw = TracingDescription::Redraw::polyline,
            .burstAt = Vec2{512, 384},
            .cleanAboveTrails = true,
        },
        typeNo);
}

}  // namespace zuvo
