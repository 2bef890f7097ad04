#include "activities/creative/tool_sequence.h"

#include "app/shared_state/sound.h"

namespace zuvo {

ToolSequence::ToolSequence(Layer& scene, const std::vector<ToolLook>& looks, int z) : looks_(looks) {
    for (const ToolLook& look : looks_) tools_.push_back(&scene.add<Sprite>(look.atRest).at(look.home).z(z));
    usable_.assign(tools_.size(), true);
}

void ToolSequence::setUsable(int number, bool on) {
    usable_.at(number - 1) = on;
    tool(number).opacity(on ? usable : dimmed);
}

Action ToolSequence::usableStep(int number, bool on) {
    return [this, number, on] { setUsable(number, on); };
}

int ToolSequence::pickUp(Vec2 point, int heldZ) {
    for (int number = 1; number <= toolCount(); ++number) {
        Sprite& it = tool(number);
        if (!isUsable(number) || !it.covers(point)) continue;
        held_ = number;
        it.stopActions();
        savedZ_ = it.z();
        it.z(heldZ);
        const bool mirrored = it.flippedX();
        it.picture(looks_[number - 1].inUse).flipX(mirrored);
        playTapSound();
        return number;
    }
    return 0;
}

void ToolSequence::putBack() {
    if (held_ == 0) return;
    Sprite& it = tool(held_);
    const bool mirrored = it.flippedX();
    it.picture(looks_[held_ - 1].atRest).flipX(mirrored).at(home(held_)).z(savedZ_);
    held_ = 0;
}

bool ToolSequence::rub(const std::vector<Sprite*>& marks, Rub rub,
                       const std::function<bool(const Sprite&)>& hits, int goal,
                       const std::function<void(Sprite&)>& done) {
    for (Sprite* mark : marks) {
        if (done_ >= goal) return true;
        if (shows(*mark) == (rub == Rub::shows) || !hits(*mark)) continue;
        setShown(*mark, rub == Rub::shows);
        ++done_;
        if (done) done(*mark);
    }
    return done_ >= goal;
}

void ToolSequence::setShown(Sprite& mark, bool on) {
    if (on) {
        shown_.insert(&mark);
    } else {
        shown_.erase(&mark);
    }
    mark.visible(on);
}

void ToolSequence::rubSound(const std::string& file) {
    if (pending(&ToolSequence::allowRubSound)) return;
    kept_ = audio::play(file);
    after(1.0, &ToolSequence::allowRubSound);
}

Rect hitSquare(const Node& node, float side) {
    return {node.frameBox().centre(), {side, side}};
}

}  // namespace zuvo
