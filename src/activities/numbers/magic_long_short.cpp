/*
 * Reads two groups and their words from the plist, draws them on a magic stage, and judges each
 * drag by comparing words. While the stage is closed, touches go to it; once it opens, both words
 * rise, and a touch on a word lifts a copy while the word's own label shrinks to nothing. A drop
 * either places the word for good or counts as a wrong answer and brings the label back. `held_`
 * and the copy link the pick-up to the drop, and the activity completes when both words are
 * placed.
 */
#include "activities/numbers/magic_long_short.h"

#include <fmt/core.h>

#include <utility>

#include "activities/common/activity_data.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr const char* font = "COOPBL_0.TTF";
constexpr Colour brown{165, 80, 1};
constexpr Vec2 parked{5555, 5555};
constexpr int carriedZ = 50;
constexpr std::array<Vec2, 2> centres{{{285, 370}, {830, 370}}};
constexpr int mostPictures = 10;

LongShortEntry::Group readGroup(const ActivityData& data, const char* side, const std::string& word,
                                int count) {
    const ActivityData group = data[fmt::format("{}_image_data", side)];
    LongShortEntry::Group read{.word = word,
                               .picture = group[fmt::format("{}_image_name", side)].text(),
                               .scale = group["scale"].real()};
    // A group of none keeps the bare name from the data, since its picture is never drawn:
    // `places` stays empty, and `addGroups` adds one sprite for each place.
    if (count > 0) {
        read.picture = group[fmt::format("{}_image_name", side)].touchablePicture();
        read.scale = touchableScale(group["scale"], read.picture);
    }
    // The data counts its items from 1: a count of 2 reads Item1_x and Item1_y, then Item2_x and
    // Item2_y.
    for (int k = 1; k <= count; ++k) {
        read.places.push_back({group["PositionX"][fmt::format("Item{}_x", k)].real(),
                               group["PositionY"][fmt::format("Item{}_y", k)].real()});
    }
    return read;
}

LongShortEntry readEntry(const ActivityData& data) {
    const ActivityData words = data["panel_text"];
    const std::string left = words["text1"].text();
    const std::string right = words["text2"].text();
    // `ended` judges a drop by its text alone and relies on this check: a matching text then
    // stands for exactly one word.
    words.require(left != right, "names both groups alike, so that one could never be told from the other");
    return {.groups = {readGroup(data, "left", left, data["maxleft"].integerWithin(0, mostPictures)),
                       readGroup(data, "right", right, data["maxright"].integerWithin(0, mostPictures))},
            .fontSize = data["font_size"].visibleSize()};
}

}  // namespace

ScenePtr Magic_Long_Short::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Magic_Long_Short>(std::move(worksheet),
                                       readEntry(ActivityData("magic_long_short.plist")[key]));
}

// The constructor calls this from its initialiser list, before `words_` and `drag_` exist. So it
// uses no member of `screen` and only keeps the reference for the later call of `titleLanded`.
MagicShowLook Magic_Long_Short::look(Magic_Long_Short& screen) {
    return {.hand = "Hand.png",
            .title = "Select the right answer",
            .titleFont = font,
            .titleSize = 60,
            .titleWait = 2.5,
            .titleStays = 1.5,
            .curtainWait = 7,
            .titleLanded = [&screen] { screen.hint(); },
            .poses = MagicPoses::longShort};
}

Magic_Long_Short::Magic_Long_Short(Worksheet worksheet, const LongShortEntry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "New_Small_Big").slideGuideIn(670).z(100).hideCharacter()),
      stage_(add<MagicShowStage>(*this, look(*this))),
      drag_(carriedZ, Grip::centred) {
    // The groups go in between the stage and its front. `dragged_` must be set before the layer
    // listens, as `began` writes to it.
    addGroups(entry);
    stage_.addFront();
    dragged_ = &add<Label>("", font, 50).colour(brown).at(parked).z(carriedZ);
    listen({.began = member(&Magic_Long_Short::began),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Magic_Long_Short::ended)});
    hud_.instructionLabel.hide();
}

