/*
 * Builds the crossing and runs it from the walk-in to the finish. The data is read and checked
 * before the scene is made; the constructor then adds scenery, poles and target board, and
 * setRandomPos, which needs the poles, deals them to their places. From there taps drive the play:
 * judge finds the tapped answer in the current row and hands over to jumpOnto or fallBy. Both set
 * jumping_, which holds back taps until landed clears it. rowFirst_, rowLast_ and standingBamboo_
 * carry the progress from one tap to the next.
 */
#include "activities/action/bamboo_jump.h"

#include "activities/common/flying_birds.h"
#include "activities/common/sky_drift.h"
#include "app/shared_state/characters.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// The rows from left to right are places 0 and 1, 2 to 4, and 5 and 6. Within a row the places go
// from the highest y to the lowest, which setRandomPos needs when it takes the place as the
// drawing order.
constexpr std::array<Vec2, BambooEntry::bamboos> places{
    {{314, 160}, {293, 35}, {544, 233}, {514, 109}, {492, -15}, {754, 200}, {733, 77}}};
// Which bamboo stands at each place, by layout.
constexpr std::array<std::array<int, BambooEntry::bamboos>, 4> layouts{
    {{0, 1, 2, 3, 4, 5, 6}, {1, 0, 3, 2, 4, 6, 5}, {0, 1, 3, 4, 2, 6, 5}, {1, 0, 4, 2, 3, 5, 6}}};
constexpr std::array<Colour, 5> labelColours{
    {{255, 0, 0}, {90, 172, 47}, {36, 194, 222}, {255, 127, 0}, {255, 255, 0}}};
constexpr Vec2 bank{132, 280};
constexpr Vec2 farSide{948, 321};
// Height of the character above the pole's position while it stands there: on the pole at {314,
// 160} it is at {314, 408}.
constexpr float topOfBamboo = 248;
constexpr float wordSize = 80;  // on a bamboo and on the board
// What the bamboos carry draws over every bamboo and over the character standing on one, so that neither
// hides part of a word or a number that is still to be read.
constexpr int answersLevel = 11;
constexpr float wordOutline = 5;

// Object numbers run on through the rows: Row_1 holds Object_1 and Object_2, Row_2 Object_3 to
// Object_5, Row_3 Object_6 and Object_7.
BambooEntry readBambooEntry(const ActivityData& data, const ActivityKey& key) {
    BambooEntry entry;
    const std::array<std::pair<const char*, int>, 3> rows{{{"Row_1", 2}, {"Row_2", 3}, {"Row_3", 2}}};
    int index = 0;
    for (const auto& [name, width] : rows) {
        const ActivityData row = data[name];
        bool passable = false;
        for (int column = 0; column < width; ++column, ++index) {
            const ActivityData field = row["Object_" + std::to_string(index + 1)];
            entry.objects[index] = readPickObject(field, {}, wordSize);
            if (!entry.objects[index].word) field["Name"].touchablePicture();
            passable = passable || entry.objects[index].tag == Bamboo_Jump::rightTag;
        }
        // A row without a right object could not be crossed, because rowFirst_ moves on in
        // jumpOnto alone.
        row.require(passable, "has no object tagged 10");
    }
    const ActivityData target = data["Target"];
    // The kind of the last object decides the target's kind too: a word there makes the target a
    // word. addTarget makes the same test, so the two have to agree.
    const bool pictured = !entry.objects.back().word;
    entry.targetName = pictured ? target["Name"].touchablePicture() : target["Name"].text();
    entry.targetScale = pictured ? touchableScale(target["Scale"], entry.targetName)
                                 : touchableWordScale(target["Scale"], wordSize);
    if (key.starts_with("PHONICS_")) entry.targetSound = target["Sound"].text();
    return entry;
}

}  // namespace

ScenePtr Bamboo_Jump::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Bamboo_Jump>(std::move(worksheet), key,
                                  readBambooEntry(ActivityData("Bamboo_jump.plist")[key], key));
}

Bamboo_Jump::Bamboo_Jump(Worksheet worksheet, ActivityKey key, BambooEntry entry)
    : key_(std::move(key)),
      entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "JumpAndCollect").z(100).slideGuideIn(670).hideCharacter()),
      playLayer_(add<Layer>().z(1)),
      jumper_(playLayer_.add<Skeleton>(chosenCharacter()).at({-232, 280}).scale(0.35F).z(10).globalZ(10)) {
    addScenery();
    jumper_.setupPose().clearTracks().loop("Side_Walk_2");
    // The walk ends at 1 + 3 = 4 s. At that time landed lets the first taps through, boyWalkStop
    // changes to the idle animation, and bamboo 0 starts to rise.
    jumper_.run(delay(1), moveTo(3, bank), member(&Bamboo_Jump::landed));
    after(4, &Bamboo_Jump::boyWalkStop);
    addBamboos();
    addTarget();
    setRandomPos();
    // With these keys addTarget hides the board, so the voice tells what to look for. Otherwise
    // hint_ stays null, which jumpOnto checks.
    if (key_.starts_with("PHONICS_")) {
        hint_ = &add<HintVoice>(worksheet_, entry_.targetSound, 8.0);
        hint_->every(8.0, &HintVoice::sayHint, {.firstDelay = 3});
    }
    listen({.began = member(&Bamboo_Jump::judge)});
    sayInstruction(*this, "select the right answer and help children to cross the bridge.ogg", 2);
}

