// The care games' tools, taken in turn: only the usable tool (fully opaque, pulsing) can be picked up,
// the child rubs, showers or dries the marks on the body with it, and each mark counts once in the turn.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "activities/common/drag.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"

namespace zuvo {

struct ToolLook {
    std::string atRest;
    std::string inUse;
    Vec2 home;
    Vec2 fromFinger{0, 50};  // where it rides while held, so that the finger does not hide it
};

// What a tool does to a mark: brings it out (foam, bubbles) or takes it away (rinsing, drying).
enum class Rub { shows, hides };

class ToolSequence : public Chainable<ToolSequence> {
public:
    static constexpr int dimmed = 150;
    static constexpr int usable = 255;

    // The tools are added to the scene at `z`, in their rest pictures, at their homes; the one held is
    // lifted to `heldZ`.
    ToolSequence(Layer& scene, const std::vector<ToolLook>& looks, int z, int heldZ);

    Sprite& tool(int number) { return *tools_.at(number - 1); }  // from 1
    int toolCount() const { return static_cast<int>(tools_.size()); }
    Vec2 home(int number) const { return looks_.at(number - 1).home; }
    int held() const;  // 0 for none

    // Whether a tool may be picked up; its look follows: fully opaque when usable, dimmed when not.
    bool isUsable(int number) const { return usable_.at(number - 1); }
    void setUsable(int number, bool on);
    // The same, as a step of the tool's sequence at that moment: `tool(n).run(delay(1), usableStep(n, on))`.
    Action usableStep(int number, bool on);

    // The first usable tool under the finger, which now shows its picture in use above the scene; 0 for none.
    int pickUp(const Touch& touch);
    // The held tool comes to the finger, at its distance from it.
    void follow(const Touch& touch);
    // It goes home at rest, and no tool is held.
    void putBack();
    // A turn that ends during a move leaves the tool where the turn put it.
    void letGo();

    // The marks that `hits` accepts and the tool has not yet done, each counted once, until `goal` marks
    // of this turn are done; the pass ends there, so no mark done after the end carries into the next
    // turn. True when the goal is reached.
    bool rub(const std::vector<Sprite*>& marks, Rub rub, const std::function<bool(const Sprite&)>& hits,
             int goal, const std::function<void(Sprite&)>& done = {});
    int doneThisTurn() const { return done_; }

    // Whether a mark shows. Every mark starts hidden; the tools show and hide it, or the scene shows it
    // through `showMark`.
    bool shows(const Sprite& mark) const { return shown_.contains(&mark); }
    void showMark(Sprite& mark) { setShown(mark, true); }
    void newTurn() { done_ = 0; }

    // Rubbing is heard at most once a second, however fast the tool moves.
    void rubSound(const std::string& file);
    void keepSound(audio::EffectId sound) { kept_ = sound; }
    void stopSound() { audio::stop(kept_); }

private:
    void allowRubSound() {}
    void setShown(Sprite& mark, bool on);

    std::vector<ToolLook> looks_;
    std::vector<Sprite*> tools_;
    std::vector<bool> usable_;
    Drag drag_;  // each tool rides at its own distance from the finger
    int done_ = 0;
    std::unordered_set<const Sprite*> shown_;
    audio::EffectId kept_{};
};

// The square of side `side` whose lower left corner is the centre of the node's box.
Rect hitSquare(const Node& node, float side);

}  // namespace zuvo
