// Three bows, each traced from its top to its bottom: one bulging to the left like an opening bracket, and
// one bulging to the right like a closing bracket, its picture the first one turned half a turn.
#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {
namespace {

// A short spur to the right at the top, then out to the left and back in at the bottom.
const std::vector<Corner> openingBow{{0, 247, 541},   {7, 253, 539},   {13, 243, 541},  {67, 215, 530},
                                     {183, 183, 496}, {239, 176, 471}, {286, 175, 449}, {313, 175, 435},
                                     {392, 188, 402}, {467, 207, 381}, {543, 232, 368}, {572, 253, 367}};

// A run along the top, down the straight right side and a run back along the bottom. The middle of the right
// side, where a finished copy bursts, stands on a point of its own.
const std::vector<Corner> closingBow{{0, 159, 535},   {44, 180, 534},  {147, 222, 516}, {207, 239, 495},
                                     {256, 249, 473}, {311, 250, 447}, {365, 249, 422}, {440, 233, 390},
                                     {492, 217, 375}, {571, 184, 363}, {623, 160, 361}};

}  // namespace

// The second copy's lower checkpoints sit a few units off a plain shift, where its picture needs them.
ScenePtr Tracing_Shape_7::createScene(int typeNo, Worksheet worksheet) {
    return makeScene<Tracing_Shape_7>(std::move(worksheet),
                                      TracingDescription{
                                          .paths = {{{245, 536}, {185, 492}, {182, 410}, {250, 359}},
                                                    {{545, 536}, {485, 492}, {485, 410}, {545, 359}},
                                                    {{845, 536}, {785, 492}, {785, 410}, {845, 359}}},
                                          .checkpointScale = [](int, int) { return 3.0f; },
                                          .pictures = threeCopies("tracing_shape_4.png"),
                                          .arrows = {{"tracing_arrow_2.png", {184, 536}, -40, {-1, 1}}},
                                          .penStart = {210, 450},
                                          .progress = TracingDescription::Progress::checkpoints,
                                          .redraw = TracingDescription::Redraw::idealDots,
                                          .idealPath = pointsThrough(openingBow),
                                      },
                                      typeNo);
}

ScenePtr Tracing_Shape_8::createScene(int typeNo, Worksheet worksheet) {
    return makeScene<Tracing_Shape_8>(std::move(worksheet),
                                      TracingDescription{
                                          .paths = copiesOf({{170, 535}, {240, 489}, {240, 406}, {170, 361}}),
                                          .checkpointScale = [](int, int) { return 3.0f; },
                                          .pictures = threeCopies("tracing_shape_4.png", 180),
                                          .arrows = {{"tracing_arrow_2.png", {237, 536}, 20}},
                                          .penStart = {210, 450},
                                          .progress = TracingDescription::Progress::checkpoints,
                                          .redraw = TracingDescription::Redraw::idealDots,
                                          .idealPath = pointsThrough(closingBow),
                                      },
                                      typeNo);
}

}  // namespace zuvo
