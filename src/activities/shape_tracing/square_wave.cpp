// A square wave across the screen, up, along, down and along again, traced in one stroke through its
// checkpoints. Here the pen is kept under the finger, and the clean strokes follow a moment after the last.
#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {

ScenePtr Tracing_Shape_15::createScene(int typeNo, Worksheet worksheet) {
    return makeScene<Tracing_Shape_15>(
        std::move(worksheet),
        TracingDescription{
            .paths = {{{142, 275}, {142, 327}, {142, 377}, {142, 429}, {142, 483}, {142, 529}, {192, 540},
                       {251, 540}, {311, 540}, {373, 540}, {378, 482}, {378, 424}, {378, 363}, {378, 274},
                       {435, 268}, {496, 268}, {556, 268}, {611, 268}, {612, 311}, {612, 362}, {612, 422},
                       {612, 483}, {612, 538}, {662, 540}, {715, 540}, {776, 540}, {847, 540}, {847, 483},
                       {847, 427}, {847, 369}, {847, 314}, {847, 270}}},
            .checkpointScale = [](int, int) { return 1.5f; },
            .pictures = {{"tracing_shape_8.png", {494, 405}}},
            .arrows = {{"tracing_arrow_1.png", {162, 569}}, {"tracing_arrow_1.png", {114, 290}, 270}},
            .penStart = {210, 450},
            .progress = TracingDescription::Progress::penAtFinger,
            .redraw = TracingDescription::Redraw::polyline,
            .burstAt = Vec2{512, 384},
            .outline = {{142, 270},
                        {142, 540},
                        {375, 540},
                        {375, 270},
                        {612, 270},
                        {612, 540},
                        {847, 540},
                        {847, 270}},
            .cleanAboveTrails = true,
            .keepsArrows = true,
            .switchesInputOn = false,
            .completionDelay = 1.5,
        },
        typeNo);
}

}  // namespace zuvo
