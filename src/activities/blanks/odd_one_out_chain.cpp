/*
 * Sets up one key of the odd-one-out game on hanging boards: background, drifting clouds, a
 * companion character and the spoken instruction. The play itself runs in OddOneOutGame, which
 * gets its places, timings and callbacks from look() and calls back on a right tap, a wrong tap
 * and the end of the last key.
 */
#include "activities/blanks/odd_one_out_chain.h"

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"

namespace zuvo {

ScenePtr odd_one_out_chain::createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet) {
    return makeKeyListScene<odd_one_out_chain>(keys, index, std::move(worksheet), "odd_one_chain.plist",
                                               readOddOneOutEntry);
}

// game_ must be built after the other members: it keeps references to hud_ and keys_, and look()
// hands it the address of character_.
odd_one_out_chain::odd_one_out_chain(Worksheet worksheet, KeyListWalker keys, OddOneOutEntry entry)
    : keys_(std::move(keys)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "odd_one_out_tv").z(1000).slideGuideIn(670).hideCharacter()),
      character_(add<ActivityCharacter>(IdleGestures::all).at({910, -25}).scale(-0.45f, 0.45f).z(6)),
      game_(add<OddOneOutGame>(*this, hud_, look(), keys_, std::move(entry))) {
    add<Sprite>("Odd_One_Out_2_background.jpg").at(frame::centre).z(1);
    addClouds();
    character_.loop("Idle");
    character_.idleEvery(randomInt(5, 6));
    after(2.0, &odd_one_out_chain::sayInstruction);
}

OddOneOutLook odd_one_out_chain::look() {
    // The last of the four boards starts to drop after 3 s and takes 1 s, so hintAt 4.0 waits
    // until it hangs.
    return {.columns = {{{146, 530}, {385, 530}, {623, 530}, {860, 530}}},
            .onBoards = true,
            .handBelow = 85,
            .hintAt = 4.0,
            .nextKeyAfter = 4.0,
            .wrongTapWaits = true,
            .carried = &character_,
            .right = [this] { happyGesture(); },
            .wrong = [this] { character_.sadGesture(); },
            .nextKey = [this] { return keys_.next<odd_one_out_chain>(worksheet_); },
            .finale = [this] { cheer(); }};
}

void odd_one_out_chain::addClouds() {
    struct Drift {
        Vec2 start;
        Seconds crossing;
        Vec2 back;
    };
    for (const Drift& cloud : {Drift{{-136, 700}, 20, {-100, 700}}, Drift{{-336, 680}, 25, {-150, 680}},
                               Drift{{-636, 650}, 30, {-50, 650}}}) {
        add<Sprite>("car_rep_step1_cloud1.png")
            .at(cloud.start)
            .z(1)
            .run(forever(moveTo(cloud.crossing, {1500, cloud.start.y}), place(cloud.back)));
    }
}

void odd_one_out_chain::sayInstruction() {
    audio::play("select the odd object from the group of object.ogg");
}

// Unlike a sad face, a cheer does not bring the idle gestures back.
void odd_one_out_chain::happyGesture() {
    character_.stopIdling();
    // One draw picks both the gesture and the loop after it, so the clap leads into Idle_EB and
    // the jump into Idle.
    const bool odd = rng::odd();
    character_.clearTracks().play(odd ? "Tap_11_Clap" : "Tap_1_jump").thenLoop(odd ? "Idle_EB" : "Idle");
}

void odd_one_out_chain::cheer() {
    // The idle gestures are already stopped here, since the finale follows a right tap, which ran
    // happyGesture().
    const bool odd = rng::odd();
    character_.clearTracks().play(odd ? "Tap_5_Dance" : "Tap_1_jump").thenLoop(odd ? "Idle_EB" : "Idle");
}

}  // namespace zuvo
