/*
 * Builds one board from a key's entry, judges the dropped plates and moves on to the next key. A
 * picture number ties the parts together: pictureOfCell computes it for a shown cell, blankTags
 * lists it for the blanks, and a plate fits a blank when their tags are equal. A touch runs
 * through pick, drag_ and release, and a right drop goes to fill, which counts it in rightDrops_.
 * The fourth starts the closing animations and, 3.5 seconds later, finishPattern, which opens the
 * next key's board or plays the finale.
 */
#include "activities/sorting/pattern_complete.h"

#include <fmt/core.h>

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr Colour questionPink{253, 76, 118};
constexpr float plateRow = 60.53;
constexpr std::array<float, 4> homeSlots{214.49, 398.19, 593.87, 794.54};
// Each row gives, for plate j, the home slot that it takes. With {1, 2, 3, 0} plate 0 stands in
// slot 1 and plate 3 in slot 0, the leftmost. A row must hold every slot once, or two plates would
// share a home.
constexpr std::array<std::array<int, 4>, 3> plateOrders{{{0, 1, 2, 3}, {1, 2, 3, 0}, {3, 0, 1, 2}}};
constexpr std::array<Vec2, pattern_complete::blankCount> blankPlaces{
    {{563.92, 587.67}, {669.74, 480.84}, {774.57, 369.02}, {883.39, 256.21}}};
// Goes by index with blankPlaces: cell 5 is the fifth of the top row, cell 32 the last of the
// bottom row. addCells leaves these cells out.
constexpr std::array<int, pattern_complete::blankCount> blankCells{5, 22, 15, 32};

constexpr std::array<float, 4> rowYs{589, 478, 367, 256};  // cells 1-8, 17-24, 9-16, 25-32
// The second row down starts at cell 17 and the third at 9. With two or four pictures the rows
// look alike, as eight is a multiple of both; with three, the left edge reads 2, 3, 1, 2 from the
// top.
constexpr std::array<int, 4> rowFirstCells{1, 17, 9, 25};
constexpr std::array<std::array<float, 8>, 4> rowXs{{
    {145.6, 251.43, 356.26, 463.08, 568.91, 672.74, 778.56, 883.39},
    {145.6, 250.43, 356.26, 462.08, 565.91, 671.74, 778.56, 885.39},
    {145.6, 250.43, 355.26, 462.08, 566.91, 671.74, 778.56, 885.39},
    {144.61, 249.43, 355.26, 461.08, 567.91, 670.74, 776.57, 886.39},
}};
constexpr std::array<Vec2, 9> rewardPlaces{{{316, 610},
                                            {390, 610},
                                            {461, 610},
                                            {419, 539},
                                            {491, 539},
                                            {560, 539},
                                            {459, 470},
                                            {418, 400},
                                            {488, 400}}};

// The number of the picture on cell k, from 1.
int pictureOfCell(int cell, int pictures) {
    switch (pictures) {
        case 2: return cell % 2 == 1 ? 2 : 1;
        case 3: return std::array{1, 2, 3}[cell % 3];
        default: return cell % 4 == 0 ? 4 : cell % 4;
    }
}

// Each list is pictureOfCell worked out for blankCells and has to follow any change to either. For
// three pictures, cells 5, 22, 15 and 32 leave the remainders 2, 1, 0 and 2, which gives 3, 2, 1
// and 3. Tags may repeat: with two pictures, plates 0 and 2 both carry 2, and each fits either
// blank of that tag.
std::array<int, pattern_complete::blankCount> blankTags(int pictures) {
    switch (pictures) {
        case 2: return {2, 1, 2, 1};
        case 3: return {3, 2, 1, 3};
        default: return {1, 2, 3, 4};
    }
}

}  // namespace

PatternEntry readPatternEntry(const ActivityData& data) {
    PatternEntry entry;
    // The pattern's rule knows two, three and four pictures only.
    entry.pictures = data["total_item"].integerWithin(2, 4);
    const ActivityData images = data["images"];
    const ActivityData scalesX = data["scaleX"];
    const ActivityData scalesY = data["scaleY"];
    const ActivityData answers = data["Answer"];
    const ActivityData answerScales = data["answer_scale"];
    for (int n = 1; n <= entry.pictures; ++n) {
        const std::string& image = entry.images.emplace_back(images[fmt::format("image_{}", n)].text());
        entry.scales.push_back({touchableScale(scalesX[fmt::format("scalex{}", n)], image),
                                touchableScale(scalesY[fmt::format("scaley{}", n)], image)});
        log::debug("{}", entry.images.back());
        log::debug("{}, {}", entry.scales.back().x, entry.scales.back().y);
    }
    log::debug("total_no {}", entry.pictures);
    for (int j = 0; j < pattern_complete::blankCount; ++j) {
        // Answer j must show the picture of blank j's tag, because a plate is judged by its tag
        // and not by its image: with three pictures, answer_1 has to show picture 3.
        entry.answers[j] = answers[fmt::format("answer_{}", j + 1)].touchablePicture();
        entry.answerScales[j] =
            touchableScale(answerScales[fmt::format("answer_scale{}", j + 1)], entry.answers[j]);
    }
    return entry;
}

