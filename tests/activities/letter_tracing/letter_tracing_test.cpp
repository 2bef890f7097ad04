/*
 * Drives the tracing screen with raw touches and judges it by what can be observed: which dots are
 * shown, which sounds were played, where the hand stands, how many stars are given and which
 * pixels change. Dots have to be painted in index order starting from dot 1, as dot 0 is already
 * shown when the screen opens. Some tests go through worksheet numbers, others build the scene
 * straight from a key.
 */
#include "support/players/letter_tracing.h"

#include <algorithm>
#include <cmath>

#include "app/navigation.h"
#include "dispatch/activities.h"
#include "engine/render/snapshot.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tracing : public AppTest {
protected:
    // Any key, whether a worksheet has it or not.
    void openKey(const std::string& key) {
        // A real worksheet is opened first, then its scene is replaced by one made from the key.
        // The one frame of waiting comes before anything reads the new scene's dots.
        open(worksheetOf("Letter_Tracing", "NUMBER_1"));
        director::replaceScene(createActivity("Letter_Tracing", {key, 1}));
        wait(frame::interval);
    }

    Vec2 dot(int index) { return tracingDots(*this).at(index)->position(); }

    // Counts the shown dots instead of searching for the last. That equals its index as long as
    // the paint has no holes: dots 0, 1 and 2 shown give 2.
    int lastPainted() {
        return static_cast<int>(std::ranges::count_if(tracingDots(*this), &Node::shown)) - 1;
    }

    // One move onto the dot, which paints it if it is the next.
    void paint(int index) {
        // The touch lands 3 units off so that the move has some way to go. Landing on a dot
        // without moving paints nothing.
        input::fingerDown(dot(index) + Vec2{0, 3});
        input::fingerMoved(dot(index));
        input::fingerUp(dot(index));
    }

    // Follows the dots once, without looking at the paint, and lifts where the next one lies far off.
    void follow(float stride) {
        const auto dots = tracingDots(*this);
        Vec2 finger = dots.front()->position();
        input::fingerDown(finger);
        for (const Node* each : dots) {
            // Measured from where the finger is now, which is the dot before. The finger comes
            // down 3 units off the new dot, so at least one move still leads onto it.
            if ((each->position() - finger).length() > 60) {
                input::fingerUp(finger);
                finger = each->position() + Vec2{0, 3};
                input::fingerDown(finger);
            }
            const Vec2 way = each->position() - finger;
            // Rounded up so that no move is longer than the stride: 30 units at a stride of 12
            // make three moves of 10. The last move ends on the dot itself, and a distance of zero
            // makes no move.
            const int moves = static_cast<int>(std::ceil(way.length() / stride));
            for (int move = 1; move <= moves; ++move) input::fingerMoved(finger + way * move / moves);
            finger += way;
        }
        input::fingerUp(finger);
    }

    void expectEveryKeyTraced(float stride) {
        std::map<std::string, int> worksheets;
        for (const WorksheetEntry& entry : WorksheetTable::entries()) {
            if (entry.activity != "Letter_Tracing") continue;
            // Keeps one worksheet for a key; when several have it, the last in the table is the
            // one played.
            worksheets[std::get<std::string>(entry.outcomes.front().front())] = entry.number;
        }
        EXPECT_EQ(worksheets.size(), 199);
        for (const auto& [key, number] : worksheets) {
            open(number);
            wait(3);  // the HUD's panel hangs over the capitals at first
            follow(stride);
            wait(2.1);
            EXPECT_EQ(stars(), 5) << key;
            EXPECT_THAT(files::missing(), IsEmpty()) << key;
        }
    }

    std::vector<int> dotsPraised(const std::string& key) {
        openKey(key);
        std::vector<int> praised;
        for (int index = 1; index < std::ssize(tracingDots(*this)); ++index) {
            // Throws away sounds from before, so that whatever is heard next was caused by
            // painting this dot.
            takeSounds();
            paint(index);
            if (!takeSounds().empty()) praised.push_back(index);
        }
        return praised;
    }

    // Where the hand is seen from now on.
    std::vector<Vec2> handWalk(Seconds duration) {
        std::vector<Vec2> places;
        // Looks once a frame and notes a place only when it differs from the last one noted, so a
        // hand that rests on a dot appears once.
        for (const Seconds end = now() + duration; now() < end; wait(frame::interval)) {
            for (const Node* hand : shown("Tracing Hand.png")) {
                if (places.empty() || places.back() != hand->position()) places.push_back(hand->position());
            }
        }
        return places;
    }
};

TEST_F(Tracing, AFingerTracesEveryKeyToFiveStars) {
    expectEveryKeyTraced(12);
}

TEST_F(Tracing, SoDoesASlowMouse) {
    // At this stride a dot is reached through many tiny moves, so progress must not depend on how
    // far a single move goes.
    expectEveryKeyTraced(0.4);
}

TEST_F(Tracing, ThePlayerFinishesEachKindOfCharacter) {
    for (const char* key : {"CAPITAL_A", "SMALL_I", "NUMBER_100", "HINDI_क"}) {
        EXPECT_EQ(play(worksheetOf("Letter_Tracing", key)), 5) << key;
    }
}

