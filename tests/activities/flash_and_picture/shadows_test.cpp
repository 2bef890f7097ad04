/*
 * Tests the matching of objects to shadows, with pictures on one worksheet and number words on the
 * other. Items are read by index from the open screen, each with its object and its shadow, and
 * drags between them are judged by errors and by where the object comes to rest. Touches open
 * about five seconds after the worksheet does, which begin waits out. The remaining tests rewrite
 * the "Game_10" entry and check whether it can still be opened.
 */
#include "activities/flash_and_picture/match_the_shadow.h"
#include "engine/storage/property_list.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class Shadows : public AppTest {
protected:
    const int fruit = worksheetOf("Match_The_Shadow", "Game_10");
    const int numbers = worksheetOf("Match_The_Shadow", "21_25");

    // Items are checked by index, so one that the worksheet lacks fails the test with an
    // exception.
    const ShadowItem& item(int index) { return screen<Match_The_Shadow>().items().at(index); }

    void begin(int worksheet) {
        open(worksheet);
        wait(5.1);
    }
};

TEST_F(Shadows, PicturesAndWordsArePlayedToTheStars) {
    EXPECT_EQ(play(fruit), 5);
    EXPECT_EQ(play(numbers, 2), 4);
}

TEST_F(Shadows, TouchesWaitForTheHand) {
    open(fruit);
    // At 4.9 s the tap is ignored and at 5.1 s the same tap counts, which brackets the opening of
    // touches.
    wait(4.9);
    tap(item(0).object);
    EXPECT_EQ(errors(), 0);
    wait(0.2);
    tap(item(0).object);  // a bare tap is a miss
    EXPECT_EQ(errors(), 1);
}

TEST_F(Shadows, AnotherShadowIsOneMissAndTheObjectCannotBeCaughtOnItsWayBack) {
    begin(fruit);
    const Sprite& object = item(0).object;
    const Vec2 home = object.position();
    const float scale = object.scale();
    drag(home, item(1).shadow.position());
    // Half a second after the drop the object is still on its way back. A tap that caught it now
    // would be a second error, as a bare tap is a miss.
    wait(0.5);
    tap(object);
    wait(0.7);
    EXPECT_EQ(errors(), 1);
    // The object travels back, so its place is compared with a small tolerance.
    EXPECT_LT((object.position() - home).length(), 0.01);
    EXPECT_EQ(object.scale(), scale);
    EXPECT_EQ(object.opacity(), 255);
}

TEST_F(Shadows, AWordSnapsIntoItsShadowAndStaysThere) {
    begin(numbers);
    const Vec2 place = item(0).shadow.position();
    // A drop 60 off on both axes is still near enough to snap into place.
    drag(item(0).object.position(), place + Vec2{60, -60});
    wait(1.0);
    // Tries to pull the placed word away by 200; it has to stay, and without an error.
    drag(place, place + Vec2{0, -200});
    EXPECT_LT((node("21").position() - place).length(), 0.01);
    EXPECT_EQ(shown("21").size(), 1);
    EXPECT_EQ(errors(), 0);
}

TEST_F(Shadows, APictureItemNeedsBothItsPicturesAndAWordNeither) {
    const auto one = [](const Value& first, const Value& second) {
        return Dictionary{{"iteam1", Array{first, second}}};
    };
    // The places are the same in each call and only the two names vary, so the answer depends on
    // the pictures alone.
    const auto isRefused = [&](const char* object, const char* shadow) {
        const Dictionary entry{
            {"GameConfig", Dictionary{{"PanelObj", one(512, 80)}, {"ShedowObj", one(512, 400)}}},
            {"ImageData", Dictionary{{"MainImgName", one(object, 1)}, {"ShedowImgName", one(shadow, 1)}}}};
        writeData("MatchShedow.plist", Dictionary{{"Game_10", entry}});
        return isUnavailable(fruit);
    };
    EXPECT_TRUE(isRefused("lost.png", "Apple.png"));
    EXPECT_TRUE(isRefused("Apple.png", "lost.png"));
    // The shadow's LABEL name makes the item a word, so the lost object picture is not needed.
    EXPECT_FALSE(isRefused("lost.png", "LABELcat"));
}

TEST_F(Shadows, AnEntryWithoutItemsIsNotAvailable) {
    Value entry = sampleEntry("MatchShedow.plist", "Game_10");
    entry.set("GameConfig", Dictionary{{"PanelObj", Dictionary{}}, {"ShedowObj", Dictionary{}}});
    writeData("MatchShedow.plist", Dictionary{{"Game_10", entry}});
    EXPECT_TRUE(isUnavailable(fruit));
}

TEST_F(Shadows, ANumberThatIsNotFiniteOrLiesFarOutsideTheFrameIsRefused) {
    // Opens the sample entry with a single x and scale replaced. Each nested dictionary is changed
    // on its own and then set back into its holder, from the inside out, so that the change
    // reaches the entry that is written.
    const auto opens = [&](const Value& x, const Value& scale) {
        Value entry = sampleEntry("MatchShedow.plist", "Game_10");
        Value config = entry["GameConfig"];
        Value panel = config["PanelObj"];
        panel.set("iteam1", Array{x, 83});
        config.set("PanelObj", panel);
        entry.set("GameConfig", config);
        Value pictures = entry["ImageData"];
        Value objects = pictures["MainImgName"];
        // The picture's name is carried over, and only the scale beside it changes.
        objects.set("iteam1", Array{objects["iteam1"][0], scale});
        pictures.set("MainImgName", objects);
        entry.set("ImageData", pictures);
        writeData("MatchShedow.plist", Dictionary{{"Game_10", entry}});
        return !isUnavailable(fruit);
    };
    EXPECT_TRUE(opens(-1960, 0.31));  // out of sight, and still a place
    // Each pair has one bad number beside a usable one, so the refusal has a single cause. 1e308
    // is finite as a double but far beyond the range of a float, 1e999 is too large even for a
    // double, and 20,000 is an ordinary number that merely lies too far out.
    for (const auto& [x, scale] : {std::pair<Value, Value>{1e308, 0.31},
                                   {-1e308, 0.31},
                                   {"1e999", 0.31},
                                   {20'000, 0.31},
                                   {344, 1e308},
                                   {344, -5e9}}) {
        EXPECT_FALSE(opens(x, scale)) << formatPropertyList(Array{x, scale});
    }
}

}  // namespace
}  // namespace zuvo
