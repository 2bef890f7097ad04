/*
 * Runs a comparison in two rounds: the child first drags the two counts into the boxes under their
 * groups, then the right sign into the box between them. pickUp chooses the tiles of the current
 * round and lends their text to one shared label, which is what moves under the finger. release
 * closes input and passes the tile to settle or sendBack, and each way on either opens input again
 * or completes the activity. The second filled number box makes settle call offerSigns, which
 * swaps the rows of tiles.
 */
#include "activities/numbers/less_then_greater_then.h"

#include <span>
#include <utility>

#include "activities/common/activity_data.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr const char* font = "BD_Cartoon_Shout.ttf";
constexpr const char* tilePicture = "Tens_and_Onec_buton_4.png";
constexpr std::array<Vec2, 4> numberSlots{{{143, 77}, {385, 77}, {627, 77}, {869, 77}}};
constexpr std::array<Vec2, 3> signSlots{{{263, 77}, {505, 77}, {747, 77}}};
// Tiles wait here, relative to their slot, until their round: a slot at y 77 puts its tile at
// -123, below the frame.
constexpr Vec2 belowSlot{0, -200};
constexpr Vec2 offScreen{100000000, 100000000};
constexpr int mostPictures = 99;

ComparedGroup readGroup(const ActivityData& data) {
    return {.count = data["Total_Image"].integerWithin(1, mostPictures),
            .picture = data["Image_Name"].touchablePicture(),
            .size = data["Image_Size"].visibleSize(),
            .start = {data["Start_POSX"].real(), data["Start_POSY"].real()},
            .step = {data["PosX_Diff"].real(), data["PosY_Diff"].real()},
            .columns = data["Colum"].integerWithin(0, mostPictures)};
}

// Counts of 3 and 5 give "<", 5 and 3 give ">", and equal counts give "=".
const char* rightSign(int left, int right) {
    return left < right ? "<" : left > right ? ">" : "=";
}

}  // namespace

ScenePtr Less_then_Greater_then::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData data = ActivityData("Less_Then_Greater_Then.plist")[key];
    return makeScene<Less_then_Greater_then>(std::move(worksheet), readGroup(data["Left_Data"]),
                                             readGroup(data["Right_Data"]));
}

Less_then_Greater_then::Less_then_Greater_then(Worksheet worksheet, const ComparedGroup& left,
                                               const ComparedGroup& right)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Less_Greater").z(50).hideCharacter()) {
    add<Sprite>("FC_Body_Part_BG.jpg").at(frame::centre);
    add<Sprite>("Right_Down_Panal.png").at({261, 514}).scale(0.92f, 1.12f);
    add<Sprite>("Right_Down_Panal.png").at({762, 512}).scale(0.92f, 1.12f);
    // Each box already holds its answer as a hidden label; settle only has to show it.
    left_ = addBox({225, 266}, std::to_string(left.count), left.count, 80, colours::black, {0, 0});
    right_ = addBox({781, 264}, std::to_string(right.count), right.count, 80, colours::black, {0, 0});
    const char* sign = rightSign(left.count, right.count);
    for (std::size_t i = 0; i < signs_.size(); ++i) {
        const std::string text = std::array{"<", ">", "="}[i];
        // Signs carry a value like the number tiles, so release can test both kinds against what a
        // box wants. Only the tile whose text is the right sign gets the value that sign_ wants.
        signs_[i] =
            addTile(signSlots[i] + belowSlot, 1, text, text == sign ? rightSignValue : otherSignValue, 120);
    }
    sign_ = addBox({507, 265}, sign, rightSignValue, 140, {23, 150, 84}, {0, -10});
    addGroup(left);
    addGroup(right);

    const std::array<int, 4> options = drawOptions(left.count, right.count);
    std::array<int, 4> slotOf{0, 1, 2, 3};
    // Shuffles the slots by swapping each entry, from the last down, with a random one at or
    // before it. The options start with the two counts, which would otherwise always take the
    // first two slots.
    for (int option = 3; option >= 1; --option)
        std::swap(slotOf[option], slotOf[rng::arc4random() % (option + 1)]);
    for (std::size_t option = 0; option < options.size(); ++option) {
        const Vec2 slot = numberSlots[slotOf[option]];
        numbers_[option] =
            addTile(slot + belowSlot, 0.9f, std::to_string(options[option]), options[option], 80);
        // Timed by slot and not by option, so the tiles rise from left to right, at 1.2, 1.4, 1.6
        // and 1.8 s, and the order does not give away the answers.
        const Seconds arrival = 1.2f + 0.2f * static_cast<float>(slotOf[option]);
        numbers_[option].picture->run(delay(arrival), moveBy(0.2, -belowSlot).eased(ease::bounceOut));
    }
    // The anchor at the bottom middle keeps the text above the point it is placed at.
    dragged_ = &add<Label>("", font, 100).colour(colours::black).anchor({0.5, 0}).at(offScreen);
    sparkle_ = &add<Particles>("sparkles.plist").at({153, 505}).z(5000).stop();
    listen({.began = member(&Less_then_Greater_then::pickUp),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Less_then_Greater_then::release)});
    after(2.0, &Less_then_Greater_then::sayInstruction);
}

void Less_then_Greater_then::addGroup(const ComparedGroup& group) {
    Vec2 at = group.start;
    for (int k = 1; k <= group.count; ++k) {
        Sprite& picture = add<Sprite>(group.picture).at(at);
        picture.scale(StarCount::scaleToFit(picture, group.size, group.size));
        at.x += group.step.x;
        // Runs after the step to the right and replaces it. With 3 columns, the fourth picture
        // starts again at the group's first x, one step lower.
        if (group.columns > 0 && k >= 2 && k % group.columns == 0) at = {group.start.x, at.y - group.step.y};
    }
}

