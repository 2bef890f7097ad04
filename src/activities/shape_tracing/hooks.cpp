// Three copies of a hook, traced one at a time, in any order: upright, turned over, or mirrored.
#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {
namespace {

using Run = TracingDescription::Run;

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

// Turned over: from the tip, over the top and down the stroke; the path is listed from the foot up.
const std::vector<Run> turnedHook{
    {166, 365, 2}, {166, 375, 2}, {166, 378, 3}, {166, 381, 3}, {166, 385, 4}, {166, 388, 3}, {166, 390, 2},
    {166, 393, 2}, {166, 396, 3}, {166, 398, 3}, {166, 400, 2}, {166, 404, 4}, {166, 405, 2}, {166, 409, 4},
    {166, 413, 2}, {166, 418, 3}, {166, 422, 5}, {166, 424, 2}, {166, 427, 2}, {166, 432, 4}, {166, 437, 5},
    {166, 440, 3}, {166, 443, 3}, {166, 445, 2}, {166, 447, 2}, {166, 450, 3}, {166, 452, 2}, {166, 456, 4},
    {166, 460, 4}, {166, 462, 2}, {166, 465, 2}, {166, 469, 3}, {166, 472, 3}, {166, 475, 3}, {166, 479, 3},
    {166, 485, 5}, {166, 491, 6}, {166, 495, 4}, {166, 498, 2}, {166, 500, 2}, {166, 502, 2}, {166, 505, 2},
    {166, 508, 1}, {167, 508, 2}, {167, 511, 1}, {168, 511, 2}, {168, 515, 2}, {169, 515, 2}, {169, 521, 2},
    {170, 521, 4}, {171, 525, 5}, {172, 528, 3}, {174, 529, 3}, {175, 530, 2}, {177, 531, 3}, {179, 533, 3},
    {181, 535, 3}, {184, 535, 3}, {187, 536, 4}, {190, 538, 4}, {192, 538, 2}, {196, 539, 5}, {199, 540, 4},
    {201, 540, 2}, {204, 541, 4}, {206, 541, 2}, {208, 541, 2}, {209, 542, 3}, {213, 542, 4}, {215, 542, 2},
    {220, 542, 4}, {226, 540, 5}, {230, 539, 4}, {231, 538, 2}, {234, 538, 3}, {236, 537, 3}, {237, 536, 2},
    {238, 535, 2}, {240, 534, 3}, {242, 531, 4}, {243, 530, 2}, {246, 528, 3}, {248, 524, 4}, {249, 522, 3},
    {250, 520, 3}, {251, 517, 4}, {251, 515, 2}, {252, 514, 2}, {252, 512, 2}, {252, 510, 2}, {252, 506, 4},
    {252, 504, 2}};

// Mirrored: down the stroke on the left, round the bottom and up to the tip on the right.
const std::vector<Run> mirroredHook{
    {165, 534, 4}, {165, 531, 2}, {165, 525, 2}, {165, 519, 2}, {165, 517, 2}, {165, 514, 3}, {165, 511, 3},
    {165, 508, 2}, {165, 505, 3}, {165, 501, 3}, {165, 499, 2}, {165, 497, 2}, {165, 496, 2}, {165, 492, 2},
    {165, 489, 2}, {165, 488, 2}, {165, 481, 4}, {165, 479, 2}, {165, 476, 3}, {165, 474, 2}, {165, 471, 3},
    {165, 468, 3}, {165, 466, 3}, {165, 464, 2}, {165, 462, 2}, {165, 460, 2}, {165, 458, 2}, {165, 450, 9},
    {165, 443, 7}, {165, 439, 4}, {165, 434, 6}, {165, 431, 2}, {165, 428, 3}, {165, 426, 2}, {165, 423, 3},
    {165, 421, 2}, {165, 419, 3}, {165, 414, 2}, {165, 410, 2}, {166, 408, 2}, {166, 406, 2}, {166, 403, 2},
    {166, 401, 2}, {166, 399, 2}, {166, 395, 2}, {167, 389, 2}, {167, 387, 2}, {168, 385, 3}, {169, 384, 2},
    {170, 382, 2}, {173, 377, 3}, {175, 373, 2}, {177, 370, 2}, {179, 368, 2}, {181, 366, 3}, {183, 365, 3},
    {187, 363, 3}, {191, 362, 4}, {193, 362, 2}, {196, 361, 4}, {201, 361, 4}, {209, 360, 9}, {211, 360, 3},
    {213, 360, 2}, {216, 360, 2}, {219, 361, 4}, {220, 362, 2}, {222, 362, 2}, {224, 363, 3}, {227, 364, 3},
    {228, 365, 2}, {230, 366, 2}, {232, 367, 3}, {234, 367, 2}, {236, 367, 2}, {238, 368, 3}, {240, 369, 3},
    {241, 370, 2}, {245, 373, 5}, {248, 376, 4}, {249, 377, 2}, {250, 381, 5}, {251, 384, 4}, {251, 387, 2},
    {252, 389, 3}, {252, 391, 2}, {252, 393, 2}, {253, 396, 2}, {253, 398, 2}, {253, 400, 2}, {253, 401, 2}};

}  // namespace

