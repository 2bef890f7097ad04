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

// Themed games: the road and the house
#include "activities/themed_road_house/house_Jigsaw_Puzzle.h"
#include "activities/themed_road_house/house_Matching_Card.h"
#include "activities/themed_road_house/house_Matching_pair.h"
#include "activities/themed_road_house/house_select_ans.h"
#include "activities/themed_road_house/road_Jigsaw_Puzzle.h"
#include "activities/themed_road_house/road_Matching_Card.h"
#include "activities/themed_road_house/road_Matching_pair.h"
#include "activities/themed_road_house/road_select_answer.h"

// Themed games: the chocolate pot and the truck
#include "activities/themed_pot_truck/Car_Reparing_QueAns.h"
#include "activities/themed_pot_truck/Tijori_Question_Answer.h"

// Each family adds its block of includes above this line, and of classes below.
#include "dispatch/form.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// One line joins a class to the table. It compiles only if the class's `createScene` has that form.
const std::map<std::string, ActivityFactory> activities{
    // Letter tracing
    {"Letter_Tracing", form::KeyAndNumber::of<Letter_Tracing>()},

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

    // Themed games: the road and the house
    {"house_Jigsaw_Puzzle", form::Number::of<house_Jigsaw_Puzzle>()},
    {"house_Matching_Card", form::Key::of<house_Matching_Card>()},
    {"house_Matching_pair", form::Key::of<house_Matching_pair>()},
    {"house_select_ans", form::Key::of<house_select_ans>()},
    {"road_Jigsaw_Puzzle", form::Number::of<road_Jigsaw_Puzzle>()},
    {"road_Matching_Card", form::Key::of<road_Matching_Card>()},
    {"road_Matching_pair", form::Key::of<road_Matching_pair>()},
    {"road_select_answer", form::Key::of<road_select_answer>()},

    // Themed games: the chocolate pot and the truck
    {"Car_Reparing_QueAns", form::Key::of<Car_Reparing_QueAns>()},
    {"Tijori_Question_Answer", form::Key::of<Tijori_Question_Answer>()},

    // Each family adds its block here.
};

}  // namespace

const Arguments& drawArguments(const WorksheetEntry& entry) {
    const auto& outcomes = entry.outcomes;
    switch (entry.draw) {
        case ArgumentDraw::randomInt:
            return outcomes.at(random_int(1, static_cast<int>(outcomes.size())) - 1);
        case ArgumentDraw::arc4random: return outcomes.at(rng::arc4random() % outcomes.size());
        case ArgumentDraw::none: break;
    }
    return outcomes.front();
}

bool isBuilt(const std::string& activity) {
    return activities.contains(activity);
}

ScenePtr createActivity(const std::string& activity, const Arguments& arguments) {
    if (!isBuilt(activity)) throw WorksheetUnavailable("there is no activity " + activity + " yet");
    return activities.at(activity)(arguments);
}

}  // namespace zuvo