Less_then_Greater_then::Box Less_then_Greater_then::addBox(Vec2 at, const std::string& text, int wants,
                                                           float size, Colour colour, Vec2 offset) {
    Sprite& picture = add<Sprite>("Panel_Back.png").at(at);
    const Size box = picture.size();
    Label& label = picture.add<Label>(text, font, size).colour(colour).hide();
    label.at(Vec2{box.width / 2, box.height / 2} + offset);
    return {&picture, &label, wants};
}

Less_then_Greater_then::Tile Less_then_Greater_then::addTile(Vec2 at, float scale, const std::string& text,
                                                             int value, float size) {
    Sprite& picture = add<Sprite>(tilePicture).at(at).scale(scale);
    const Size box = picture.size();
    Label& label = picture.add<Label>(text, font, size).colour(colours::black);
    label.at({box.width / 2, box.height / 2});
    return {&picture, &label, value};
}

// Two numbers besides the counts, from 1 to 20, that differ from each other and from both counts.
std::array<int, 4> Less_then_Greater_then::drawOptions(int left, int right) {
    std::array<int, 4> drawn{};
    for (int& number : drawn) number = static_cast<int>(rng::arc4random() % 20) + 1;
    // Tells whether a draw equals a count or another draw.
    const auto clashes = [&](std::size_t i) {
        if (drawn[i] == left || drawn[i] == right) return true;
        for (std::size_t j = 0; j < drawn.size(); ++j) {
            if (j != i && drawn[j] == drawn[i]) return true;
        }
        return false;
    };
    // Repeats until a whole pass changes nothing, since a new draw can clash with one already
    // checked. For counts 5 and 8, draws of 5, 3, 3, 12 might become 17, 9, 3, 12: the second 3
    // stays, as the first is gone by then.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!clashes(i)) continue;
            drawn[i] = static_cast<int>(rng::arc4random() % 20) + 1;
            again = true;
        }
    }
    // The first two draws only gave way to the counts. With equal counts, two tiles show the same
    // number and either fits either box.
    drawn[0] = left;
    drawn[1] = right;
    return drawn;
}

void Less_then_Greater_then::sayInstruction() {
    audio::play("select the right answer.ogg");
}

void Less_then_Greater_then::pickUp(const Touch& touch) {
    if (drag_.held()) return;
    // A span, because the two rows differ in length: three signs, four numbers.
    const std::span<Tile> tiles = choosingSign() ? std::span<Tile>(signs_) : std::span<Tile>(numbers_);
    for (Tile& tile : tiles) {
        if (tile.spent || !tile.picture->box().contains(touch.point)) continue;
        playTapSound();
        // Points into numbers_ or signs_, so release still knows the tile after the drag has let
        // go of the shared label.
        held_ = &tile;
        dragged_->text(tile.label->text()).opacity(255).at(touch.point);
        drag_.pickUp(*dragged_, touch);
        // A fade-in left over from sendBack would bring the text back on the tile while it is
        // being dragged.
        tile.label->stopActions();
        tile.label->opacity(0);
        return;
    }
}

void Less_then_Greater_then::release(const Touch&) {
    if (!drag_.release()) return;
    Tile& tile = *held_;
    // Keeps a new touch from taking the shared label while it flies back or while the rows change.
    hud_.allInput(false);
    const Rect carried = dragged_->box();
    // The carried text must cover the centre of the box; touching its edge is not enough.
    const auto over = [&](const Box& box) { return carried.contains(box.picture->box().centre()); };
    if (!choosingSign()) {
        // A box that holds its number takes no other, even an equal one.
        if (!left_.filled && over(left_) && tile.value == left_.wants) return settle(tile, left_);
        if (!right_.filled && over(right_) && tile.value == right_.wants) return settle(tile, right_);
    } else if (over(sign_) && tile.value == sign_.wants) {
        return settle(tile, sign_);
    }
    sendBack(tile);
}

void Less_then_Greater_then::settle(Tile& tile, Box& box) {
    box.filled = true;
    tile.spent = true;
    tile.picture->opacity(250);
    dragged_->opacity(0);
    box.label->show();
    sparkle_->at(box.picture->position()).restart();
    praise(Praise::alone);
    // Leaves before the count below, so filled_ counts number boxes only.
    if (&box == &sign_) return hud_.completeNow();
    if (++filled_ == 2) return offerSigns();
    hud_.after(0.3, &StarCount::openAllInput);
}

// Wrong answers are silent: the number flies back, and its tile shows it again.
void Less_then_Greater_then::sendBack(Tile& tile) {
    hud_.countError();
    // The flight and the fade take 0.2 + 0.1 = 0.3 s, and input opens after the same 0.3 s, when
    // the label is free again. The tile's own text returns as the flying one arrives.
    dragged_->run(moveTo(0.2, tile.picture->position()), fadeTo(0.1, 0));
    tile.label->run(delay(0.2), fadeTo(0.1, 255));
    hud_.after(0.3, &StarCount::openAllInput);
}

void Less_then_Greater_then::offerSigns() {
    for (Tile& tile : numbers_) {
        // The two numbers that were not used leave as well, so all four are marked.
        tile.spent = true;
        tile.picture->opacity(250).run(moveBy(0.2, belowSlot));
    }
    for (Tile& tile : signs_) {
        // The signs' slots lie between the numbers' slots in the same row, so they wait until the
        // number tiles, which take 0.2 s, are gone. Input opens once they have risen, after 0.7 s.
        tile.picture->run(delay(0.5), moveBy(0.2, -belowSlot).eased(ease::bounceOut),
                          hud_.member(&StarCount::openAllInput));
    }
}

}  // namespace zuvo
