#include "activities/shape_tracing/shape_tracing.h"

#include "support/app_test.h"
#include "support/players/shape_tracing.h"

namespace zuvo {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class ShapeTracingTest : public AppTest {
protected:
    void openShape(const std::string& activity, int typeNo = 1) {
        openClass(activity, {std::to_string(typeNo)});
        wait(0.1);
        takeSounds();
    }

    ShapeTracing& tracing() { return screen<ShapeTracing>(); }
    Vec2 checkpoint(int path, int index) {
        const auto& line = tracing().checkpoints().at(path);
        return line.at(index < 0 ? line.size() + index : index)->position();
    }
    Vec2 start(int path) { return checkpoint(path, 0); }
    Vec2 end(int path) { return checkpoint(path, -1); }

    // Down at `from`, along the points in moves of 5, and not lifted.
    void drawThrough(Vec2 from, std::initializer_list<Vec2> points) {
        input::fingerDown(from);
        for (const Vec2 point : points) {
            slide(from, point, 5);
            from = point;
        }
    }
};

TEST_F(ShapeTracingTest, TheBackgroundFollowsTheType) {
    const struct {
        int typeNo;
        const char* background;
    } cases[] = {{1, "tracing_shape_bg.png"},    {2, "Letter_Tracing_BG_3.png"},
                 {3, "Letter_Tracing_BG_1.png"}, {4, "Letter_Tracing_BG_2.png"},
                 {5, "Letter_Tracing_BG_3.png"}, {15, "Letter_Tracing_BG_3.png"}};
    for (const auto& expected : cases) {
        openShape("Tracing_Shape_3", expected.typeNo);
        EXPECT_THAT(shown(expected.background), Not(IsEmpty())) << expected.typeNo;
    }
    EXPECT_THAT(files::missing(), IsEmpty());
}

// The start of a slanted line begins it; any route to its end, finger down, completes it.
TEST_F(ShapeTracingTest, ASlantedLineIsCompletedByAnyRouteToItsEnd) {
    for (const char* activity : {"Tracing_Shape_3", "Tracing_Shape_4"}) {
        SCOPED_TRACE(activity);
        openShape(activity);
        drawThrough(start(1), {start(1) + Vec2{-120, -40}, end(1)});
        input::fingerUp(end(1));
        EXPECT_FALSE(tracing().open(1));
        EXPECT_TRUE(tracing().trail(1).empty());
        EXPECT_EQ(errors(), 0);
        EXPECT_THAT(takeSounds(), Contains(AnyOf("perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg")));
        for (const Sprite* arrow : tracing().arrows()) EXPECT_FALSE(arrow->shown());
    }
}

TEST_F(ShapeTracingTest, ALiftBeforeTheEndCostsAStarAndTheLineCanBeBegunAgain) {
    openShape("Tracing_Shape_3");
    drawThrough(start(0), {checkpoint(0, 2)});
    EXPECT_FALSE(tracing().trail(0).empty());
    input::fingerUp(checkpoint(0, 2));
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(tracing().trail(0).empty());
    EXPECT_THAT(takeSounds(), Contains(AnyOf("ohono.ogg", "No.ogg")));

    tracePath(*this, 0, 10);
    EXPECT_FALSE(tracing().open(0));
    EXPECT_EQ(errors(), 1);
}

// Only the line begun is judged, and only from its start.
TEST_F(ShapeTracingTest, NoOtherTouchBeginsOrEndsALine) {
    openShape("Tracing_Shape_4");
    const Vec2 middle = (start(0) + end(0)) / 2;
    drawThrough(middle, {end(0)});
    input::fingerUp(end(0));
    EXPECT_TRUE(tracing().trail(0).empty());
    EXPECT_EQ(errors(), 0);

    drawThrough(start(0), {end(1)});
    EXPECT_TRUE(tracing().open(0) && tracing().open(1));
    input::fingerUp(end(1));
    EXPECT_EQ(errors(), 1);
}

// While a trace is under way a second finger on another start neither begins it nor strands the first trail.
TEST_F(ShapeTracingTest, ASecondFingerOnAnotherStartChangesNothing) {
    for (const char* activity : {"Tracing_Shape_2", "Tracing_Shape_3"}) {
        SCOPED_TRACE(activity);
        openShape(activity);
        drawThrough(start(0), {checkpoint(0, 1) + Vec2{10, 0}});
        input::fingerDown(start(1), 1);
        input::fingerMoved(start(1) + Vec2{30, 0}, 1);
        input::fingerUp(start(1) + Vec2{30, 0}, 1);
        EXPECT_TRUE(tracing().trail(1).empty());
        EXPECT_FALSE(tracing().trail(0).empty());

        slide(checkpoint(0, 1) + Vec2{10, 0}, end(0), 5);
        input::fingerUp(end(0));
        EXPECT_FALSE(tracing().open(0));
        EXPECT_TRUE(tracing().open(1));
    }
}

// In a corridor, leaving the band costs a star and ends the trace; a lift only erases the trail.
TEST_F(ShapeTracingTest, LeavingTheCorridorCostsAStarAndALiftNothing) {
    const struct {
        const char* activity;
        Vec2 across;
    } cases[] = {{"Tracing_Shape_1", {1, 0}}, {"Tracing_Shape_2", {0, 1}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.activity);
        openShape(each.activity);
        const Vec2 along = (end(2) - start(2)) / (end(2) - start(2)).length();
        const Vec2 beside = start(2) + along * 60 + each.across * 40;  // within the band: 24 + 20 across
        drawThrough(start(2), {beside});
        input::fingerUp(beside);
        EXPECT_EQ(errors(), 0);
        EXPECT_TRUE(tracing().trail(2).empty());
        EXPECT_THAT(takeSounds(), Contains(AnyOf("ohono.ogg", "No.ogg")));

        drawThrough(start(2), {start(2) + along * 60 + each.across * 60});
        EXPECT_EQ(errors(), 1);
        EXPECT_TRUE(tracing().trail(2).empty());
        slide(start(2) + along * 60 + each.across * 60, end(2), 5);  // back on the line, too late
        input::fingerUp(end(2));
        EXPECT_TRUE(tracing().open(2));
        EXPECT_TRUE(tracing().trail(2).empty());
        EXPECT_EQ(errors(), 1);

        // Running on past the end along the line is no fault.
        drawThrough(start(2), {end(2) + along * 40});
        EXPECT_FALSE(tracing().open(2));
        EXPECT_EQ(errors(), 1);
        input::fingerUp(end(2) + along * 40);
    }
}

// The finger itself must enter every checkpoint in turn; one it skips holds up those beyond it.
TEST_F(ShapeTracingTest, ACheckpointSkippedMustBeFetched) {
    openShape("Tracing_Shape_6");
    const auto& zigzag = tracing().checkpoints().at(0);
    drawThrough(start(0), {checkpoint(0, 2)});
    for (std::size_t index = 3; index < zigzag.size(); ++index)
        slide(checkpoint(0, index - 1), checkpoint(0, index), 5);
    EXPECT_TRUE(tracing().open(0));
    EXPECT_FALSE(tracing().trail(0).empty());

    Vec2 finger = end(0);
    for (std::size_t index = 1; index < zigzag.size(); ++index) {
        slide(finger, checkpoint(0, index), 5);
        finger = checkpoint(0, index);
    }
    EXPECT_FALSE(tracing().open(0));
    input::fingerUp(finger);
    EXPECT_EQ(errors(), 0);
    wait(2.5);
    EXPECT_EQ(stars(), 5);
}

// A trace begins only on an open copy's first checkpoint, and a lift loses that copy's progress alone.
TEST_F(ShapeTracingTest, CopiesAreTracedInAnyOrderFromTheirStarts) {
    openShape("Tracing_Shape_11");
    drawThrough(checkpoint(2, 1), {checkpoint(2, 2), checkpoint(2, 3), checkpoint(2, 4)});
    input::fingerUp(checkpoint(2, 4));
    EXPECT_TRUE(tracing().open(2));
    EXPECT_EQ(errors(), 0);

    tracePath(*this, 2, 10);
    drawThrough(start(0), {checkpoint(0, 1), checkpoint(0, 2), checkpoint(0, 3)});
    input::fingerUp(checkpoint(0, 3));
    EXPECT_EQ(errors(), 1);
    EXPECT_FALSE(tracing().open(2));
    EXPECT_TRUE(tracing().open(0));
    for (const int copy : {0, 1}) tracePath(*this, copy, 10);
    wait(2.5);
    EXPECT_EQ(stars(), 4);
}

// The classes that no worksheet opens play to their stars all the same.
TEST_F(ShapeTracingTest, TheClassesWithoutARowPlayToTheirStars) {
    for (const char* activity : {"Tracing_Shape_5", "Tracing_Shape_12", "Tracing_Shape_13"}) {
        SCOPED_TRACE(activity);
        openShape(activity, 2);
        EXPECT_TRUE(playToStars(*this, 1));
        EXPECT_EQ(stars(), 4);
        EXPECT_THAT(files::missing(), IsEmpty());
    }
}

// The curved arrow points the way the stroke runs past it, also where the hook is turned or mirrored.
TEST_F(ShapeTracingTest, TheCurvedArrowPointsAlongTheStroke) {
    const struct {
        const char* activity;
        int arrow;
        int from, to;  // the checkpoints on either side of the arrow
    } cases[] = {{"Tracing_Shape_11", 1, 2, 4}, {"Tracing_Shape_12", 1, 2, 4}, {"Tracing_Shape_13", 1, 0, 2},
                 {"Tracing_Shape_7", 0, 0, 1},  {"Tracing_Shape_8", 0, 0, 1},  {"Tracing_Shape_9", 0, 0, 1},
                 {"Tracing_Shape_9", 1, 3, 5},  {"Tracing_Shape_10", 0, 0, 1}, {"Tracing_Shape_10", 1, 3, 5},
                 {"Tracing_Shape_16", 0, 0, 1}, {"Tracing_Shape_16", 1, 7, 8}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.activity << " arrow " << each.arrow);
        openShape(each.activity);
        const Sprite& arrow = *tracing().arrows().at(each.arrow);
        const Vec2 points =
            Transform::of({}, arrow.rotation(), {arrow.scaleX(), arrow.scaleY()}).apply(Vec2{1, 0});
        const Vec2 stroke = checkpoint(0, each.to) - checkpoint(0, each.from);
        EXPECT_GT(points.x * stroke.x + points.y * stroke.y, 0);
    }
}

