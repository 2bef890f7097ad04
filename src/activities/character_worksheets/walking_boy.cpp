/*
 * Switches the boy between idling, walking and sadness. Idling repeats fidget on a timer; walkTo
 * and lookSad cancel that timer first, and standIdle starts it again when they are done.
 */
#include "activities/character_worksheets/walking_boy.h"

#include <cmath>

#include "app/hud/activity_character.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// 214 units a second, so a walk of 107 units takes half a second.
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
    // The footsteps stop before onArrival runs, and he returns to idling only after it.
    run(moveTo(walkTime(x), {x, -15}), fallSilent, std::move(onArrival), member(&WalkingBoy::standIdle));
}

Seconds WalkingBoy::walkTime(float x) const {
    return std::abs(x - position().x) / walkingSpeed;
}

Seconds WalkingBoy::lookSad() {
    constexpr Seconds hangingHead = 1.0;
    cancel(&WalkingBoy::fidget);
    clearTracks().play("Sad");
    run(delay(hangingHead), member(&WalkingBoy::standIdle));
    // Tells the caller how long the pose lasts, so that it can wait for its end.
    return hangingHead;
}

void WalkingBoy::fidgetNowAndThen() {
    every(randomInt(3, 5), &WalkingBoy::fidget);
}

void WalkingBoy::fidget() {
    // Undoes the slower pace that walkTo leaves behind.
    timeScale(1);
    playIdleGesture(*this, GestureSet::cloudBoy);
}

void WalkingBoy::standIdle() {
    clearTracks().play("Idle");
    fidgetNowAndThen();
}

}  // namespace zuvo
