#include "app/hud/activity_character.h"

#include <array>

#include "app/shared_state/characters.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr std::array<IdleGesture, 11> idleGestures{{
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

int lastGesture(IdleGestures gestures) {
    switch (gestures) {
        case IdleGestures::withoutWave: return 7;
        case IdleGestures::withClapAndJump: return 10;
        case IdleGestures::all: break;
    }
    return 8;
}

constexpr std::array<IdleGesture, 10> bhelMakerGestures{{{"Down"},
                                                         {"Full_Happy"},
                                                         {"Happy_EB"},
                                                         {"Left_Cross_Up"},
                                                         {"Right"},
                                                         {"Left"},
                                                         {"Left_Cross_Down"},
                                                         {"Right_Cross_Up"},
                                                         {"Right_Cross_Down"},
                                                         {"Happy"}}};
constexpr std::array<IdleGesture, 10> helperDressUpGestures{{{"Down"},
                                                             {"Full_Happy"},
                                                             {"Happy_EB"},
                                                             {"Left_Cross_Up"},
                                                             {"Right"},
                                                             {"Down"},
                                                             {"Left_Cross_Down"},
                                                             {"Right_Cross_Up"},
                                                             {"Right_Cross_Down"},
                                                             {"Happy"}}};
constexpr std::array<IdleGesture, 7> dressUpBoyGestures{{{"Down", "Idle"},
                                                         {"Right", "Idle"},
                                                         {"Left", "Idle"},
                                                         {"Right_Cross_Down", "Idle"},
                                                         {"Right_Cross_Up", "Idle_EB"},
                                                         {"Left_Cross_Down", "Idle_EB"},
                                                         {"Left_Cross_Up", "Idle_EB"}}};
constexpr std::array<IdleGesture, 8> dressUpGirlGestures{{{"Down", "Idle"},
                                                          {"Happy", "Idle"},
                                                          {"Left_Cross_Down", "Idle"},
                                                          {"Left_Cross_Up", "Idle"},
                                                          {"Right", "Idle_EB"},
                                                          {"Right_Cross_Down", "Idle_EB"},
                                                          {"Right_Cross_Up", "Idle_EB"},
                                                          {"Speech_1", "Idle_EB"}}};
constexpr std::array<IdleGesture, 3> bathBabyGestures{
    {{"Down", "Idle"}, {"Idle_Left", "Idle_EB"}, {"Idle_Right", "Idle"}}};

}  // namespace

namespace idleGestureLists {
const std::span<const IdleGesture> bhelMaker{bhelMakerGestures};
const std::span<const IdleGesture> helperDressUp{helperDressUpGestures};
const std::span<const IdleGesture> dressUpBoy{dressUpBoyGestures};
const std::span<const IdleGesture> dressUpGirl{dressUpGirlGestures};
const std::span<const IdleGesture> bathBaby{bathBabyGestures};
}  // namespace idleGestureLists

void playIdleGesture(Skeleton& character, std::span<const IdleGesture> gestures) {
    const IdleGesture& drawn =
        gestures[static_cast<std::size_t>(randomInt(0, static_cast<int>(gestures.size()) - 1))];
    character.clearTracks().play(drawn.gesture);
    if (drawn.rest) character.thenLoop(drawn.rest);
}

ActivityCharacter::ActivityCharacter(IdleGestures gestures)
    : ActivityCharacter(chosenCharacter(), gestures) {}

ActivityCharacter::ActivityCharacter(SkeletonDataPtr data, IdleGestures gestures)
    : Chainable(std::move(data)), gestures_(gestures) {}

void ActivityCharacter::idleEvery(Seconds interval) {
    every(interval, &ActivityCharacter::fidget);
}

void ActivityCharacter::stopIdling() {
    cancel(&ActivityCharacter::fidget);
}

void playIdleGesture(Skeleton& character, IdleGestures gestures) {
    const auto [gesture, rest] = idleGestures.at(randomInt(0, lastGesture(gestures)));
    character.clearTracks().play(gesture).thenLoop(rest);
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

void ActivityCharacter::react(std::string_view onOdd, std::string_view onEven) {
    const bool odd = rng::odd();
    clearTracks().play(odd ? onOdd : onEven).thenLoop(odd ? "Idle_EB" : "Idle");
    idleEvery(randomInt(5, 6));
}

}  // namespace zuvo
