/*
 * Checks how pictures are loaded, measured, drawn and released, mostly through sprites placed on
 * the fixture's layer. A test writes files into the assets, adds nodes that name them, and then
 * compares points of the drawn frame, the `complaints` log and the list in `files::missing()`.
 * Opening a picture and decoding it are separate steps here, so some damage shows when the sprite
 * is made and some only when a frame is drawn.
 */
#include <gmock/gmock.h>

#include "engine/render/drawing_test.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"
#include "engine/storage/files.h"

namespace zuvo {
namespace {

using namespace colours;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Textures = DrawingTest;

// 16 x 8, blue.
constexpr auto jpeg =
    "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43\x00"
    "\x03\x02\x02\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04\x04\x05\x0A\x07\x07\x06"
    "\x08\x0C\x0A\x0C\x0C\x0B\x0A\x0B\x0B\x0D\x0E\x12\x10\x0D\x0E\x11\x0E\x0B\x0B\x10\x16\x10\x11\x13\x14"
    "\x15\x15\x15\x0C\x0F\x17\x18\x16\x14\x18\x12\x14\x15\x14\xFF\xDB\x00\x43\x01\x03\x04\x04\x05\x04\x05"
    "\x09\x05\x05\x09\x14\x0D\x0B\x0D\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\xFF\xC0\x00\x11\x08\x00\x08\x00\x10\x03\x01\x11\x00\x02\x11\x01\x03"
    "\x11\x01\xFF\xC4\x00\x15\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x09"
    "\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC4\x00"
    "\x16\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x06\x09\xFF\xC4\x00\x14"
    "\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x0C\x03\x01\x00"
    "\x02\x11\x03\x11\x00\x3F\x00\x9E\xED\x53\x43\x80\xFF\xD9"sv;

// Each file's name claims one format while its bytes may hold another: "photo.png" is given the
// JPEG above, and its size must still be read as 16 x 8.
TEST_F(Textures, TheContentDecidesTheFormat) {
    writeAsset("photo.png", jpeg);
    writePicture("logo.jpg", 30, 20, red);
    EXPECT_EQ(layer().add<Sprite>("photo.png").at({100, 100}).size(), Size(16, 8));
    EXPECT_EQ(layer().add<Sprite>("logo.jpg").at({200, 100}).size(), Size(30, 20));
    expectFrame({{100, 100, blue}, {200, 100, red}});
}

TEST_F(Textures, ABadPictureIsAnEmptySpriteAndOneLogLine) {
    writePicture("good.png", 100, 100);
    const std::string png = *files::read("good.png");
    // Cuts and forgeries of two good files. In a PNG, 8 bytes of signature and 8 of chunk header
    // come before the width and height, so a cut at 14 loses both, and replacing bytes 16 to 23
    // claims a picture of 2147483647 pixels a side while the rest stays intact.
    const std::pair<std::string, std::string> cases[] = {
        {"empty.png", ""},
        {"page.png", "<html>Not found</html>"},
        {"stub.png", png.substr(0, 14)},
        {"half.png", png.substr(0, png.size() / 2)},
        {"huge.png", std::string(png).replace(16, 8, "\x7F\xFF\xFF\xFF\x7F\xFF\xFF\xFF")},
        {"stub.jpg", std::string(jpeg.substr(0, 5))},
        {"short.jpg", std::string(jpeg.substr(0, jpeg.size() - 4))},
    };
    for (const auto& [name, bytes] : cases) {
        writeAsset(name, bytes);
        complaints.clear();
        layer().removeChildren();
        // The same bad file is asked for twice, once with a part of 50 x 50 and once whole. The
        // single complaint expected below shows that the second request logs nothing more.
        layer().add<Sprite>(name, Rect{{}, {50, 50}});
        auto& sprite = layer().add<Sprite>(name).at({100, 100});
        // A child of the empty sprite must still be drawn, at the sprite's place.
        addSquare(sprite, {}, green);

        for (const Node* node : layer().children()) EXPECT_EQ(node->size(), Size()) << name;
        expectFrame({{100, 100, green}});
        EXPECT_THAT(complaints, ElementsAre(HasSubstr(name)));
        // Names gather here from one round to the next, unlike the complaints, so the list is
        // searched for this one.
        EXPECT_THAT(files::missing(), testing::Contains(name)) << "a picture that cannot be shown is missing";
    }
}

TEST_F(Textures, DamageThatOnlyDecodingFindsIsLoggedOnce) {
    writeQuarters("good.png");
    std::string png = *files::read("good.png");
    // Skips the four letters of the chunk's type and overwrites the first eight bytes of
    // compressed data. "scramble" has eight letters too, so the length and the header still hold,
    // and making the sprite finds nothing wrong.
    writeAsset("noise.png", png.replace(png.find("IDAT") + 4, 8, "scramble"));
    layer().add<Sprite>("noise.png").at({100, 100});
    EXPECT_THAT(complaints, ElementsAre());

    // Draws once before the checked frame, so that a complaint repeated with each drawing would be
    // caught.
    snapshot();
    expectFrame({{75, 125, black}});
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("noise.png")));
    EXPECT_THAT(files::missing(), ElementsAre("noise.png"));
}

