/*
 * Tests the picture question on the "Count_3" worksheet by tapping its number boxes. The sample
 * entry, kept in the fixture, supplies the wrong number and sound to look for, and some tests
 * alter it and write it back before opening. Errors, sounds and stars show which taps counted.
 */
#include "activities/flash_and_picture/question_answer.h"

#include "support/app_test.h"

namespace zuvo {
namespace {

class PictureQuestion : public AppTest {
protected:
    const int countToThree = worksheetOf("Question_Answer", "Count_3");
    // Has to stay above wrongNumber, since members are initialised in the order of their
    // declaration and that one reads this entry.
    Value entry = sampleEntry("Question_Answer.plist", "Count_3");
    const std::string wrongNumber = entry["Answer"]["Option2"]["BoxItem"].asText();
};

TEST_F(PictureQuestion, AMovingBoxIgnoresTaps) {
    open(countToThree);
    wait(2);
    tap(wrongNumber);
    // The box is still moving 0.3 s after the wrong tap and accepts taps again at 0.5 s.
    wait(0.3);
    tap(wrongNumber);
    EXPECT_EQ(errors(), 1);
    wait(0.2);
    tap(wrongNumber);
    EXPECT_EQ(errors(), 2);
}

TEST_F(PictureQuestion, WrongTapsCostStars) {
    EXPECT_EQ(play(countToThree, 3), 3);
}

TEST_F(PictureQuestion, IsAnsweredOnce) {
    open(countToThree);
    wait(2);
    const Vec2 right = node("3").frameBox().centre();
    const Vec2 wrong = node(wrongNumber).frameBox().centre();
    tap(right);
    ASSERT_TRUE(waitUntil([&] { return stars() > 0; }));
    tap(right);
    tap(wrong);
    EXPECT_EQ(timesPlayed(entry["Answer"]["Option1"]["SoundName"].asText()), 1);
    EXPECT_EQ(errors(), 0);
}

TEST_F(PictureQuestion, OnlyTheRightOptionNeedsItsBox) {
    Value boxless = entry["Answer"]["Option2"];
    boxless.set("PanalBox", "lost.png");
    entry.set("Answer", Dictionary{{"Option1", entry["Answer"]["Option1"]}, {"Option2", boxless}});
    // With option 1 right, the lost box of option 2 does no harm; with option 2 right, the
    // question cannot be opened.
    for (const int right : {1, 2}) {
        entry.set("RightAns", right);
        writeData("Question_Answer.plist", Dictionary{{"Count_3", entry}});
        EXPECT_EQ(isUnavailable(countToThree), right == 2);
    }
}

TEST_F(PictureQuestion, NeedsARightOption) {
    for (const int right : {0, 5}) {
        entry.set("RightAns", right);
        writeData("Question_Answer.plist", Dictionary{{"Count_3", entry}});
        EXPECT_TRUE(isUnavailable(countToThree)) << right;
    }
}

}  // namespace
}  // namespace zuvo