ScenePtr pattern_complete::createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet) {
    return makeKeyListScene<pattern_complete>(keys, index, std::move(worksheet), "pattern_completes.plist",
                                              readPatternEntry);
}

pattern_complete::pattern_complete(Worksheet worksheet, KeyListWalker keys, PatternEntry entry)
    : keys_(std::move(keys)),
      entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "jigso_pattern_1").z(1000).slideGuideIn(670).hideCharacter()),
      seatedBoy_(add<Skeleton>("boy_Front_Cross_sitting.json", "boy_Front_Cross_sitting.atlas")
                     .at({934, 130})
                     .scale(-0.5, 0.5)
                     .z(2)
                     .loop("Idle")),
      standingBoy_(add<ActivityCharacter>(loadSkeleton("Boy.json", "Boy.atlas"), IdleGestures::all)
                       .at({851, 24})
                       .scale(-0.5, 0.5)
                       .z(2)
                       .hide()),
      board_(add<Layer>().z(3).scale(0)) {
    standingBoy_.loop("Idle");
    add<Sprite>("Pattern_Complete_background.jpg").at(frame::centre).z(1);
    for (const Vec2 place : rewardPlaces)
        rewards_.push_back(&add<Sprite>("Pattern_Complete_Eat.png").at(place).scale(0).z(2));
    listen({.began = member(&pattern_complete::pick),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&pattern_complete::release)});
    hud_.allInput(false);
    addPopup();
    hand_ = &add<HintHand>().z(500).hide();
    sparkle_ = &add<Particles>("toolComplete.plist").z(20).stop();
    hud_.after(2.0, &StarCount::openAllInput);
    after(2.0, &pattern_complete::sayInstruction);
    after(randomInt(2, 4), &pattern_complete::randomIdle);
}

void pattern_complete::addPopup() {
    // The board is whole four seconds in, and only then does the hint start. By that time the
    // constructor has set hand_, which is still null while this method runs.
    board_.run(
        delay(3.0), scaleTo(1.0, 1).eased(ease::backOut), [this] { boardShown_ = true; },
        member(&pattern_complete::hint));
    board_.add<Sprite>("Pattern_Complete_Panal.png").at({513, 337}).z(3);
    addBlanksAndPlates();
    addCells();
}

void pattern_complete::addBlanksAndPlates() {
    // Blanks and plates are pushed in the same order and take their tags from one list, so every
    // blank has a plate to fill it. hint relies on this too: plate 0 belongs in blankPlaces[0].
    const auto tags = blankTags(entry_.pictures);
    const auto& order = plateOrders[randomInt(1, 3) - 1];
    for (int j = 0; j < blankCount; ++j) {
        Sprite& mark = board_.add<Sprite>("question_mark.png").at(blankPlaces[j]).tint(questionPink).z(6);
        blanks_.push_back({mark, tags[j]});
    }
    for (int j = 0; j < blankCount; ++j) {
        const Vec2 home{homeSlots[order[j]], plateRow};
        Sprite& plate = board_.add<Sprite>("Pattern_Complete_Eat.png").at(home).z(6);
        plate.add<Sprite>(entry_.answers[j]).at(plate.size().centre()).scale(entry_.answerScales[j]).z(6);
        plates_.push_back({plate, tags[j], home});
    }
}

void pattern_complete::addCells() {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int cell = rowFirstCells[row] + column;
            if (std::ranges::find(blankCells, cell) != blankCells.end()) continue;
            const Vec2 place{rowXs[row][column], rowYs[row]};
            const int picture = pictureOfCell(cell, entry_.pictures) - 1;
            board_.add<Sprite>("Pattern_Complete_Eat.png").at(place).z(9);
            board_.add<Sprite>(entry_.images[picture])
                .at(place)
                .scale(entry_.scales[picture].x, entry_.scales[picture].y)
                .z(10);
        }
    }
}

