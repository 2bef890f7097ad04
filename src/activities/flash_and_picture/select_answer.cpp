/*
 * Runs one screen of the word-dragging game from an entry of select_ans.plist. A cover picture
 * plays first; when it has gone, hint pops up the panels and words and, on the first screen,
 * starts the guiding hand. Touches go from pickUp through drag_ to drop, which either sends a
 * label home or passes it to accept. The second accepted label leads to nextScreenOrFinish, which
 * builds the scene for the next index or finishes the worksheet. A label, its name panel and its
 * placed_ flag share one index, and the checks rely on that.
 */
#include "activities/flash_and_picture/select_answer.h"

#include <fmt/core.h>

#include "activities/common/activity_data.h"
#include "app/navigation.h"
#include "app/shared_state/sound.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int largestGroup = 19;
constexpr int placedOpacity = 254;
constexpr int labelZ = 5;
constexpr int behindAll = -1000;

// The child names a group by its pictures: a group that has any must show them.
void readGroup(const ActivityData& entry, const std::string& side, std::vector<PlacedPicture>& pictures) {
    // For "left" this reads "maxleft" and "left_image_data"; its third item then takes "Item3_x"
    // and "Item3_y", counted from 1.
    const int count = entry["max" + side].integerWithin(0, largestGroup);
    const ActivityData group = entry[side + "_image_data"];
    const ActivityData name = group[side + "_image_name"];
    // An empty group takes the plain readers, here and for the scale, since it has no picture that
    // must be touchable. The loop below then adds nothing.
    const std::string file = count > 0 ? name.touchablePicture() : name.text();
    const ActivityData xs = group["PositionX"];
    const ActivityData ys = group["PositionY"];
    const float scale = count > 0 ? touchableScale(group["scale"], file) : group["scale"].real();
    for (int item = 1; item <= count; ++item) {
        const Vec2 position{xs[fmt::format("Item{}_x", item)].real(),
                            ys[fmt::format("Item{}_y", item)].real()};
        pictures.push_back({file, position, scale});
    }
}

select_answer::Entry readEntry(const ActivityData& data) {
    select_answer::Entry entry{
        .words = {data["panel_text"]["text1"].text(), data["panel_text"]["text2"].text()},
        .fontSize = data["font_size"].integerWithin(visibleAtLeast, visibleAtMost)};
    readGroup(data, "left", entry.pictures);
    readGroup(data, "right", entry.pictures);
    return entry;
}

Action popIn(Seconds wait, float scale = 1) {
    // backOut runs a little past the target scale before it settles there. The nodes it is used on
    // start at scale 0.
    return sequence(delay(wait), scaleTo(1.0, scale).eased(ease::backOut));
}

}  // namespace

ScenePtr select_answer::createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet) {
    const auto entries = readEntries("select_ans.plist", keys, readEntry);
    if (index >= entries.size()) throw WorksheetUnavailable("its key list is empty");
    // entries ends with this call, so the constructor takes what it needs from the entry and keeps
    // no reference to it.
    return makeScene<select_answer>(std::move(worksheet), keys, index, entries[index]);
}

// The class declares worksheet_ ahead of hud_, and members are built in that order. StarCount must
// be given the member, since the parameter has been moved from by then.
select_answer::select_answer(Worksheet worksheet, ActivityKeyList keys, std::size_t index, const Entry& entry)
    : keys_(std::move(keys)),
      index_(index),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "select_answer").z(1000).slideGuideIn(670).hideCharacter()),
      burst_(add<Particles>("toolComplete.plist").z(20).stop()),
      hand_(add<HintHand>().z(500).hide()),
      character_(add<ActivityCharacter>().at({90, -30}).scale(-0.55, 0.55).z(6)) {
    playIntro();
    add<Sprite>("Answer_Selection_background_2.jpg").at(frame::centre).z(1);
    addWordsAndPanels(entry);
    for (const PlacedPicture& picture : entry.pictures) picture.addTo(*this).z(3);
    // labels_ holds null pointers until addWordsAndPanels has run, so the hand cannot be placed
    // earlier.
    hand_.at(labels_[0]->position());
    character_.loop("Idle");
    character_.idleEvery(randomInt(3, 5));

    listen({.began = member(&select_answer::pickUp),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&select_answer::drop)});
    hud_.allInput(true);
    hud_.after(1.0, &StarCount::openAllInput);
    if (index_ == 0) sayInstruction(*this, "select a right answer and drag it to right place.ogg");
}

