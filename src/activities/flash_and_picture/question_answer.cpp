/*
 * Shows a question with pictures and up to four answer boxes, and waits for the right one to be
 * tapped. readEntry turns the data into an entry, from which the constructor builds the boxes in
 * data order and marks the right one by its index. dealOptions then shuffles pointers to them, so
 * the mark stays with its box wherever it lands. judge ignores a box that is moving and, after
 * accept, any further touch.
 */
#include "activities/flash_and_picture/question_answer.h"

#include <fmt/core.h>

#include <array>

#include "activities/common/activity_data.h"
#include "activities/common/shuffle.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

using Piece = Question_Answer::Piece;

// The resting places from top to bottom. Their number is also the limit that readEntry sets for
// the options.
constexpr std::array<Vec2, 4> slots{{{68, 506}, {68, 382}, {68, 270}, {68, 155}}};

// The last argument names the key of the size. For a text it is the font size, for a picture the
// side of the square it is fitted into.
Piece readPiece(const ActivityData& data, std::string_view name, std::string_view size) {
    return {data[name].text(),
            {data["PosX"].integer(), data["PosY"].integer()},
            static_cast<float>(data[size].integerWithin(visibleAtLeast, visibleAtMost))};
}

Question_Answer::Entry readEntry(const ActivityData& data) {
    const ActivityData question = data["Question"];
    Question_Answer::Entry entry{
        .question = readPiece(question, "Que", "QueSize"),
        .colour = {question["Red"].integer(), question["Green"].integer(), question["Blue"].integer()}};

    const ActivityData pictures = data["NormalObject"];
    for (std::size_t number = 1; number <= pictures.size(); ++number) {
        entry.pictures.push_back(
            readPiece(pictures[fmt::format("Image{}", number)], "imageName", "ImageSize"));
    }

    const ActivityData options = data["Answer"];
    options.require(options.size() <= slots.size(), "has more options than there are slots");
    // The data counts from 1 and the code from 0: an answer given as 3 becomes index 2.
    entry.right = data["RightAns"].integerWithin(1, static_cast<int>(options.size())) - 1;
    for (std::size_t index = 0; index < options.size(); ++index) {
        const ActivityData option = options[fmt::format("Option{}", index + 1)];
        const ActivityData box = option["PanalBox"];
        // Only the right box has to be touchable for the activity to end, so only its picture is
        // read through touchablePicture.
        entry.options.push_back({.box = index == entry.right ? box.touchablePicture() : box.text(),
                                 .item = readPiece(option, "BoxItem", "Size"),
                                 .isText = option["Lable"].flag(),
                                 .sound = option["SoundName"].text()});
    }
    return entry;
}

void addPicture(Node& parent, const Piece& piece) {
    Sprite& picture = parent.add<Sprite>(piece.name).at(piece.position);
    picture.scale(StarCount::scaleToFit(picture, piece.size, piece.size));
}

Label& addText(Node& parent, const Piece& piece, float lineWidth) {
    return parent.add<Label>(piece.name, "GROBOLD.ttf", piece.size)
        .at(piece.position)
        .dimensions({lineWidth, 0});
}

}  // namespace

ScenePtr Question_Answer::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Question_Answer>(std::move(worksheet),
                                      readEntry(ActivityData("Question_Answer.plist")[key]));
}

// boxes_ has to be complete before dealOptions runs. That method keeps pointers and references to
// its elements, which would dangle if the vector grew afterwards.
Question_Answer::Question_Answer(Worksheet worksheet, const Entry& entry)
    : rightSound_(entry.options.at(entry.right).sound),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "select_answer").z(50).slideGuideIn(660).hideCharacter()),
      sparkles_(add<Particles>("sparkles.plist").at({529, 338}).z(5000).stop()) {
    addScenery();
    addText(*this, entry.question, 480).align(Align::left).colour(entry.colour);
    for (const Piece& picture : entry.pictures) addPicture(*this, picture);
    for (const Option& option : entry.options) boxes_.push_back({.node = &addOption(option)});
    boxes_.at(entry.right).right = true;
    dealOptions();

    listen({.began = member(&Question_Answer::judge)});
    hud_.allInput(true);
}

void Question_Answer::addScenery() {
    add<Sprite>("Cloude_background.jpg").at(frame::centre);
    // The first lap runs from x = 0 to 1500. Later ones start at -200 and end at 1300.
    add<Sprite>("Question_Ans_cloud.png")
        .at({0, 726})
        .run(forever(moveBy(17, {1500, 0}), place({-200, 726})));
    add<Sprite>("Question_Ans_tree.png").at({219, 384});
    add<Sprite>("Question_Ans_tree2.png").at({907, 513});
    add<Sprite>("Question_Ans_penal.png").at({577, 125});
    add<Sprite>("Question_Ans_sun.png").at({778, 669});
}

// Text or picture becomes a child of the box, so it slides and shrinks with it, and its position
// is relative to the box.
Node& Question_Answer::addOption(const Option& option) {
    Sprite& box = add<Sprite>(option.box);
    if (option.isText) {
        addText(box, option.item, 110).align(Align::centre).colour(colours::yellow);
    } else {
        addPicture(box, option.item);
    }
    return box;
}

void Question_Answer::dealOptions() {
    std::vector<Box*> dealt;
    for (Box& box : boxes_) dealt.push_back(&box);
    dealt = shuffled(dealt);
    Seconds wait = 0;
    for (std::size_t slot = 0; slot < dealt.size(); ++slot) {
        wait += 0.2;
        Box& box = *dealt[slot];
        // Starts left of the view at the height of its slot, so the box slides in level. With four
        // options the last waits 0.8 seconds and lands after 1.3.
        box.node->at({-300, slots.at(slot).y});
        box.node->run(delay(wait), moveTo(0.5, slots.at(slot)).eased(ease::bounceOut),
                      [&box] { box.moving = false; });
    }
}

void Question_Answer::judge(const Touch& touch) {
    if (answered_) return;
    for (Box& box : boxes_) {
        if (!box.node->covers(touch.point) || box.moving) continue;
        playTapSound();
        // Shuts the box to touches for the 0.4 seconds of its bounce, so a quick second tap on a
        // wrong box is not counted as another error.
        box.moving = true;
        box.node->run(scaleTo(0.2, 0.9), scaleTo(0.2, 1), [&box] { box.moving = false; });
        if (box.right) {
            accept(*box.node);
        } else {
            hud_.wrongAnswer();
        }
    }
}

void Question_Answer::accept(const Node& box) {
    // From here on judge returns at once, so the praise and the completion cannot be set off by a
    // later touch.
    answered_ = true;
    // Box and sparkles are both children of this layer, so the position can be used as it is.
    sparkles_.at(box.position()).restart();
    audio::play(rightSound_);
    after(0.3, praiseAnswer);
    hud_.completeNow();
}

}  // namespace zuvo
