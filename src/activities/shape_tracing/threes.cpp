// Three "3"s, each traced from the top: round the upper bump to the middle, then round the lower one to the
// bottom. Each is drawn as two pictures of one bump; the pen, one move behind the finger, meets each
// checkpoint in turn.
#include "activities/shape_tracing/tracing_shapes.h"

namespace zuvo {
namespace {

const std::vector<Corner> three{
    {0, 172, 540},   {7, 186, 537},   {14, 198, 531},  {21, 206, 525},  {29, 216, 515},  {38, 223, 504},
    {53, 230, 480},  {66, 229, 459},  {77, 223, 442},  {86, 215, 430},  {94, 204, 419},  {100, 194, 413},
    {104, 189, 410}, {114, 172, 406}, {115, 177, 400}, {122, 192, 396}, {128, 202, 390}, {142, 219, 375},
    {155, 230, 354}, {162, 232, 345}, {174, 233, 325}, {184, 229, 309}, {194, 220, 293}, {199, 216, 288},
    {205, 208, 280}, {215, 194, 271}, {228, 173, 265}};

// Each bump's picture stands by its left edge, the lower a little to the right of the upper.
std::vector<TracedPicture> bumps() {
    std::vector<TracedPicture> pictures;
    for (const float shift : {0, 300, 600}) {
        for (const Vec2 at : {Vec2{162, 473}, Vec2{165, 333}}) {
            pictures.push_back({"tracing_shape_10.png", at + Vec2{shift, 0}, 0, {0.8f, 0.8f}, {0, 0.5}});
        }
    }
    return pictures;
}

}  // namespace

ScenePtr Tracing_Shape_16::createScene(int typeNo, Worksheet worksheet) {
    return makeScene<Tracing_Shape_16>(
        std::move(worksheet),
        TracingDescription{
            .paths = copiesOf({{171, 541},
                               {209, 523},
                               {230, 493},
                               {230, 453},
                               {210, 420},
                               {170, 401},
                               {209, 384},
                               {231, 352},
                               {233, 311},
                               {213, 280},
                               {170, 262}}),
            .checkpointScale = [](int, int) { return 1.25f; },
            .pictures = bumps(),
            .arrows = {{"tracing_arrow_2.png", {214, 562}, 35}, {"tracing_arrow_2.png", {263, 350}, 80}},
            .penStart = {210, 450},
            .progress = TracingDescription::Progress::penMeets,
            .redraw = TracingDescription::Redraw::idealDots,
            .idealPath = pointsThrough(three),
            .cleanAboveTrails = true,
            .switchesInputOn = false,
        },
        typeNo);
}

}  // namespace zuvo
