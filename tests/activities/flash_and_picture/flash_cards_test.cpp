/*
 * Tests two kinds of flash card worksheet: pages of objects to tap, and a pair of cards that
 * travel into the frame. The page tests build their objects, have them numbered and saved as one
 * record, open the worksheet that comes back and judge most taps by the sounds they cause. The
 * card tests depend on elapsed time, since a card answers only after it has arrived and two taps
 * may come too close together. The last test plays one worksheet of each kind to the end and reads
 * the stored progress.
 */
#include "app/shared_state/preference_keys.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FlashPages : public AppTest {
protected:
    // A picture of 150 x 150, which says "N.ogg" when it is the page's object N.
    static Dictionary picture(int x, bool touchable = true) {
        // The z order repeats x, so of two overlapping pictures the one further right has the
        // higher order.
        return {
            {"isLable", false}, {"Name", "Apple.png"},      {"PosX", x},      {"PosY", 300}, {"Scale", 1.0},
            {"Zorder", x},      {"isTouchable", touchable}, {"ActionType", 0}};
    }

    static Dictionary label(int x, double scale) {
        Dictionary object = picture(x);
        const Dictionary changes{{"isLable", true}, {"Name", "word"}, {"Scale", scale}, {"FontSize", 40},
                                 {"RED", 10},       {"GREEN", 20},    {"BLUE", 30}};
        // Members that the picture already has, such as Scale, are replaced, and the font size and
        // colours are added.
        for (const Member& change : changes) object.set(change.key, change.value);
        return object;
    }

    // Saves a page under the key and returns its worksheet, ready to open. The objects are taken
    // by value because each is given its sound here. Numbers start at 1 in list order, so the
    // third object becomes "Objects3" and says "3.ogg".
    int writePage(const std::string& key, std::vector<Dictionary> objects, bool isAction = false) {
        Dictionary numbered;
        for (Dictionary& object : objects) {
            const std::string number = std::to_string(numbered.size() + 1);
            object.set("Sound", number + ".ogg");
            numbered.set("Objects" + number, object);
        }
        // The sample entry supplies the page's other members, so the key has to be one that the
        // sample data holds.
        Value page = sampleEntry("flash_card.plist", key);
        page.set("isAction", isAction);
        page.set("ObjectsInfo", numbered);
        writeData("flash_card.plist", Dictionary{{key, page}});
        return worksheetOf("Flash_Card", key);
    }

    std::vector<std::string> soundsOfTap(Vec2 point) {
        // Sounds from opening the page or from earlier taps are dropped first, so the result holds
        // only what this tap caused.
        takeSounds();
        tap(point);
        return takeSounds();
    }
};

TEST_F(FlashPages, TheFirstTouchableObjectThatIsAtRestAnswers) {
    // The first three pictures, each 150 wide, all cover x = 505. Object 1 is not touchable and is
    // passed over, and object 2 answers before object 3 although its z order is lower. Each answer
    // sets its object moving, so the second tap falls to object 3 and the third finds none at
    // rest.
    open(writePage("FC_APPLE", {picture(520, false), picture(500), picture(510), label(800, 0.5)}));
    EXPECT_THAT(soundsOfTap({505, 300}), ElementsAre("Tap Button.ogg", "2.ogg"));
    EXPECT_THAT(soundsOfTap({505, 300}), ElementsAre("Tap Button.ogg", "3.ogg"));
    EXPECT_THAT(soundsOfTap({505, 300}), IsEmpty());

    tap("word");
    wait(0.5);
    // The label was written at scale 0.5 but comes to rest at 1 after its tap. By then the
    // pictures are at rest too, so object 2 is first again.
    EXPECT_EQ(node("word").scale(), 1);
    EXPECT_THAT(soundsOfTap({505, 300}), ElementsAre("Tap Button.ogg", "2.ogg"));
}

TEST_F(FlashPages, AColourKeyTintsTheFirstPicture) {
    // FC_COLOR_PURPAL takes the 10, 20, 30 of the page's label, while the other two keys keep
    // their own colour whatever the label says.
    const std::map<std::string, Colour> tints{{"FC_COLOR_ORANGE", {255, 127, 0}},
                                              {"FC_COLOR_PURPAL", {10, 20, 30}},
                                              {"FC_COLOR_WHITE", colours::white}};
    for (const auto& [key, tint] : tints) {
        open(writePage(key, {picture(300), picture(600), label(800, 1)}));
        EXPECT_EQ(shown("Apple.png").at(0)->tint(), tint) << key;
        EXPECT_EQ(shown("Apple.png").at(1)->tint(), colours::white) << key;
    }
}

