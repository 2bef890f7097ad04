/*
 * Sends worksheet numbers through the dispatcher and checks which screen follows, what state
 * carries over from the screen before, and where the child lands when a worksheet cannot open. The
 * tests move the app's clock on with wait, so the moment of each hand-over is checked as well as
 * its target. The numbered sweep opens hundreds of worksheets in one running app, so what one
 * leaves behind meets the next.
 */
#include <set>

#include "app/hud/star_count.h"
#include "app/navigation.h"
#include "dispatch/activities.h"
#include "support/app_test.h"

namespace zuvo {

using Dispatcher = AppTest;

// Free play is switched on and input off beforehand, so the last two checks fail if the hand-over
// merely leaves things as they were. At 0.5 s the splash still shows; one frame later the class is
// there.
TEST_F(Dispatcher, TheSplashHandsOverAfterHalfASecondWithInputOn) {
    open(3);
    nodes<StarCount>().front()->freePlay();
    navigation::toDispatcher(7);
    input::setEnabled(false);  // as the screen that we leave may do in its last frame
    EXPECT_EQ(worksheet(), 7);
    wait(0.5);
    EXPECT_EQ(scene(), "ReplaceLevelScreen");
    wait(frame::interval);
    EXPECT_EQ(scene(), "ballon_view");
    EXPECT_TRUE(input::enabled());
    EXPECT_FALSE(nodes<StarCount>().front()->worksheet().freePlay);
}

// Leaves half way through the splash and then waits past its 0.5 s, when a hand-over still pending
// would replace the map with ballon_view.
TEST_F(Dispatcher, ASplashLeftBeforeItsTimeOpensNothing) {
    open(3);
    navigation::toDispatcher(7);
    wait(0.25);
    navigation::toWorksheetMap();
    wait(1);
    EXPECT_EQ(scene(), "LevelScreen_IceLand");
}

TEST_F(Dispatcher, AnActivityThatSwitchesInputOffKeepsItOffThroughTheFade) {
    const auto& entries = WorksheetTable::entries();
    const auto faded =
        std::ranges::find_if(entries, [](auto& it) { return it.activity == "boat_view" && it.fade; });
    // The row is dereferenced next, so the test must stop here if the table has no fading
    // boat_view.
    ASSERT_NE(faded, entries.end());
    open(faded->number);
    wait(1);
    EXPECT_EQ(scene(), "boat_view");
    EXPECT_FALSE(input::enabled());
}

TEST_F(Dispatcher, EveryDrawnRowReachesEachOfItsOutcomes) {
    for (const WorksheetEntry& entry : WorksheetTable::entries()) {
        if (entry.draw == ArgumentDraw::none) continue;
        // Holds addresses, not values: drawArguments has to return a reference into
        // entry.outcomes, and two equal outcomes still count as two. A row of four is drawn 120
        // times, so missing one by chance is very unlikely.
        std::set<const Arguments*> reached;
        for (std::size_t draw = 0; draw < 30 * entry.outcomes.size(); ++draw)
            reached.insert(&drawArguments(entry));
        EXPECT_EQ(reached.size(), entry.outcomes.size()) << entry.number;
    }
}

TEST_F(Dispatcher, UnsoundDataIsNamedInTheLogAndCostsNothing) {
    Value entry = sampleEntry("ballon_pop.plist", "Eyes");
    entry.erase("Sound");
    writeData("ballon_pop.plist", Dictionary{{"Eyes", entry}});

    EXPECT_TRUE(isUnavailable(3));
    EXPECT_THAT(complaints, testing::Contains(testing::HasSubstr("ballon_pop.plist > Eyes > Sound")));
    // Leaves time for a late opening, or a late write of progress, to show itself.
    wait(10);
    EXPECT_EQ(scene(), "LevelScreen_IceLand");
    EXPECT_FALSE(ProgressFile::read().existed());
}

TEST_F(Dispatcher, WithoutASubtopicTheWayBackIsTheSubjectMap) {
    navigation::toDispatcher(37);
    ASSERT_TRUE(waitUntil([] { return shownMessage().has_value(); }));
    EXPECT_EQ(scene(), "MainLevelScreen");
    EXPECT_THAT(complaints, testing::Contains(testing::HasSubstr("Worksheet 37 is not available")));
}

// In eight parts, so that the shards share the work.
class EveryNumber : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(EveryNumber, OpensItsScreenOrSaysSoAndLeadsBack) {
    const std::map<int, std::string> menus{
        {-1, "MainLevelScreen"}, {-2, "TopicLevelScreen"}, {-3, "AchivementLevelScreen"}};
    // Part 0 takes -4, 4, 12 and so on, part 7 takes 3, 11, 19. The step must equal the number of
    // parts instantiated below, or numbers are skipped or opened twice.
    for (int number = -4 + GetParam(); number <= 5101; number += 8) {
        const WorksheetEntry* entry = WorksheetTable::find(number);
        if (isUnavailable(number)) {
            ASSERT_FALSE(menus.contains(number));
            ASSERT_EQ(scene(), "LevelScreen_IceLand") << number;
            ASSERT_TRUE(input::enabled()) << number;
        } else {
            // For a number with neither a row nor a menu, at throws, so a gap such as 37 fails the
            // test if it opens anything.
            ASSERT_EQ(scene(), entry ? entry->activity : menus.at(number)) << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dispatcher, EveryNumber, testing::Range(0, 8));

}  // namespace zuvo

namespace zuvo {

TEST_F(Dispatcher, AClassOpensByItsNameWithTheArgumentsThatItsFormTakes) {
    for (const auto& [activity, words] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"ballon_view", {"Eyes"}},
             {"select_answer", {"Small_Big1", "Small_Big2"}},
             {"Letter_Tracing", {"CAPITAL_L", "1"}}}) {
        openClass(activity, words);
        EXPECT_EQ(scene(), activity);
        EXPECT_THAT(files::missing(), testing::IsEmpty()) << activity;
    }
}

}  // namespace zuvo
