/*
 * Plays the worksheet where words are dragged into the blanks of sentences, and reads back the
 * sentence text, the options and the error count. optionOf and blankOf find their targets by word
 * in the live board, and dropOn joins them into one drag. Tests that need particular sentences
 * write a list through openWith before the scene opens, and the others play the sample entry.
 */
#include "activities/blanks/fill_the_blank.h"

#include "support/app_test.h"

namespace zuvo {
namespace {

constexpr int shipAndShoe = 3094;  // "SH": three sentences, a blank each
const std::string list = "Fill_The_Blank.plist";

// The two texts must agree everywhere but in the underscores, and in these tests a blank has as
// many underscores as its word has letters: "___" stands for "cat".
Value sentence(const std::string& withBlanks, const std::string& whole) {
    return Dictionary{{"LabelSize", 44}, {"LabelWithBlank", withBlanks}, {"LabelAnswer", whole}};
}

// All options share the height 130, so x alone keeps their labels apart for the finger.
Value option(const std::string& word, float x) {
    return Dictionary{{"AnswerSize", 60}, {"AnswerLabel", word}, {"PosX", x}, {"PosY", 130.0}};
}

class WordBlanks : public AppTest {
protected:
    const Fill_The_Blank& board() const { return screen<Fill_The_Blank>(); }

    void openWith(Value questions, Value options) {
        // The list is replaced by a single "SH" entry, the key that shipAndShoe plays.
        writeData(list, Dictionary{{"SH", Dictionary{{"Question", std::move(questions)},
                                                     {"Option", std::move(options)}}}});
        open(shipAndShoe);
        wait(0.1);
    }

    // The cat and the mat in one sentence, the mat's blank at its end.
    void openCatAndMat() {
        openWith(Dictionary{{"Word1", sentence("The ___ sat on the ___", "The cat sat on the mat")}},
                 Dictionary{{"Answer1", option("hat", 200)},
                            {"Answer2", option("mat", 500)},
                            {"Answer3", option("cat", 800)}});
    }

    const Fill_The_Blank::Option& optionOf(const std::string& word) const {
        for (const auto& each : board().options()) {
            if (each.word == word) return each;
        }
        throw std::runtime_error("no option " + word);
    }
    // Gives the first blank with this answer, as the index that marker() takes too.
    std::size_t blankOf(const std::string& word) const {
        for (std::size_t k = 0; k < board().blanks().size(); ++k) {
            if (board().blanks()[k].word == word) return k;
        }
        throw std::runtime_error("no blank " + word);
    }
    void dropOn(const std::string& word, std::size_t blank) {
        // The drag starts from where the label is now, which need not be its home.
        drag(optionOf(word).label.position(), board().marker(blank).position());
    }
};

TEST_F(WordBlanks, ARightWordIsWrittenIntoItsSentenceAndLeaves) {
    open(shipAndShoe);
    wait(0.1);
    dropOn("ship", blankOf("ship"));
    EXPECT_EQ(board().sentence(0).text(), "A ship sails on the sea.");
    EXPECT_TRUE(optionOf("ship").used);
    // Nothing is left at the word's old place for a finger to take.
    EXPECT_FALSE(optionOf("ship").label.covers(optionOf("ship").home));
    EXPECT_EQ(errors(), 0);
}

TEST_F(WordBlanks, EveryReleaseThatNoBlankTakesCostsOne) {
    open(shipAndShoe);
    wait(0.1);
    dropOn("shop", blankOf("ship"));  // the length of the blank, other letters
    // The word is still on its way after 0.15 s and must be home after 0.35 s, so the two waits
    // enclose the end of the glide.
    wait(0.15);
    EXPECT_NE(optionOf("shop").label.position(), optionOf("shop").home);
    wait(0.2);
    EXPECT_EQ(optionOf("shop").label.position(), optionOf("shop").home);
    dropOn("shell", blankOf("ship"));  // another length
    EXPECT_EQ(errors(), 2);
    drag(optionOf("shoe").label.position(), {930, 390});  // between the blanks
    EXPECT_EQ(errors(), 3);
    wait(0.35);
    // A tap without any movement is also a release that no blank takes. The wait before it lets
    // the word reach home, where the tap has to find it.
    tap(optionOf("shoe").home);
    EXPECT_EQ(errors(), 4);
    EXPECT_EQ(board().sentence(0).text(), "A ____ sails on the sea.");
}

// The last blank of a sentence had no place, and two blanks filled within a second left the count behind:
// the worksheet never ended.
TEST_F(WordBlanks, TheLastTwoBlanksFilledQuicklyEndTheWorksheetAlsoAtTheSentencesEnd) {
    openCatAndMat();
    const std::size_t mat = blankOf("mat");
    const Rect sentence = board().sentence(0).frameBox();
    // The blank is the last thing in the sentence, so its marker must stand near the right edge,
    // not at the start or outside.
    EXPECT_NEAR(board().marker(mat).position().x, sentence.right(), 60);
    dropOn("mat", mat);
    EXPECT_EQ(board().sentence(0).text(), "The ___ sat on the mat");
    // No wait separates the two drops, so the second blank is filled while the first is still
    // being dealt with.
    dropOn("cat", blankOf("cat"));
    EXPECT_EQ(board().sentence(0).text(), "The cat sat on the mat");
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 1.0 + 2.0 + 0.5));
    // The worksheet ends with the spare word unused: filled blanks count, not options.
    EXPECT_FALSE(optionOf("hat").used);
}

