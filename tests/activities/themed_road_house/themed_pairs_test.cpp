#include "activities/themed_road_house/house_Matching_pair.h"
#include "activities/themed_road_house/road_Matching_pair.h"
#include "engine/render/progress_bar.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

// Three pairs of words: "LABELa" with "LABELA", and so on.
Value threePairs(const std::vector<std::string>& extra = {}) {
    Array record{"LABELa", "LABELb", "LABELc"};
    for (const std::string& card : extra) record.push_back(card);
    for (const char* card : {"LABELA", "LABELB", "LABELC"}) record.push_back(card);
    for (const std::string& card : extra) record.push_back(card);
    for (const int number : {85, 85, 40}) record.push_back(number);
    return record;
}

class ThemedPairs : public AppTest {
protected:
    const int road = worksheetOf("road_Matching_pair", "Game_13");
    const int house = worksheetOf("house_Matching_pair", "Game_13");

    const PairMatchGame& game() { return screen<road_Matching_pair>().game(); }
    Vec2 left(int pair) { return game().pairs().at(pair).left.circle->position(); }
    Vec2 right(int pair) { return game().pairs().at(pair).right.circle->position(); }
};

TEST_F(ThemedPairs, WrongDropsCostStarsOnTheRoadAndAtTheHouse) {
    EXPECT_EQ(play(road, 3), 3);
    EXPECT_EQ(play(house, 3), 3);
}

TEST_F(ThemedPairs, ABareTapIsJudgedWhereItIs) {
    open(road);
    wait(5);  // the demonstration has left the marker on the first pair's right circle
    tap(left(0));
    EXPECT_EQ(game().matchedCount(), 0);
    EXPECT_EQ(errors(), 1);
}

TEST_F(ThemedPairs, EitherEndMayStartTheLineAndEachPairLaysItsShareOfTheRoad) {
    writeData("road_MatchPair.plist", Dictionary{{"Game_13", threePairs()}});
    open(road);
    wait(4);
    drag(right(1), left(1));
    EXPECT_TRUE(game().pairs().at(1).joined);
    drag(left(0), right(2));
    drag(left(1), right(1));  // a joined pair starts nothing
    EXPECT_EQ(errors(), 1);

    wait(0.7);
    drag(left(0), right(0));
    wait(0.7);
    drag(left(2), right(2));
    wait(0.7);
    EXPECT_EQ(nodes<ProgressBar>().front()->percentage(), 99);  // a third of the road is 33
    const int praised = timesPlayed("Well_Done.ogg");
    wait(2.2);
    EXPECT_EQ(timesPlayed("Well_Done.ogg"), praised);
    wait(0.2);
    EXPECT_EQ(timesPlayed("Well_Done.ogg"), praised + 1);
    wait(11);
    EXPECT_EQ(stars(), 4);
}

TEST_F(ThemedPairs, RefusesWhatCouldNeverBeFinished) {
    struct Case {
        Value record;
        bool unavailable;
    };
    const std::vector<Case> cases{{threePairs({"LABELd"}), false},
                                  {threePairs({"LABELd", "LABELe"}), true},  // a fifth row lies off the board
                                  {Array{"LABELa", 85, 85, 40}, true}};
    for (const auto& [record, unavailable] : cases) {
        writeData("road_MatchPair.plist", Dictionary{{"Game_13", record}});
        EXPECT_EQ(isUnavailable(road), unavailable) << record.size();
    }
}

// The pictures of the left column stand before the companion: there the panel is whole, with no pane that
// would grey them.
TEST_F(ThemedPairs, AtTheHouseThePicturesToJoinStandOnAWholePanel) {
    open(house);
    const auto isPane = [](const Sprite* sprite) { return sprite->name() == "house_board_pane.png"; };
    EXPECT_TRUE(std::ranges::none_of(nodes<Sprite>(), isPane));
    EXPECT_EQ(std::ranges::count(nodes<Sprite>(), "Panal.png", &Sprite::name),
              2);  // the board's and the gears'
}

TEST_F(ThemedPairs, TheHandleTurnsOnlyOnceEveryPairIsJoined) {
    writeData("house_MatchPair.plist", Dictionary{{"Game_13", threePairs()}});
    open(house);
    wait(5);
    const auto& screen = this->screen<house_Matching_pair>();
    tap(screen.frame().door());
    wait(1.7);  // the close-up stands at full size for a moment
    tap(*screen.frame().handle());
    EXPECT_FALSE(screen.frame().handleTurned());
    wait(4);
    for (int pair = 0; pair < 3; ++pair) {
        const auto& [left, right, joined] = screen.game().pairs().at(pair);
        drag(left.circle->position(), right.circle->position());
    }
    wait(1);
    EXPECT_EQ(nodes<ProgressBar>().front()->percentage(), 100);
    wait(4);
    tap(*screen.frame().handle());
    EXPECT_TRUE(screen.frame().handleTurned());
    wait(13);
    EXPECT_EQ(stars(), 5);
}

}  // namespace
}  // namespace zuvo
