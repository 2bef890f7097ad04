/*
 * Checks the three screens where words are dragged into the gaps of a sentence. The helpers are
 * templates on the screen, with fill_blanks_1 as default, and reach the same kind of game through
 * each. Most tests wait until touches are on, drop words by number, then read places, colours,
 * scales and errors. One test opens no scene: it lays out each sample sentence in a label of its
 * own and measures whether the markers fit.
 */
#include "activities/blanks/fill_blanks_1.h"
#include "activities/blanks/fill_blanks_type_2.h"
#include "activities/blanks/fill_blanks_type_3.h"
#include "activities/common/hint_hand.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using Gap = SentenceBlanksGame::Gap;
using Word = SentenceBlanksGame::Answer;

constexpr int fruitAndTools = 1917;  // {"apple", "pen", "orange", "bat", "anchor"}: one gap each
constexpr int birdAndFish = 4061;    // {"WORD_MIX_1"}: two gaps
constexpr int theCat = 1939;         // the companion's {"The", "The_2"}
constexpr int thatAndThis = 2498;    // the boy and the girl's {"THAT_1", "THIS_1"}
constexpr int numbersOn = 2771;      // the boy and the girl's {"WORD_NUMBER_16_17", ...}

class SentenceBlanks : public AppTest {
protected:
    template <class Screen = fill_blanks_1>
    const SentenceBlanksGame& game() const {
        return screen<Screen>().game();
    }

    // Opens the worksheet and waits until its touches are on.
    template <class Screen = fill_blanks_1>
    void openPlayable(int worksheet) {
        open(worksheet);
        // Touches alone are not enough to wait for: the sentence must have grown to its full size
        // too. The function returns void because ASSERT_TRUE leaves the function it stands in when
        // it fails.
        ASSERT_TRUE(waitUntil([&] { return input::enabled() && game<Screen>().sentence().scale() == 1; }, 6));
    }

    template <class Screen = fill_blanks_1>
    const Word& word(int number) const {
        // Numbers count from 1, as the data's "Text1" does, so word 1 is answers()[0], and at()
        // throws for a number out of range.
        return game<Screen>().answers().at(number - 1);
    }
    template <class Screen = fill_blanks_1>
    const Gap& gap(int number) const {
        return game<Screen>().gaps().at(number - 1);
    }

    // The word rides 30 above the finger.
    template <class Screen = fill_blanks_1>
    void dropOn(int answer, int blank) {
        // The finger stops 30 below the marker so that the word itself lands on it: for a marker
        // at height 400 the finger ends at 370.
        drag(word<Screen>(answer).word.position(), gap<Screen>(blank).marker.position() - Vec2{0, 30});
    }
};

