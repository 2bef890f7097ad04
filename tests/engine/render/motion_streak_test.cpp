/*
 * Moves a MotionStreak, waits, and checks its count of points and the pixels of its trail.
 */
#include "engine/render/motion_streak.h"

#include "engine/render/drawing_test.h"

namespace zuvo {
namespace {

using namespace colours;
using MotionStreaks = DrawingTest;

TEST_F(MotionStreaks, DrawAFadingTrailWhereTheyWereMoved) {
    writePicture("dot.png", 24, 24);
    auto& streak = layer().add<MotionStreak>(MotionStreak::Look{0.5, 15, 8, white, "dot.png"}).at({100, 400});
    streak.run(moveTo(0.3, {400, 400}));
    wait(0.32);
    EXPECT_GT(streak.points(), 10u);
    const Image frame = snapshot();
    expectPixels(frame, {{395, 400, white}, {250, 410, black}, {90, 400, black}});
    // Image rows run from the top, so y = 400 is flipped; red alone serves as brightness because
    // the streak is white.
    const auto brightness = [&](int x) { return frame.at(x, frame.height - 1 - 400).red; };
    EXPECT_GT(brightness(250), 100);  // older, and fading
    EXPECT_LT(brightness(130), brightness(250));

    // Longer than the 0.5 in the Look: the trail goes, but one point stays.
    wait(0.6);
    EXPECT_EQ(streak.points(), 1u);
    expectFrame({{250, 400, black}});
}

TEST_F(MotionStreaks, AddNoPointForAMoveShorterThanTheirSegment) {
    writePicture("dot.png", 24, 24);
    auto& streak = layer().add<MotionStreak>(MotionStreak::Look{1, 15, 8, white, "dot.png"}).at({100, 400});
    wait(0.1);
    streak.at({110, 400});
    wait(0.1);
    EXPECT_EQ(streak.points(), 1u);
    // Both moves are 10, under the Look's 15, but this one ends 20 from the first point, and that
    // distance counts.
    streak.at({120, 400});
    wait(0.05);
    EXPECT_EQ(streak.points(), 2u);
}

}  // namespace
}  // namespace zuvo
