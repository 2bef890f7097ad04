/*
 * Draws gestures at random and plays them on a skeleton, for the companion and for characters with
 * a set of their own. A gesture goes on a cleared track, and where it names a rest pose, that pose
 * is queued to loop after it. The companion repeats this on a timer through fidget, and its
 * reactions play at once and set the timer anew. The free functions keep no state, so they serve
 * any skeleton that has the named animations.
 */
#include "app/hud/activity_character.h"

#include <array>

#include "app/shared_state/characters.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// The order matters, because lastGesture cuts this table by index: 0 to 7 are open to every
// variant, 8 is the wave, and 9 and 10 are the clap and the jump. A gesture inserted in the middle
// shifts these limits.
constexpr std::array<Gesture, 11> idleGestures{{
    {"Down", "Idle"},
    {"Left", "Idle_EB"},
    {"Tap_5_Dance", "Idle"},
    {"Happy", "Idle_EB"},
    {"Left_Cross_Down", "Idle"},
    {"Left_Cross_Up", "Idle_EB"},
    {"Right_Cross_Up", "Idle"},
    {"Full_Happy", "Idle"},
    {"Tap_2_Hi", "Idle"},
    {"Tap_11_Clap", "Idle_EB"},
    {"Tap_1_jump", "Idle"},
}};

// No entry names a rest, so playGesture queues nothing after it.
constexpr std::array<Gesture, 8> riverIdle{{
    {"Left"},
    {"Right"},
    {"Right_Cross_Down"},
    {"Right_Cross_Up"},
    {"Left_Cross_Down"},
    {"Left_Cross_Up"},
    {"Idle_EB"},
    {"Happy_EB"},
}};

// "Happy" stands here twice with different rests, so it comes up in two draws of four.
constexpr std::array<Gesture, 4> seatedIdle{{
    {"Happy", "Idle"},
    {"Hi", "Idle_EB"},
    {"Happy", "Idle_EB"},
    {"Down", "Idle"},
}};

constexpr std::array<Gesture, 4> refusedThing{{
    {"Sad_EB", "Idle"},
    {"Tap_3_No", "Idle_EB"},
    {"Tap_4_Angry", "Idle"},
    {"Tap_2_Hi", "Idle_EB"},
}};

constexpr std::array<Gesture, 10> onTheSeesaw{{
    {"Down"},
    {"Full_Happy"},
    {"Left"},
    {"Left_Cross_Up"},
    {"Left_Cross_Down"},
    {"Right"},
    {"Right_Cross_Up"},
    {"Right_Cross_Down"},
    {"Idle_EB"},
    {"Happy"},
}};

// Gives the last index that may be drawn, not a count. It has to change together with
// idleGestures: 10 is the end of the table, and a larger value would make at() throw.
int lastGesture(IdleGestures gestures) {
    switch (gestures) {
        case IdleGestures::withoutWave: return 7;
        case IdleGestures::withClapAndJump: return 10;
        case IdleGestures::all: break;
    }
    return 8;
}

constexpr std::array<Gesture, 10> bhelMakerGestures{{{"Down"},
                                                     {"Full_Happy"},
                                                     {"Happy_EB"},
                                                     {"Left_Cross_Up"},
                                                     {"Right"},
                                                     {"Left"},
                                                     {"Left_Cross_Down"},
                                                     {"Right_Cross_Up"},
                                                     {"Right_Cross_Down"},
                                                     {"Happy"}}};
// "Down" is listed twice, which makes it twice as likely as any other gesture here: two draws in
// ten.
constexpr std::array<Gesture, 10> helperDressUpGestures{{{"Down"},
                                                         {"Full_Happy"},
                                                         {"Happy_EB"},
                                                         {"Left_Cross_Up"},
                                                         {"Right"},
                                                         {"Down"},
                                                         {"Left_Cross_Down"},
                                                         {"Right_Cross_Up"},
                                                         {"Right_Cross_Down"},
                                                         {"Happy"}}};
constexpr std::array<Gesture, 7> dressUpBoyGestures{{{"Down", "Idle"},
                                                     {"Right", "Idle"},
                                                     {"Left", "Idle"},
                                                     {"Right_Cross_Down", "Idle"},
                                                     {"Right_Cross_Up", "Idle_EB"},
                                                     {"Left_Cross_Down", "Idle_EB"},
                                                     {"Left_Cross_Up", "Idle_EB"}}};
