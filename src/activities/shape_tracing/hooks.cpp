// Three copies of a hook, traced one at a time, in any order, from the top of its stroke.
#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {
namespace {

using Run = TracingDescription::Run;

// Copies stand 300 apart, as their pictures do.
std::vector<std::vector<Vec2>> copiesOf(const std::vector<Vec2>& first) {
    std::vector<std::vector<Vec2>> copies(3);
    for (int copy = 0; copy < 3; ++copy) {
        for (const Vec2 point : first) copies[copy].push_back(point + Vec2{300.0f * copy, 0});
    }
    return copies;
}

std::vector<TracedPicture> threeCopies(const std::string& file) {
    return {{file, {210, 449}}, {file, {510, 449}}, {file, {810, 449}}};
}

// Down the stroke, round the bottom and up to the tip, as the picture is drawn.
const std::vector<Run> hook{
    {256, 533, 2}, {256, 530, 2}, {256, 528, 2}, {256, 527, 2}, {256, 524, 2}, {256, 521, 2}, {256, 518, 2},
    {256, 508, 2}, {256, 505, 2}, {256, 497, 4}, {256, 493, 3}, {256, 490, 2}, {256, 488, 2}, {256, 480, 2},
    {256, 479, 2}, {256, 477, 2}, {256, 475, 2}, {256, 473, 2}, {256, 471, 2}, {256, 469, 2}, {256, 466, 3},
    {256, 464, 2}, {256, 461, 3}, {256, 458, 3}, {256, 455, 2}, {256, 451, 4}, {256, 449, 2}, {256, 447, 2},
    {256, 443, 3}, {256, 441, 2}, {256, 439, 2}, {256, 436, 2}, {256, 432, 2}, {256, 430, 2}, {256, 428, 2},
    {256, 424, 2}, {256, 417, 2}, {256, 414, 3}, {256, 412, 2}, {256, 410, 3}, {256, 408, 2}, {256, 406, 2},
    {256, 404, 2}, {256, 402, 2}, {256, 398, 3}, {256, 392, 2}, {256, 389, 2}, {256, 385, 2}, {252, 381, 3},
    {250, 378, 2}, {249, 375, 3}, {246, 373, 2}, {245, 371, 2}, {241, 369, 2}, {239, 367, 3}, {237, 366, 2},
    {235, 365, 3}, {232, 364, 3}, {230, 363, 2}, {227, 363, 2}, {225, 362, 2}, {222, 362, 2}, {217, 362, 3},
    {215, 362, 2}, {213, 362, 2}, {211, 362, 2}, {207, 362, 3}, {202, 362, 5}, {200, 363, 3}, {198, 364, 2},
    {195, 364, 2}, {194, 365, 2}, {193, 366, 2}, {190, 367, 3}, {187, 369, 3}, {185, 370, 3}, {181, 373, 2},
    {180, 375, 2}, {179, 376, 2}, {176, 380, 2}, {175, 382, 2}, {172, 386, 3}, {171, 387, 2}, {171, 391, 2},
    {171, 394, 2}, {171, 397, 2}, {171, 400, 2}};

}  // namespace

ScenePtr Tracing_Shape_11::createScene(int typeNo) {
    return makeScene<Tracing_Shape_11>(
        TracingDescription{
            .paths = copiesOf({{257, 535}, {256, 470}, {254, 398}, {214, 360}, {166, 398}}),
            .checkpointScale = [](int, int) { return 3.0f; },
            .pictures = threeCopies("tracing_shape_6.png"),
            .arrows = {{"tracing_arrow_1.png", {274, 518}, 90}, {"tracing_arrow_2.png", {213, 335}, 180}},
            .penStart = {210, 450},
            .progress = TracingDescription::Progress::checkpoints,
            .redraw = TracingDescription::Redraw::idealDots,
            .idealPath = hook,
        },
        typeNo);
}

}  // namespace zuvo
