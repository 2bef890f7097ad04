/*
 * Maps the names of activities to factories, and builds a scene from a name, a set of arguments
 * and a worksheet. Each table line pairs a name with a factory for the form of arguments that its
 * class takes, so that one call serves them all. `drawArguments` picks one set from a worksheet
 * entry's outcomes, in the way the entry asks for, and its result has the type that
 * `createActivity` passes to the factory. The table is constant and filled as the program starts,
 * so the initialisers of static objects in other files must not count on it.
 */
#include "dispatch/activities.h"

#include <map>

// Letter tracing
#include "activities/letter_tracing/letter_tracing.h"

// Character worksheets
#include "activities/character_worksheets/ballon_view.h"
#include "activities/character_worksheets/bannyhole_worksheet.h"
#include "activities/character_worksheets/boat_view.h"
#include "activities/character_worksheets/cloud_worksheet.h"
#include "activities/character_worksheets/football_worksheet.h"
#include "activities/character_worksheets/football_worksheet_blank.h"
#include "activities/character_worksheets/house_squirrel_collect_object.h"
#include "activities/character_worksheets/squirrel_collect_object.h"

// Flash cards and picture games
#include "activities/flash_and_picture/animal_jigso.h"
#include "activities/flash_and_picture/flash_card.h"
#include "activities/flash_and_picture/flashcard_alphabet.h"
#include "activities/flash_and_picture/flip_cards_pattern_1.h"
#include "activities/flash_and_picture/hidden_object.h"
#include "activities/flash_and_picture/jigsaw_puzzle.h"
#include "activities/flash_and_picture/match_the_shadow.h"
#include "activities/flash_and_picture/question_answer.h"
#include "activities/flash_and_picture/select_answer.h"

// Sorting and placing
#include "activities/sorting/cloud_sorting_view.h"
#include "activities/sorting/market_sorting_view.h"
#include "activities/sorting/ocean_boat_view.h"
#include "activities/sorting/pattern_complete.h"
#include "activities/sorting/sorting_pattern_1.h"
#include "activities/sorting/sorting_pattern_2.h"
#include "activities/sorting/train_view.h"

// Action games: tap all matches, bat and ball
#include "activities/action/baseball_view.h"
#include "activities/action/cricket_view.h"
#include "activities/action/submarine_view.h"
#include "activities/action/swiming_pool_view.h"

// Numbers
#include "activities/numbers/ascending_descending_order.h"
#include "activities/numbers/board_missing_number.h"
#include "activities/numbers/counting_number_boat.h"
#include "activities/numbers/counting_number_chain.h"
#include "activities/numbers/counting_waight.h"
#include "activities/numbers/less_then_greater_then.h"
#include "activities/numbers/magic_long_short.h"
#include "activities/numbers/magic_missing_number.h"
#include "activities/numbers/seashow_balance.h"
#include "activities/numbers/tence_once.h"
#include "activities/numbers/tv_missing_number.h"

// Themed games: the road and the house
#include "activities/themed_road_house/house_Jigsaw_Puzzle.h"
#include "activities/themed_road_house/house_Matching_Card.h"
#include "activities/themed_road_house/house_Matching_pair.h"
#include "activities/themed_road_house/house_select_ans.h"
#include "activities/themed_road_house/road_Jigsaw_Puzzle.h"
#include "activities/themed_road_house/road_Matching_Card.h"
#include "activities/themed_road_house/road_Matching_pair.h"
#include "activities/themed_road_house/road_select_answer.h"

// Creative and care
#include "activities/creative/alphabet_color_fill.h"
#include "activities/creative/bath_view.h"
#include "activities/creative/bhel_maker.h"
#include "activities/creative/color_fill.h"
#include "activities/creative/community_helper_dress_up.h"
#include "activities/creative/dress_up.h"
#include "activities/creative/family_tree.h"
#include "activities/creative/sandwich_view.h"
#include "activities/creative/wash_view.h"

// The action games: the character leaps
#include "activities/action/bamboo_jump.h"
#include "activities/action/bird_view.h"
#include "activities/action/river_jump_view.h"
#include "activities/action/run_and_jump.h"
#include "activities/action/tree_jump.h"

// Shape tracing
#include "activities/shape_tracing/tracing_shapes.h"