// Every sentence of the sample content, laid out as the screen lays it out: each marker stands in the
// middle of its run of underscores, on its line, and no word stands alone on the last line.
TEST_F(SentenceBlanks, EverySampleGapStandsOnItsGapInTheRenderedSentence) {
    const std::vector<std::pair<const SentenceBlanksStage*, std::string>> screens{
        {&fill_blanks_1::description(), "fill_blanks_1"},
        {&fill_blanks_type_2::description(), "fill_blanks_type_2"},
        {&fill_blanks_type_3::description(), "fill_blanks_type_3"}};
    int checked = 0;
    for (const auto& [stage, name] : screens) {
        const ActivityData data(stage->dataFile);
        for (const std::string& key : data.memberNames()) {
            const SentenceBlanksEntry entry = readSentenceBlanksEntry(data[key]);
            Label label(entry.text, stage->font(key), static_cast<float>(entry.fontSize));
            label.dimensions(entry.box).align(Align::centre, VerticalAlign::middle);
            // Spans are measured inside the label, so the box's corner on the screen must be added
            // before they compare with markers. A box of 800 by 200 centred on (512, 400) has its
            // corner at (112, 300).
            const Vec2 corner = entry.centre - entry.box.centre();
            std::size_t gap = 0;
            // Each round takes one whole run of underscores: in "The ___ sat" start is 4 and end
            // is 7. The search then goes on from end, so a run counts once, however long it is.
            for (std::size_t start = entry.text.find('_'); start != std::string::npos;
                 start = entry.text.find('_', start), ++gap) {
                // A run that closes the text has no character after it, and the search gives npos.
                // The smaller value is then the text's size, so in "on the ___" the run goes from
                // 7 to 10.
                const std::size_t end = std::min(entry.text.find_first_not_of('_', start), entry.text.size());
                // This must come before the marker is read below, since an index past the last
                // marker has nothing to read.
                ASSERT_LT(gap, entry.gaps.size()) << name << " " << key << ": more gaps than markers";
                const auto span = label.spanBox(start, end - start);
                // A run split over two lines has no single box, and so no middle to compare.
                ASSERT_TRUE(span) << name << " " << key << ": gap " << gap + 1 << " is broken over two lines";
                const Rect drawn{corner + span->origin, span->size};
                const Vec2 marker = entry.gaps[gap];
                // The tolerance goes with the size of the gap: a run 120 wide lets its marker
                // stand up to 30 to either side.
                EXPECT_NEAR(marker.x, drawn.centre().x, drawn.size.width / 4)
                    << name << " " << key << " " << gap;
                EXPECT_NEAR(marker.y, drawn.centre().y, drawn.size.height / 4)
                    << name << " " << key << " " << gap;
                start = end;
                ++checked;
            }
            // The loop has counted the runs, so this catches the opposite case, markers left over.
            EXPECT_EQ(gap, entry.gaps.size()) << name << " " << key << ": a marker without a gap";
            const std::size_t last = entry.text.find_last_of(" \n");
            // A single word has no neighbour to share a line with. At 0 the search below would
            // also start from last - 1, which wraps round to the largest value.
            if (last == std::string::npos || last == 0) continue;
            const std::size_t before = entry.text.find_last_of(" \n", last - 1);
            // This is the start of the last word but one. In "sat on mat" last is 6, before is 3
            // and from is 4, so the span to test is "on mat".
            const std::size_t from = before == std::string::npos ? 0 : before + 1;
            // A line break before the last word already puts it on its own line. After a space,
            // the last two words have one box only if they share a line.
            EXPECT_TRUE(entry.text[last] == ' ' && label.spanBox(from, entry.text.size() - from))
                << name << " " << key << ": \"" << entry.text.substr(last + 1) << "\" stands alone";
        }
    }
    // Without this, lists that gave no gaps at all would pass with nothing measured.
    EXPECT_GT(checked, 200);
}

TEST_F(SentenceBlanks, TouchesWaitFiveSecondsAndARightWordStaysInItsGap) {
    open(birdAndFish);
    wait(4.8);
    EXPECT_FALSE(input::enabled());
    // Together with the wait above, this puts the start of touches between 4.8 and 5.1 s after
    // opening.
    ASSERT_TRUE(waitUntil(input::enabled, 0.3));
    dropOn(1, 1);
    EXPECT_TRUE(word(1).closed);
    EXPECT_EQ(word(1).word.position(), gap(1).marker.position());
    EXPECT_EQ(word(1).word.colour(), (Colour{0, 76, 196}));
    EXPECT_EQ(word(1).word.scale(), 1);
    dropOn(1, 2);  // a placed word moves no more
    EXPECT_EQ(word(1).word.position(), gap(1).marker.position());
    EXPECT_EQ(errors(), 0);
}

TEST_F(SentenceBlanks, AWrongGapCostsOneAndAStrayDropNothing) {
    openPlayable(birdAndFish);
    takeSounds();
    dropOn(3, 1);  // a distractor
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(word(3).word.colour(), colours::white);
    EXPECT_EQ(word(3).word.scale(), 1);
    // The glide home after a wrong gap must be over in this time.
    wait(0.35);
    EXPECT_EQ(word(3).word.position(), word(3).home);

    dropOn(1, 1);
    dropOn(2, 1);  // a filled gap still judges
    EXPECT_EQ(errors(), 2);

    drag(word(2).word.position(), {512, 250});
    EXPECT_EQ(errors(), 2);
    // No wait comes before this check: a stray drop puts the word home at once, where a wrong gap
    // lets it glide. It also goes back to 0.9, while the wrong gap above left its word at 1.
    EXPECT_EQ(word(2).word.position(), word(2).home);
    EXPECT_EQ(word(2).word.scale(), 0.9F);
    EXPECT_EQ(word(2).word.colour(), colours::white);
}

