/*
 * Covers the missing number game on its three stages, the magic show, the television and the
 * board, which share one game object. Most of the detailed tests use the board: a number is
 * dragged from the options to a question mark, and its scale, the error count and the board's text
 * tell what became of it. Some tests write their own level data before opening the worksheet,
 * since the level is built from it.
 */
#include "activities/numbers/board_missing_number.h"
#include "activities/numbers/magic_missing_number.h"
#include "activities/numbers/tv_missing_number.h"
#include "app/shared_state/progress_file.h"
#include "dispatch/worksheet_table.h"
#include "engine/input/input.h"
#include "support/app_test.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

class MissingNumbers : public AppTest {
protected:
    const int magic = worksheetOf("Magic_MissingNumber", "ASCENDING_1");    // three levels, two blanks each
    const int board = worksheetOf("Board_MissingNumber", "1_TO_15_MIX_M");  // three levels, one blank each

    // Good for the board stage only; the other two stages are reached through their own screen
    // types.
    const MissingNumberGame& game() { return screen<Board_MissingNumber>().game(); }

    // A board's own number, or none with it.
    const MissingNumberGame::Option* option(const std::string& text) {
        for (const auto& option : game().options()) {
            if (option.number->text() == text) return &option;
        }
        return nullptr;
    }

    void carry(const MissingNumberGame::Option& option, const MissingNumberGame::Board& target) {
        drag(option.number->frameBox().centre(), target.number->frameBox().centre() - Vec2{0, 10});
    }

    void begin() {
        open(board);
        wait(4);
    }

    // Each number's place lies a little below the middle of its button, and it is written on the middle.
    template <class Screen>
    void expectNumbersOnTheirButtons(int worksheet, const std::string& button) {
        open(worksheet);
        wait(12);  // the buttons have risen and their numbers grown, also behind the magic stage's curtains
        const auto buttons = shown(button);
        for (const MissingNumberGame::Option& option : screen<Screen>().game().options()) {
            const Rect number = option.number->frameBox();
            // A button is matched to its number by x to within 1, and only then are the heights
            // compared.
            const auto under = std::ranges::find_if(
                buttons, [&](const Node* it) { return std::abs(it->position().x - number.centre().x) < 1; });
            // Stops here if no button matches, because the iterator is dereferenced next.
            ASSERT_NE(under, buttons.end()) << button << " under " << option.number->text();
            EXPECT_NEAR(number.centre().y, (*under)->frameBox().centre().y, 2) << button;
        }
    }
};

TEST_F(MissingNumbers, EveryOptionIsWrittenOnTheMiddleOfItsButton) {
    expectNumbersOnTheirButtons<Magic_MissingNumber>(magic, "magic_option_button.png");
    expectNumbersOnTheirButtons<TV_MissingNumber>(worksheetOf("TV_MissingNumber", "1_TO_20_MIX_B"),
                                                  "Tv_missing_button.png");
    expectNumbersOnTheirButtons<Board_MissingNumber>(board, "fill_blank_Button_1.png");
}

TEST_F(MissingNumbers, EveryStagePlaysAllItsLevelsAndCountsTheirErrorsTogether) {
    // The second argument is the number of mistakes to make. Three cost two stars, while one or
    // two cost a single star.
    EXPECT_EQ(play(magic, 3), 3);
    EXPECT_EQ(play(worksheetOf("TV_MissingNumber", "1_TO_20_MIX_B"), 1), 4);
    EXPECT_EQ(play(board, 2), 4);
}

TEST_F(MissingNumbers, APlayAfterAPoorOneStartsItsCountAfresh) {
    // Six mistakes leave two stars. If they carried over, the clean play after them could not
    // reach five.
    EXPECT_EQ(play(board, 6), 2);
    EXPECT_EQ(play(board), 5);
}

TEST_F(MissingNumbers, TheSecondsOfEveryLevelAreKept) {
    begin();
    // Twenty idle seconds on top of the four in begin() give the 24 expected below. Time counted
    // for the last level alone would fall short.
    wait(20);
    ASSERT_TRUE(playToStars(*this, 0));
    // The record is written some time after the stars appear, so the test polls for it instead of
    // reading at once.
    ASSERT_TRUE(waitUntil([this] { return ProgressFile::read().record(board).has_value(); }, 5));
    EXPECT_GE(ProgressFile::read().record(board)->secondsPlayed, 24);
}