// Each copy is a path of five checkpoints, and under Progress::checkpoints the finger itself is
// tested: the press has to land in the box at the top of the stroke, around (257, 535) for the
// first copy, and the moves then have to enter the other four in the listed order. A move passes
// one checkpoint at most, so adding or reordering points changes what the child must do. A lift
// before the fifth clears the trail and counts an error, and the copy stays open for another try.
ScenePtr Tracing_Shape_11::createScene(int typeNo, Worksheet worksheet) {
    // Pictures, checkpoints and redraw have to agree on their spacing: threeCopies places the
    // pictures at x 210, 510 and 810, copiesOf shifts the checkpoints by 0, 300 and 600, and
    // idealPathOf shifts the dots by the default copyShift of 300 a path. The burst falls on the
    // middle of the ideal path, repeats counted: the runs of `hook` add up to 201 points, point
    // 100 is (256, 398), and so the second copy bursts at (556, 398). Changing a repeat count can
    // move the burst though the line looks the same.
    return makeScene<Tracing_Shape_11>(
        std::move(worksheet),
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

namespace zuvo {

// Its curved arrow is mirrored, so that over the top it points to the left, as the stroke runs.
ScenePtr Tracing_Shape_13::createScene(int typeNo, Worksheet worksheet) {
    // The checkpoints run from the tip at (256, 497) over the top to the foot at (167, 363),
    // against the order of turnedHook. The two may differ because touches are judged by the
    // checkpoints alone, and the dots of the ideal path are laid in one go once the copy is
    // finished. Order and repeats still decide the burst: the runs add up to 268 points, so it
    // takes index 133, which is (169, 515). Listed from the tip, the same points would give (169,
    // 521).
    return makeScene<Tracing_Shape_13>(
        std::move(worksheet),
        TracingDescription{
            .paths = copiesOf({{256, 497}, {210, 536}, {164, 496}, {165, 427}, {167, 363}}),
            .checkpointScale = [](int, int) { return 3.0f; },
            .pictures = threeCopies("tracing_shape_6.png", 180),
            .arrows = {{"tracing_arrow_1.png", {145, 380}, 90},
                       {"tracing_arrow_2.png", {205, 566}, 0, {-1, 1}}},
            .penStart = {210, 450},
            .progress = TracingDescription::Progress::checkpoints,
            .redraw = TracingDescription::Redraw::idealDots,
            .idealPath = turnedHook,
        },
        typeNo);
}

// Its curved arrow is mirrored, so that along the bottom it points to the right, as the stroke runs.
ScenePtr Tracing_Shape_12::createScene(int typeNo, Worksheet worksheet) {
    // The scale {-1, 1} mirrors the picture alone. The checkpoints and mirroredHook are written in
    // screen places that are mirrored already, so a change to the picture's scale or place does
    // not carry over to them. penStart holds only until the first press, when `begin` puts the pen
    // on the start checkpoint; layTrail moves it from then on, but this progress rule never
    // consults it. The runs add up to 252 points, so the first copy bursts at index 125, which is
    // (167, 387).
    return makeScene<Tracing_Shape_12>(
        std::move(worksheet),
        TracingDescription{
            .paths = copiesOf({{164, 536}, {164, 473}, {164, 403}, {205, 359}, {256, 399}}),
            .checkpointScale = [](int, int) { return 3.0f; },
            .pictures = threeCopies("tracing_shape_6.png", 0, {-1, 1}),
            .arrows = {{"tracing_arrow_1.png", {145, 520}, 90},
                       {"tracing_arrow_2.png", {213, 335}, 0, {1, -1}}},
            .penStart = {210, 450},
            .progress = TracingDescription::Progress::checkpoints,
            .redraw = TracingDescription::Redraw::idealDots,
            .idealPath = mirroredHook,
        },
        typeNo);
}

}  // namespace zuvo