void Magic_Long_Short::addGroups(const LongShortEntry& entry) {
    // Only the waiting words change sides; boards, pictures and answers stay, so the order of the
    // words does not give the answer away. When `swapped` is true, side 0 yields true != true, so
    // the left group's word starts at x 770 and the right group's at 225.
    const bool swapped = randomInt(1, 2) == 2;
    for (std::size_t side = 0; side < 2; ++side) {
        const Vec2 centre = centres[side];
        add<Sprite>("magic_board.png")
            .at(centre)
            .scale(0.65f, 0.7f)
            .tag(1000 * static_cast<int>(side + 1))
            .z(1);
        const Vec2 start{(side == 0) != swapped ? 225.f : 770.f, -200};
        Word& word = words_[side];
        word.plaque = &add<Sprite>("magic_LS_Button.png").at(start).z(1);
        word.label = &add<Label>(entry.groups[side].word, font, entry.fontSize).colour(brown).at(start).z(5);
        const Vec2 above{centre.x - 48, 630};
        add<Sprite>("magic_LS_Button.png").at(above).z(1);
        word.answer =
            &add<Label>(entry.groups[side].word, font, entry.fontSize).colour(brown).at(above).z(1).hide();
    }
    // The pictures share z 1 with the boards, so they are added after both boards to lie over
    // them.
    for (const LongShortEntry::Group& group : entry.groups) {
        for (const Vec2 place : group.places) add<Sprite>(group.picture).at(place).scale(group.scale).z(1);
    }
}

void Magic_Long_Short::hint() {
    audio::play("select a right answer and drag it to right place.ogg");
}

// Plaque and label are separate nodes and need the same moves to stay together. The move is
// relative, from -200 to 58, so it must run once only: a second run would carry the words on to
// 316.
void Magic_Long_Short::raiseWords() {
    for (const Word& word : words_) {
        for (Node* node : {static_cast<Node*>(word.plaque), static_cast<Node*>(word.label)}) {
            node->run(delay(9.5), moveBy(0.7, {0, 258}));
        }
    }
}

void Magic_Long_Short::began(const Touch& touch) {
    if (stage_.closed()) {
        if (stage_.open(touch.point)) raiseWords();
        return;
    }
    // A second finger would overwrite `held_`, and the first word would stay shrunk with nothing
    // to bring it back.
    if (drag_.held()) return;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        Label& label = *words_[i].label;
        if (!label.box().contains(touch.point)) continue;
        playTapSound();
        dragged_->text(label.text()).at(touch.point);
        drag_.pickUp(*dragged_, touch);
        label.scale(0);
        held_ = i;
        return;
    }
}

void Magic_Long_Short::ended(const Touch&) {
    if (!drag_.release()) return;
    // Taken before `place` or `refuse` parks the copy. The answer label is still hidden at this
    // point, but its box already serves as the target.
    const Rect carried = dragged_->box();
    for (std::size_t j = 0; j < words_.size(); ++j) {
        const Label& answer = *words_[j].answer;
        if (carried.meets(answer.box()) && dragged_->text() == answer.text()) return place(j);
    }
    // A drop that meets neither answer also ends here, so letting go halfway counts as wrong too.
    refuse(held_);
}

// As the two words differ, `j` is also the word that was picked up; its label stays at scale 0
// from now on.
void Magic_Long_Short::place(std::size_t j) {
    dragged_->at(parked);
    words_[j].placed = true;
    words_[j].answer->show();
    words_[j].label->scale(0);
    stage_.sparkle().at(words_[j].answer->position()).restart();
    praiseAnswer();
    Skeleton& walker = stage_.walkingMagician();
    walker.clearTracks();
    walker.play("Tap").thenLoop("Tap_4");
    stage_.keepPosing(2);
    if (words_[0].placed && words_[1].placed) hud_.completeNow();
}

void Magic_Long_Short::refuse(std::size_t word) {
    dragged_->at(parked);
    words_[word].label->scale(1);
    hud_.wrongAnswer();
    stage_.walkerRefuses();
}

}  // namespace zuvo
