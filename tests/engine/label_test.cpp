/*
 * Labels are added to the test's layer, drawn, and judged by the pixels that come back in a
 * snapshot, or by the size and boxes they report. Ink is found by exact colour, so a test gives
 * each thing it looks for a colour of its own, and blended edge pixels do not count. Expected
 * widths are measured with the same fallback font at size 100, so the tests compare layouts with
 * each other and need few fixed numbers.
 */
#include "engine/text/label.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/render/snapshot.h"
#include "engine/storage/files.h"
#include "engine/text/font_cache.h"
#include "engine/text/typeface.h"
#include "support/engine_test.h"

namespace zuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Labels : public EngineTest {
protected:
    Label& add(const std::string& text, float size, const std::string& font = "fallback.ttf") {
        return layer().add<Label>(text, font, size).at(frame::centre);
    }

    // Measured on a label that stands on no layer, so nothing is drawn. The result fits only
    // labels of size 100.
    float widthOf(const std::string& text) { return Label(text, "fallback.ttf", 100).size().width; }

    // The box around the pixels that have exactly this colour.
    static Rect inkOf(Colour colour) {
        const Image image = snapshot();
        std::optional<Rect> ink;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y) != colour) continue;
                // Image rows count down from the top, while a Rect counts up from the bottom: in a
                // frame 768 high, row 0 becomes y = 767.
                const Rect pixel{{x, image.height - 1 - y}, {1, 1}};
                // Both corners of the pixel go in, so the box ends at the pixel's far edge: one
                // lone pixel gives a box of 1 by 1.
                ink = ink.value_or(pixel).including(pixel.origin).including({pixel.right(), pixel.top()});
            }
        }
        // A colour that is nowhere in the frame gives an empty Rect, which some tests expect.
        return ink.value_or(Rect{});
    }
};

TEST_F(Labels, ALetterStandsInTheMiddleOfItsBoxWithOutlineAndShadowAroundIt) {
    Label& label = add("H", 100).colour(colours::red);
    // Taken before the effects are added, so that the last check shows that they leave the box
    // alone.
    const Rect box = label.box();
    label.outline(colours::green, 6).shadow(colours::blue, {10, -10});

    const Rect letter = inkOf(colours::red);
    EXPECT_NEAR(letter.size.height, 71, 3);
    EXPECT_LT((letter.centre() - frame::centre).length(), 8);
    EXPECT_NEAR(inkOf(colours::green).left(), letter.left() - 6, 1);
    EXPECT_NEAR(inkOf(colours::green).top(), letter.top() + 6, 1);
    // The shadow is cast by the letter with its outline: 6 for the outline and 10 for the offset
    // make 16 below the letter.
    EXPECT_NEAR(inkOf(colours::blue).bottom(), letter.bottom() - 16, 1);
    EXPECT_EQ(label.box(), box);
}

TEST_F(Labels, AGlowFadesAwayFromTheLetter) {
    add("H", 100).glow(colours::magenta);
    const int edge = static_cast<int>(inkOf(colours::white).right());
    const Image image = snapshot();
    const int middle = image.height / 2;
    EXPECT_GT(image.at(edge + 2, middle).red, 100);
    // White ink would bring green with it; magenta over black has none, so this pixel is glow
    // alone.
    EXPECT_EQ(image.at(edge + 2, middle).green, 0);
    EXPECT_EQ(image.at(edge + 12, middle), colours::black);
}

TEST_F(Labels, DevanagariIsShapedAlsoAmongLatinLetters) {
    // The three characters of "ksha" join into one sign, no wider than the first alone.
    Label& label = add("क्ष", 100, "unknown.ttf");
    // Measured before the text changes, because inkOf reads the frame as it is now.
    const float conjunct = inkOf(colours::white).size.width;
    label.text("कष");
    EXPECT_GT(conjunct, 40);
    EXPECT_LT(conjunct, 0.7 * inkOf(colours::white).size.width);

    EXPECT_NEAR(widthOf("Aक्षB"), widthOf("A") + widthOf("क्ष") + widthOf("B"), 3);
    EXPECT_GT(widthOf("क्\u200Dष"), widthOf("क्ष") + 10);  // a joiner asks for the half form
    // Asking for a font that this test never wrote must not add it to the missing files.
    EXPECT_THAT(files::missing(), IsEmpty());
}