// A circle is traced the way its arrows point: the other way round passes its checkpoints without counting.
TEST_F(ShapeTracingTest, ACircleIsTracedOnlyTheWayItsArrowsPoint) {
    for (const char* activity : {"Tracing_Shape_9", "Tracing_Shape_10"}) {
        SCOPED_TRACE(activity);
        openShape(activity);
        Vec2 finger = start(1);
        input::fingerDown(finger);
        for (int index = 7; index >= 0; --index) {
            slide(finger, checkpoint(1, index), 5);
            finger = checkpoint(1, index);
        }
        EXPECT_TRUE(tracing().open(1));
        input::fingerUp(finger);
        EXPECT_EQ(errors(), 1);

        tracePath(*this, 1, 10);
        EXPECT_FALSE(tracing().open(1));
        EXPECT_EQ(errors(), 1);
    }
}

// Where a finished copy bursts: halfway along its redrawn line, or at the middle of its picture.
TEST_F(ShapeTracingTest, AFinishedCopyBurstsWhereItsClassSays) {
    const struct {
        const char* activity;
        int copy;
        Vec2 burst;
    } cases[] = {{"Tracing_Shape_7", 1, {475, 449}},
                 {"Tracing_Shape_8", 1, {550, 447}},  // the middle of the right side, on a point of its own
                 {"Tracing_Shape_8", 2, {850, 447}},
                 {"Tracing_Shape_9", 1, {510, 449}},
                 {"Tracing_Shape_10", 2, {810, 449}},
                 {"Tracing_Shape_16", 2, {772, 406}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.activity);
        openShape(each.activity);
        tracePath(*this, each.copy, 10);
        EXPECT_FALSE(tracing().open(each.copy));
        EXPECT_EQ(tracing().burstPoint(), each.burst);
    }
}