TEST_F(SentenceBlanks, WhenEveryGapIsFilledTheLeftoverWordsClose) {
    openPlayable(birdAndFish);
    dropOn(1, 1);
    dropOn(2, 2);
    // Words 3 and 4 belong to no gap. They close with the last gap, so they cannot be played while
    // the stars are on their way.
    EXPECT_TRUE(word(3).closed);
    EXPECT_TRUE(word(4).closed);
    EXPECT_TRUE(waitUntil([&] { return stars() == 5; }, 1.2 + 2.0 + 0.2));
}

// The hand used to show the fourth word, which is never gap 1's.
TEST_F(SentenceBlanks, TheHandShowsTheFirstWordsWayIntoTheFirstGap) {
    open(fruitAndTools);
    wait(3.05);
    const HintHand& hand = *nodes<HintHand>().at(0);
    EXPECT_TRUE(hand.visible());
    EXPECT_EQ(hand.position(), word(1).home);
    // The hand reaches the gap about 4.45 s after opening, before touches come on.
    wait(1.4);
    EXPECT_EQ(hand.position(), gap(1).marker.position());
    EXPECT_EQ(timesPlayed("select the right answer and fill the blanks.ogg"), 1);
}

// A word used to glide on home under the finger that had caught it.
TEST_F(SentenceBlanks, AWordCaughtOnItsWayHomeStaysWithTheFinger) {
    openPlayable(birdAndFish);
    dropOn(3, 1);
    wait(0.1);
    const Vec2 caught = word(3).word.position();
    input::fingerDown(caught);
    slide(caught, caught + Vec2{0, 100}, 40);
    wait(0.5);
    // The finger has moved by 100 and the word rides 30 above it, which gives 130.
    EXPECT_EQ(word(3).word.position(), (caught + Vec2{0, 130}));
    input::fingerUp(caught + Vec2{0, 100});
}

TEST_F(SentenceBlanks, EachKeyIsASceneOfItsOwnAndEveryKeyCounts) {
    openPlayable(fruitAndTools);
    // This mistake in the first key has to last through the four keys that follow.
    dropOn(2, 1);
    std::vector<ActivityKey> played;
    for (int key = 0; key < 5; ++key) {
        if (key > 0) {
            // A new scene brings a new game, so a changed address shows that the next key is up.
            // The old pointer is only compared, since its game may be gone by then.
            const SentenceBlanksGame* before = &game();
            wait(1.1);
            EXPECT_EQ(&game(), before);
            // The change must come between 1.1 and 1.3 s after the gap was filled: not earlier, so
            // the filled sentence stays in view.
            ASSERT_TRUE(waitUntil([&] { return &game() != before; }, 0.2));
            EXPECT_FALSE(input::enabled());
            ASSERT_TRUE(waitUntil([&] { return input::enabled(); }, 5.1));
            // The hand shows the way in the first key only.
            EXPECT_FALSE(nodes<HintHand>().at(0)->visible());
            EXPECT_EQ(errors(), 1);  // the first key's wrong drop
        }
        played.push_back(screen<fill_blanks_1>().game().entry().answers[0]);
        // A second mistake, in the last key, makes two in all, and the worksheet still earns 4
        // stars.
        if (key == 4) dropOn(3, 1);
        dropOn(1, 1);
    }
    EXPECT_EQ(played, (std::vector<ActivityKey>{"apple", "pen", "orange", "bat", "anchor"}));
    // No star may show in the first 3.1 s after the last right drop, and then one must within 0.3
    // s.
    EXPECT_FALSE(waitUntil([&] { return stars() > 0; }, 1.2 + 2.0 - 0.1));
    EXPECT_TRUE(waitUntil([&] { return stars() > 0; }, 0.3));
    EXPECT_EQ(stars(), 4);
    // The instruction is spoken once for the whole worksheet, not once for each of its five
    // scenes.
    EXPECT_EQ(timesPlayed("select the right answer and fill the blanks.ogg"), 1);
}

