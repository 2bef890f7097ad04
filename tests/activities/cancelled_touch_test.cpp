// A touch that the system takes away, when the window is minimised or when the same finger presses again
// after its lift was lost, is no lift: nothing is judged, nothing sounds, and whatever the finger carried or
// traced stays as it was, as if the finger had rested there.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/storage/temporary_folder.h"
#include "support/app_test.h"
#include "support/harness/demo_pupil.h"

namespace zuvo {
namespace {

// Every class in which a finger carries something or draws a line.
constexpr std::string_view carryingOrTracing = R"(
    Alphabet_ColorFill Ascending_DescendingOrder Bhel_Maker Board_MissingNumber Car_Reparing_Jigshow
    Car_Reparing_MatchPair Cloud_Sorting_View Color_Fill Counting_Waight Fill_The_Blank Jigsaw_Puzzle
    Less_then_Greater_then Letter_Tracing Magic_FillBlanks Magic_Long_Short Magic_MissingNumber Market_View
    Match_The_Shadow Ocean_Boat_View Seashow_Balance TV_MissingNumber Tijori_Jigsaw_Puzzle
    Tijori_Matching_Pair Tracing_Shape_1 Tracing_Shape_5 Tracing_Shape_7 Tracing_Shape_16 Train_View
    animal_jigso bath_view counting_number_boat counting_number_chain family_tree fill_blanks_1
    fill_blanks_type_2 fill_blanks_type_3 house_Jigsaw_Puzzle house_Matching_pair
    house_squirrel_collect_object pattern_complete road_Jigsaw_Puzzle road_Matching_pair sandwich_view
    select_answer sorting_pattern_1 sorting_pattern_2 squirrel_collect_object wash_view
)";

// The arguments of those that no worksheet opens.
const std::map<std::string, std::vector<std::string>> argumentsWithoutARow{{"Tracing_Shape_5", {"2"}}};

std::vector<std::string> classesOf(std::string_view list) {
    std::vector<std::string> names;
    std::istringstream words{std::string(list)};
    for (std::string name; words >> name;) names.push_back(name);
    return names;
}

// What the first look that differs was, and what it is now; nothing when none does.
std::string firstDifference(const std::vector<std::string>& looks, const std::vector<std::string>& expected) {
    if (looks.size() != expected.size())
        return fmt::format("{} nodes, not {}", looks.size(), expected.size());
    const auto [found, wanted] = std::ranges::mismatch(looks, expected);
    return found == looks.end() ? "" : *found + ", not " + *wanted;
}

enum class Cancel {
    none,        // the finger rests where it is
    minimise,    // the window goes to the background and comes back
    pressAgain,  // the lift was lost, and the same finger presses again where nothing lies
};

// What two seconds of that leave to see and to hear, and what it cost.
struct Outcome {
    int errors = 0;
    std::vector<std::string> sounds;
    std::vector<std::string> nodes;  // each one's picture, place and look, in drawing order

    bool operator==(const Outcome&) const = default;
};

// Outlives the app, which writes to the folder as it ends.
struct WritableFolders {
    std::vector<std::unique_ptr<TemporaryFolder>> folders;
};

class CancelledTouch : protected WritableFolders, public AppTest {
protected:
    // Opens the class afresh and lets its player make a move, whose lift does not come. False when no
    // move was made within a minute.
    bool holdAMove(const std::string& activity) {
        settings.data = folders.emplace_back(std::make_unique<TemporaryFolder>())->path();
        relaunch();  // on a new folder, so that nothing of the last opening is left
        if (const int worksheet = firstWorksheetReaching(activity)) {
            open(worksheet);
        } else {
            openClass(activity, argumentsWithoutARow.contains(activity) ? argumentsWithoutARow.at(activity)
                                                                        : std::vector<std::string>{});
        }
        const Player& player = players().at(activity);
        for (const Seconds end = now() + 60; now() < end; wait(0.2)) {
            if (!input::enabled() || scene() != activity) continue;
            withholdNextLift();
            player.move(*this, Answer::right);
            if (withheldLift()) return true;
        }
        return false;
    }

    // Of the class itself, or of one that hands over to it.
    static int firstWorksheetReaching(const std::string& activity) {
        for (const auto& [opened, worksheets] : worksheetsWithContentByClass()) {
            const auto player = players().find(opened);
            const bool handsOver = player != players().end() && player->second.handsOverTo == activity;
            if (opened == activity || handsOver) return worksheets.front();
        }
        return 0;
    }

    Outcome after(Cancel cancel) {
        takeSounds();
        const int errorsBefore = errors();
        if (cancel == Cancel::minimise) {
            sendToBackground();
            bringToForeground();
        } else if (cancel == Cancel::pressAgain) {
            input::fingerDown({1, 1});
        }
        wait(2.0);
        return {errors() - errorsBefore, takeSounds(), looks()};
    }

    std::vector<std::string> looks() const {
        std::vector<std::string> all;
        for (const Node* node : nodes()) {
            const Vec2 at = node->frameBox().centre();
            all.push_back(fmt::format("{} at {:.1f}, {:.1f} {} {}", node->name(), at.x, at.y,
                                      node->shown() ? "shown" : "hidden", node->opacity()));
        }
        return all;
    }
};

TEST_F(CancelledTouch, IsNeverJudgedAndLeavesWhatIsHeldWhereItWas) {
    for (const std::string& activity : classesOf(carryingOrTracing)) {
        ASSERT_TRUE(holdAMove(activity)) << activity;
        const Outcome resting = after(Cancel::none);
        for (const Cancel cancel : {Cancel::minimise, Cancel::pressAgain}) {
            const char* kind = cancel == Cancel::minimise ? "minimised" : "pressed again";
            ASSERT_TRUE(holdAMove(activity)) << activity;
            const Outcome cancelled = after(cancel);
            EXPECT_EQ(cancelled.errors, 0) << activity << ", " << kind;
            EXPECT_EQ(cancelled.sounds, resting.sounds) << activity << ", " << kind;
            EXPECT_EQ(firstDifference(cancelled.nodes, resting.nodes), "") << activity << ", " << kind;
        }
    }
}

}  // namespace
}  // namespace zuvo
