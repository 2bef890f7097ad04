/*
 * Steers the bird by dragging it into the lanes of coming bubbles and checks what each catch does.
 * Item 0 is the target throughout, and the tests find bubbles by reading the live nodes of the
 * scene, so a bubble that has left the scene no longer counts.
 */
#include "activities/action/bird_view.h"

#include "app/worksheet_unavailable.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class BubbleCatch : public AppTest {
protected:
    BubbleCatch() { open(worksheetOf("Bird_View", "Mango")); }

    const Node& bird() { return screen<Bird_View>().bird(); }
    void flyTo(float y) { drag(bird().position(), {300, y}, 1000); }  // in one move

    // Waits for a bubble of that kind to come, and puts the bird in its lane.
    const Bubble& meet(bool target) {
        const Bubble* found = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (const Bubble* bubble : nodes<Bubble>()) {
                if ((bubble->item == 0) == target && !bubble->caught && bubble->position().x > 700)
                    found = bubble;
            }
            return found != nullptr;
        }));
        flyTo(found->position().y);
        return *found;
    }
};

TEST_F(BubbleCatch, TheFingerSteersTheBirdOnlyBetweenTheLimits) {
    // A drag past the limits is ignored, not cut short: the final 800 would otherwise leave the
    // bird at the upper limit instead of 500.
    for (const float y : {500.0F, 700.0F, 415.0F, 800.0F}) flyTo(y);
    EXPECT_EQ(bird().position(), (Vec2{300, 500}));
    flyTo(699);
    EXPECT_EQ(bird().position().y, 699);
}

TEST_F(BubbleCatch, AWrongBubbleCountsOnceShowsACrossAndFliesOn) {
    const Bubble& bubble = meet(false);
    ASSERT_TRUE(waitUntil([&] { return bubble.caught; }, 5));
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(bubble.children().size(), 2U);  // its picture, and now the cross
    wait(0.3);
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(bubble.runsAction());
}

TEST_F(BubbleCatch, TheFifthRightCatchEndsTheFlightAtOnce) {
    for (int catches = 1; catches <= Bird_View::goal; ++catches) {
        meet(true);
        // Waits until no target bubble is left, so that the next round cannot meet the one just
        // caught.
        ASSERT_TRUE(waitUntil(
            [&] {
                return std::ranges::none_of(nodes<Bubble>(),
                                            [](const Bubble* bubble) { return bubble->item == 0; });
            },
            5));
    }
    EXPECT_EQ(node("5/5").name(), "5/5");
    const float y = bird().position().y;
    // The drag must aim at a height the bird is not at, or a bird that still obeyed would pass
    // unnoticed.
    flyTo(y == 500 ? 600 : 500);
    EXPECT_EQ(bird().position().y, y) << "the finger steers no more";
    EXPECT_TRUE(waitUntil([&] { return stars() > 0; }, 2.1));
}

TEST_F(BubbleCatch, TooFewOrTooManyItemsAreNotAvailable) {
    for (const int count : {4, 21}) {
        Dictionary info;
        // The images are all alike, so the two entries differ in nothing but their number.
        for (int index = 1; index <= count; ++index) {
            info.set("Image" + std::to_string(index),
                     Dictionary{{"ImageName", "LABELgo"}, {"ImageSize", 110}});
        }
        writeData("Bird_View.plist",
                  Dictionary{{"Mango", Dictionary{{"ImageInfo", info}, {"SoundName", ""}}}});
        EXPECT_THROW(Bird_View::createScene("Mango"), WorksheetUnavailable) << count;
    }
}

}  // namespace
}  // namespace zuvo