TEST_F(Textures, AMissingPictureIsNotedAndMayArriveLaterAndEachPictureBringsItsSize) {
    Sprite sprite("late.png");
    EXPECT_EQ(sprite.size(), Size());
    EXPECT_THAT(files::missing(), ElementsAre("late.png"));
    writePicture("late.png", 3, 4);
    // Asking again under the same name finds the file now: an earlier failure is not remembered as
    // final.
    EXPECT_EQ(sprite.picture("late.png").size(), Size(3, 4));
    writePicture("halves.png", 8, 2);
    EXPECT_EQ(sprite.picture("halves.png").size(), Size(8, 2));
}

TEST_F(Textures, APictureFittedIntoARoomKeepsItsProportionsAndColours) {
    // Red on the left half; on the right, columns 200 to 299 are blue but fully transparent and
    // 300 to 399 are opaque blue.
    Image halves{400, 200, std::vector(400 * 200, red)};
    for (int y = 0; y < 200; ++y) {
        for (int x = 200; x < 400; ++x) halves.pixels[y * 400 + x] = Colour(0, 0, 255, x < 300 ? 0 : 255);
    }
    ASSERT_TRUE(halves.savePng("halves.png"));
    const std::string png = files::read((files::writableDirectory() / "halves.png").string()).value();

    // The narrower ratio decides: 150 / 400 = 0.375 against 150 / 200 = 0.75, so the result is 150
    // x 75. Column 10 then comes from about column 27, 90 from 240 and 140 from 373, one in each
    // of the three bands.
    const std::optional<Image> fitted = decodePicture(pictureFittedInto(png, {150, 150}));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(Size(fitted->width, fitted->height), Size(150, 75));
    EXPECT_EQ(fitted->at(10, 40), red);
    EXPECT_EQ(fitted->at(90, 40).alpha, 0);
    EXPECT_EQ(fitted->at(140, 40), blue);

    // What fits, what is no picture and what claims too much to decode come back as they were.
    const std::string huge = std::string(png).replace(16, 8, "\x00\x00\x75\x30\x00\x00\x75\x30"sv);
    for (const std::string& bytes : {png, std::string(jpeg), std::string("the logo"), huge}) {
        EXPECT_EQ(pictureFittedInto(bytes, {400, 200}), bytes);
    }
    // Here the claimed 30000 x 30000 does exceed the room, yet the bytes come back untouched
    // instead of being decoded.
    EXPECT_EQ(pictureFittedInto(huge, {150, 150}), huge);
}

TEST_F(Textures, APurgeFreesOnlyWhatNoNodeUses) {
    writePicture("unused.png", 1, 1);
    // A weak pointer, so that the test itself does not keep the texture alive. The next load must
    // return the same object, which shows that the cache held it in between.
    const std::weak_ptr unused = Texture::load("unused.png");
    addSquare(layer(), {100, 100}, red);
    EXPECT_EQ(Texture::load("unused.png"), unused.lock());

    Texture::purgeCache();
    EXPECT_TRUE(unused.expired());
    expectFrame({{100, 100, red}});
}

TEST_F(Textures, APictureOutlivesItsContext) {
    addSquare(layer(), {100, 100}, red);
    // The square has to be drawn once before the close; otherwise the later frame would merely be
    // its first.
    snapshot();
    Gpu::close();
    expectFrame({{100, 100, red}});
}

}  // namespace
}  // namespace zuvo