// A finger that leaps from checkpoint to checkpoint in single moves: where the pen is kept under the finger
// that finishes the figure; where the pen rests one move behind, it meets each checkpoint a move late, and so
// never the last.
TEST_F(ShapeTracingTest, ThePenMeetsTheCheckpointsUnderTheFingerOrOneMoveBehind) {
    const struct {
        const char* activity;
        bool finished;
    } cases[] = {{"Tracing_Shape_15", true}, {"Tracing_Shape_16", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.activity);
        openShape(each.activity);
        const std::size_t count = tracing().checkpoints().front().size();
        input::fingerDown(start(0));
        input::fingerMoved(start(0) + Vec2{2, 0});
        for (std::size_t index = 1; index < count; ++index) input::fingerMoved(checkpoint(0, index));
        EXPECT_EQ(tracing().open(0), !each.finished);
        input::fingerUp(end(0));
        EXPECT_EQ(errors(), each.finished ? 0 : 1);
    }
}

// The square wave's last checkpoint closes the trace; its clean strokes, praise and stars follow 1.5 s
// later, and meanwhile the trail stays and no touch counts.
TEST_F(ShapeTracingTest, TheSquareWaveEndsAMomentAfterItsLastCheckpoint) {
    openShape("Tracing_Shape_15");
    tracePath(*this, 0, 10);
    takeSounds();
    EXPECT_FALSE(tracing().trail(0).empty());
    input::fingerDown(start(0));
    input::fingerMoved(start(0) + Vec2{0, 20});
    input::fingerUp(start(0) + Vec2{0, 20});
    EXPECT_EQ(errors(), 0);
    wait(1.4);
    EXPECT_FALSE(tracing().trail(0).empty());
    EXPECT_THAT(takeSounds(), Not(Contains(AnyOf("perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg"))));
    wait(0.2);
    EXPECT_TRUE(tracing().trail(0).empty());
    EXPECT_THAT(takeSounds(), Contains(AnyOf("perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg")));
    EXPECT_EQ(tracing().burstPoint(), (Vec2{512, 384}));
    for (const Sprite* arrow : tracing().arrows()) EXPECT_TRUE(arrow->shown());
    wait(2.5);
    EXPECT_EQ(stars(), 5);
}

