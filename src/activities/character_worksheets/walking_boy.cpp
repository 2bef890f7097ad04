#include "activities/character_worksheets/walking_boy.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr double walkingSpeed = 321 / 1.5;

}  // namespace

WalkingBoy::WalkingBoy() : Chainable("Cricket_view_Boy.json", "Cricket_view_Boy.atlas") {
    loop("Idle");
    fidgetNowAndThen();
}

void WalkingBoy::walkTo(float x, Action onArrival) {
    const float distance = x - position().x;
    cancel(&WalkingBoy::fidget);
    // The animations are named for his own sides as he faces us.
    clearTracks().timeScale(0.7).loop(distance < 0 ? "walk_Right_Side" : "walk_Left_Side");

    const audio::EffectId footsteps = audio::loop("foot step on road.ogg", lifetime());
    const Action fallSilent = [footsteps] { audio::stop(footsteps); };
    run(moveTo(std::abs(distance) / walkingSpeed, {x, -15}), fallSilent, std::move(onArrival),
        member(&WalkingBoy::call_animation));
}

void WalkingBoy::lookSad(Action afterwards) {
    cancel(&WalkingBoy::fidget);
    clearTracks().play("Sad");
    run(delay(1.0), member(&WalkingBoy::call_animation), std::move(afterwards));
}

void WalkingBoy::fidgetNowAndThen() {
    every(random_int(3, 5), &WalkingBoy::fidget);
}

void WalkingBoy::fidget() {
    const bool overjoyed = random_int(0, 1) == 1;
    clearTracks().timeScale(1);
    play(overjoyed ? "Full_Happy" : "Happy").thenLoop(overjoyed ? "Idle_EB" : "Idle");
}

void WalkingBoy::call_animation() {
    clearTracks().play("Idle");
    fidgetNowAndThen();
}

}  // namespace zuvo
