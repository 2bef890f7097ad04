// Three circles, each traced from its top all the way round and back: to the left in one class, to the right
// in the other. Both redraw the same ring, which runs to the left.
#include <algorithm>

#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {
namespace {

const std::vector<TracingDescription::Run> ring{
    {203, 533, 1}, {196, 532, 1}, {180, 528, 1}, {173, 525, 1}, {169, 523, 1}, {164, 520, 1}, {159, 517, 1},
    {155, 513, 1}, {151, 510, 1}, {147, 506, 1}, {144, 502, 1}, {140, 497, 1}, {138, 492, 1}, {135, 488, 1},
    {133, 483, 1}, {131, 478, 1}, {129, 473, 1}, {127, 467, 1}, {126, 462, 1}, {126, 456, 1}, {126, 451, 1},
    {126, 446, 1}, {126, 440, 1}, {127, 435, 1}, {128, 429, 1}, {129, 424, 1}, {131, 419, 1}, {133, 414, 1},
    {135, 409, 1}, {138, 404, 1}, {141, 400, 1}, {145, 396, 1}, {148, 391, 1}, {152, 388, 1}, {156, 384, 1},
    {161, 380, 1}, {165, 378, 1}, {170, 375, 1}, {174, 372, 1}, {180, 370, 1}, {185, 368, 1}, {190, 367, 1},
    {195, 366, 1}, {201, 365, 1}, {206, 365, 1}, {212, 365, 1}, {217, 365, 1}, {222, 365, 1}, {228, 366, 1},
    {233, 368, 1}, {238, 369, 1}, {243, 371, 1}, {248, 374, 1}, {253, 376, 1}, {258, 379, 1}, {262, 382, 1},
    {266, 386, 1}, {270, 390, 1}, {274, 394, 1}, {277, 398, 1}, {281, 403, 1}, {283, 407, 1}, {286, 412, 1},
    {288, 417, 1}, {290, 422, 1}, {292, 427, 1}, {293, 433, 1}, {294, 438, 1}, {294, 443, 1}, {295, 449, 1},
    {294, 454, 1}, {294, 460, 1}, {293, 465, 1}, {292, 470, 1}, {290, 476, 1}, {288, 481, 1}, {286, 486, 1},
    {284, 491, 1}, {281, 495, 1}, {278, 500, 1}, {274, 504, 1}, {271, 508, 1}, {267, 512, 1}, {262, 515, 1},
    {258, 519, 1}, {253, 522, 1}, {249, 524, 1}, {244, 526, 1}, {239, 528, 1}, {233, 530, 1}, {228, 532, 1},
    {223, 533, 1}, {217, 533, 1}, {212, 533, 1}, {206, 533, 1}, {201, 533, 1}, {196, 532, 1}, {194, 532, 1}};

// From the top to the right and round; both ends stand at the top, so that the ring closes where it began.
const std::vector<Vec2> clockwise{{207, 538}, {277, 507}, {297, 444}, {266, 383}, {208, 360},
                                  {151, 383}, {124, 446}, {146, 508}, {207, 538}};

// An arrow over the top and one under the bottom, pointing the way the finger goes.
TracingDescription circle(std::vector<Vec2> checkpoints, Vec2 arrowScale) {
    return {
        .paths = copiesOf(checkpoints),
        .checkpointScale = [](int, int) { return 3.0f; },
        .pictures = threeCopies("tracing_shape_5.png"),
        .arrows = {{"tracing_arrow_2.png", {209, 562}, 0, arrowScale},
                   {"tracing_arrow_2.png", {209, 335}, -180, arrowScale}},
        .penStart = {210, 450},
        .progress = TracingDescription::Progress::checkpoints,
        .redraw = TracingDescription::Redraw::idealDots,
        .burstAtPicture = true,
        .idealPath = ring,
    };
}

}  // namespace

ScenePtr Tracing_Shape_9::createScene(int typeNo, Worksheet worksheet) {
    std::vector<Vec2> counterClockwise = clockwise;
    std::ranges::reverse(counterClockwise);
    return makeScene<Tracing_Shape_9>(std::move(worksheet), circle(counterClockwise, {-1, 1}), typeNo);
}

ScenePtr Tracing_Shape_10::createScene(int typeNo, Worksheet worksheet) {
    return makeScene<Tracing_Shape_10>(std::move(worksheet), circle(clockwise, {1, 1}), typeNo);
}

}  // namespace zuvo
