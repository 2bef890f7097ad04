/*
 * Checks skeletons that are loaded from a JSON file of bones, slots and animations and an atlas
 * naming the parts of a picture. The fixture writes a good set of files, and a test plays
 * animations on one or more figures, lets time pass and looks where the hand has come to. Each
 * expected place follows from the keys in `figure` and the time played. Later tests cover drawing,
 * the sharing and release of data, and damaged files, which must leave an empty figure instead of
 * failing.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "engine/render/snapshot.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace zuvo {
namespace {

using testing::ElementsAre;

// After the picture's name, each line gives x, y, width, height and a name that may contain
// spaces. Windows line ends and an empty line are there to be accepted.
constexpr std::string_view atlas = "figure.png\r\n0 0 20 10 open hand\r\n\r\n20 0 20 20 fist\r\n";

// A hand of 20 x 10 at the end of an arm, at (100, 50).
constexpr std::string_view figure = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 50}],
  "slots": [{"name": "hand", "bone": "arm", "picture": "open",
             "pictures": {"open": {"region": "open hand", "x": 100}, "fist": {"x": 100}}}],
  "animations": {
    "Slide": {"duration": 1, "bones": {"arm": {"move": [[0, 0, 0], [1, 60, 0]]}}},
    "Rise": {"duration": 1, "bones": {"arm": {"move": [[0, 0, 0], [1, 0, 60]]}}},
    "Stepped": {"duration": 1, "bones": {"arm": {"move": [[0, 0, 0, "stepped"], [1, 60, 0]]}}},
    "Smooth": {"duration": 1, "bones": {"arm": {"move": [[0, 0, 0, "smooth"], [1, 60, 0]]}}},
    "Curved": {"duration": 1, "bones": {"arm": {"move": [[0, 0, 0, [0.3333, 0, 0.6667, 0]], [1, 64, 0]]}}},
    "Late": {"duration": 1, "bones": {"arm": {"move": [[0.5, 7, 0], [1, 60, 0]]}}},
    "Turn": {"duration": 1, "bones": {"root": {"rotate": [[0, 0], [1, 360]]}}},
    "Grow": {"duration": 1, "bones": {"arm": {"scale": [[0, 2, 1]]}}},
    "Grab": {"duration": 1, "slots": {"hand": {"picture": [[0, "fist"], [1, null]],
                                               "colour": [[0, 1, 1, 0, 1]]}}}}})";

// Measures in the skeleton's own coordinates, so where the figure stands on the layer does not
// matter.
MATCHER_P2(HasHandAt, x, y, "") {
    const Vec2 centre = arg.bounds().centre();
    *result_listener << "the hand is at " << centre.x << ", " << centre.y;
    return (centre - Vec2{x, y}).length() < 0.05;
}

class Skeletons : public EngineTest {
protected:
    Skeletons() {
        // The left half, where the open hand lies, is blue; the right half, with the fist, is
        // white, so that a keyed colour shows unmixed.
        Image picture{40, 20};
        for (int i = 0; i < 40 * 20; ++i)
            picture.pixels.push_back(i % 40 < 20 ? colours::blue : colours::white);
        picture.savePng(assets.path() / "figure.png");
        writeAsset("figure.atlas", atlas);
        writeAsset("figure.json", figure);
    }

    Skeleton& addFigure() { return layer().add<Skeleton>("figure.json", "figure.atlas"); }
};

TEST_F(Skeletons, KeysMoveTheBonesAlongTheirCurves) {
    // Slide has gone 60 / 4 = 15. Smooth follows a cosine, (1 - cos 45°) / 2 * 60 = 8.79, and
    // Curved a Bézier curve that rises as the cube, 64 / 4³ = 1. Late holds its first key before
    // that key's time. Turn is a quarter clockwise, from (100, 50) to (50, -100), and Grow doubles
    // the hand's distance along the arm.
    const std::pair<const char*, Vec2> afterAQuarter[] = {
        {"Slide", {115, 50}}, {"Stepped", {100, 50}}, {"Smooth", {108.79, 50}}, {"Curved", {101, 50}},
        {"Late", {107, 50}},  {"Turn", {50, -100}},   {"Grow", {200, 50}},
    };
    for (const auto& [animation, hand] : afterAQuarter) {
        const Skeleton& skeleton = addFigure().play(animation);
        wait(0.25);
        EXPECT_THAT(skeleton, HasHandAt(hand.x, hand.y)) << animation;
    }
}

TEST_F(Skeletons, AFinishedAnimationHoldsItsPoseAndALoopGoesRound) {
    const Skeleton& once = addFigure().play("Slide");
    const Skeleton& looping = addFigure().loop("Slide");
    wait(2.5);
    EXPECT_THAT(once, HasHandAt(160, 50));
    // Halfway through its third round: 100 + 60 / 2.
    EXPECT_THAT(looping, HasHandAt(130, 50));
}

TEST_F(Skeletons, AQueuedAnimationStartsWhenItsTurnComes) {
    Skeleton& empty = addFigure();
    Skeleton& finished = addFigure().play("Slide");
    Skeleton& looping = addFigure().loop("Slide");
    const Skeleton& chained = addFigure().play("Slide").then("Turn").thenLoop("Rise");
    // The 0.75 counts from the start of Slide and cuts it short. At 1.5 seconds Rise has run for
    // 0.75, so the hand is at 50 + 45 = 95, and its x is back at 100 because Rise does not keep
    // what Slide had moved.
    const Skeleton& early = addFigure().play("Slide").then("Rise", Loop::no, 0.75);
    wait(1.5);
    EXPECT_THAT(early, HasHandAt(100, 95));
    EXPECT_EQ(chained.currentAnimation(), "Turn");
    // At 1.5 seconds the idle figure and the finished one start Rise at once, but the looping one
    // first completes its round at 2. After 0.75 more, the first two have risen by 45 and the
    // looping one by 15, as has the chained one, whose Turn also ended at 2.
    for (Skeleton* skeleton : {&empty, &finished, &looping}) skeleton->then("Rise");
    wait(0.75);
    EXPECT_THAT(empty, HasHandAt(100, 95));
    EXPECT_THAT(finished, HasHandAt(100, 95));
    EXPECT_THAT(looping, HasHandAt(100, 65));
    EXPECT_THAT(chained, HasHandAt(100, 65));
}

TEST_F(Skeletons, AHigherTrackOverridesOnlyWhatItKeys) {
    // Rise is on track 1 and Slide on the default track below. Both key the arm's move, so Rise
    // wins although Slide was started after it.
    Skeleton& skeleton = addFigure().play("Rise", Loop::no, 1).play("Slide");
    wait(0.5);
    EXPECT_THAT(skeleton, HasHandAt(100, 80));
    // Grow takes the place of Rise on track 1 and keys only the scale, so Slide's move shows
    // through again: 100 * 2 + 30 = 230.
    EXPECT_THAT(skeleton.play("Grow", Loop::no, 1), HasHandAt(230, 50));
}

TEST_F(Skeletons, AClearKeepsThePoseTheTimeScaleAndTheAlphas) {
    Skeleton& skeleton = addFigure().timeScale(0.5).slotAlpha("hand", 0.25).play("Slide").then("Turn");
    wait(1);
    // At half speed Slide has run for 0.5, leaving the hand at 130. The queued Turn goes with the
    // tracks and must not start during the wait that follows.
    skeleton.clearTracks();
    wait(2);
    EXPECT_THAT(skeleton, HasHandAt(130, 50));
    EXPECT_EQ(skeleton.currentAnimation(), "");
    EXPECT_THAT(skeleton.setupPose(), HasHandAt(100, 50));

    skeleton.then("Rise");
    // Half a second of Rise lifts the hand by 30, so the time scale outlived the clear.
    wait(1);
    EXPECT_THAT(skeleton, HasHandAt(100, 80));
    EXPECT_EQ(skeleton.slotAlpha("hand"), 0.25);
    // The alpha belongs to one figure, not to the data it shares with others.
    EXPECT_EQ(addFigure().slotAlpha("hand"), 1);
}

TEST_F(Skeletons, DrawsTheKeyedPictureInTheKeyedColour) {
    Skeleton& skeleton = addFigure().at({200, 100});
    // Turns the frame's upward y into a row counted from the top.
    const auto pixel = [](int x, int y) { return snapshot().at(x, 767 - y); };
    EXPECT_EQ(pixel(300, 150), colours::blue);
    // The open hand is 10 high and ends at 155, while the fist is 20 high and reaches 160. So 157
    // is black until Grab shows the fist, whose white part times the keyed colour gives yellow.
    EXPECT_EQ(pixel(300, 157), colours::black);
    skeleton.play("Grab");
    EXPECT_EQ(pixel(300, 157), colours::yellow);
    wait(1);
    // The last key's picture is null, which leaves the slot empty.
    EXPECT_EQ(pixel(300, 150), colours::black);
    skeleton.play("Slide").slotAlpha("hand", 0);
    EXPECT_EQ(pixel(300, 150), colours::black);
}

// A figure that sways by a fraction of a pixel a frame is drawn as it was until it has moved by half a pixel,
// so that most frames draw nothing new; a change of colour shows at once.
TEST_F(Skeletons, ASlowSwayIsDrawnAgainOnceItHasMovedByHalfAPixel) {
    Image stripes{40, 20};  // so that a shift by less than a pixel shows in its blend
    for (int i = 0; i < 40 * 20; ++i) stripes.pixels.push_back(i % 2 == 0 ? colours::blue : colours::white);
    stripes.savePng(assets.path() / "figure.png");
    Skeleton& skeleton = addFigure().at({200, 100}).timeScale(0.01F).loop("Slide");  // 0.6 units a second
    wait(0.1);
    const Image before = snapshot();
    wait(0.5);
    // The pose itself moves on exactly; only the drawing waits. The first image was drawn at 0.06
    // units, so this one is 0.30 further and the next, at 0.66, is 0.60 further.
    EXPECT_THAT(skeleton, HasHandAt(100.36, 50));
    EXPECT_EQ(snapshot().pixels, before.pixels) << "it has moved by a third of a pixel";
    wait(0.5);
    const Image moved = snapshot();
    EXPECT_NE(moved.pixels, before.pixels) << "it has moved by two thirds of a pixel";
    EXPECT_EQ(snapshot().pixels, moved.pixels) << "drawn again, the same frame draws the same";

    skeleton.slotAlpha("hand", 0.5F);
    EXPECT_NE(snapshot().pixels, moved.pixels);
}

// As the children are kept from launch for every screen that shows them, while each screen's pictures go
// with it.
TEST_F(Skeletons, DataKeptForLaterHoldsNoPictureOnceNoSceneDrawsIt) {
    const SkeletonDataPtr kept = loadSkeleton("figure.json", "figure.atlas");
    layer().add<Skeleton>(kept).at({200, 100});
    snapshot();
    const std::weak_ptr picture = Texture::load("figure.png");
    EXPECT_FALSE(picture.expired());
    layer().removeChildren();
    // A removed node lives to the end of its frame, so a frame must pass before the purge can find
    // the picture unused.
    wait(0.1);
    Texture::purgeCache();
    EXPECT_TRUE(picture.expired());

    // The kept data must be able to fetch its picture again for a new figure.
    layer().add<Skeleton>(kept).at({200, 100});
    EXPECT_EQ(snapshot().at(300, 767 - 150), colours::blue);
}

TEST_F(Skeletons, AnUnknownAnimationIsNotedAndChangesNothing) {
    // Neither call may stop the loop or queue anything; both names are noted together with the
    // file they were sought in.
    EXPECT_EQ(addFigure().loop("Slide").play("Fly").then("Swim").currentAnimation(), "Slide");
    EXPECT_THAT(files::missing(), ElementsAre("figure.json: Fly", "figure.json: Swim"));
}

TEST_F(Skeletons, DataIsSharedForAsLongAsItIsHeld) {
    const Skeleton& first = addFigure();
    // This load must return the figure's own data: the weak pointer holds nothing, so a second
    // copy would be gone at once. After the removal nothing else may keep the data alive.
    const std::weak_ptr data = loadSkeleton("figure.json", "figure.atlas");
    EXPECT_FALSE(data.expired());
    first.parent()->removeChildren();
    wait(0.1);
    EXPECT_TRUE(data.expired());
}

TEST_F(Skeletons, ADamagedFileShowsNothingAndIsLoggedOnce) {
    // Replaces the first occurrence only, which for "[1, 60, 0]" is the last key of Slide.
    const auto changed = [](std::string_view from, std::string_view to) {
        return std::string(figure).replace(figure.find(from), from.size(), to);
    };
    // Among the damages are brackets nested 100,000 deep, a bone that is its own parent, names the
    // atlas or the slot lacks, a key that goes back in time, a number too large for a float, and a
    // key without values.
    const std::pair<std::string, std::string> damages[] = {
        {"figure.json", ""},
        {"figure.json", "[1]"},
        {"figure.json", std::string(figure.substr(0, 200))},
        {"figure.json", std::string(100'000, '[')},
        {"figure.json", changed(R"("parent": "root")", R"("parent": "arm")")},
        {"figure.json", changed("open hand", "foot")},
        {"figure.json", changed("[1, null]", R"([1, "claw"])")},
        {"figure.json", changed("[1, 60, 0]", "[-1, 60, 0]")},
        {"figure.json", changed("[1, 60, 0]", "[1, 1e300, 0]")},
        {"figure.json", changed("[1, 60, 0]", "[1]")},
        {"figure.atlas", ""},
        {"figure.atlas", "figure.png\n0 0 20"},
        {"figure.atlas", "figure.png\n0 0 99999999999 -1 fist"},
    };
    for (const auto& [file, text] : damages) {
        // Both good files are put back first, so that damage from the round before does not mix
        // with this one's.
        writeAsset("figure.json", figure);
        writeAsset("figure.atlas", atlas);
        writeAsset(file, text);
        complaints.clear();
        // Playing and setting an alpha on the empty figure must do no harm and add no complaint.
        EXPECT_EQ(Skeleton("figure.json", "figure.atlas").loop("Slide").slotAlpha("hand", 1).bounds(),
                  Rect{});
        EXPECT_THAT(complaints, ElementsAre(testing::HasSubstr(file))) << text.substr(0, 300);
    }
    EXPECT_EQ(Skeleton("absent.json", "absent.atlas").loop("Idle").bounds(), Rect{});
    // Of the two absent files just the first is noted, and neither the damaged files nor the
    // animations asked of empty figures are listed.
    EXPECT_THAT(files::missing(), ElementsAre("absent.json"));
}

}  // namespace
}  // namespace zuvo
