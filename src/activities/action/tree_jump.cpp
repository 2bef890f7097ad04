/*
 * Builds the climb from one key's data, then runs it on taps. readTreeEntry turns the data into
 * rows of things and a target, and the constructor places tree, sky, things and board before it
 * starts to listen. judge tests a tap against the active row and hands the thing to climbTo or
 * refuse. A climb scrolls the layer down while the climber stays near the foot of the screen, and
 * leads to landed and particle, then on the last row to finale. climbing_, atTop_ and activeRow_
 * decide which things still answer.
 */
#include "activities/action/tree_jump.h"

#include "activities/common/flying_birds.h"
#include "activities/common/sky_drift.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/particles/particles.h"

namespace zuvo {
namespace {

constexpr std::array<float, TreeEntry::slots> slotX{75, 245, 410, 565, 775, 945};
// The height of each row's slots: the odd ones and the even ones.
constexpr std::array<float, TreeEntry::rows> oddSlotY{625, 920, 1215, 1515, 1810, 2105, 2405, 2700};
constexpr std::array<float, TreeEntry::rows> evenSlotY{550, 850, 1145, 1440, 1740, 2035, 2330, 2625};
constexpr Vec2 climberStart{485, 20};
constexpr Vec2 boardPlace{955, 708};
constexpr float wordSize = 90;  // of a word on a branch
constexpr float boardWordSize = 85;
constexpr float climberScale = 0.35F;
// The climber's move, the layer's scroll and the wait before a passed row fades all use this, so
// they end together. The waits of 1.4 and 1.15 seconds in climbTo are set against it and must
// change with it.
constexpr Seconds climb = 1.5;
constexpr Seconds passedRowFade = 0.5;

const std::vector<Vec2> cloudStarts{{-150, 625},  {-200, 550},  {-250, 920},  {-300, 850},
                                    {-350, 1215}, {-400, 1145}, {-150, 1515}, {-200, 1440},
                                    {-250, 1810}, {-300, 2105}, {-350, 2700}, {-400, 2925}};

// Slots count from 0 here but from 1 in the data, so an even index is an odd slot there: in row 0,
// slot 0 is Object_1, at 625, and slot 1 is Object_2, at 550.
float slotHeight(int row, int slot) {
    return (slot % 2 == 0 ? oddSlotY : evenSlotY).at(row);
}

TreeEntry readTreeEntry(const ActivityData& data) {
    TreeEntry entry;
    entry.target = readPickTarget(data["Target"], boardPlace, boardWordSize);
    for (int row = 0; row < TreeEntry::rows; ++row) {
        const ActivityData line = data["Row_" + std::to_string(row + 1)];
        bool passable = false;
        for (int slot = 0; slot < TreeEntry::slots; ++slot) {
            const ActivityData field = line["Object_" + std::to_string(slot + 1)];
            PickObject& object = entry.objects[row][slot];
            object = readPickObject(field, {slotX[slot], slotHeight(row, slot)}, wordSize);
            if (!object.word) field["Name"].touchablePicture();
            passable = passable || object.tag == entry.target.tag;
        }
        // Only a right thing moves the climb on, so a row without one could never be passed.
        line.require(passable, "has nothing that carries the target's tag");
    }
    // One offset for every jump, by the last object of the top row, as the climb has always had it.
    entry.landingOffset = data["Row_8"]["Object_6"]["Pos_Y"].integer() != 0 ? -5 : 15;
    return entry;
}

// Only these two spellings at the start of the key count. They hide the board, add the repeated
// hint and keep particle from speaking the target.
bool isPhonics(const ActivityKey& key) {
    return key.starts_with("PHONICS_") || key.starts_with("phonics_");
}

}  // namespace

ScenePtr Tree_Jump::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Tree_Jump>(std::move(worksheet), key,
                                readTreeEntry(ActivityData("tree_jump.plist")[key]));
}