void Bamboo_Jump::addScenery() {
    add<Sprite>("Bamboo_jump_bg.jpg").at(frame::centre);
    add<FlyingBirds>(std::array<Vec2, 3>{{{1174, 610}, {1224, 645}, {1274, 680}}});
    const std::vector<Vec2> starts{{-150, 590}, {-200, 640}, {-250, 690}};
    const std::array<std::pair<const char*, float>, 3> clouds{{{"Bamboo_jump_cloud_1.png", 1},
                                                               {"Bamboo_jump_cloud_2.png", 0.95F},
                                                               {"Bamboo_jump_cloud_1.png", 0.8F}}};
    for (int index = 0; index < 3; ++index) {
        const auto& [picture, scale] = clouds[index];
        add<Sprite>(picture).at(starts[index]).scale(scale).run(cloudDrift(index, starts));
    }
    playLayer_.add<Sprite>("Bamboo_jump_land.png").at({512, 189});
}

void Bamboo_Jump::addBamboos() {
    for (int index = 0; index < BambooEntry::bamboos; ++index) {
        const PickObject& record = entry_.objects[index];
        Bamboo& bamboo = bamboos_[index];
        bamboo.pole = &playLayer_.add<Sprite>("Bamboo_jump_Tree.png").z(5);
        bamboo.scale = record.scale;
        bamboo.right = record.tag == rightTag;
        const Size size = bamboo.pole->size();
        // The answer is a child of the pole, so it rises and dips with it. Its box is in the
        // pole's coordinates, which is why judge converts the touch.
        if (record.word) {
            bamboo.answer = &bamboo.pole->add<Label>(*record.word, "GROBOLD.ttf", wordSize)
                                 .colour(labelColours.at(randomInt(0, 4)))
                                 .outline(colours::black, wordOutline)
                                 .dimensions({325, 0})
                                 .align(Align::centre, VerticalAlign::middle)
                                 .at({size.width / 2, size.height / 1.17F});
        } else {
            bamboo.answer = &bamboo.pole->add<Sprite>(record.name).at({size.width / 2, size.height / 1.15F});
        }
        bamboo.answer->scale(record.scale.x, record.scale.y).tag(record.tag).globalZ(answersLevel);
    }
}

void Bamboo_Jump::addTarget() {
    const float scale = entry_.targetScale;
    Node* board = nullptr;
    if (entry_.objects.back().word) {
        board = &playLayer_.add<Label>(entry_.targetName, "GROBOLD.ttf", wordSize)
                     .colour({255, 255, 0})
                     .outline(colours::black, wordOutline)
                     .shadow(colours::black, {2, -2})
                     .dimensions({325, 0})
                     .align(Align::centre, VerticalAlign::middle);
    } else {
        board = &playLayer_.add<Sprite>(entry_.targetName);
    }
    board->at({70, 240}).scale(scale).z(10);
    // Both ends are absolute sizes, so repeating does not make the board creep: with a scale of 1
    // it goes to 1.03 and back to 1 in 0.4 s.
    board->run(forever(scaleTo(0.2, scale + 0.03F), scaleTo(0.2, scale)));
    if (key_.starts_with("PHONICS_")) board->hide();
}

void Bamboo_Jump::setRandomPos() {
    // A layout names the bamboo for each place: in the second one, place 0 takes bamboo 1 and
    // place 1 takes bamboo 0. Bamboos change places only within their row, because judge finds a
    // row by bamboo index, 2 to 4 for the middle one.
    const auto& layout = layouts.at(randomInt(0, 3));
    for (int place = 0; place < BambooEntry::bamboos; ++place) {
        Bamboo& bamboo = bamboos_.at(layout[place]);
        bamboo.place = places[place];
        // Replaces the z from addBamboos, so that a pole standing lower in its row is drawn in
        // front of the higher ones.
        bamboo.pole->z(place);
    }
    for (int index = 0; index < BambooEntry::bamboos; ++index) {
        Bamboo& bamboo = bamboos_[index];
        // Bamboo 0 sets off at 4 s, bamboo 6 at 4 + 2.4 = 6.4 s, and that last one stands at 7 s.
        bamboo.pole->at(bamboo.place - Vec2{0, 768}).run(delay(4 + 0.4 * index), moveTo(0.6, bamboo.place));
    }
}