// Themed games: the chocolate pot and the truck
#include "activities/themed_pot_truck/Car_Repair_Flip_Cards.h"
#include "activities/themed_pot_truck/Car_Reparing_Jigshow.h"
#include "activities/themed_pot_truck/Car_Reparing_MatchPair.h"
#include "activities/themed_pot_truck/Car_Reparing_QueAns.h"
#include "activities/themed_pot_truck/Tijori_Jigsaw_Puzzle.h"
#include "activities/themed_pot_truck/Tijori_Matching_Card.h"
#include "activities/themed_pot_truck/Tijori_Matching_Pair.h"
#include "activities/themed_pot_truck/Tijori_Question_Answer.h"

// Blanks and the odd one out
#include "activities/blanks/fill_blanks_1.h"
#include "activities/blanks/fill_blanks_type_2.h"
#include "activities/blanks/fill_blanks_type_3.h"
#include "activities/blanks/fill_the_blank.h"
#include "activities/blanks/magic_fill_blanks.h"
#include "activities/blanks/magic_odd_one_out.h"
#include "activities/blanks/odd_one_out_chain.h"
#include "activities/blanks/odd_one_out_tv.h"

// Each family adds its block of includes above this line, and of classes below.
#include "dispatch/form.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// One line joins a class to the table. It compiles only if the class's `createScene` has that form.
const std::map<std::string, ActivityFactory> activities{
    // Letter tracing
    {"Letter_Tracing", form::KeyAndNumber::of<Letter_Tracing>()},

    // Shape tracing
    {"Tracing_Shape_1", form::Number::of<Tracing_Shape_1>()},
    {"Tracing_Shape_2", form::Number::of<Tracing_Shape_2>()},
    {"Tracing_Shape_3", form::Number::of<Tracing_Shape_3>()},
    {"Tracing_Shape_4", form::Number::of<Tracing_Shape_4>()},
    {"Tracing_Shape_5", form::Number::of<Tracing_Shape_5>()},
    {"Tracing_Shape_6", form::Number::of<Tracing_Shape_6>()},
    {"Tracing_Shape_7", form::Number::of<Tracing_Shape_7>()},
    {"Tracing_Shape_8", form::Number::of<Tracing_Shape_8>()},
    {"Tracing_Shape_9", form::Number::of<Tracing_Shape_9>()},
    {"Tracing_Shape_10", form::Number::of<Tracing_Shape_10>()},
    {"Tracing_Shape_11", form::Number::of<Tracing_Shape_11>()},
    {"Tracing_Shape_12", form::Number::of<Tracing_Shape_12>()},
    {"Tracing_Shape_13", form::Number::of<Tracing_Shape_13>()},
    {"Tracing_Shape_14", form::Number::of<Tracing_Shape_14>()},
    {"Tracing_Shape_15", form::Number::of<Tracing_Shape_15>()},
    {"Tracing_Shape_16", form::Number::of<Tracing_Shape_16>()},

    // Character worksheets
    {"ballon_view", form::Key::of<ballon_view>()},
    {"bannyhole_worksheet", form::Key::of<bannyhole_worksheet>()},
    {"boat_view", form::Key::of<boat_view>()},
    {"cloud_worksheet", form::Key::of<cloud_worksheet>()},
    {"football_worksheet", form::Key::of<football_worksheet>()},
    {"football_worksheet_blank", form::KeyList::of<football_worksheet_blank>()},
    {"house_squirrel_collect_object", form::Key::of<house_squirrel_collect_object>()},
    {"squirrel_collect_object", form::Key::of<squirrel_collect_object>()},

    // Flash cards and picture games
    {"animal_jigso", form::Key::of<animal_jigso>()},
    {"Flash_Card", form::Key::of<Flash_Card>()},
    {"flashcard_alphabet", form::Key::of<flashcard_alphabet>()},
    {"FlipCards_Pattern_1", form::Key::of<FlipCards_Pattern_1>()},
    {"hidden_object", form::Key::of<hidden_object>()},
    {"Jigsaw_Puzzle", form::Key::of<Jigsaw_Puzzle>()},
    {"Match_The_Shadow", form::Key::of<Match_The_Shadow>()},
    {"Question_Answer", form::Key::of<Question_Answer>()},
    {"select_answer", form::KeyList::of<select_answer>()},

    // Sorting and placing
    {"Cloud_Sorting_View", form::Key::of<Cloud_Sorting_View>()},
    {"Market_Sorting_View", form::Key::of<Market_Sorting_View>()},
    {"Ocean_Boat_View", form::Key::of<Ocean_Boat_View>()},
    {"pattern_complete", form::KeyList::of<pattern_complete>()},
    {"sorting_pattern_1", form::KeyList::of<sorting_pattern_1>()},
    {"sorting_pattern_2", form::Key::of<sorting_pattern_2>()},
    {"Train_View", form::Key::of<Train_View>()},

    // Action games: tap all matches, bat and ball
    {"Baseball_View", form::KeyAndNumber::of<Baseball_View>()},
    {"Cricket_View", form::KeyAndNumber::of<Cricket_View>()},
    {"SubMarine_View", form::Key::of<SubMarine_View>()},
    {"SwimingPoolView", form::Key::of<SwimingPoolView>()},

    // Numbers
    {"Ascending_DescendingOrder", form::KeyAndNumber::of<Ascending_DescendingOrder>()},
    {"Board_MissingNumber", form::KeyAndNumber::of<Board_MissingNumber>()},
    {"counting_number_boat", form::Number::of<counting_number_boat>()},
    {"counting_number_chain", form::Key::of<counting_number_chain>()},
    {"Counting_Waight", form::Number::of<Counting_Waight>()},
    {"Less_then_Greater_then", form::Key::of<Less_then_Greater_then>()},
    {"Magic_Long_Short", form::Key::of<Magic_Long_Short>()},
    {"Magic_MissingNumber", form::KeyAndNumber::of<Magic_MissingNumber>()},
    {"Seashow_Balance", form::Key::of<Seashow_Balance>()},
    {"Tence_Once", form::Number::of<Tence_Once>()},
    {"TV_MissingNumber", form::KeyAndNumber::of<TV_MissingNumber>()},

    // Themed games: the road and the house
    {"house_Jigsaw_Puzzle", form::Number::of<house_Jigsaw_Puzzle>()},
    {"house_Matching_Card", form::Key::of<house_Matching_Card>()},
    {"house_Matching_pair", form::Key::of<house_Matching_pair>()},
    {"house_select_ans", form::Key::of<house_select_ans>()},
    {"road_Jigsaw_Puzzle", form::Number::of<road_Jigsaw_Puzzle>()},
    {"road_Matching_Card", form::Key::of<road_Matching_Card>()},
    {"road_Matching_pair", form::Key::of<road_Matching_pair>()},
    {"road_select_answer", form::Key::of<road_select_answer>()},

    // Creative and care
    {"Alphabet_ColorFill", form::Key::of<Alphabet_ColorFill>()},
    {"bath_view", form::Nothing::of<bath_view>()},
    {"Bhel_Maker", form::Nothing::of<Bhel_Maker>()},
    {"Color_Fill", form::Key::of<Color_Fill>()},
    {"Community_Helper_DressUp", form::Nothing::of<Community_Helper_DressUp>()},
    {"DressUp", form::Key::of<DressUp>()},
    {"family_tree", form::Nothing::of<family_tree>()},
    {"sandwich_view", form::Nothing::of<sandwich_view>()},
    {"wash_view", form::Key::of<wash_view>()},

    // The action games: the character leaps
    {"Bamboo_Jump", form::Key::of<Bamboo_Jump>()},
    {"Bird_View", form::Key::of<Bird_View>()},
    {"River_Jump_View", form::NumberKeyAndFlag::of<River_Jump_View>()},
    {"Run_And_Jump", form::KeyAndNumber::of<Run_And_Jump>()},
    {"Tree_Jump", form::Key::of<Tree_Jump>()},

    // Themed games: the chocolate pot and the truck
    {"Car_Repair_Flip_Cards", form::Key::of<Car_Repair_Flip_Cards>()},
    {"Car_Reparing_Jigshow", form::Key::of<Car_Reparing_Jigshow>()},
    {"Car_Reparing_MatchPair", form::Key::of<Car_Reparing_MatchPair>()},
    {"Car_Reparing_QueAns", form::Key::of<Car_Reparing_QueAns>()},
    {"Tijori_Jigsaw_Puzzle", form::Key::of<Tijori_Jigsaw_Puzzle>()},
    {"Tijori_Matching_Card", form::Key::of<Tijori_Matching_Card>()},
    {"Tijori_Matching_Pair", form::Key::of<Tijori_Matching_Pair>()},
    {"Tijori_Question_Answer", form::Key::of<Tijori_Question_Answer>()},

    // Blanks and the odd one out
    {"Magic_FillBlanks", form::KeyAndNumber::of<Magic_FillBlanks>()},
    {"Magic_OddOneOut", form::KeyAndNumber::of<Magic_OddOneOut>()},
    {"odd_one_out_chain", form::KeyList::of<odd_one_out_chain>()},
    {"odd_one_out_tv", form::KeyList::of<odd_one_out_tv>()},
    {"fill_blanks_1", form::KeyList::of<fill_blanks_1>()},
    {"fill_blanks_type_2", form::KeyList::of<fill_blanks_type_2>()},
    {"fill_blanks_type_3", form::KeyList::of<fill_blanks_type_3>()},
    {"Fill_The_Blank", form::Key::of<Fill_The_Blank>()},

    // Each family adds its block here.
};

}  // namespace