TEST_F(WordBlanks, TwoBlanksOfASentenceFillInEitherOrder) {
    openCatAndMat();
    dropOn("cat", blankOf("cat"));
    wait(1.1);  // the layout moves the mat's marker to the new width
    // "hat" has the right length and the wrong letters. Its refusal leaves the blank open, which
    // the next drop needs.
    dropOn("hat", blankOf("mat"));
    EXPECT_EQ(errors(), 1);
    dropOn("mat", blankOf("mat"));
    EXPECT_EQ(board().sentence(0).text(), "The cat sat on the mat");
}

TEST_F(WordBlanks, AWordCaughtOnItsWayHomeStaysWithTheFinger) {
    open(shipAndShoe);
    wait(0.1);
    dropOn("shop", blankOf("ship"));
    wait(0.1);
    const Vec2 caught = optionOf("shop").label.position();
    input::fingerDown(caught);
    slide(caught, caught + Vec2{0, 100}, 40);
    // A glide home is over within 0.35 s, so one still running under the finger would have moved
    // the word by the end of this wait.
    wait(0.4);
    EXPECT_EQ(optionOf("shop").label.position(), (caught + Vec2{0, 100}));
    input::fingerUp(caught + Vec2{0, 100});
}

TEST_F(WordBlanks, AnEntryThatCouldNeverBeFinishedIsRefused) {
    // Each call writes the whole list anew, so no case inherits anything from the one before it.
    const auto refused = [&](Value questions, Value options) {
        writeData(list, Dictionary{{"SH", Dictionary{{"Question", std::move(questions)},
                                                     {"Option", std::move(options)}}}});
        return isUnavailable(shipAndShoe);
    };
    const Value cat = option("cat", 300);
    EXPECT_TRUE(refused(Dictionary{{"Word1", sentence("The cat sat.", "The cat sat.")}},
                        Dictionary{{"Answer1", cat}}));  // no blank
    EXPECT_TRUE(refused(Dictionary{{"Word1", sentence("The ___ sat.", "A cat sat.")}},
                        Dictionary{{"Answer1", cat}}));  // another sentence
    EXPECT_TRUE(refused(Dictionary{{"Word1", sentence("The ___ sat.", "The dog sat.")}},
                        Dictionary{{"Answer1", cat}}));  // no option for the blank
    EXPECT_TRUE(refused(Dictionary{{"Word1", sentence("The ___ saw the ___.", "The cat saw the cat.")}},
                        Dictionary{{"Answer1", cat}}));  // one cat for two blanks
    // The sentence refused above is accepted once a second "cat" is offered: options may repeat a
    // word, and each blank needs one of its own.
    EXPECT_FALSE(refused(Dictionary{{"Word1", sentence("The ___ saw the ___.", "The cat saw the cat.")}},
                         Dictionary{{"Answer1", cat}, {"Answer2", option("cat", 600)}}));
}

}  // namespace
}  // namespace zuvo
