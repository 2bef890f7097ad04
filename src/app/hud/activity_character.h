// The child's companion inside an activity: it fidgets while it waits, cheers a right answer and shakes its
// head at a wrong one.
#pragma once

#include <span>

#include "engine/skeleton/skeleton.h"

namespace zuvo {

enum class IdleGestures { all, withoutWave, withClapAndJump };

// One of these gestures, drawn at random, then back to rest: for any skeleton of a character.
void playIdleGesture(Skeleton& character, IdleGestures gestures);

// A gesture, and the pose that the character goes on in after it; with none, it keeps the gesture's last.
struct Gesture {
    const char* name;
    const char* rest = nullptr;
};

// The gestures of the scenes whose character draws from a set of its own, each named after what it shows.
enum class GestureSet {
    riverIdle,      // the character waiting on a stone
    seatedIdle,     // a boy sitting by
    refusedThing,   // the climber at a wrong thing
    onTheSeesaw,    // the companion standing on the seesaw
    bhelMaker,      // the cook by the snack
    helperDressUp,  // the community helper being dressed
    dressUpBoy,     // the boy being dressed for a season
    dressUpGirl,    // the girl being dressed for a season
    bathBaby,       // the baby in the bath
    cloudBoy,       // the boy waiting under the clouds, glad or overjoyed
};
std::span<const Gesture> gesturesOf(GestureSet set);

// From a clean start: the gesture, then its rest.
void playGesture(Skeleton& character, const Gesture& gesture);

// One of the set, drawn at random, from a clean start.
void playIdleGesture(Skeleton& character, GestureSet set);

class ActivityCharacter : public Chainable<ActivityCharacter, Skeleton> {
public:
    explicit ActivityCharacter(IdleGestures gestures = IdleGestures::all);  // the chosen character
    ActivityCharacter(SkeletonDataPtr data, IdleGestures gestures);

    // An idle gesture at every interval from now on.
    void idleEvery(Seconds interval);
    void stopIdling();
    void fidget();

    // Each puts the next idle gesture off by five or six seconds.
    void happyGesture();
    void sadGesture();

private:
    void react(std::string_view onOdd, std::string_view onEven);

    IdleGestures gestures_;
};

}  // namespace zuvo
