/*
 * Tests a worksheet in which words are dragged onto one of two panels. The wet and dry worksheet
 * covers single drops, and the three sizes worksheet covers a run of several keys, whose errors,
 * time and stars add up to one result. Each key needs about five seconds before its words can be
 * moved.
 */
#include "activities/flash_and_picture/select_answer.h"

#include "support/app_test.h"

namespace zuvo {
namespace {

constexpr int wetAndDry = 50;
constexpr int threeSizes = 39;
constexpr Vec2 leftPanel{357, 655};
constexpr Vec2 rightPanel{690, 655};
constexpr const char* instruction = "select a right answer and drag it to right place.ogg";

class NamingGroups : public AppTest {
protected:
    // Starts from where the word lies now, so a word already placed is gripped on its panel.
    void carry(const std::string& word, Vec2 to) { drag(node(word).position(), to); }

    void finishKey() {
        wait(5);
        for (int word = 0; word < 2; ++word) players().at("select_answer").move(*this, Answer::right);
        wait(1.1);
    }
};

TEST_F(NamingGroups, OnlyTheWrongPanelCostsAndOnlyTheRightOneKeepsTheWord) {
    open(wetAndDry);
    wait(5);
    const Vec2 start = node("wet").position();

    // This point is on neither panel, so the word goes back without an error.
    carry("wet", {512, 250});
    EXPECT_EQ(node("wet").position(), start);
    EXPECT_EQ(errors(), 0);

    carry("wet", rightPanel);
    EXPECT_EQ(node("wet").position(), start);
    EXPECT_EQ(errors(), 1);

    carry("wet", leftPanel);
    // The word has settled on its panel, and a later drag to the wrong one neither moves it nor
    // costs anything.
    carry("wet", rightPanel);
    EXPECT_EQ(node("wet").position(), Vec2(357, 645));
    EXPECT_EQ(errors(), 1);
}

TEST_F(NamingGroups, EachNamePlateTakesItsWordUpToItsInnerEdge) {
    open(wetAndDry);
    wait(5);
    // 505 is 148 to the right of the left panel's x, and 542 is 148 to the left of the right
    // panel's.
    carry("wet", {505, 655});
    carry("dry", {542, 655});
    wait(5.1);
    EXPECT_EQ(stars(), 5);
}

TEST_F(NamingGroups, PlaysEveryKeyExplainsOnlyTheFirstAndCountsThemAll) {
    open(threeSizes);
    wait(5);
    EXPECT_TRUE(nodes<HintHand>().front()->visible());
    carry("small", rightPanel);
    EXPECT_EQ(errors(), 1);

    for (const char* key : {"Small_Big2", "Small_Big3"}) {
        finishKey();
        const Value entry = sampleEntry("select_ans.plist", key);
        EXPECT_EQ(shown(entry["left_image_data"]["left_image_name"].asText()).size(), 1u) << key;
        wait(4);
        EXPECT_FALSE(nodes<HintHand>().front()->visible());
    }
    finishKey();
    wait(4);
    EXPECT_EQ(stars(), 4);  // the first key's wrong drop
    // The three scenes took some 35 s, the last of them 14.
    ASSERT_TRUE(waitUntil([] { return ProgressFile::read().record(threeSizes).has_value(); }, 2));
    EXPECT_GT(ProgressFile::read().record(threeSizes)->secondsPlayed, 30);
    EXPECT_EQ(timesPlayed(instruction), 1);
}

TEST_F(NamingGroups, AMissingLaterKeyStopsTheWorksheetBeforeItBegins) {
    const Value entry = sampleEntry("select_ans.plist", "Small_Big1");
    // The third key is absent, and the worksheet is refused at once although its first two could
    // be played.
    writeData("select_ans.plist", Dictionary{{"Small_Big1", entry}, {"Small_Big2", entry}});
    EXPECT_TRUE(isUnavailable(threeSizes));
}

}  // namespace
}  // namespace zuvo
