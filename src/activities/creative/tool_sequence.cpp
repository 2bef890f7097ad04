/*
 * One tool at a time rides with the finger, and the marks it works on are counted towards a goal.
 * pickUp, follow and putBack carry a tool through a touch, rub does the marks under it, and
 * newTurn sets the count back to 0. tools_, usable_ and looks_ share the tool's number less one as
 * index.
 */
#include "activities/creative/tool_sequence.h"

#include <algorithm>

#include "app/shared_state/sound.h"

namespace zuvo {

ToolSequence::ToolSequence(Layer& scene, const std::vector<ToolLook>& looks, int z, int heldZ)
    : looks_(looks), drag_(heldZ) {
    for (const ToolLook& look : looks_) {
        tools_.push_back(&scene.add<Sprite>(look.atRest).at(look.home).z(z));
    }
    usable_.assign(tools_.size(), true);
}

int ToolSequence::held() const {
    const auto holding = std::ranges::find(tools_, drag_.held());
    return holding == tools_.end() ? 0 : static_cast<int>(holding - tools_.begin()) + 1;
}

void ToolSequence::setUsable(int number, bool on) {
    usable_.at(number - 1) = on;
    tool(number).opacity(on ? usable : dimmed);
}

Action ToolSequence::usableStep(int number, bool on) {
    return [this, number, on] { setUsable(number, on); };
}

int ToolSequence::pickUp(const Touch& touch) {
    for (int number = 1; number <= toolCount(); ++number) {
        Sprite& it = tool(number);
        if (!isUsable(number) || !it.covers(touch.point)) continue;
        // An action still running, such as the trip home, would pull the tool away from the
        // finger.
        it.stopActions();
        letGo();  // one whose touch never ended stays where it is
        drag_.pickUp(it, touch, looks_[number - 1].fromFinger);
        // The mirroring is read before the picture changes and set again after it, so the tool
        // keeps facing the same way.
        const bool mirrored = it.flippedX();
        it.picture(looks_[number - 1].inUse).flipX(mirrored);
        playTapSound();
        return number;
    }
    return 0;
}

void ToolSequence::follow(const Touch& touch) {
    drag_.follow(touch);
}

// Home is where it rests, though it may have been caught on its way there.
void ToolSequence::putBack() {
    // The number must be read before the release, which empties the hand.
    const int number = held();
    if (number == 0) return;
    const auto dropped = drag_.release();
    Sprite& it = tool(number);
    const bool mirrored = it.flippedX();
    it.picture(looks_[number - 1].atRest).flipX(mirrored).at(home(number)).z(dropped->homeZ);
}

void ToolSequence::letGo() {
    drag_.release();
}

bool ToolSequence::rub(const std::vector<Sprite*>& marks, Rub rub,
                       const std::function<bool(const Sprite&)>& hits, int goal,
                       const std::function<void(Sprite&)>& done) {
    for (Sprite* mark : marks) {
        if (done_ >= goal) return true;
        // Skips a mark already in the state this tool leaves it in: shown for Rub::shows, hidden
        // for Rub::hides. With a goal of 3 and two done, three fresh marks under the tool add only
        // one.
        if (shows(*mark) == (rub == Rub::shows) || !hits(*mark)) continue;
        setShown(*mark, rub == Rub::shows);
        ++done_;
        if (done) done(*mark);
    }
    return done_ >= goal;
}

// shown_ and the sprite's visibility change together here, because shows() reads only the set.
void ToolSequence::setShown(Sprite& mark, bool on) {
    if (on) {
        shown_.insert(&mark);
    } else {
        shown_.erase(&mark);
    }
    mark.visible(on);
}

void ToolSequence::rubSound(const std::string& file) {
    // The callback does nothing; its being pending is what marks the second as not yet over.
    if (pending(&ToolSequence::allowRubSound)) return;
    kept_ = audio::play(file);
    after(1.0, &ToolSequence::allowRubSound);
}

Rect hitSquare(const Node& node, float side) {
    return {node.frameBox().centre(), {side, side}};
}

}  // namespace zuvo
