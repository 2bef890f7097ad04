#include "activities/common/passing_items.h"

namespace zuvo {

PassingItems::PassingItems(StarCount& hud, Description description)
    : hud_(hud), description_(std::move(description)) {}

void PassingItems::startSending(Seconds interval) {
    every(interval, &PassingItems::sendNext);
}

void PassingItems::stopSending() {
    cancel(&PassingItems::sendNext);
}

void PassingItems::found() {
    if (isOver() || ++found_ < description_.goal) return;
    stopSending();
    description_.atGoal();
}

}  // namespace zuvo