TEST_F(FlashPages, AnActionPageTurnsTwiceAndKeepsItsLastStage) {
    open(worksheetOf("Flash_Card", "FC_FULL_HALF_EMPTY"));
    // Kept from the start, because the hand has left the frame by the end and could no longer show
    // where to tap.
    const Vec2 stage = node("tuvina_Hand.png").position();
    const std::vector<std::string> words{"full", "half", "empty"};
    // The first two taps turn full to half and half to empty. The third finds no further stage, so
    // "empty" is expected twice, and each pass checks before its tap that no other word is on
    // show.
    for (const std::string expected : {"full", "half", "empty", "empty"}) {
        for (const std::string& word : words) EXPECT_EQ(shown(word).size(), word == expected) << word;
        tap(stage);
        wait(1.5);
        EXPECT_GT(timesPlayed("say_" + expected + ".ogg"), 0);
    }
    EXPECT_FALSE(frame::box.contains(node("tuvina_Hand.png").position()));
}

TEST_F(FlashPages, APageThatLacksStagesOrAPictureToTintStillPlays) {
    for (const auto& objects : std::vector<std::vector<Dictionary>>{{}, {picture(500)}, {label(500, 1)}}) {
        open(writePage("FC_COLOR_RED", objects, true));
        // Each object gives two sounds, the button's and its own, so the empty page has to stay
        // silent.
        EXPECT_EQ(soundsOfTap({500, 300}).size(), 2 * objects.size());
        wait(2);
        EXPECT_TRUE(playToStars(*this));
    }
}

TEST_F(FlashPages, AnIncompleteOrAbsentPageIsNotAvailable) {
    Dictionary colourless = label(500, 1);
    colourless.erase("GREEN");
    EXPECT_TRUE(isUnavailable(writePage("FC_APPLE", {colourless})));
    // The record written just above holds FC_APPLE alone, so this key has no page.
    EXPECT_TRUE(isUnavailable(worksheetOf("Flash_Card", "FC_MANGO")));
}

class TabletCards : public AppTest {
protected:
    // The first card's type is the caller's choice, and the second is a picture of type 1 that
    // serves as the working neighbour.
    void openCards(int firstType) {
        const auto card = [](int type, const char* name, double scale, const char* sound) {
            return Dictionary{
                {"whichtype", type}, {"ImageName", name}, {"scale", scale}, {"Imagesound", sound}};
        };
        const Dictionary cards{{"Image1", card(firstType, "a very long word indeed", 90, "word.ogg")},
                               {"Image2", card(1, "Apple.png", 1, "picture.ogg")}};
        writeData("flashcard.plist", Dictionary{{"Dog", cards}});
        open(worksheetOf("flashcard_alphabet", "Dog"));
    }
};

TEST_F(TabletCards, CardsSpeakOnceTheyHaveArrivedAndTwoSecondsApart) {
    openCards(0);
    wait(13);
    tap(Vec2{20, 369});  // the waiting word reaches into the frame
    EXPECT_EQ(timesPlayed("word.ogg"), 0);

    wait(3.1);
    EXPECT_EQ(node("Apple.png").position(), (Vec2{736, 389}));
    tap(Vec2{290, 369});
    // The picture is tapped 1.9 s after the word, just inside the two-second gap, and has to stay
    // silent.
    wait(1.9);
    tap(Vec2{800, 450});
    EXPECT_EQ(timesPlayed("word.ogg"), 1);
    EXPECT_EQ(timesPlayed("picture.ogg"), 0);
}

TEST_F(TabletCards, ACardOfAnUnknownTypeLeavesTheOtherWorking) {
    openCards(7);
    wait(16.1);
    // This tap must neither sound nor start the two-second gap. If it did start it, the picture's
    // first tap would be lost and its sound would play once, not twice.
    tap(Vec2{290, 369});
    tap("Apple.png");
    wait(2.1);
    tap("Apple.png");
    EXPECT_EQ(timesPlayed("word.ogg"), 0);
    EXPECT_EQ(timesPlayed("picture.ogg"), 2);
}

TEST_F(TabletCards, TheGirlPresentsUnlessTheBoyIsChosen) {
    openCards(0);
    EXPECT_EQ(shown("Boy_Flash_Card_View.json").size(), 1);
    preferences::setText(pref::classname_data, "Nursery");
    preferences::setText(pref::Selected_Character, "");
    openCards(0);
    EXPECT_EQ(shown("Girl_Flash_Card_View.json").size(), 1);
}

using FlashCards = AppTest;

TEST_F(FlashCards, DoneShowsFiveStarsAndRecordsNone) {
    for (const int worksheet :
         {worksheetOf("Flash_Card", "FC_APPLE"), worksheetOf("flashcard_alphabet", "Dog")}) {
        EXPECT_EQ(play(worksheet), 5);
        // The five stars are only shown: the stored record counts the play but keeps 0 stars.
        const ProgressRecord record = ProgressFile::read().record(worksheet).value();
        EXPECT_EQ(record.timesPlayed, 1);
        EXPECT_EQ(record.starsEarned, 0);
    }
}

}  // namespace
}  // namespace zuvo