// On the first key a hand shows the first plate's way, until the child picks a plate up.
void pattern_complete::hint() {
    if (!keys_.isFirst()) return;
    const Vec2 home = plates_[0].home;
    hand_->at(home).opacity(0).show();
    // One round lasts 2.6 seconds. The hand travels back home while faded out, so only the way to
    // the blank is seen.
    hand_->run(forever(delay(0.2), fadeTo(0.2, 255), moveTo(1.0, blankPlaces[0]), fadeTo(0.2, 0),
                       moveTo(1.0, home)));
}

void pattern_complete::sayInstruction() {
    audio::play("complete the pattern.ogg");
}

void pattern_complete::randomIdle() {
    seatedBoy_.clearTracks();
    const std::span<const Gesture> idle = gesturesOf(GestureSet::seatedIdle);
    // The range includes one number past the last gesture, which stands for keeping still: with
    // five gestures the draw is 0 to 5, and 5 plays nothing.
    const auto drawn = static_cast<std::size_t>(randomInt(0, static_cast<int>(idle.size())));
    if (drawn < idle.size()) playGesture(seatedBoy_, idle[drawn]);  // else he keeps still from now on
}

void pattern_complete::pick(const Touch& touch) {
    if (drag_.held()) return;
    // The board's places are the scene's; while the board grows in, the plates answer where they will stand.
    for (AnswerPlate& plate : plates_) {
        if (plate.placed || !plate.plate.box().contains(touch.point)) continue;
        drag_.pickUp(plate.plate, touch);
        audio::play("Tap Button.ogg");
        log::debug("{}____________", plate.tag);
        hand_->dismiss();
        return;
    }
}

void pattern_complete::release(const Touch& touch) {
    drag_.follow(touch);
    const std::optional<Dropped> dropped = drag_.release();
    if (!dropped) return;
    // Only pick starts a drag, and with a plate from plates_, so the search finds one and its
    // result can be dereferenced. It compares addresses because tags may repeat.
    AnswerPlate& plate =
        *std::ranges::find(plates_, &dropped->node,
                           [](const AnswerPlate& candidate) -> const Node* { return &candidate.plate; });
    // A blank that holds a plate already takes no other: the key could be won with a question mark showing.
    const auto target = std::ranges::find_if(blanks_, [&](const PatternBlank& blank) {
        return !blank.filled && plate.plate.box().meets(blank.mark.box());
    });
    // A drop that meets no free blank goes home without counting as wrong. If it meets several,
    // the first in blanks_ alone is judged.
    if (target == blanks_.end()) return dropped->returnHome();
    if (target->tag == plate.tag) return fill(plate, *target);
    hud_.wrongAnswer();
    dropped->returnHome();
}

void pattern_complete::fill(AnswerPlate& plate, PatternBlank& blank) {
    // Layer 8 is above the question marks and the waiting plates at 6, and below the cells at 9.
    plate.plate.z(8).at(blank.mark.position());
    blank.mark.hide();
    blank.filled = true;
    plate.placed = true;
    praiseAnswer();
    sparkle_->at(plate.plate.position()).restart();
    if (++rightDrops_ < blankCount) return;

    board_.run(
        delay(0.5), [this] { boardShown_ = false; }, scaleTo(0.3, 0));
    standingBoy_.show();
    seatedBoy_.hide();
    standingBoy_.clearTracks().play("Tap_11_Clap").then("Tap_1_jump");
    after(3.5, &pattern_complete::finishPattern);
    // The 3.5 is the wait before finishPattern and must change with it. The other 5 leave room for
    // the finale, whose last food plate is full 2.3 seconds after it begins.
    if (keys_.isLast()) hud_.finish(3.5 + 5.0);
}

void pattern_complete::finishPattern() {
    log::debug("pattern_count {}", keys_.index());
    if (keys_.next<pattern_complete>(worksheet_)) return;
    finale();
}

void pattern_complete::finale() {
    standingBoy_.idleEvery(randomInt(2, 3));
    for (std::size_t plate = 0; plate < rewards_.size(); ++plate) {
        // The first food plate starts after 0.2 seconds and the ninth after 1.8, each growing for
        // half a second.
        rewards_[plate]->run(delay(0.2 * static_cast<float>(plate + 1)),
                             scaleTo(0.5, 0.65).eased(ease::rateOut(3)));
    }
}

}  // namespace zuvo