// A desktop mouse moves a unit at a time; the engine passes those steps on in pairs, and the trace still
// ends.
TEST_F(ShapeTracingTest, SlowOneUnitStepsTraceEveryLine) {
    openShape("Tracing_Shape_1");
    for (int path = 0; path < 4; ++path) tracePath(*this, path, 1);
    EXPECT_EQ(errors(), 0);
    wait(2.5);
    EXPECT_EQ(stars(), 5);
}

// A finished path bursts at its middle point, counted on the whole path: a line of Tracing_Shape_1 or _2 has
// 181 points, the last of them without a checkpoint, so its middle is checkpoint 90.
TEST_F(ShapeTracingTest, ALineInACorridorBurstsAtItsMiddlePointNinety) {
    const struct {
        const char* activity;
        Vec2 burst;
    } cases[] = {{"Tracing_Shape_1", {200, 450}}, {"Tracing_Shape_2", {200, 541}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.activity);
        openShape(each.activity);
        tracePath(*this, 0, 10);
        EXPECT_FALSE(tracing().open(0));
        EXPECT_EQ(tracing().burstPoint(), each.burst);
    }
}

// In the three-copy screens a cancelled touch is not handled, and while a trace is open a touch starts none.
// A lift that is lost (the same finger comes down again) leaves the trace open; the new touch goes on with
// it, and its lift ends it with one error, not two.
TEST_F(ShapeTracingTest, ALostLiftCountsOnceInTheThreeCopyScreens) {
    for (const char* activity :
         {"Tracing_Shape_7", "Tracing_Shape_8", "Tracing_Shape_9", "Tracing_Shape_10", "Tracing_Shape_16"}) {
        SCOPED_TRACE(activity);
        openShape(activity);
        drawThrough(start(0), {checkpoint(0, 1)});
        input::fingerDown(start(0));  // the lift between was lost: the child begins again
        EXPECT_EQ(errors(), 0);
        EXPECT_FALSE(tracing().trail(0).empty());
        slide(start(0), checkpoint(0, 1), 5);
        input::fingerUp(checkpoint(0, 1));
        EXPECT_EQ(errors(), 1);
        EXPECT_TRUE(tracing().trail(0).empty());
        EXPECT_TRUE(tracing().open(0));

        // The same with the new touch on the second copy's start: it begins nothing while the first is open.
        drawThrough(start(0), {checkpoint(0, 1)});
        input::fingerDown(start(1));
        EXPECT_EQ(errors(), 1);
        input::fingerUp(start(1));
        EXPECT_EQ(errors(), 2);
        EXPECT_TRUE(tracing().trail(0).empty());
        EXPECT_TRUE(tracing().trail(1).empty());
    }
}