// Gives a reference into `entry`, not a copy, so the entry must outlive every use of the result; a
// temporary entry would leave it dangling. The entry needs at least one outcome, whichever way it
// draws. Where it asks for chance, each call draws afresh: to start the same play again, keep the
// result instead of calling twice.
const Arguments& drawArguments(const WorksheetEntry& entry) {
    // Bound by reference because an element of it is returned: a local copy would end with the
    // function, and the result would refer to something already destroyed.
    const auto& outcomes = entry.outcomes;
    // The entry decides which generator is used, and the two cases count differently, one from 1
    // and the other from 0. Without a `default`, a compiler that checks switches over enums can
    // point here when another way of drawing is added.
    switch (entry.draw) {
        // The draw is asked for from 1 up to the number of outcomes, and the minus one makes it an
        // index: of three outcomes, 1 gives index 0 and 3 gives index 2. Without it the first
        // outcome would never come, and a draw of 3 would make `at` throw.
        case ArgumentDraw::randomInt: return outcomes.at(randomInt(1, static_cast<int>(outcomes.size())) - 1);
        // The remainder already counts from 0, so nothing is subtracted: with three outcomes, 7
        // gives 7 % 3 = 1, the second outcome, and 9 gives 0, the first. The remainder is worked
        // out before `at` can check anything, and by zero it is undefined, hence the need for at
        // least one outcome.
        case ArgumentDraw::arc4random: return outcomes.at(rng::arc4random() % outcomes.size());
        // Takes no random number, so an entry without a draw leaves the sequence of both
        // generators as it was.
        case ArgumentDraw::none: break;
    }
    // With `none` the first outcome is the fixed one, and further outcomes of such an entry go
    // unused here. The return stands after the switch because an enum can also hold a value
    // outside its named ones, and running off the end of the function would be undefined.
    return outcomes.front();
}