TEST_F(Labels, WrapBetweenWordsOnly) {
    // One unit to spare, so that "one two" just fits and no further word does.
    const float room = widthOf("one two") + 1;
    const auto lines = [&](const std::string& text) {
        // A line at size 100 is 125 high, so the height divided by that counts the lines.
        return add(text, 100).dimensions({room, 0}).size().height / 125;
    };
    EXPECT_EQ(lines("one two"), 1);
    // Spaces at the end may hang over the edge without starting a line.
    EXPECT_EQ(lines("one two   "), 1);
    EXPECT_EQ(lines("one two one"), 2);
    // A word wider than the room is neither broken nor dropped; it takes a line of its own.
    EXPECT_EQ(lines("hippopotamus"), 1);
    EXPECT_EQ(lines("a hippopotamus a"), 3);
    EXPECT_EQ(lines("a\n\nb"), 3);
}

TEST_F(Labels, APartOfTheTextIsFoundWhereItStandsOnItsLine) {
    // Room for "one __" but not for "two" behind it, so the line breaks at the space with index 6.
    const float room = widthOf("one __") + 1;
    Label& label = add("one __ two", 100).dimensions({room, 300}).align(Align::centre, VerticalAlign::middle);
    const Rect gap = label.spanBox(4, 2).value();
    EXPECT_NEAR(gap.left(), std::round((room - widthOf("one __")) / 2) + widthOf("one "), 1);
    EXPECT_NEAR(gap.size.width, widthOf("__"), 1);
    EXPECT_NEAR(gap.size.height, 125, 0.5);
    // Two lines make 250 of the 300, which leaves 25 below and above: the first line spans 150 to
    // 275, counted from the label's own bottom.
    EXPECT_NEAR(gap.top(), 150 + 125, 1);  // the first of two lines, in the middle of the box

    const Rect wrapped = label.spanBox(7, 3).value();
    EXPECT_NEAR(wrapped.top(), gap.bottom(), 0.5);
    EXPECT_NEAR(wrapped.left(), std::round((room - widthOf("two")) / 2), 1);

    // Its ink lies within the box: the underscores of a label that shows nothing else.
    Label& underscores = add("__", 100).colour(colours::red);
    const Rect ink = inkOf(colours::red);
    const Rect own = underscores.spanBox(0, 2).value();
    // spanBox counts from the label's own corner, and ink from the frame's, so the corner is added
    // before they are compared.
    const Vec2 corner = underscores.box().origin;
    EXPECT_GE(ink.left(), corner.x + own.left() - 2);
    EXPECT_LE(ink.right(), corner.x + own.right() + 2);
    EXPECT_GE(ink.bottom(), corner.y + own.bottom());

    // Characters 2 to 7 take in the "t" of the second line, and one box cannot stand for parts of
    // two lines.
    EXPECT_FALSE(label.spanBox(2, 6));  // across the break
    EXPECT_FALSE(label.spanBox(8, 5));  // past the end
    EXPECT_FALSE(label.spanBox(4, 0));
}

TEST_F(Labels, TextIsAlignedWithinFixedDimensions) {
    Label& label = add("H", 40).dimensions({400, 200});
    // Around the centre (512, 384) this box reaches from 312 to 712 and from 284 to 484, the edges
    // that the ink is held against below.
    EXPECT_EQ(label.box(), Rect::around(frame::centre, {400, 200}));
    EXPECT_NEAR(inkOf(colours::white).left(), 312, 8);
    EXPECT_NEAR(inkOf(colours::white).top(), 484, 16);

    label.align(Align::right, VerticalAlign::bottom);
    EXPECT_NEAR(inkOf(colours::white).right(), 712, 8);
    EXPECT_NEAR(inkOf(colours::white).bottom(), 284, 16);
}

// The box is the lines' height, so that labels stand evenly; a descender reaches below it, and the ink says
// so.
TEST_F(Labels, TheInkIsWhereTheLettersAreDrawnDescendersIncluded) {
    for (const std::string text : {"eight", "Hy\nig"}) {
        Label& label = add(text, 60).colour(colours::red);
        const Rect ink = label.toFrame().apply(label.inkBounds());
        const Rect drawn = inkOf(colours::red);
        EXPECT_LT(ink.bottom(), label.frameBox().bottom()) << text;
        EXPECT_NEAR(ink.bottom(), drawn.bottom(), 2) << text;
        EXPECT_NEAR(ink.top(), drawn.top(), 2) << text;
        EXPECT_NEAR(ink.left(), drawn.left(), 2) << text;
        EXPECT_NEAR(ink.right(), drawn.right(), 2) << text;
        // Otherwise the red ink of the next round would include this label's.
        label.hide();
    }
    EXPECT_EQ(add("", 40).inkBounds(), Rect{});
}