void Bamboo_Jump::judge(const Touch& touch) {
    for (int index = rowFirst_; index <= rowLast_; ++index) {
        const Bamboo& bamboo = bamboos_[index];
        const Vec2 point = bamboo.pole->toLocal(touch.point);
        // The touch has to meet the picture or word itself; the bare pole does not count.
        if (!bamboo.answer->box().contains(point) || jumping_ || across_) continue;
        const Vec2 scale = bamboo.scale;
        // The pulse is relative to the scale from the data, so the answer comes back to its own
        // size.
        bamboo.answer->run(scaleTo(0.2, 1.05F * scale.x, 1.05F * scale.y), scaleTo(0.2, scale.x, scale.y));
        playLayer_.run(scaleTo(0.7, 1.1F), scaleTo(0.7, 1));
        boyJumpAnim();
        return bamboo.right ? jumpOnto(index) : fallBy(index);
    }
}

void Bamboo_Jump::jumpOnto(int index) {
    Bamboo& bamboo = bamboos_[index];
    audio::play("Character_Jump.ogg");
    standingBamboo_ = index;
    jumping_ = true;
    // Taken now because rowFirst_ changes at the end of this call, while the steps that use the
    // value run later.
    const bool lastRow = rowFirst_ == 5;
    // The pole dips when the character arrives after 1.2 s, by the same 10 units and in the same
    // times as the character's own dip, so the two move as one.
    bamboo.pole->run(
        delay(1.2), moveBy(0.2, {0, -10}),
        [this] {
            if (hint_) hint_->sayHint();
        },
        moveBy(0.4, {0, 10}));
    // Aimed at where the bamboo stands once it has risen, also while it still rises.
    // From the last row it goes on to the far side without a pause.
    jumper_.run(moveTo(1.2, bamboo.place + Vec2{0, topOfBamboo}), moveBy(0.2, {0, -10}), moveBy(0.4, {0, 10}),
                praiseAnswer, [this, lastRow] {
                    if (!lastRow) landed();
                });
    // Runs beside the movement above, which takes 1.2 + 0.2 + 0.4 = 1.8 s, so the delay of 2.5 s
    // lets that finish first. landed is not called on this path: jumping_ stays set and taps stay
    // off to the end.
    if (lastRow) {
        jumper_.run(delay(2.5), member(&Bamboo_Jump::boyJumpAnim), moveTo(0.7, farSide),
                    member(&Bamboo_Jump::reachedFarSide), delay(1), member(&Bamboo_Jump::boyWalkAnim),
                    moveBy(2, {500, 0}), praiseAnswer, member(&Bamboo_Jump::endPlay));
        return;
    }
    // The row 0 to 1 becomes 2 to 4, and that becomes 5 to 6. The last row has already returned
    // above.
    rowFirst_ = rowFirst_ == 0 ? 2 : 5;
    rowLast_ = rowFirst_ == 2 ? 4 : 6;
}

// Sends the character back to where it last stood, which is the bank before the first right
// answer. The row does not change, so the child can try again once landed is called, after 1.5 +
// 0.5 + 2 = 4 s.
void Bamboo_Jump::fallBy(int index) {
    const Vec2 below = bamboos_[index].pole->position() - Vec2{0, 500};
    const Vec2 back =
        standingBamboo_ < 0 ? bank : bamboos_[standingBamboo_].pole->position() + Vec2{0, topOfBamboo};
    jumper_.run(
        together(jumpTo(1.5, below, 250, 1), rotateTo(1.5, 45)), [] { audio::play("Character_Die.ogg"); },
        [] { regret(); }, delay(0.5), rotateTo(0, 0), member(&Bamboo_Jump::comeBackAnim),
        jumpTo(2, back, 500, 1), member(&Bamboo_Jump::landed));
    jumping_ = true;
    hud_.countError();
}

void Bamboo_Jump::reachedFarSide() {
    across_ = true;
    // Nothing is left to read: from now on the bamboos' things lie under the HUD and its star screen.
    for (const Bamboo& bamboo : bamboos_) bamboo.answer->globalZ(0);
}

void Bamboo_Jump::boyWalkStop() {
    jumper_.clearTracks().loop("Side_Idle");
}

// Queues the idle loop behind a single jump, so no later call is needed to bring the character to
// rest.
void Bamboo_Jump::boyJumpAnim() {
    jumper_.play("Side_Idle_Jump_1").thenLoop("Side_Idle");
}

void Bamboo_Jump::comeBackAnim() {
    jumper_.play("Side_Idle_Fly").thenLoop("Side_Idle");
}

void Bamboo_Jump::boyWalkAnim() {
    jumper_.loop("Side_Walk_2");
}

void Bamboo_Jump::endPlay() {
    hud_.finish(0);
}

}  // namespace zuvo
