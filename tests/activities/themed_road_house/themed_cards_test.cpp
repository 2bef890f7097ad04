#include "activities/themed_road_house/house_Matching_Card.h"
#include "activities/themed_road_house/road_Matching_Card.h"
#include "engine/input/input.h"
#include "engine/render/progress_bar.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

class ThemedCards : public AppTest {
protected:
    const int road = worksheetOf("road_Matching_Card", "Game_8");
    const int house = worksheetOf("house_Matching_Card", "Game_1");

    // The two cards of the first pair, and a card of the second: the cards keep the record's order.
    static std::array<const MemoryCard*, 3> aPairAndAnother(const MemoryCardGame& game) {
        const auto& cards = game.cards();
        return {&cards[0], &cards[1], &cards[2]};
    }

    // Finds every pair with the class's player, and stops on the frame of the last match.
    void findAllPairs(const std::string& activity, const MemoryCardGame& game) {
        const auto allTaken = [&] {
            return std::ranges::all_of(
                game.cards(), [](const MemoryCard& card) { return card.state == MemoryCard::State::taken; });
        };
        const Seconds limit = now() + 300;
        while (!allTaken() && now() < limit) {
            players().at(activity).move(*this, Answer::right);
            if (!allTaken()) wait(0.1);
        }
        ASSERT_TRUE(allTaken());
    }
};

// The gate comes on 2.3 s after each match, the last too; the board has gone still by then and
// hears nothing, but Home, Levels and the settings tab do. The star screen keeps its time, 16 s after.
TEST_F(ThemedCards, OnTheRoadTouchesComeBackAfterTheLastMatchAsAfterEveryOther) {
    open(road);
    wait(5);
    findAllPairs("road_Matching_Card", screen<road_Matching_Card>().game());
    const Seconds matched = now();
    ASSERT_FALSE(input::enabled());
    ASSERT_TRUE(waitUntil([&] { return input::enabled() || stars() > 0; }, 20));
    EXPECT_EQ(stars(), 0);
    EXPECT_NEAR(now() - matched, 2.3, 0.01);
    ASSERT_TRUE(waitUntil([&] { return stars() > 0; }, 20));
    EXPECT_NEAR(now() - matched, 16, 0.02);
    EXPECT_EQ(stars(), 5);
}

TEST_F(ThemedCards, MissesCostStarsOnTheRoadAndAtTheHouse) {
    EXPECT_EQ(play(road, 3), 3);
    EXPECT_EQ(play(house, 3), 3);
}

TEST_F(ThemedCards, BothCardsOfAPairAreTaken) {
    open(road);
    wait(5);
    const auto [first, second, other] = aPairAndAnother(screen<road_Matching_Card>().game());
    tap(first->back.position());
    tap(second->back.position());
    wait(2.5);
    takeSounds();
    for (const MemoryCard* card : {second, first}) tap(card->back.position());
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 2) << "the taps on the pair turned nothing";
    EXPECT_EQ(second->state, MemoryCard::State::taken);

    ASSERT_TRUE(other->plate && first->plate);
    EXPECT_FALSE(other->plate->shown());
    tap(other->back.position());
    EXPECT_EQ(other->state, MemoryCard::State::open);
    wait(0.4);
    EXPECT_TRUE(other->plate->shown()) << "a turned card shows a card under its picture";
    EXPECT_FALSE(first->plate->shown()) << "a taken card's face leaves with its picture";
}

TEST_F(ThemedCards, EachPairAtTheHouseAddsATenth) {
    open(house);
    wait(5);
    const auto& screen = this->screen<house_Matching_Card>();
    tap(screen.frame().door());
    wait(4);
    const auto [first, second, other] = aPairAndAnother(screen.game());
    tap(first->back.position());
    tap(second->back.position());
    wait(3.3);
    EXPECT_EQ(nodes<ProgressBar>().front()->percentage(), 10);
    EXPECT_EQ(errors(), 0);
}

}  // namespace
}  // namespace zuvo
