// The child's companion inside an activity: it fidgets while it waits, cheers a right answer and shakes its
// head at a wrong one.
#pragma once

#include <span>

#include "engine/skeleton/skeleton.h"

namespace zuvo {

enum class IdleGestures { all, withoutWave, withClapAndJump };

// One of these gestures, drawn at random, then back to rest: for any skeleton of a character.
void playIdleGesture(Skeleton& character, IdleGestures gestures);

// A gesture and the pose the character then rests in; without a rest, it holds the gesture's last pose.
struct IdleGesture {
    const char* gesture;
    const char* rest = nullptr;
};

// The gestures of the scenes whose character idles from a list of its own.
namespace idleGestureLists {
extern const std::span<const IdleGesture> bhelMaker;
extern const std::span<const IdleGesture> helperDressUp;
extern const std::span<const IdleGesture> dressUpBoy;
extern const std::span<const IdleGesture> dressUpGirl;
extern const std::span<const IdleGesture> bathBaby;
}  // namespace idleGestureLists

// One of `gestures`, drawn at random.
void playIdleGesture(Skeleton& character, std::span<const IdleGesture> gestures);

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