TEST_F(MissingNumbers, OnlyAQuestionMarkTakesANumber) {
    const Dictionary level{
        {"Question",
         Dictionary{{"Numbers", Array{"4", "5", "6"}}, {"Font_Size", 70}, {"Missing_Index", Array{2}}}},
        {"Options",
         Dictionary{{"Numbers", Array{"4", "5", "7"}}, {"Font_Size", 60}, {"Answer_Index", Array{1}}}}};
    // The data has a single level, so filling its one blank finishes the game. Missing_Index
    // counts from 1: the 2 blanks the second board, which is boards[1].
    writeData("board_missingNumber.plist", Dictionary{{"1_TO_15_MIX_M", Dictionary{{"Level_1", level}}}});
    begin();
    const auto& boards = game().boards();
    EXPECT_EQ(boards[1].number->text(), "?");
    carry(*option("4"), boards[0]);  // the number that the first board already shows
    wait(0.2);
    // A drop on a board that already shows its number is no answer, so it costs nothing and the
    // option returns to full size.
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(option("4")->number->scale(), 1);
    EXPECT_FALSE(game().done());
    carry(*option("5"), boards[1]);
    EXPECT_TRUE(game().done());
}

TEST_F(MissingNumbers, AWrongNumberOnAQuestionMarkCostsOneAndComesBack) {
    begin();
    const auto& boards = game().boards();
    const auto blank = std::ranges::find_if(boards, [](const auto& board) { return board.blank; });
    // Takes the first option that is not the answer, so the test holds whatever numbers the level
    // offers.
    const auto wrong = std::ranges::find_if(
        game().options(), [&](const auto& option) { return option.number->text() != blank->answer; });
    carry(*wrong, *blank);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(wrong->number->scale(), 1);
    EXPECT_EQ(blank->number->text(), "?");
    // Let go on no board at all, which is not counted as a mistake.
    drag(wrong->number->frameBox().centre(), {512, 380});  // between the boards
    EXPECT_EQ(errors(), 1);

    carry(*option(blank->answer), *blank);
    EXPECT_EQ(blank->number->text(), blank->answer);
    EXPECT_TRUE(game().done());
}

TEST_F(MissingNumbers, ASecondFingerTakesNoOtherNumber) {
    begin();
    const auto& options = game().options();
    // The last argument tells the fingers apart. The first one holds a number from here until it
    // lifts at the end.
    input::fingerDown(options[0].number->frameBox().centre(), 1);
    input::fingerDown(options[1].number->frameBox().centre(), 2);
    input::fingerUp(options[1].number->frameBox().centre(), 2);
    // Full size means it was never picked up, and the number being carried is still the first
    // finger's.
    EXPECT_EQ(options[1].number->scale(), 1);
    EXPECT_EQ(game().carried().text(), options[0].number->text());
    // Lifted away from the boards, so the number goes home.
    input::fingerUp({512, 380}, 1);
    EXPECT_EQ(options[0].number->scale(), 1);
}

TEST_F(MissingNumbers, ALaterStartLevelOpensWithoutTitleOrVoice) {
    int second = 0;
    for (const WorksheetEntry& entry : WorksheetTable::entries()) {
        // The second argument of an outcome is the level to start from. Zero stays as the sign
        // that no such worksheet was found.
        if (entry.activity == "TV_MissingNumber" && std::get<int>(entry.outcomes.front().at(1)) == 2) {
            second = entry.number;
        }
    }
    ASSERT_NE(second, 0);
    open(second);
    wait(3);
    EXPECT_TRUE(shown("Select the missing number").empty());
    EXPECT_EQ(timesPlayed("Fill in blank with right answers.ogg"), 0);
    // Starting later leaves fewer levels to play, but a clean play still earns the full five
    // stars.
    EXPECT_EQ(play(second), 5);
}

TEST_F(MissingNumbers, ALevelThatCouldNeverBeFinishedIsRefused) {
    // Changes one field of the second level and reports whether the worksheet is then refused. The
    // edited part is set back into the level and the level into the entry before the file is
    // written. Every call starts from the sample entry, so changes do not add up.
    const auto isRefused = [&](const char* part, const char* field, Value value) {
        Value entry = sampleEntry("board_missingNumber.plist", "1_TO_15_MIX_M");
        Value level = entry["Level_2"];
        Value inner = level[part];
        inner.set(field, std::move(value));
        level.set(part, inner);
        entry.set("Level_2", level);
        writeData("board_missingNumber.plist", Dictionary{{"1_TO_15_MIX_M", entry}});
        return isUnavailable(board);
    };
    // A harmless change must pass; otherwise the refusals below might come from the rewriting and
    // not from the field.
    EXPECT_FALSE(isRefused("Question", "Font_Size", 70));
    EXPECT_TRUE(isRefused("Question", "Missing_Index", Array{4}));
    EXPECT_TRUE(isRefused("Options", "Numbers", Array{"1", "2"}));
    EXPECT_TRUE(isRefused("Options", "Numbers", Array{"90", "91", "92", "93"}));
    // With no answer named among the options, the level is refused as well.
    EXPECT_TRUE(isRefused("Options", "Answer_Index", Array{}));
}

}  // namespace
}  // namespace zuvo