// Tells whether the table has the name, without building anything. A caller can ask ahead and so
// avoid the exception of `createActivity`, which relies on this same test, so that the two cannot
// disagree.
bool isBuilt(const std::string& activity) {
    // The match is exact, capitals and underscores included: "bath_view" is found, "Bath_View" is
    // not. Names in the table must therefore stay spelt as callers give them, unusual ones such as
    // "SwimingPoolView" too; changing one only in the table would make the name that callers use
    // unknown.
    return activities.contains(activity);
}

// The worksheet comes by value and is handed on, so a caller that moves its own in has given it up
// even if this throws, while one that passes a plain variable keeps it. The arguments are only
// borrowed, so what `drawArguments` gives can go straight in.
ScenePtr createActivity(const std::string& activity, const Arguments& arguments, Worksheet worksheet) {
    // Tested first because `at` would report an unknown name as `std::out_of_range`, which a
    // handler for `WorksheetUnavailable` does not catch. No factory has run by then, so there is
    // no half-built scene to clear away. The message carries the name as it was asked for, which
    // shows a misspelling at once.
    if (!isBuilt(activity)) throw WorksheetUnavailable("there is no activity " + activity + " yet");
    // The lookup cannot fail after the test above, since the table never changes. `at` is needed
    // because `[]` may insert and so does not exist for a const map. "Jigsaw_Puzzle" leads to a
    // factory from `form::Key` and "bath_view" to one from `form::Nothing`, yet both are called
    // with the same two values. An exception from the factory passes on to the caller.
    return activities.at(activity)(arguments, std::move(worksheet));
}

}  // namespace zuvo