TEST_F(SentenceBlanks, AnEntryThatCouldNeverBeFinishedIsRefused) {
    const std::string list = "fill_blanks_type1.plist";
    // Starts from the good sample entry each time, so a refusal can only come from the one change
    // that damage makes. The last case changes nothing and must open.
    const auto refused = [&](const std::function<void(Value&)>& damage) {
        Value entry = sampleEntry(list, "WORD_MIX_1");
        damage(entry);
        writeData(list, Dictionary{{"WORD_MIX_1", entry}});
        return isUnavailable(birdAndFish);
    };
    // The sentence has two gaps, so neither 0 nor 5 agrees with it.
    EXPECT_TRUE(refused([](Value& entry) { entry.set("Noof_blank", 0); }));
    EXPECT_TRUE(refused([](Value& entry) { entry.set("Noof_blank", 5); }));
    EXPECT_TRUE(refused([](Value& entry) {
        Value answers = entry["AnsText"];
        answers.set("Text3", entry["AnsText"]["Text1"]);  // a word that looks right, and counts as wrong
        entry.set("AnsText", answers);
    }));
    EXPECT_TRUE(refused([](Value& entry) {
        Value sizes = entry["AnsSize"];
        // One word with no size is enough to refuse the entry.
        sizes.set("font2", 0);
        entry.set("AnsSize", sizes);
    }));
    EXPECT_FALSE(refused([](Value&) {}));
}

TEST_F(SentenceBlanks, TheCompanionsWordsAreBrownUntilPlacedSmallAndWhite) {
    openPlayable<fill_blanks_type_2>(theCat);
    const Colour brown{177, 74, 35};
    dropOn<fill_blanks_type_2>(2, 1);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(word<fill_blanks_type_2>(2).word.colour(), brown);
    // On this screen the word is still gliding after 0.25 s and home by 0.55 s. The wait of 0.35 s
    // that suits the first screen is not known to be enough here.
    wait(0.25);
    EXPECT_NE(word<fill_blanks_type_2>(2).word.position(), word<fill_blanks_type_2>(2).home);
    wait(0.3);
    EXPECT_EQ(word<fill_blanks_type_2>(2).word.position(), word<fill_blanks_type_2>(2).home);

    dropOn<fill_blanks_type_2>(1, 1);
    EXPECT_EQ(word<fill_blanks_type_2>(1).word.colour(), colours::white);
    // A placed word shrinks here, while on the first screen it stays at 1.
    EXPECT_EQ(word<fill_blanks_type_2>(1).word.scale(), 0.65F);
    EXPECT_EQ(screen<fill_blanks_type_2>().character().position(), (Vec2{143, 300}));
}

TEST_F(SentenceBlanks, BetweenTheBoyAndTheGirlAFilledGapVanishesAndTheWordTakesTheSentencesSize) {
    openPlayable<fill_blanks_type_3>(numbersOn);
    const SentenceBlanksEntry& entry = game<fill_blanks_type_3>().entry();
    EXPECT_EQ(gap<fill_blanks_type_3>(1).marker.scale(), 0.5F);
    dropOn<fill_blanks_type_3>(1, 1);
    EXPECT_EQ(gap<fill_blanks_type_3>(1).marker.scale(), 0);
    // The word is drawn at its own size and scaled to match the sentence: a word of size 80 in a
    // sentence of size 40 would get 0.5.
    EXPECT_FLOAT_EQ(word<fill_blanks_type_3>(1).word.scale(),
                    static_cast<float>(entry.fontSize) / static_cast<float>(entry.answerSizes[0]));
    // Over the vanished gap there is nothing to judge a word by.
    drag(word<fill_blanks_type_3>(3).word.position(),
         gap<fill_blanks_type_3>(1).marker.position() - Vec2{0, 30});
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(word<fill_blanks_type_3>(3).word.position(), word<fill_blanks_type_3>(3).home);
    // The second gap is still open, so the same kind of wrong word is judged there and costs one.
    dropOn<fill_blanks_type_3>(4, 2);
    EXPECT_EQ(errors(), 1);
}

TEST_F(SentenceBlanks, TheBoyAndTheGirlsGapsAreLargerOutsideSums) {
    openPlayable<fill_blanks_type_3>(thatAndThis);
    // The same screen gives its gaps 0.5 in the worksheet of numbers, so the scale depends on the
    // key being played.
    EXPECT_EQ(gap<fill_blanks_type_3>(1).marker.scale(), 0.9F);
    EXPECT_EQ(screen<fill_blanks_type_3>().boy().position(), (Vec2{97, 179}));
    EXPECT_EQ(screen<fill_blanks_type_3>().girl().position(), (Vec2{929, 179}));
}

}  // namespace
}  // namespace zuvo