TEST_F(Tracing, DotsAreTakenOnlyInOrderAndOneForEachMove) {
    openKey("NUMBER_1");
    // Dot 1 is due, and this drag stays among later dots, so nothing is painted. The tap reaches
    // the right dot but brings no move.
    drag(dot(25), dot(12), 5);
    tap(dot(1));
    EXPECT_EQ(lastPainted(), 0);

    // Dots 1 and 2 are both under the pen, yet one move takes just the one that is due. The same
    // move has to be made again for dot 2.
    paint(2);  // the pen covers the first three dots
    EXPECT_EQ(lastPainted(), 1);
    paint(2);
    EXPECT_EQ(lastPainted(), 2);
    EXPECT_TRUE(tracingDots(*this).at(2)->shown());
}

TEST_F(Tracing, EachStrokeIsPraised) {
    // Praise comes on the dot before the next mark. The marks of 1 are 1, 8, 26 and 41, which
    // gives 7, 25 and 40. A 0 has no second mark and so no praise.
    EXPECT_THAT(dotsPraised("NUMBER_1"), ElementsAre(7, 25, 40));
    EXPECT_THAT(dotsPraised("NUMBER_12"), ElementsAre(7, 25, 40, 41, 73, 83));
    EXPECT_THAT(dotsPraised("NUMBER_0"), IsEmpty());
}

TEST_F(Tracing, TheHandWalksWhatIsLeftOfTheStroke) {
    openKey("NUMBER_1");
    // The first hand appears after about three seconds without a touch.
    EXPECT_THAT(handWalk(2.9), IsEmpty());
    EXPECT_THAT(handWalk(1), ElementsAre(dot(1), dot(2), dot(3), dot(4), dot(5)));

    for (int index = 1; index <= 3; ++index) paint(index);
    // After a lift the hand stays away for more than 1.4 seconds, then sets out from the first
    // unpainted dot instead of the start of the stroke.
    EXPECT_THAT(handWalk(1.4), IsEmpty());
    EXPECT_THAT(handWalk(1), ElementsAre(dot(4), dot(5)));

    // A finger resting far from the letter keeps the hand away, even for ten seconds.
    input::fingerDown({100, 100});
    EXPECT_THAT(handWalk(10), IsEmpty());
    input::cancelTouch();  // no lift, and so no hand either
    EXPECT_THAT(handWalk(3), IsEmpty());

    // Dot 7 ends the first stroke, so the hand goes on to the one that begins at mark 8. It is
    // last seen two dots before the end of a stroke, at 5 of 7 and at 23 of 25.
    for (int index = 4; index <= 7; ++index) paint(index);
    const auto nextStroke = handWalk(1.2);
    ASSERT_THAT(nextStroke, testing::Not(IsEmpty()));
    EXPECT_EQ(nextStroke.front(), dot(8));
    EXPECT_EQ(nextStroke.back(), dot(23));
}

TEST_F(Tracing, ThePaintStaysInsideTheLetter) {
    for (const char* key : {"CAPITAL_A", "SMALL_G", "NUMBER_100", "HINDI_क"}) {
        openKey(key);
        // Dot 0 is shown from the start and would put paint into the picture taken before.
        tracingDots(*this).front()->hide();
        const Image before = snapshot();
        // Twice the size makes the dots reach well over the letter's edge, so paint that is not
        // cut off there would show up as astray.
        for (Node* each : tracingDots(*this)) each->scale(each->scale() * 2).opacity(255).show();
        const Image after = snapshot();

        // Only the letter's white may change, and the edges of the lines and labels that lie on it.
        const auto nearWhite = [&](int x, int y) {
            for (int dy = -4; dy <= 4; ++dy) {
                for (int dx = -4; dx <= 4; ++dx) {
                    if (before.at(x + dx, y + dy) == colours::white) return true;
                }
            }
            return false;
        };
        const Colour paint = tracingDots(*this).front()->tint();
        int painted = 0;
        int astray = 0;
        // The margin of 4 matches the reach of nearWhite, which would otherwise read outside the
        // picture.
        for (int y = 4; y < after.height - 4; ++y) {
            for (int x = 4; x < after.width - 4; ++x) {
                if (after.at(x, y) != paint || before.at(x, y) == paint) continue;
                ++(nearWhite(x, y) ? painted : astray);
            }
        }
        // Makes sure that paint was really seen; with none at all the count of astray pixels would
        // be zero too.
        EXPECT_GT(painted, 10000) << key;
        EXPECT_EQ(astray, 0) << key;
    }
}

TEST_F(Tracing, ThePaintLeavesNoWhiteWhereStrokesMeet) {
    for (const char* key : {"NUMBER_69", "SMALL_Y", "HINDI_क", "HINDI_छ", "HINDI_स", "HINDI_औ"}) {
        openKey(key);
        for (Node* each : tracingDots(*this)) each->opacity(255).show();
        const Image before = snapshot();
        // Clouds and figures are white too; the character's own white is what this turns black.
        for (Node* each : screen().children()) {
            if (each->name().find("White_") != std::string::npos) each->tint(colours::black);
        }
        const Image after = snapshot();

        int unpainted = 0;
        for (int y = 0; y < after.height; ++y) {
            for (int x = 0; x < after.width; ++x) {
                // White that turned black is the character's own white showing between the dots,
                // because everything else keeps its colour.
                unpainted += before.at(x, y) == colours::white && after.at(x, y) == colours::black;
            }
        }
        EXPECT_EQ(unpainted, 0) << key;
    }
}

TEST_F(Tracing, AKeyOfNoKnownFormIsNotAvailable) {
    for (const std::string key : {"SHAPE_A", "SMALL_a", "HINDI_x", "NUMBER_"}) {
        EXPECT_THROW(createActivity("Letter_Tracing", {key, 1}), WorksheetUnavailable) << key;
    }
}

}  // namespace
}  // namespace zuvo
