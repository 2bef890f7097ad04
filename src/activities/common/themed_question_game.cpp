/*
 * Reads a themed question from its record, lays it out on the board and judges taps on it.
 * `readQuestion` checks the counts and turns the right answer into an index; the constructor
 * builds the nodes in record order and then deals the options among their places. From then on
 * `tap` drives the game: a hit pulses its option and ends in `miss` or, through `answer`, in
 * `lastSuccess`. `options_` must not grow after construction, because running pulses hold
 * references into it.
 */
#include "activities/common/themed_question_game.h"

#include <fmt/core.h>

#include <array>

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/particles/particles.h"
#include "engine/text/label.h"

namespace zuvo {
namespace {

// Sizes the arrays in `dealPlaces`, whose draw masks with 3 and so yields exactly four slots;
// change them together.
constexpr std::size_t places = 4;
constexpr std::size_t mostPictures = 50;

Vec2 pairOf(const ActivityData& data, std::string_view x, std::string_view y) {
    return {data[x].real(), data[y].real()};
}

Colour colourOf(const ActivityData& data, ColourChannels channels) {
    const int red = data["Red"].integerWithin(0, 255);
    const int green = data["Green"].integerWithin(0, 255);
    const int blue = data["Blue"].integerWithin(0, 255);
    // A record with Green 10 and Blue 200 gives green 200 and blue 10 here.
    if (channels == ColourChannels::greenAndBlueSwapped) return {red, blue, green};
    return {red, green, blue};
}

ThemedQuestion::Picture pictureOf(const ActivityData& data, std::string file) {
    return {std::move(file), pairOf(data, "ScaleX", "ScaleY"), pairOf(data, "PosX", "PosY")};
}

// The child taps an option's picture.
ThemedQuestion::Picture touchablePictureOf(const ActivityData& data, std::string file) {
    // Worked out before `file` is moved into the result; as the second item inside the braces it
    // would read a moved-from name.
    Vec2 scale = touchableScale(data, "ScaleX", "ScaleY", file);
    return {std::move(file), scale, pairOf(data, "PosX", "PosY")};
}

}  // namespace

ThemedQuestion readQuestion(const ActivityData& entry, ColourChannels channels) {
    ThemedQuestion question;
    const ActivityData caption = entry["Question"];
    question.question = {.text = caption["Que"].text(),
                         .size = caption["QueSize"].integerWithin(visibleAtLeast, visibleAtMost),
                         .position = pairOf(caption, "PosX", "PosY"),
                         .colour = colourOf(caption, channels)};

    const ActivityData pictures = entry["NormalObject"];
    pictures.require(pictures.size() <= mostPictures, "has more than 50 pictures");
    for (std::size_t number = 1; number <= pictures.size(); ++number) {
        const ActivityData picture = pictures[fmt::format("Image{}", number)];
        question.pictures.push_back(pictureOf(picture, picture["imageName"].text()));
    }

    const ActivityData options = entry["Answer"];
    options.require(options.size() >= 1 && options.size() <= places, "has no options, or more than four");
    // The record counts from 1, the code from 0: RightAns 3 becomes index 2. The count was checked
    // above, so the range is not empty.
    question.right = entry["RightAns"].integerWithin(1, static_cast<int>(options.size())) - 1;
    for (std::size_t index = 0; index < options.size(); ++index) {
        const ActivityData option = options[fmt::format("Option{}", index + 1)];
        const ActivityData label = option["Label"];
        // Without its picture the right answer would have no place to be tapped.
        std::string file =
            index == question.right ? option["imageName"].touchablePicture() : option["imageName"].text();
        question.options.push_back(
            {.picture = touchablePictureOf(option, std::move(file)),
             .sound = option["SoundName"].text(),
             .caption = {.text = label["LabelName"].text(),
                         .size = label["LabelSize"].integerWithin(visibleAtLeast, visibleAtMost),
                         .position = pairOf(label, "PosX", "PosY"),
                         .scale = pairOf(label, "ScaleX", "ScaleY"),
                         .colour = colourOf(label, channels)}});
    }
    return question;
}

ThemedQuestionGame::ThemedQuestionGame(Node& board, const ThemedQuestion& question, ThemedReactions reactions,
                                       QuestionLook look)
    : board_(board), reactions_(std::move(reactions)), look_(std::move(look)) {
    const auto& caption = question.question;
    board.add<Label>(caption.text, look_.font, static_cast<float>(caption.size))
        .at(caption.position)
        .z(2)
        .colour(caption.colour)
        .dimensions({look_.captionWidth, 0})
        .align(Align::centre);

    for (const auto& picture : question.pictures) {
        board.add<Sprite>(picture.file).at(picture.position).scale(picture.scale.x, picture.scale.y).z(2);
    }

    for (std::size_t index = 0; index < question.options.size(); ++index) {
        const auto& [picture, sound, label] = question.options[index];
        // With the third of four options right, the tags are 1, 2, 3333 and 4.
        const bool right = index == question.right;
        Sprite& node = board.add<Sprite>(picture.file)
                           .at(picture.position)
                           .scale(picture.scale.x, picture.scale.y)
                           .z(2)
                           .tag(right ? rightTag : static_cast<int>(index) + 1);
        // The caption is a child of the option's picture, so it moves along when places are dealt
        // and shrinks with it in a pulse; its position is in the picture's own coordinates.
        Label& caption = node.add<Label>(label.text, look_.font, static_cast<float>(label.size))
                             .at(look_.captionsCentred ? Vec2{node.size().width / 2, node.size().height / 2}
                                                       : label.position)
                             .scale(label.scale.x, label.scale.y)
                             .colour(label.colour)
                             .align(Align::centre);
        if (look_.optionCaptionWidth > 0) caption.dimensions({look_.optionCaptionWidth, 0});
        options_.push_back({&node, picture.scale, right});
    }
    // Comes after the loop because it shuffles the positions the options have just been given.
    dealPlaces();
}

// Draws from four places until each option has one of its own.
void ThemedQuestionGame::dealPlaces() {
    std::vector<Vec2> positions;
    for (const Option& option : options_) positions.push_back(option.picture->position());
    std::array<std::size_t, places> slot{};
    std::array<bool, places> taken{};
    for (std::size_t dealt = 0; dealt < options_.size();) {
        // Three options and draws 2, 3, 2, 0, 1: the 3 is out of range and the second 2 is taken,
        // so options 2, 0 and 1 get places 0, 1 and 2. Drawing again, rather than folding 3 back
        // into range, keeps the deal even.
        const std::size_t drawn = rng::arc4random() & 3;
        if (drawn >= options_.size() || taken[drawn]) continue;
        taken[drawn] = true;
        slot[drawn] = dealt++;
    }
    for (std::size_t index = 0; index < options_.size(); ++index) {
        options_[index].picture->at(positions[slot[index]]);
    }
}

void ThemedQuestionGame::tap(Vec2 point) {
    for (Option& option : options_) {
        // Checked per option, not once per tap: after a right hit, a wrong option that overlaps it
        // further on must not count as a miss.
        if (answered_) return;  // nothing counts once the question is answered
        Sprite& picture = *option.picture;
        if (!picture.box().contains(point) || option.pulses > 0) continue;
        pulse(option);
        if (look_.tapSound) audio::play("Tap Button.ogg");
        if (option.right) {
            answer(option);
        } else {
            reactions_.miss();
        }
        if (look_.firstHitOnly) return;
    }
}

void ThemedQuestionGame::pulse(Option& option) {
    ++option.pulses;
    option.picture->run(scaleTo(0.2, option.scale.x - 0.1f, option.scale.y - 0.1f),
                        scaleTo(0.2, option.scale.x, option.scale.y), [&option] { --option.pulses; });
}

void ThemedQuestionGame::answer(Option& option) {
    // Set before the reaction runs, so a tap made from within it is already ignored.
    answered_ = true;
    option.picture->tag(answeredTag);
    board_.add<Particles>(look_.particle).at(option.picture->position()).z(50).duration(0.2);
    reactions_.lastSuccess();
}

}  // namespace zuvo
