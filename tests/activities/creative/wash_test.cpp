/*
 * Drives the washing screen through its soap, shower and towel with simulated fingers. The fixture
 * opens the "Car_wash" worksheet, and the tests read the live sprites and the tool sequence
 * between gestures. One test slides the soap by hand, another lets the screen's registered player
 * make the moves and checks the pauses between tools, and the last writes altered records and
 * expects a refusal.
 */
#include "activities/creative/wash_view.h"
#include "engine/input/input.h"
#include "support/app_test.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

class Wash : public AppTest {
protected:
    Wash() { open(worksheetOf("wash_view", "Car_wash")); }
    wash_view& wash() { return screen<wash_view>(); }
    Sprite& tool(int number) { return wash().tools().tool(number); }
    // The tool's hit square lies above and right of its centre, 50 above the finger.
    static Vec2 fingerOver(const Sprite& mark) { return mark.frameBox().centre() - Vec2{0, 50}; }
};

TEST_F(Wash, SoapShowsEachBubbleOnceAndFadesTheDirtItPassesByFivesAMove) {
    wait(2);
    Sprite& bubble = *wash().bubbles().front();
    Sprite& dirt = *wash().dirt().front();
    input::fingerDown(tool(wash_view::soap).frameBox().centre());
    slide(tool(wash_view::soap).frameBox().centre(), fingerOver(bubble), 30);
    EXPECT_TRUE(bubble.visible());
    const int shown = wash().tools().doneThisTurn();
    // The soap stays on the bubble for three more units, so a bubble counted again on each touch
    // would raise the number taken just before.
    slide(fingerOver(bubble), fingerOver(bubble) + Vec2{3, 0}, 3);
    EXPECT_EQ(wash().tools().doneThisTurn(), shown);

    const Vec2 onDirt = dirt.frameBox().centre() - Vec2{5, 55};
    slide(fingerOver(bubble), onDirt, 30);
    const int before = dirt.opacity();
    // Two moves over the dirt at five each take 10 off the opacity.
    slide(onDirt, onDirt + Vec2{4, 0}, 2);
    EXPECT_EQ(dirt.opacity(), before - 10);
    input::fingerUp(onDirt);
    EXPECT_EQ(tool(wash_view::soap).position(), wash().tools().home(wash_view::soap));
}

TEST_F(Wash, TheShowerComesASecondAfterTheLastBubbleAndTheTowelEndsIt) {
    wait(2);
    players().at("wash_view").move(*this, Answer::right);
    for (const Sprite* spot : wash().dirt()) EXPECT_EQ(spot->opacity(), 0);
    EXPECT_EQ(tool(wash_view::shower).opacity(), ToolSequence::dimmed);
    // Just past the one second for which the shower stays dimmed after the last bubble.
    wait(1.05);
    EXPECT_EQ(tool(wash_view::shower).opacity(), ToolSequence::usable);
    EXPECT_EQ(tool(wash_view::towel).opacity(), ToolSequence::dimmed);
    players().at("wash_view").move(*this, Answer::right);
    for (const Sprite* drop : wash().drops()) EXPECT_TRUE(drop->visible());
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 5);
}

TEST_F(Wash, ARecordThatCouldNeverBeFinishedIsNotAvailable) {
    // One list is emptied at a time in a fresh sample entry, so each refusal has a single cause.
    for (const char* places : {"buuble_positionx", "drop_positionx"}) {
        Value entry = sampleEntry("washing_data.plist", "Car_wash");
        entry.set(places, Value(Array{}));
        writeData("washing_data.plist", Dictionary{{"Car_wash", entry}});
        EXPECT_TRUE(isUnavailable(worksheetOf("wash_view", "Car_wash"))) << places;
    }
}

}  // namespace
}  // namespace zuvo
