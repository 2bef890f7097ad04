/*
 * Tests two colouring pages, one with pencils and one with colour buttons. Paint is checked by
 * reading pixels from snapshots taken before and after a stroke, and praise and pencil noises by
 * the sounds played. The page of the disc is built from data written before it is opened, so that
 * the tests know which points lie on the picture, beside it and under its outline.
 */
#include <algorithm>
#include <set>

#include "activities/creative/alphabet_color_fill.h"
#include "activities/creative/color_fill.h"
#include "engine/render/snapshot.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

// Counts each time one of these seven is played, so the same praise heard twice counts as two.
int praiseCount(const std::vector<std::string>& sounds) {
    const std::set<std::string> praise{"perfect.ogg",   "Vary_Good.ogg", "Well_Done.ogg", "amzing.ogg",
                                       "Excellent.ogg", "GOOD_JOB.ogg",  "owsome.ogg"};
    return static_cast<int>(
        std::ranges::count_if(sounds, [&](const auto& sound) { return praise.contains(sound); }));
}

class Colouring : public AppTest {
protected:
    int worksheetOfDisc() { return worksheetOf("Color_Fill", "pelvoni"); }
    Color_Fill& page() { return screen<Color_Fill>(); }
    static Colour pixel(const Image& image, Vec2 point) {
        // Image rows run down from the top while y runs up from the bottom: y 400 is row 367 of
        // 768. Fractions are cut off.
        return image.at(static_cast<int>(point.x), 767 - static_cast<int>(point.y));
    }
    static bool near(Colour seen, Colour wanted) {  // the surface keeps four bits a channel
        // Four bits give 16 levels from 0 to 255, which lie 17 apart, so a stored channel is off
        // by no more than that.
        return std::abs(seen.red - wanted.red) <= 17 && std::abs(seen.green - wanted.green) <= 17 &&
               std::abs(seen.blue - wanted.blue) <= 17;
    }
};

// A page of one white disc of radius 58 about (400, 400), whose outline is a white dot of radius 12 at its
// centre: what is painted shows only on the disc, and never over the dot.
class ColouringADisc : public Colouring {
protected:
    ColouringADisc() {
        writeData("ColorZone.plist", Dictionary{{"pelvoni", Dictionary{{"Image_white", "Gray_Circle.png"},
                                                                       {"Image_outline", "dummy_dot.png"},
                                                                       {"Posx", 400},
                                                                       {"Posy", 400}}}});
        open(worksheetOfDisc());
        wait(5);
    }
};

TEST_F(ColouringADisc, PaintShowsOnThePictureOnlyAndUnderItsOutline) {
    const Image before = snapshot();
    tap(page().pencil(4));  // red
    // The first stroke passes 25 above the centre, on the disc but clear of the dot of radius 12.
    // The second runs straight across the dot. Both begin and end outside the disc, which reaches
    // from x 342 to 458.
    drag({300, 425}, {500, 425}, 20);
    drag({300, 400}, {500, 400}, 20);
    const Image after = snapshot();

    EXPECT_TRUE(near(pixel(after, {400, 425}), {255, 0, 0}));        // on the disc
    EXPECT_EQ(pixel(after, {320, 425}), pixel(before, {320, 425}));  // beside it, the background
    EXPECT_EQ(pixel(after, {400, 400}), pixel(before, {400, 400}));  // the outline lies over the paint
    // Guards the comparison above: had the point been red before, equal pixels would prove
    // nothing.
    EXPECT_FALSE(near(pixel(after, {400, 400}), {255, 0, 0}));
}

TEST_F(ColouringADisc, ShortMovesPaintOnlyOnceTheyAddUpToMoreThanAUnit) {
    tap(page().pencil(9));  // blue
    // One move of 2.5 units is past the limit by itself and paints at once.
    drag({380, 380}, {382.5, 380}, 2.5);
    EXPECT_TRUE(near(pixel(snapshot(), {381, 380}), {0, 0, 255}));

    // A slow finger, half a unit a frame: its moves reach the page in steps of just over one unit.
    drag({420, 380}, {432, 380}, 0.5);
    EXPECT_TRUE(near(pixel(snapshot(), {426, 380}), {0, 0, 255}));

    // A tap has no movement to add up, so it leaves no paint.
    tap({440, 360});
    EXPECT_FALSE(near(pixel(snapshot(), {440, 360}), {0, 0, 255}));
}