TEST_F(Labels, NothingToShowIsAPoint) {
    // No text, a size below one, a size that is no number, and bytes that are not valid UTF-8.
    for (const Label* label : {&add("", 40), &add("A", 0.9F), &add("A", NAN), &add("\xFF\xC0\x80", 40)}) {
        EXPECT_EQ(label->box(), (Rect{frame::centre, {}}));
    }
    EXPECT_EQ(inkOf(colours::white), Rect{});
}

TEST_F(Labels, HugeTextsAndSizesAreBounded) {
    // The point is that this ends at all; the check below asks only that something was drawn.
    add(std::string(1'000'000, 'W'), 1e9F).outline(colours::red, 1e9F).glow(colours::blue);
    add("O", 1e9F).scale(50);
    EXPECT_NE(snapshot().pixels, std::vector(1024 * 768, colours::black));
}

TEST_F(Labels, ADamagedFontIsLoggedOnceAndTheFallbackStandsIn) {
    writeAsset("cut.ttf", files::read("fallback.ttf")->substr(0, 300));
    writeAsset("cut.fnt", "common lineHeight=");
    // Each font is asked for twice, and the exact list of complaints below allows one for each.
    for (const char* font : {"cut.ttf", "cut.ttf", "cut.fnt", "cut.fnt"}) {
        EXPECT_EQ(add("word", 100, font).size().width, widthOf("word"));
    }
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("cut.ttf"), HasSubstr("cut.fnt")));
}

TEST_F(Labels, CopiesOfAFontUnderOtherNamesShareItsParseAndOtherFontsDoNot) {
    const std::string bytes = *files::read("fallback.ttf");
    writeAsset("copy.ttf", bytes);
    std::string other = bytes;
    // Flips one bit of the last byte: the length and all earlier bytes stay equal, yet it has to
    // count as another font.
    other.back() = static_cast<char>(other.back() ^ 1);
    writeAsset("other.ttf", other);
    const auto font = cachedFont<Typeface>("fallback.ttf");
    EXPECT_EQ(cachedFont<Typeface>("copy.ttf"), font);
    EXPECT_NE(cachedFont<Typeface>("other.ttf"), font);
    EXPECT_EQ(add("word", 100, "copy.ttf").size().width, widthOf("word"));
}

TEST_F(Labels, WithoutAnyFontTextIsEmpty) {
    // Leaves only the test's own assets to read from, where no fallback font was written.
    files::setUp({assets.path()}, writable.path());
    EXPECT_EQ(add("word", 40).size(), Size{});
    EXPECT_EQ(inkOf(colours::white), Rect{});
}

TEST_F(Labels, ABitmapFontIsScaledToTheSizeAndGivesWayForLettersItLacks) {
    writePicture("blocks.png", 32, 32);
    writeAsset("blocks.fnt",
               "common lineHeight=25 base=20\npage file=\"blocks.png\"\n"
               "char id=65 x=4 y=4 width=10 height=15 xoffset=1 yoffset=5 xadvance=12\n");
    Label& label = add("AA", 40, "blocks.fnt").colour(colours::red).anchor({}).at({100, 100});
    // Size 40 over a base of 20 doubles the font: two advances of 12 make 48, and the line height
    // of 25 makes 50.
    EXPECT_EQ(label.size(), (Size{48, 50}));
    // The ink starts 1 × 2 right of 100 and ends at 100 + 24 + 2 + 20 = 146. Its top is 5 × 2
    // below 150, and 15 × 2 of height brings the bottom to 110.
    EXPECT_EQ(inkOf(colours::red), (Rect{{102, 110}, {44, 30}}));

    // One letter that the bitmap font lacks moves the whole text to the fallback, the "A" as well.
    EXPECT_EQ(label.text("Aक").fontSize(100).size().width, widthOf("Aक"));
}

}  // namespace
}  // namespace zuvo
