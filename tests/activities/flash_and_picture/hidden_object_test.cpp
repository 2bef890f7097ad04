/*
 * Tests the picture search by tapping its targets, which are read from the screen by index. The
 * constructor opens the "shapes" worksheet, so each test waits for play to begin before its first
 * tap. Found marks, sounds and card opacity show which taps counted.
 */
#include "activities/flash_and_picture/hidden_object.h"

#include "support/app_test.h"

namespace zuvo {
namespace {

class HiddenObjects : public AppTest {
protected:
    HiddenObjects() { open(worksheetOf("hidden_object", "shapes")); }
    SearchTarget& target(std::size_t index) { return *nodes<SearchTarget>().at(index); }
};

TEST_F(HiddenObjects, AFindDimsItsCardAndHoldsUpTheNext) {
    wait(3);
    tap(target(1));
    wait(1.1);
    // At 1.1 s after a find the next target is not yet accepted; at 1.3 s, after the further wait,
    // it is.
    tap(target(0));
    EXPECT_FALSE(target(0).found());
    EXPECT_EQ(shown(target(1).name()).front()->opacity(), 100);

    wait(0.2);
    tap(target(1));
    tap(target(0));
    EXPECT_TRUE(target(0).found());
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 2);
}

TEST_F(HiddenObjects, NeitherDecoysNorTheClockCostAnything) {
    wait(2.1);
    EXPECT_EQ(shown("00:59").size(), 1u);
    takeSounds();
    tap(sampleEntry("hiddenobject.plist", "shapes")["other_image"]["otherimage1"].asText());
    EXPECT_THAT(takeSounds(), testing::IsEmpty());

    // The clock runs out and stays at 00:00, yet the game can still be won with five stars.
    wait(70);
    EXPECT_EQ(shown("00:00").size(), 1u);
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 5);
}

TEST_F(HiddenObjects, ATargetThatCannotBeTouchedIsNotAvailable) {
    for (const auto& [member, value] :
         {Member{"useimage5", "lost.png"}, Member{"use_image_scale5", 0}, Member{"use_posx5", 1200}}) {
        Value entry = sampleEntry("hiddenobject.plist", "shapes");
        Value targets = entry["use_image"];
        targets.set(member, value);
        entry.set("use_image", targets);
        writeData("hiddenobject.plist", Dictionary{{"shapes", entry}});
        EXPECT_TRUE(isUnavailable(worksheetOf("hidden_object", "shapes"))) << member;
    }
}

}  // namespace
}  // namespace zuvo
