/*
 * Runs a free colouring page: the child paints on a canvas seen through holes in a background and
 * picks from six colours. `createScene` reads the record into an `Entry`, and the constructor
 * builds the view, the buttons and the listener. A touch that begins on a button changes the
 * canvas's colour, moves go to the canvas as strokes, and the end of the touch closes the stroke.
 * Nothing here judges the painting.
 */
#include "activities/creative/alphabet_color_fill.h"

#include <fmt/core.h>

#include "activities/common/activity_data.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/text/label.h"

namespace zuvo {
namespace {

// Place, colour and button share one index, so both tables and `buttons_` must keep the same
// length and order.
constexpr std::array<float, 6> buttonX{130, 285, 440, 595, 750, 905};
constexpr std::array<Colour, 6> buttonColour{
    {{72, 0, 0}, {0, 32, 214}, {3, 169, 1}, {247, 47, 144}, {255, 55, 55}, {239, 169, 50}}};
constexpr float buttonScale = 0.8f;
constexpr std::size_t mostItems = 50;

// The items of a collection run without gaps from "Image1" to its count.
template <class Read>
auto readNumbered(const ActivityData& collection, const std::string& stem, Read read) {
    collection.require(collection.size() <= mostItems, "holds more than 50 items");
    // The element type is whatever `read` returns. An empty collection gives an empty list, so a
    // caller that needs items checks first, as `readEntry` does for its pictures.
    std::vector<decltype(read(collection))> items;
    for (std::size_t number = 1; number <= collection.size(); ++number) {
        items.push_back(read(collection[fmt::format("{}{}", stem, number)]));
    }
    return items;
}

Alphabet_ColorFill::Picture readPicture(const ActivityData& item) {
    return {.file = item["imageName"].text(),
            .position = {item["PosX"].real(), item["PosY"].real()},
            .scale = {item["ScaleX"].real(), item["ScaleY"].real()},
            .z = item["ZOrder"].integer()};
}

Colour readColour(const ActivityData& colour) {
    // The range is applied before the narrowing, so a value such as 256 can't wrap to 0.
    return {static_cast<std::uint8_t>(colour["Red"].integerWithin(0, 255)),
            static_cast<std::uint8_t>(colour["Green"].integerWithin(0, 255)),
            static_cast<std::uint8_t>(colour["Blue"].integerWithin(0, 255))};
}

Alphabet_ColorFill::Caption readCaption(const ActivityData& item) {
    return {.text = item["String"].text(),
            .position = {item["PosX"].real(), item["PosY"].real()},
            .size = static_cast<float>(item["Size"].integer()),
            .z = item["ZOrder"].integer(),
            .colour = readColour(item["Color"])};
}

Alphabet_ColorFill::Entry readEntry(const ActivityData& data) {
    const ActivityData others = data["OtherImages"];
    const ActivityData images = data["ImageData"];
    others.require(others.size() >= 1, "has no background");
    // With fewer than two pictures no hole is cut, and nothing painted could ever be seen.
    images.require(images.size() >= 2, "has no area to colour");
    // The first of the other images is the background and the rest are decorations: three images
    // leave two. `front()` relies on the check above for at least one.
    std::vector<Alphabet_ColorFill::Picture> decorations = readNumbered(others, "Image", readPicture);
    Alphabet_ColorFill::Entry entry{.background = decorations.front().file,
                                    .decorations = {decorations.begin() + 1, decorations.end()},
                                    .pictures = readNumbered(images, "Image", readPicture),
                                    .captions = readNumbered(data["LabelData"], "Label", readCaption)};
    const ActivityData single = data["singleLabel"];
    // One shared label colour replaces the captions' own, which have already been read by then.
    if (single.size() == 1) {
        const Colour colour = readColour(single["Color"]);
        for (auto& caption : entry.captions) caption.colour = colour;
    }
    return entry;
}

}  // namespace

ScenePtr Alphabet_ColorFill::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Alphabet_ColorFill>(std::move(worksheet),
                                         readEntry(ActivityData("Alphabet_Color.plist")[key]));
}