void select_answer::playIntro() {
    // At z 10 it covers the pictures (3), words (5) and mascot (6) while it plays. hint is the
    // last step of the run, so nothing pops up unseen behind the cover.
    add<Sprite>("select_answer_background.jpg")
        .at({512, 350})
        .z(10)
        .run(together(moveTo(2.0, frame::centre), scaleTo(2.0, 1.2)), disappear(),
             member(&select_answer::hint));
}

// The panels lie behind the background, which pictures them: they only take the drops.
void select_answer::addWordsAndPanels(const Entry& entry) {
    const auto addPanel = [this](Vec2 position) {
        return &add<Sprite>("ans_select_penal.png").at(position).scale(0).z(-3);
    };
    namePanels_ = {addPanel({357, 655}), addPanel({690, 655})};
    labelPanels_ = {addPanel({349, 72}), addPanel({672, 72})};

    const bool inOrder = rng::odd();
    for (std::size_t side = 0; side < labels_.size(); ++side) {
        // The toss swaps places, not indices. When inOrder is false, side 0 starts at x 680 and
        // side 1 at 345, yet labels_[0] still holds the left group's word.
        const bool startsLeft = (side == 0) == inOrder;
        labels_[side] = &add<Label>(entry.words[side], "cars.ttf", static_cast<float>(entry.fontSize))
                             .dimensions({302, 224})
                             .align(Align::centre, VerticalAlign::middle)
                             .colour({87, 0, 5})
                             .at({startsLeft ? 345 : 680, 67})
                             .scale(0)
                             .z(labelZ);
    }
}

void select_answer::hint() {
    labelPanels_[0]->run(popIn(0.5, 1.1));
    labelPanels_[1]->run(popIn(0.7));
    labels_[0]->run(popIn(0.9));
    labels_[1]->run(popIn(1.2));
    namePanels_[0]->run(popIn(1.4));
    namePanels_[1]->run(popIn(1.6));

    if (index_ > 0) {
        hand_.z(behindAll);
        return;
    }
    // labels_[0] belongs on namePanels_[0], so the hand shows a right move wherever the toss has
    // put the word. It travels back at opacity 0.
    hand_.run(forever(delay(1.0), appear(), fadeTo(0.2, 255), moveTo(1.0, namePanels_[0]->position()),
                      fadeTo(0.2, 0), moveTo(1.0, labels_[0]->position())));
}

void select_answer::pickUp(const Touch& touch) {
    // The labels share one z and the second was added later, so it lies on top where they overlap
    // and is asked first.
    for (const std::size_t side : {1U, 0U}) {
        Node* label = labels_[side];
        if (placed_[side] || !label->covers(touch.point)) continue;
        playTapSound();
        hand_.z(behindAll).dismiss();
        return drag_.pickUp(*label, touch);
    }
}

void select_answer::drop(const Touch&) {
    const auto dropped = drag_.release();
    if (!dropped) return;
    Node& label = dropped->node;
    const std::size_t side = &label == labels_[0] ? 0 : 1;
    // The first panel that the label meets decides, left before right. A label that meets neither
    // goes home without counting as a wrong answer.
    for (const Node* panel : namePanels_) {
        if (!label.box().meets(panel->box())) continue;
        if (panel == namePanels_[side]) return accept(label, *panel);
        character_.sadGesture();
        hud_.wrongAnswer();
        break;
    }
    dropped->returnHome();
}

void select_answer::accept(Node& label, const Node& panel) {
    label.z(labelZ).at(panel.position() - Vec2{0, 10}).opacity(placedOpacity);
    // From here on pickUp passes this label over, so it adds to rightCount_ once, and the count
    // reaches 2 a single time.
    placed_[&label == labels_[0] ? 0 : 1] = true;
    burst_.at(panel.position()).restart();
    praiseAnswer();
    if (++rightCount_ == labels_.size()) after(1.0, &select_answer::nextScreenOrFinish);
    character_.happyGesture();
}

void select_answer::nextScreenOrFinish() {
    // With three keys, indices 0 and 1 lead on to the next scene and index 2 finishes.
    if (index_ + 1 == keys_.size()) return hud_.finish(2.0);
    navigation::toActivity([this] { return createScene(keys_, index_ + 1, worksheet_.continued()); });
}

}  // namespace zuvo
