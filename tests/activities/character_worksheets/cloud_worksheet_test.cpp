/*
 * Plays the cloud game, in which a tap on a right cloud sends a boy walking beneath it before it
 * rains and vanishes, while a wrong one makes him sad. Most tests open a key, let the clouds grow,
 * pick one through cloud() and follow the boy, the sounds and the errors from there. Others
 * rewrite one entry of the list before opening, to reach targets and faults that the sample data
 * does not offer.
 */
#include "activities/character_worksheets/cloud_worksheet.h"

#include <set>

#include "engine/audio/audio.h"
#include "engine/storage/files.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Clouds : public AppTest {
protected:
    static constexpr const char* list = "cloude_data.plist";

    static int numberOf(const std::string& key) { return worksheetOf("cloud_worksheet", key); }

    void openGrown(const std::string& key) {
        open(numberOf(key));
        wait(2);
    }

    // The right or wrong cloud that is furthest to the right.
    Cloud& cloud(Answer answer) {
        auto all = nodes<Cloud>();
        std::erase_if(all, [&](const Cloud* it) { return it->right() != (answer == Answer::right); });
        return *std::ranges::max(all, {}, [](const Cloud* it) { return it->position().x; });
    }

    WalkingBoy& boy() { return *nodes<WalkingBoy>().at(0); }
};

TEST_F(Clouds, EveryKindOfKeyIsPlayedToItsStars) {
    EXPECT_EQ(play(numberOf("Apple")), 5);
    EXPECT_EQ(play(numberOf("Number_Name_72"), 1), 4);
    EXPECT_EQ(play(numberOf("Hindi_उ"), 3), 3);
    EXPECT_EQ(play(numberOf("phonics_an"), 7), 1);
}

TEST_F(Clouds, TakeTwelvePlacesInAnOrderThatChanges) {
    // Opens the activity afresh on each call, so two calls give two independent orders to compare.
    const auto places = [this] {
        openGrown("Apple");
        std::vector<float> all;
        for (const Cloud* each : nodes<Cloud>()) all.push_back(each->position().x);
        return all;
    };
    const auto first = places();
    // A set drops duplicates, so twelve entries mean that no two clouds share a horizontal place.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 12);
    EXPECT_NE(places(), first);
}

TEST_F(Clouds, TheBoyWalksUnderARightCloudWhichRainsAndIsGone) {
    openGrown("Apple");
    const Vec2 place = cloud(Answer::right).position();
    input::fingerDown(place);
    input::fingerUp({500, 100});  // where the finger lifts does not matter
    EXPECT_EQ(boy().currentAnimation(), "walk_Left_Side");

    // The boy starts at x = 150 and covers 214 units a second. For a cloud at x = 792 that is 642
    // / 214 = 3 s, so the checks fall at 2.9 s, while he still walks, and at 3.1 s, when he has
    // arrived.
    wait((place.x - 150) / 214 - 0.1);
    EXPECT_THAT(audio::looping(), ElementsAre("foot step on road.ogg"));
    EXPECT_EQ(timesPlayed("Rain.ogg"), 0);
    wait(0.2);
    EXPECT_THAT(audio::looping(), IsEmpty());
    EXPECT_EQ(timesPlayed("Rain.ogg"), 1);
    EXPECT_NEAR(boy().position().x, place.x, 0.01);

    wait(2.5);
    tap(cloud(Answer::wrong));
    EXPECT_EQ(errors(), 0) << "the apple is still falling";
    wait(0.3);
    // One of the twelve clouds is gone, and from now on taps are judged again.
    EXPECT_EQ(nodes<Cloud>().size(), 11);
    tap(cloud(Answer::wrong));
    EXPECT_EQ(errors(), 1);
}

TEST_F(Clouds, AWrongCloudCountsAgainOnlyAfterItsRest) {
    openGrown("Apple");
    const Cloud& wrong = cloud(Answer::wrong);
    tap(wrong);
    EXPECT_EQ(boy().currentAnimation(), "Sad");
    // At 1.5 s the cloud is still resting and the tap costs nothing; at 2.1 s it counts again.
    wait(1.5);
    tap(wrong);
    tap({512, 300});
    EXPECT_EQ(errors(), 1);
    wait(0.6);
    tap(wrong);
    EXPECT_EQ(errors(), 2);
}

TEST_F(Clouds, LeavingDuringTheWalkEndsTheFootsteps) {
    open(numberOf("Apple"));
    wait(1.7);
    tap(cloud(Answer::right));
    tap("Setting_Panal_Replay.png");
    // Confirms that he was still walking when the replay button was pressed; otherwise the silence
    // checked below would prove nothing.
    ASSERT_THAT(audio::looping(), ElementsAre("foot step on road.ogg"));
    ASSERT_TRUE(waitUntil([this] { return scene() != "cloud_worksheet"; }, 3));
    wait(0.1);
    EXPECT_EQ(timesPlayed("Rain.ogg"), 0);
    EXPECT_THAT(audio::looping(), IsEmpty());
}

TEST_F(Clouds, APhonicsTargetIsHeardUntilTheGoalAndNeverSeen) {
    Value entry = sampleEntry(list, "phonics_an");
    entry.set("hint_sound", "Tool_Sound.ogg");
    writeData(list, Dictionary{{"phonics_an", entry}});
    openGrown("phonics_an");
    EXPECT_THAT(shown("Cloude_bord.png"), IsEmpty());
    wait(18.5);
    EXPECT_EQ(timesPlayed("Tool_Sound.ogg"), 2);

    ASSERT_TRUE(playToStars(*this));
    const int hints = timesPlayed("Tool_Sound.ogg");
    wait(11);
    // The count is taken once the stars are reached and must not grow in the 11 s after that.
    EXPECT_EQ(timesPlayed("Tool_Sound.ogg"), hints);
}

TEST_F(Clouds, ATargetOfNeitherTypeShowsAWordAsAWordAlone) {
    Value entry = sampleEntry(list, "Apple");
    entry.set("whichtype", 2);
    entry.set("Final_ans", "sun");
    entry.set("Final_scale", 110);  // a word's size is its font's
    writeData(list, Dictionary{{"Apple", entry}});
    openGrown("Apple");
    EXPECT_THAT(shown("sun"), ElementsAre(testing::WhenDynamicCastTo<Label*>(testing::NotNull())));
    // No file was looked for in vain, so the word was not also tried as a picture's name.
    EXPECT_THAT(files::missing(), IsEmpty());
}

TEST_F(Clouds, AnEntryThatCannotBeFinishedIsNotAvailable) {
    // Each row spoils one member: a right tag in thirteenth place, beyond the twelve clouds;
    // eleven scales, one too few; and an image type that is refused.
    const Member faults[] = {
        {"tag", Array{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1}},  // the fifth has no cloud
        {"scale", Array(11, 0.2)},
        {"whichtype_image", 2},
    };
    for (const auto& [member, value] : faults) {
        Value entry = sampleEntry(list, "Apple");
        entry.set(member, value);
        writeData(list, Dictionary{{"Apple", entry}});
        EXPECT_TRUE(isUnavailable(numberOf("Apple"))) << member;
    }
}

}  // namespace
}  // namespace zuvo