TEST_F(ColouringADisc, PraiseComesWhenPaintingStartsAndThenAtMostEveryFiveSeconds) {
    // Empties the record of sounds, so that only praise from the strokes below is counted.
    takeSounds();
    drag({600, 600}, {640, 600}, 10);  // outside the picture counts too
    drag({380, 400}, {420, 400}, 10);
    EXPECT_EQ(praiseCount(takeSounds()), 1);
    // Without this pause the next stroke would fall within the five seconds and stay without
    // praise.
    wait(5);
    drag({380, 400}, {420, 400}, 10);
    EXPECT_EQ(praiseCount(takeSounds()), 1);
}

TEST_F(ColouringADisc, APencilIsChosenByItsBodyAndPulsesUntilAnotherIs) {
    tap(page().pencil(3));
    EXPECT_EQ(page().selectedPencil(), 3);
    // A touch away from the pencils must leave the choice alone.
    tap({600, 600});
    EXPECT_EQ(page().selectedPencil(), 3);
    // Lets the pulse get under way. Choosing the same pencil again must start it from the base
    // scale of 0.7, or the pencil would change size with repeated taps.
    wait(0.3);
    tap(page().pencil(3));
    EXPECT_FLOAT_EQ(page().pencil(3).scale(), 0.7f);
    EXPECT_TRUE(page().pencil(3).runsAction());
    EXPECT_FALSE(page().pencil(1).runsAction());
}

TEST_F(ColouringADisc, DoneEndsTheFreePlayWithFiveStars) {
    ASSERT_TRUE(playToStars(*this));
    EXPECT_EQ(stars(), 5);
    EXPECT_EQ(errors(), 0);
}

TEST_F(Colouring, APageWithNothingToColourIsNotAvailable) {
    Value entry = sampleEntry("ColorZone.plist", "pelvoni");
    // The rest of the sample entry stays as it is, so the missing picture alone makes the page
    // unavailable.
    entry.set("Image_white", "lost.png");
    writeData("ColorZone.plist", Dictionary{{"pelvoni", entry}});
    EXPECT_TRUE(isUnavailable(worksheetOfDisc()));

    Value letter = sampleEntry("Alphabet_Color.plist", "Game_1");
    Value images = letter["ImageData"];
    // Only the first image is kept, and that alone leaves nothing to colour.
    letter.set("ImageData", Dictionary{{"Image1", images["Image1"]}});
    writeData("Alphabet_Color.plist", Dictionary{{"Game_1", letter}});
    EXPECT_TRUE(isUnavailable(worksheetOf("Alphabet_ColorFill", "Game_1")));
}

class AlphabetColouring : public AppTest {
protected:
    // Does not wait, because one test needs the buttons while they are still jumping in; the
    // others wait three seconds themselves.
    AlphabetColouring() { open(worksheetOf("Alphabet_ColorFill", "Game_1")); }
    Alphabet_ColorFill& page() { return screen<Alphabet_ColorFill>(); }
};

TEST_F(AlphabetColouring, AColourChosenWhileTheButtonsJumpInLeavesThemAllInPlace) {
    wait(1.55);  // the first has arrived, the last is on its way
    tap(page().button(1));
    wait(1.0);
    // The pulse of the chosen button must not replace the jump of any button, its own included, or
    // that button would stop short of its row.
    for (int number = 1; number <= 6; ++number)
        EXPECT_NEAR(page().button(number).frameBox().centre().y, 85, 1);
    EXPECT_TRUE(page().button(1).runsAction());
}

TEST_F(AlphabetColouring, PaintsInTheFirstColourUntilAnotherIsChosen) {
    wait(3);
    EXPECT_EQ(page().currentColour(), (Colour{72, 0, 0}));
    tap(page().button(4));
    EXPECT_EQ(page().currentColour(), (Colour{247, 47, 144}));
    EXPECT_EQ(timesPlayed("Tap Button.ogg"), 1);
}

TEST_F(AlphabetColouring, ThePencilIsHeardAtMostOnceInItsLength) {
    wait(3);
    drag({200, 450}, {400, 450}, 20);
    // Follows while the sound of the first stroke is still running, so it adds no second one.
    drag({200, 500}, {400, 500}, 20);
    EXPECT_EQ(timesPlayed("pencil_color.ogg"), 1);
    wait(1.4);
    drag({200, 450}, {400, 450}, 20);
    EXPECT_EQ(timesPlayed("pencil_color.ogg"), 2);
}

}  // namespace
}  // namespace zuvo
