/*
 * Plays the pool worksheet, where toys rise out of tubes, and checks how finds, wrong toys, the
 * board and pearl colours answer. Each test goes through openKey, whose wait must outlast the
 * rising, because toy() throws when no answerable toy fits. References to toys stay in use across
 * later waits, so they show the toy's present state.
 */
#include "activities/action/swiming_pool_view.h"

#include "activities/action/tap_all_matches_test.h"

namespace zuvo {
namespace {

class Pool : public TapAllMatchesTest {
protected:
    const TapAllMatchesGame& game() override { return screen<SwimingPoolView>().game(); }

    // Every toy has come up out of its tube.
    void openKey(const std::string& key) {
        open(worksheetOf("SwimingPoolView", key));
        wait(3.5);
    }
};

TEST_F(Pool, AFindSinksWithASparkleAndAWrongToySaysItsName) {
    openKey("APPLE");
    const MatchToy& found = toy(true);
    tap(*found.answer);
    EXPECT_EQ(praises(), 1);
    wait(0.25);
    EXPECT_EQ(found.answer->scaleY(), 0);
    const auto& sparkles = *nodes<Particles>().front();
    EXPECT_EQ(sparkles.name(), "sparkles (1).plist");
    EXPECT_EQ(sparkles.position(), found.holder->position());
    EXPECT_TRUE(sparkles.emitting());

    const MatchToy& wrong = toy(false);
    tap(*wrong.answer);
    // This tap lands while the first is still being answered, so the name, the regret and the
    // error must each stay at one.
    tap(*wrong.answer);
    EXPECT_EQ(timesPlayed(wrong.record.sound), 1);
    EXPECT_EQ(regrets(), 1);
    EXPECT_EQ(errors(), 1);
    wait(0.95);
    EXPECT_TRUE(wrong.answerable());
    EXPECT_EQ(wrong.answer->rotation(), 0);
}

TEST_F(Pool, TwoTouchesInOneFrameCountAFindOnce) {
    openKey("APPLE");
    const MatchToy& right = toy(true);
    tap(*right.answer);
    tap(*right.answer);
    EXPECT_EQ(game().foundCount(), 1);
    EXPECT_EQ(praises(), 1);
}

TEST_F(Pool, TheBoardSpinsWithAClickAndPulsesAgain) {
    openKey("APPLE");
    const Node& board = *game().board().answer;
    tap(board);
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
    wait(0.45);
    EXPECT_EQ(board.opacity(), 255);
    wait(0.1);
    // The pulse is caught 0.55 s after the tap: the height is below the record's while the width
    // has not changed.
    EXPECT_LT(board.scaleY(), game().board().record.scale.y);
    EXPECT_EQ(board.scaleX(), game().board().record.scale.x);
}

TEST_F(Pool, PearlsTakeTheirColoursByPlace) {
    openKey("RED_PEARL");
    const auto& toys = game().toys();
    const std::vector<Colour> others{colours::yellow, colours::green,  colours::yellow,
                                     colours::blue,   colours::yellow, colours::green};
    for (std::size_t index = 0; index < others.size(); ++index) {
        const MatchToy& pearl = toys[index];
        // A match is red wherever it stands, and only the rest follow the list: the toy at index 3
        // is blue unless it matches.
        EXPECT_EQ(pearl.answer->tint(), game().matches(pearl) ? colours::red : others[index]) << index;
    }
    EXPECT_EQ(game().board().answer->tint(), colours::red);
}

}  // namespace
}  // namespace zuvo