constexpr std::array<Gesture, 8> dressUpGirlGestures{{{"Down", "Idle"},
                                                      {"Happy", "Idle"},
                                                      {"Left_Cross_Down", "Idle"},
                                                      {"Left_Cross_Up", "Idle"},
                                                      {"Right", "Idle_EB"},
                                                      {"Right_Cross_Down", "Idle_EB"},
                                                      {"Right_Cross_Up", "Idle_EB"},
                                                      {"Speech_1", "Idle_EB"}}};
constexpr std::array<Gesture, 3> bathBabyGestures{
    {{"Down", "Idle"}, {"Idle_Left", "Idle_EB"}, {"Idle_Right", "Idle"}}};
constexpr std::array<Gesture, 2> cloudBoyGestures{{{"Happy", "Idle"}, {"Full_Happy", "Idle_EB"}}};

}  // namespace

// Both ends of the draw are included, hence the size less one: the three gestures of bathBaby are
// drawn with 0 to 2. A set must not be empty, or the range would end at -1.
void playIdleGesture(Skeleton& character, GestureSet set) {
    const std::span<const Gesture> gestures = gesturesOf(set);
    playGesture(character,
                gestures[static_cast<std::size_t>(randomInt(0, static_cast<int>(gestures.size()) - 1))]);
}

ActivityCharacter::ActivityCharacter(IdleGestures gestures)
    : ActivityCharacter(chosenCharacter(), gestures) {}

ActivityCharacter::ActivityCharacter(SkeletonDataPtr data, IdleGestures gestures)
    : Chainable(std::move(data)), gestures_(gestures) {}

// The method pointer identifies the timer, so stopIdling has to cancel with the same one.
void ActivityCharacter::idleEvery(Seconds interval) {
    every(interval, &ActivityCharacter::fidget);
}

void ActivityCharacter::stopIdling() {
    cancel(&ActivityCharacter::fidget);
}

// Takes the first part of idleGestures, up to the limit for the variant. Every entry in that table
// has a rest, so it is looped without the null check that playGesture makes.
void playIdleGesture(Skeleton& character, IdleGestures gestures) {
    const auto [gesture, rest] = idleGestures.at(randomInt(0, lastGesture(gestures)));
    character.clearTracks().play(gesture).thenLoop(rest);
}

// The spans point into tables that live as long as the program, so a caller may keep one.
std::span<const Gesture> gesturesOf(GestureSet set) {
    switch (set) {
        case GestureSet::riverIdle: return riverIdle;
        case GestureSet::seatedIdle: return seatedIdle;
        case GestureSet::refusedThing: return refusedThing;
        case GestureSet::onTheSeesaw: return onTheSeesaw;
        case GestureSet::bhelMaker: return bhelMakerGestures;
        case GestureSet::helperDressUp: return helperDressUpGestures;
        case GestureSet::dressUpBoy: return dressUpBoyGestures;
        case GestureSet::dressUpGirl: return dressUpGirlGestures;
        case GestureSet::cloudBoy: return cloudBoyGestures;
        // The last set leaves the switch and is returned below, so that the function returns a
        // span on every path.
        case GestureSet::bathBaby: break;
    }
    return bathBabyGestures;
}

// Clearing the tracks first drops a gesture still playing and a rest still queued from before.
void playGesture(Skeleton& character, const Gesture& gesture) {
    character.clearTracks().play(gesture.name);
    if (gesture.rest) character.thenLoop(gesture.rest);
}

void ActivityCharacter::fidget() {
    playIdleGesture(*this, gestures_);
}

void ActivityCharacter::happyGesture() {
    react("Tap_11_Clap", "Tap_1_jump");
}

void ActivityCharacter::sadGesture() {
    react("Tap_3_No", "Tap_4_Angry");
}

// A single draw picks both the gesture and its rest, so they stay paired: for happyGesture, odd is
// the clap and then "Idle_EB", even is the jump and then "Idle".
void ActivityCharacter::react(std::string_view onOdd, std::string_view onEven) {
    const bool odd = rng::odd();
    clearTracks().play(odd ? onOdd : onEven).thenLoop(odd ? "Idle_EB" : "Idle");
    // This sets the timer even if the character was not idling before, so a stopIdling meant to
    // last must come after the last reaction. The interval is drawn once here, and fidgets then
    // keep to it until the next reaction.
    idleEvery(randomInt(5, 6));
}

}  // namespace zuvo