Alphabet_ColorFill::Alphabet_ColorFill(Worksheet worksheet, const Entry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "ColorFill").z(50).slideGuideIn(660).hideCharacter().freePlay()),
      canvas_(add<PaintCanvas>(PencilSound::whilePainting).z(1)) {
    hud_.doneButton.at({953, 700});
    createView(entry);
    addButtons();
    canvas_.colour(buttonColour[0]);
    listen({.began = member(&Alphabet_ColorFill::chooseColour),
            .moved = [this](const Touch& touch) { canvas_.stroke(touch); },
            .ended = [this](const Touch&) { canvas_.strokeEnded(); }});
    // The last button sets off at 1.5 s and lands half a second later, just as the instruction is
    // spoken.
    after(2.0, &Alphabet_ColorFill::sayInstruction);
}

void Alphabet_ColorFill::createView(const Entry& entry) {
    // Decorations go to 50 whatever z their record gives, while the pictures and captions below
    // keep their own.
    for (const Picture& decoration : entry.decorations) {
        add<Sprite>(decoration.file)
            .at(decoration.position)
            .scale(decoration.scale.x, decoration.scale.y)
            .z(50);
    }
    for (const Picture& picture : entry.pictures) {
        add<Sprite>(picture.file).at(picture.position).scale(picture.scale.x, picture.scale.y).z(picture.z);
    }
    for (const Caption& caption : entry.captions) {
        add<Label>(caption.text, "cars.ttf", caption.size)
            .colour(caption.colour)
            .at(caption.position)
            .z(caption.z);
    }
    Node& holes = canvas_.maskBackground(*this, entry.background, 10);
    // The first half of the pictures also cut the holes, at the same place and scale as their
    // visible copies: six pictures give three holes, seven also three, and one would give none,
    // hence the minimum of two.
    for (std::size_t index = 0; index < entry.pictures.size() / 2; ++index) {
        const Picture& picture = entry.pictures[index];
        holes.add<Sprite>(picture.file).at(picture.position).scale(picture.scale.x, picture.scale.y);
    }
}

// Each button rides on a holder that makes its entrance, so that choosing a colour, which stops the
// buttons' pulse, never stops a button on its way in.
void Alphabet_ColorFill::addButtons() {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        Node& holder = add<Node>().at({buttonX[index], -100}).z(12);
        holder.run(delay(1.0 + 0.1 * static_cast<double>(index)), jumpTo(0.5, {buttonX[index], 85}, 150, 1));
        Sprite& button = holder.add<Sprite>("fill_blank_Button_1.png").scale(buttonScale);
        button.add<Sprite>("Gray_Circle.png").at(button.size().centre()).scale(1.1).tint(buttonColour[index]);
        buttons_[index] = &button;
    }
}

// The first button under the finger wins; a touch elsewhere leaves the colour as it was, and its
// moves paint with it.
void Alphabet_ColorFill::chooseColour(const Touch& touch) {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        if (!buttons_[index]->covers(touch.point)) continue;
        playTapSound();
        // Stopping a pulse leaves a button wherever it was between 0.75 and 0.8, so the scale is
        // set back too. The chosen button is included, or a second tap on it would run two pulses
        // at once.
        for (Sprite* button : buttons_) button->stopActions(), button->scale(buttonScale);
        buttons_[index]->run(forever(scaleTo(0.3, 0.75), scaleTo(0.3, buttonScale)));
        canvas_.colour(buttonColour[index]);
        return;
    }
}

void Alphabet_ColorFill::sayInstruction() {
    // The file name holds a typographic apostrophe, written as an escape; a plain one would name
    // another file.
    audio::play("let\u2019s colour the picture.ogg");
}

}  // namespace zuvo
