/*
 * Follows one finger at a time from press to lift, and passes it, the wheel, keys and text to the
 * tree that may hear them now. A press is offered to the nodes under it; those that claim it
 * become its followers and hear the later moves and the end. Handlers may destroy nodes or change
 * the shared state in the middle of this, so nodes are kept between events as `Watched`, and the
 * press is looked at again after a handler has run.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>

#include "engine/scene/director.h"

namespace zuvo::input {
namespace {

// A node that may be destroyed while we wait for the next event.
class Watched {
public:
    Watched() = default;
    explicit Watched(Node& node) : node_(&node), lifetime_(node.lifetime()) {}
    // A default one has an empty `lifetime_`, which counts as expired, so it gives null too.
    Node* get() const { return lifetime_.expired() ? nullptr : node_; }

private:
    Node* node_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

struct Press {
    long finger;
    Touch touch;
    bool onOverlay;
    std::vector<Watched> followers;  // topmost first
};

struct State {
    bool enabled = true;
    // Counts each `setEnabled` call, also one that changes nothing.
    unsigned switchings = 0;
    Watched confinement;
    std::optional<Press> press;
    Watched keyboardHolder;
    Typist* typist = nullptr;
};

State state;

constexpr float shortestMove = 1;

bool overlayShows() {
    return !director::overlay().children().empty();
}

// The tree that hears events now.
Node* audience() {
    // The order matters: a pause silences the overlay too, while the overlay hears events even
    // when the scene's input is off.
    if (director::paused()) return nullptr;
    if (overlayShows()) return &director::overlay();
    if (!state.enabled) return nullptr;
    Scene* scene = director::runningScene();
    Node* confinement = state.confinement.get();
    // A confinement that was destroyed or has left the running scene no longer binds.
    return scene && confinement && confinement->isWithin(*scene) ? confinement : scene;
}

std::vector<Node*> topmostFirst() {
    Node* root = audience();
    if (!root) return {};
    std::vector<Node*> nodes = root->subtree();
    std::ranges::reverse(nodes);
    return nodes;
}

// Each ancestor must admit the point too, so a parent can cut its children off; a zero scale
// anywhere on the way up does the same.
bool inReach(const Node& node, Vec2 point) {
    if (node.scaleX() == 0 || node.scaleY() == 0 || !node.admitsTouch(point)) return false;
    return !node.parent() || inReach(*node.parent(), point);
}

bool onStage(const Node& node) {
    const Scene* scene = director::runningScene();
    return node.isWithin(director::overlay()) || (scene && node.isWithin(*scene));
}

bool follows(const Node& node) {
    return state.press &&
           std::ranges::find(state.press->followers, &node, &Watched::get) != state.press->followers.end();
}

void forgetSceneTouch() {
    if (!state.press || state.press->onOverlay) return;
    // Emptied before the handlers run: one that switches the input off again then finds no touch
    // to forget.
    const Press press = *std::exchange(state.press, std::nullopt);
    for (const Watched& follower : press.followers) {
        if (Node* node = follower.get()) node->touchForgotten();
    }
}

// A handler may switch the input off or take the touch over, so each follower is looked up afresh.
void tellFollowers(void (Node::*event)(const Touch&)) {
    const Press press = *state.press;
    for (const Watched& follower : press.followers) {
        Node* node = follower.get();
        if (node && follows(*node) && onStage(*node)) (node->*event)(press.touch);
    }
}

void offer(const Touch& touch) {
    const Node* swallower = nullptr;
    for (Node* node : topmostFirst()) {
        // Once a node has swallowed the touch, it is offered only to nodes that watch their
        // children and have the swallower within them.
        if (swallower && !(node->watchesChildren() && swallower->isWithin(*node))) continue;
        if (!inReach(*node, touch.point) || !onStage(*node)) continue;
        const TouchClaim claim = node->touchBegan(touch);
        if (!state.press) return;  // the handler has switched the input off
        // A handler that took the touch over follows already, and must not be listed twice.
        if (claim != TouchClaim::none && !follows(*node)) state.press->followers.emplace_back(*node);
        if (claim == TouchClaim::swallow) swallower = node;
    }
}

Typist* listeningTypist() {
    return keyboardInUse() && audience() && !overlayShows() ? state.typist : nullptr;
}

}  // namespace

void setEnabled(bool on) {
    state.enabled = on;
    ++state.switchings;
    if (!on) forgetSceneTouch();
}

bool enabled() {
    return state.enabled;
}

unsigned switchings() {
    return state.switchings;
}

void confineTo(Node& node) {
    state.confinement = Watched(node);
    forgetSceneTouch();
}

void takeOverTouch(Node& node) {
    if (!state.press) return;
    // The list is replaced before the others are told, so `tellFollowers`, if it is running, skips
    // them.
    for (const Watched& follower : std::exchange(state.press->followers, {Watched(node)})) {
        if (follower.get() && follower.get() != &node) follower.get()->touchForgotten();
    }
}

void giveKeyboardTo(Node& node, Typist& typist) {
    // The same node may swap its typist without `keyboardGone` being called.
    if (state.keyboardHolder.get() != &node) releaseKeyboard();
    state.keyboardHolder = Watched(node);
    state.typist = &typist;
}

void releaseKeyboard() {
    // The holder is cleared first, so a `keyboardGone` that calls back here does nothing. The
    // typist of a destroyed holder is not called at all.
    if (std::exchange(state.keyboardHolder, {}).get()) state.typist->keyboardGone();
}

bool keyboardInUse() {
    return state.keyboardHolder.get() && onStage(*state.keyboardHolder.get());
}

void fingerDown(Vec2 point, long finger) {
    Node::changed();  // what a touch or a key does may show in no setter
    if (state.press && state.press->finger != finger) return;
    cancelTouch();  // the same finger again: its lift was lost
    if (!audience()) return;
    const Touch touch{point, point, point};
    state.press = Press{finger, touch, overlayShows()};
    offer(touch);
}

void fingerMoved(Vec2 point, long finger) {
    Node::changed();
    if (!state.press || state.press->finger != finger) return;
    Touch& touch = state.press->touch;
    // A dropped move leaves `touch.point` as it was, so slow ones add up: of two steps of 0.6 the
    // same way, the second is 1.2 away and is told.
    if ((point - touch.point).length() <= shortestMove) return;
    touch.previous = std::exchange(touch.point, point);
    tellFollowers(&Node::touchMoved);
}

namespace {

void endTouch(Vec2 point, void (Node::*event)(const Touch&)) {
    Touch& touch = state.press->touch;
    touch.previous = std::exchange(touch.point, point);
    // The keyboard goes at the lift, not at the press: a panel that moves when it goes would otherwise
    // carry its button away from under the finger.
    const Node* holder = state.keyboardHolder.get();
    if (holder && !state.press->onOverlay && !follows(*holder)) releaseKeyboard();
    // `keyboardGone` may have switched the input off, which drops the press.
    if (state.press) tellFollowers(event);
    state.press.reset();
}

}  // namespace

void fingerUp(Vec2 point, long finger) {
    Node::changed();
    if (state.press && state.press->finger == finger) endTouch(point, &Node::touchEnded);
}

void cancelTouch() {
    Node::changed();
    if (state.press) endTouch(state.press->touch.point, &Node::touchCancelled);
}

void wheel(Vec2 point, Vec2 notches) {
    Node::changed();
    for (Node* node : topmostFirst()) {
        if (inReach(*node, point) && node->wheelTurned(point, notches)) return;
    }
}

void text(std::string_view utf8) {
    Node::changed();
    if (Typist* typist = listeningTypist()) typist->typed(utf8);
}

void backspace() {
    Node::changed();
    if (Typist* typist = listeningTypist()) typist->erased();
}

void enter() {
    Node::changed();
    Typist* typist = listeningTypist();
    if (!typist) return;
    // `releaseKeyboard` clears the state's holder, so this copy tells whether the node outlived
    // `keyboardGone`.
    const Watched holder = state.keyboardHolder;
    releaseKeyboard();
    if (holder.get()) typist->entered();
}

void tab(bool backwards) {
    Node::changed();
    if (Typist* typist = listeningTypist()) typist->tabbed(backwards);
}

void back() {
    Node::changed();
    if (listeningTypist()) return releaseKeyboard();
    for (Node* node : topmostFirst()) {
        if (node->backPressed()) return;
    }
}

void reset() {
    // Tells no one: neither `touchForgotten` nor `keyboardGone` is called.
    state = {};
}

}  // namespace zuvo::input