Tree_Jump::Tree_Jump(Worksheet worksheet, ActivityKey key, TreeEntry entry)
    : key_(std::move(key)),
      entry_(std::move(entry)),
      phonics_(isPhonics(key_)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Tree_Jump").z(500).panelsAtBottom().hideCharacter()),
      climbLayer_(add<Layer>().z(2)),
      climber_(add<ActivityCharacter>().at(climberStart).scale(climberScale).z(10)) {
    climber_.setupPose().clearTracks().play("Idle_Land").timeScale(1.5F);
    addTree();
    addSky();
    addObjects();
    addBoard();
    if (phonics_) {
        add<HintVoice>(worksheet_, entry_.target.sound, 8.0)
            .every(8.0, &HintVoice::sayHint, {.firstDelay = 3});
    }
    restartIdling(1.5);
    listen({.began = member(&Tree_Jump::judge)});
    sayInstruction(*this, "Tap on the right answer to climb a tree.ogg", 1.0);
}

void Tree_Jump::addTree() {
    const auto part = [this](const char* picture, float y, int z) -> Sprite& {
        return climbLayer_.add<Sprite>(picture).at({512, y}).z(z);
    };
    part("Tree_Jump_background_1.jpg", 768, 0);
    part("tree_grass.png", 120, 0);
    part("Tree_Jump_Level_1.png", 768, 5);
    part("Tree_Jump_background_2.jpg", 2304, 0);
    part("Tree_Jump_Level_2.png", 2343, 5);
    part("Tree_Jump_background_2.jpg", 3840, 0).scale(1, -1);
    part("Tree_Jump_Level_2.png", 3921, 5).scale(1, -1);
}

void Tree_Jump::addSky() {
    add<FlyingBirds>(std::array<Vec2, 3>{{{1174, 610}, {1224, 645}, {1274, 680}}});
    for (int index = 0; index < static_cast<int>(cloudStarts.size()); ++index) {
        climbLayer_.add<Sprite>("Cloud_sky.png")
            .at(cloudStarts[index])
            .scale(randomReal(0.85F, 0.95F))
            .run(cloudDrift(index, cloudStarts));
    }
}

void Tree_Jump::addObjects() {
    std::array<int, TreeEntry::slots> order{0, 1, 2, 3, 4, 5};
    for (int row = 0; row < TreeEntry::rows; ++row) {
        // The order is shuffled again for each row, never set back.
        for (int index = TreeEntry::slots; index >= 1; --index) {
            // Each step draws from the first index entries and fixes the last of them, so no place
            // is used twice in a row; the final step, with index 1, swaps an entry with itself.
            std::swap(order[index - 1], order[rng::arc4random() % static_cast<std::uint32_t>(index)]);
        }
        for (int slot = 0; slot < TreeEntry::slots; ++slot) {
            const PickObject& record = entry_.objects[row][slot];
            const int place = order[slot];
            // The height belongs to the place, not to the thing: if Object_1 draws place 3, it
            // stands at x 565 and takes the height read for Object_4.
            const Vec2 at{slotX[place], entry_.objects[row][place].position.y};
            TreeObject& object = objects_[row][slot];
            object.scale = record.scale;
            object.right = record.tag == entry_.target.tag;
            if (record.word) {
                auto& word =
                    climbLayer_.add<Label>(*record.word, "COOPBL_0.TTF", wordSize).colour({255, 127, 0});
                object.node = &word;
            } else {
                object.picture = &climbLayer_.add<Sprite>(record.name);
                object.node = object.picture;
            }
            object.node->anchor({0.5, 0}).scale(record.scale.x, record.scale.y).tag(record.tag).at(at).z(10);
        }
    }
}

void Tree_Jump::addBoard() {
    boardFrame_ = &add<Sprite>("Cloude_bord.png").at({957, 750}).scale(0.7F, -0.8F).z(50);
    const PickTarget& target = entry_.target;
    if (target.word) {
        boardNode_ = &add<Label>(*target.word, "COOPBL_0.TTF", boardWordSize)
                          .colour({0, 0, 255})
                          .at(target.position + Vec2{3, 0});
    } else {
        boardNode_ = &add<Sprite>(target.name).at(target.position);
    }
    const Vec2 scale = target.scale;
    boardNode_->scale(scale.x, scale.y).tag(target.tag).z(50);
    boardNode_->run(forever(scaleTo(0.2, 0.95F * scale.x, 0.95F * scale.y), scaleTo(0.2, scale.x, scale.y)));
    if (phonics_) {
        boardNode_->hide();
        boardFrame_->hide();
    }
}

void Tree_Jump::restartIdling(Seconds first) {
    climber_.every(2.5, &ActivityCharacter::fidget, {.firstDelay = first});
}

void Tree_Jump::judge(const Touch& touch) {
    if (!atTop_) {
        // The things move with the layer, so the touch is brought into its coordinates; the board
        // does not scroll and is tested with the touch as it came.
        const Vec2 point = climbLayer_.toLocal(touch.point);
        // The loop keeps to the row it began with although climbTo raises activeRow_, and
        // climbing_ then skips the rest of that row. Things ignore taps during a climb.
        for (TreeObject& object : objects_[activeRow_]) {
            if (!object.node->box().contains(point) || climbing_ || atTop_) continue;
            audio::play("Tap Button.ogg");
            restartIdling(2);
            if (object.right) {
                climbTo(activeRow_, object);
            } else if (!object.refusing) {
                // A thing that is still shaking makes the tap sound but is not counted as a second
                // error.
                refuse(object);
            }
        }
    }
    // The board speaks the target, even while it is hidden for a listening worksheet.
    if (boardNode_->box().contains(touch.point) && !boardBusy_) {
        audio::play("Tap Button.ogg");
        audio::play(entry_.target.sound);
        boardBusy_ = true;
        boardFrame_->run(delay(1.5), [this] { boardBusy_ = false; });
    }
}

void Tree_Jump::climbTo(int row, TreeObject& object) {
    const Vec2 landing = climbLayer_.toFrame(object.node->position());
    const Vec2 scale = object.scale;
    climbing_ = true;
    climber_.play("Side_Idle_Fly");
    // The row and the thing are bound to this call, so a later tap cannot change what bursts.
    object.node->run(scaleTo(0.2, 1.05F * scale.x, 1.05F * scale.y), scaleTo(0.2, scale.x, scale.y),
                     delay(1.15), [this, row, &object] { particle(row, object); });

    const float x = climber_.position().x;
    if (x > landing.x) {
        climber_.scale(-climberScale, climberScale).rotation(-30);
    } else {
        climber_.rotation(x == landing.x ? 0 : 30);
    }
    const Action upright = [this] { climber_.scale(climberScale).rotation(0); };
    if (row + 1 < TreeEntry::rows) {
        ++activeRow_;
        // Each of these jumps ends with the climber at 5, but the first begins at 20, hence no
        // offset there. From 20, a thing at 625 gives a drop of 605 and comes to rest at 20. With
        // offset 15, a thing then at 315 gives 315 - 5 - 15 = 295 and rests at 20 too.
        const float offset = activeRow_ == 1 ? 0 : static_cast<float>(entry_.landingOffset);
        const float drop = landing.y - climber_.position().y - offset;
        climber_.run(moveTo(climb, {landing.x, 5}), upright, member(&Tree_Jump::landed));
        after(1.4, &Tree_Jump::idleAfterJump);
        climbLayer_.run(moveBy(climb, {0, -drop}));
        // The row that he now stands on comes to rest under the HUD's panels; what is left of it is no
        // longer to be picked, and goes.
        for (TreeObject& other : objects_[row]) {
            if (&other != &object) other.node->run(delay(climb), fadeOut(passedRowFade));
        }
    } else {
        // The layer stays still for the last jump, so the climber goes up to the thing itself.
        // activeRow_ keeps its value, and atTop_ shuts the things off instead.
        atTop_ = true;
        climber_.run(moveTo(climb, landing - Vec2{0, static_cast<float>(entry_.landingOffset)}),
                     member(&Tree_Jump::idleAfterJump), upright, member(&Tree_Jump::landed));
    }
}

void Tree_Jump::refuse(TreeObject& object) {
    sadGesture();
    hud_.countError();
    const Vec2 scale = object.scale;
    const auto squash = [scale](float degrees) {
        return together(sequence(scaleTo(0.15, scale.x, 1.1F * scale.y), scaleTo(0.15, scale.x, scale.y)),
                        rotateTo(0.3, degrees));
    };
    object.refusing = true;
    // Three squashes of 0.3 seconds tilt the thing one way, then the other, then upright; only
    // after these 0.9 seconds can it be refused again.
    object.node->run(squash(-15), squash(15), squash(0), [&object] {
        object.refusing = false;
        regret();
    });
}

void Tree_Jump::particle(int row, TreeObject& object) {
    auto& sparkles =
        climbLayer_.add<Particles>("sparkles (1).plist").z(50).at(object.node->position() + Vec2{0, 60});
    // The thing is shrunk, not removed, as its picture still gives the sparkles their texture.
    object.node->scale(0);
    if (object.picture) sparkles.textureFrom(*object.picture);
    if (!phonics_) audio::play(entry_.target.sound);
    praiseAnswer();
    if (row == TreeEntry::rows - 1) finale();
}

void Tree_Jump::finale() {
    climber_.stopIdling();
    climber_.play("Tap_11_Clap");
    climber_.run(delay(2.5), member(&Tree_Jump::finalAnimation), delay(0.3),
                 moveTo(1.5, {384, 1500}).eased(ease::backInOut));
    hud_.finish(4.0);
}

void Tree_Jump::idleAfterJump() {
    climber_.thenLoop("Idle");
}

void Tree_Jump::finalAnimation() {
    climber_.rotation(0).loop("Vivirirez_Power");
}

void Tree_Jump::sadGesture() {
    const std::span<const Gesture> refused = gesturesOf(GestureSet::refusedThing);
    // One less than the count is the last index, so the set must hold at least one gesture.
    const auto drawn = static_cast<std::size_t>(randomInt(0, static_cast<int>(refused.size()) - 1));
    playGesture(climber_, refused[drawn]);
}

}  // namespace zuvo