// In every shape a lost lift (the same finger comes down again) and a cancelled touch are not handled: the
// trace stays open, and the lift of the touch after them ends it as one lift would, with one reproach and,
// outside a corridor, one error.
TEST_F(ShapeTracingTest, ALostLiftOrACancelCostsWhatOneLiftCosts) {
    const struct {
        const char* activity;
        int errorsOfALift;
    } cases[] = {
        {"Tracing_Shape_1", 0},  {"Tracing_Shape_2", 0},  {"Tracing_Shape_3", 1},  {"Tracing_Shape_4", 1},
        {"Tracing_Shape_5", 1},  {"Tracing_Shape_6", 1},  {"Tracing_Shape_7", 1},  {"Tracing_Shape_8", 1},
        {"Tracing_Shape_9", 1},  {"Tracing_Shape_10", 1}, {"Tracing_Shape_11", 1}, {"Tracing_Shape_12", 1},
        {"Tracing_Shape_13", 1}, {"Tracing_Shape_14", 1}, {"Tracing_Shape_15", 1}, {"Tracing_Shape_16", 1}};
    const auto reproaches = [this] {
        const auto heard = takeSounds();
        return std::ranges::count(heard, "ohono.ogg") + std::ranges::count(heard, "No.ogg");
    };
    for (const auto& [activity, errorsOfALift] : cases) {
        SCOPED_TRACE(activity);
        openShape(activity);
        const auto& line = tracing().checkpoints().at(0);
        const auto away = std::ranges::find_if(line, [&](const Sprite* checkpoint) {
            return (checkpoint->position() - start(0)).length() >= 20;
        });
        ASSERT_NE(away, line.end());
        const Vec2 toward = (*away)->position() - start(0);
        const Vec2 along = start(0) + toward * std::min(1.0f, 30 / toward.length());  // short of any end

        drawThrough(start(0), {along});
        input::fingerDown(start(0));  // the lift between was lost
        EXPECT_EQ(errors(), 0);
        EXPECT_EQ(reproaches(), 0);
        input::cancelTouch();
        EXPECT_EQ(errors(), 0);
        EXPECT_EQ(reproaches(), 0);
        EXPECT_FALSE(tracing().trail(0).empty());

        input::fingerDown(along);
        input::fingerUp(along);
        EXPECT_EQ(errors(), errorsOfALift);
        EXPECT_EQ(reproaches(), 1);
        EXPECT_TRUE(tracing().trail(0).empty());
        EXPECT_TRUE(tracing().open(0));
    }
}

}  // namespace
}  // namespace zuvo
