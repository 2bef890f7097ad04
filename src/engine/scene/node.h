// A thing in the scene: it has a place, owns its children, runs actions and keeps timers.
// Setters chain, so that a screen reads like its description: `add<Sprite>("Tree.png").at({223, 331}).z(3)`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/schedule.h"
#include "engine/base/colour.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"

namespace zuvo {

class Renderer;

class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // ---- The tree

    template <std::derived_from<Node> Child, class... Args>
    Child& add(Args&&... args) {
        return add(std::make_unique<Child>(std::forward<Args>(args)...));
    }

    template <std::derived_from<Node> Child>
    Child& add(std::unique_ptr<Child> child) {
        Child& added = *child;
        attach(std::move(child));
        return added;
    }

    // Takes a node from its parent. It keeps its position values, its z, its actions and its timers.
    void adopt(Node& child);

    // The node is out of the scene at once, and is destroyed at the end of the frame.
    void remove();
    void removeChildren();

    Node* parent() const { return parent_; }
    bool isWithin(const Node& ancestor) const;  // true for the node itself
    std::vector<Node*> children() const;        // in drawing order
    Node* childWithTag(int tag) const;

    // Of the children of one class that `wanted` accepts, the one that is drawn last.
    template <class Kind>
    Kind* topmost(auto wanted) const {
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
            auto* candidate = dynamic_cast<Kind*>(child->get());
            if (candidate && wanted(*candidate)) return candidate;
        }
        return nullptr;
    }

    // This node and all below it, in drawing order.
    std::vector<Node*> subtree();

    // Expires with the node. Replies and looping sounds hold it, and end when it is gone.
    std::weak_ptr<const void> lifetime() const;
    void endLifetimes();  // its own and those below it, for a tree that is kept only to be drawn

    // ---- Place and look. `Chainable` repeats each setter for the classes below.

    Node& at(Vec2 position);
    Node& z(int order);
    Node& anchor(Vec2 fraction);
    Node& scale(float both);
    Node& scale(float x, float y);
    Node& rotation(float degrees);
    Node& skew(float xDegrees,
               float yDegrees);  // leans its vertical and its horizontal edges, before it turns
    Node& opacity(int byte);
    Node& tint(Colour colour);
    Node& tag(int number);
    Node& visible(bool value);
    // Draws the node, with those below it that have no level of their own, among every node of the scene
    // by this level, then in the order of the tree; 0, the default, is the level of the tree itself.
    // Ancestors' clipping does not reach a node drawn at another level.
    Node& globalZ(int level);
    // It and those below it are drawn with its place on whole units of the target: while it moves slowly,
    // by less than a unit a frame, most frames then draw it exactly as before, and so not at all.
    Node& drawOnWholeUnits();
    // It and those below it are drawn as they were last drawn, in place, turn and size, until a corner of the
    // box around them all would stand half a pixel or more from there: one that sways or pulses slowly then
    // draws nothing new in most frames, and is never drawn half a pixel from where it stands.
    Node& drawWithinHalfAPixel();
    Node& show() { return visible(true); }
    Node& hide() { return visible(false); }

    Vec2 position() const { return position_; }
    int z() const { return z_; }
    Vec2 anchor() const { return anchor_; }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    float rotation() const { return rotation_; }
    Vec2 skew() const { return skew_; }
    int opacity() const { return look_.alpha; }
    Colour tint() const { return look_.withAlpha(255); }
    int tag() const { return tag_; }
    int globalZ() const { return globalZ_; }
    bool visible() const { return visible_; }
    bool shown() const;  // neither it nor an ancestor is hidden or scaled to 0

    // A turn about the vertical axis, as of a card. It changes what is drawn, not the box.
    void setOrbit(float degrees);

    // ---- Geometry

    virtual Size size() const { return size_; }  // before scale and rotation
    void setSize(Size size);

    virtual Rect bounds() const { return {{}, size()}; }  // in its own space
    Rect box() const;                                     // in its parent's
    Rect frameBox() const;                                // in the frame's
    Rect boxWithAllBelow() const;                         // in its own space
    bool covers(Vec2 framePoint) const;                   // the point lies in its box

    Transform toParent() const;
    Transform toFrame() const;
    // As it is drawn, foreshortened, by this renderer. Deciding again in the same frame decides the same.
    Transform toTarget(const Renderer& renderer, const Transform& parentToTarget) const;
    Vec2 toFrame(Vec2 localPoint) const { return toFrame().apply(localPoint); }
    Vec2 toLocal(Vec2 framePoint) const { return toFrame().inverse().apply(framePoint); }

    // ---- Actions

    template <std::convertible_to<Action>... Steps>
    Node& run(Steps... steps) {
        schedule_.run(*this, sequence(std::move(steps)...));
        return *this;
    }

    void stopActions() { schedule_.stopActions(); }
    bool runsAction() const { return schedule_.runsAction(); }

    // ---- Timers. One for a named function is known by it: setting it again restarts it, and it can be
    // cancelled. One for a lambda stands alone.

    template <class Call>
    void after(Seconds wait, Call call) {
        every(wait, std::move(call), {.count = 1});
    }

    template <class Call>
    void every(Seconds interval, Call call, Repeats repeats = {}) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            schedule_.setTimer(call, interval, repeats, member(call));
        } else if constexpr (std::is_pointer_v<Call>) {
            schedule_.setTimer(call, interval, repeats, call);
        } else {
            schedule_.setTimer(std::nullopt, interval, repeats, std::move(call));
        }
    }

    template <class Call>
    void everyFrame(Call call) {
        every(0, std::move(call));
    }

    void cancel(Operation operation) { schedule_.cancel(operation); }
    void cancelTimers() { schedule_.cancelTimers(); }
    bool pending(Operation operation) const { return schedule_.pending(operation); }

    // One of this node's member functions, as a callback or as a step: `run(delay(1), member(&Game::pop))`.
    template <class Self, class... Args>
    auto member(void (Self::*function)(Args...)) {
        return [self = static_cast<Self*>(this), function](Args... args) { (self->*function)(args...); };
    }

    // ---- For the engine, and for new kinds of node

    // What it shows: its picture's file, its text or its skeleton's file.
    virtual std::string name() const { return {}; }

    // Draws it with its children; `parentToTarget` leads from its parent's space to what is drawn on.
    void render(Renderer& renderer, const Transform& parentToTarget);

    // One frame of the tree below `root`: actions, timers, then `update`.
    static void advance(Node& root, Seconds elapsed);

    // How long the tree below `root` can rest before its next timer: 0 while an action runs or a node
    // steps each frame, and `noTimerDue` when nothing waits at all.
    static Seconds restBelow(const Node& root);
    static constexpr Seconds noTimerDue = 1e9;

    // Whether anything that is drawn may look different since the last call. Every setter of every kind
    // of node calls `changed`, and so does each node that steps by itself; the renderer then works out
    // where, from what it would draw.
    static bool takeChanges();
    static void changed();
    static void destroyRemoved();

    virtual TouchClaim touchBegan(const Touch&) { return TouchClaim::none; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    // The system took the touch away, where it last was. It is no lift: unless a node says otherwise, it
    // is forgotten, so that no button fires and nothing is dropped.
    virtual void touchCancelled(const Touch&) { touchForgotten(); }
    virtual void touchForgotten() {}  // a claimed touch will not end here after all

    // Whether a touch at this point of the frame can reach the node and its children.
    virtual bool admitsTouch(Vec2 /*framePoint*/) const { return true; }

    // Whether it is also offered the touches that its children swallow.
    virtual bool watchesChildren() const { return false; }

    // The topmost node that answers true has used the event. A notch is positive upwards and to the right.
    virtual bool wheelTurned(Vec2 /*framePoint*/, Vec2 /*notches*/) { return false; }
    virtual bool backPressed() { return false; }

protected:
    // Its own picture, in its own space.
    virtual void draw(Renderer&, const Transform& /*toTarget*/) {}

    // Its children behind, its own picture, its children in front. A node that clips wraps this.
    virtual void drawWithChildren(Renderer& renderer, const Transform& toTarget);

    // Called each frame, after the timers, once `wantUpdates` has asked for it. A node that has come to
    // rest may say so with `wantUpdates(false)`, so that a still screen costs nothing; it asks again when
    // something sets it going.
    virtual void update(Seconds /*elapsed*/) {}
    void wantUpdates(bool wanted = true) { updates_ = wanted; }

    // The tint with the opacity as its alpha, as it is drawn.
    Colour look() const;
    void passLookToChildren() { passesLook_ = true; }

    // The position then names the lower left corner, while scale and rotation keep to the anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    struct Level;
    void renderLevels(Renderer& renderer, const Transform& parentToTarget);
    void gatherLevels(const Renderer& renderer, std::vector<Level>& into, const Transform& parentToTarget,
                      bool root);
    bool drawnBy(const Renderer& renderer) const;
    void attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    Transform toParent(Vec2 scale) const;
    void collect(std::vector<Node*>& nodes, bool (*wanted)(const Node&));

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // in drawing order
    Schedule schedule_;
    bool updates_ = false;
    bool visible_ = true;
    bool passesLook_ = false;
    bool placedByCorner_ = false;
    enum class Placement { exact, onWholeUnits, withinHalfAPixel } placement_ = Placement::exact;
    mutable std::optional<Transform> lastDrawnAt_;  // within half a pixel
    int z_ = 0;
    int tag_ = -1;
    int globalZ_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Vec2 skew_;
    float orbit_ = 0;
    Colour look_;
    mutable std::shared_ptr<const void> alive_;
};

// Makes the setters of `Node` give back the class that was added, so that a chain keeps its type.
template <class Self, class Base = Node>
class Chainable : public Base {
public:
    using Base::Base;

    using Node::anchor;
    using Node::globalZ;
    using Node::opacity;
    using Node::rotation;
    using Node::scale;
    using Node::tag;
    using Node::tint;
    using Node::visible;
    using Node::z;

    Self& at(Vec2 position) { return self(Node::at(position)); }
    Self& z(int order) { return self(Node::z(order)); }
    Self& anchor(Vec2 fraction) { return self(Node::anchor(fraction)); }
    Self& scale(float both) { return self(Node::scale(both)); }
    Self& scale(float x, float y) { return self(Node::scale(x, y)); }
    Self& rotation(float degrees) { return self(Node::rotation(degrees)); }
    Self& opacity(int byte) { return self(Node::opacity(byte)); }
    Self& tint(Colour colour) { return self(Node::tint(colour)); }
    Self& tag(int number) { return self(Node::tag(number)); }
    Self& globalZ(int level) { return self(Node::globalZ(level)); }
    Self& drawOnWholeUnits() { return self(Node::drawOnWholeUnits()); }
    Self& drawWithinHalfAPixel() { return self(Node::drawWithinHalfAPixel()); }
    Self& visible(bool value) { return self(Node::visible(value)); }
    Self& show() { return visible(true); }
    Self& hide() { return visible(false); }

    template <std::convertible_to<Action>... Steps>
    Self& run(Steps... steps) {
        return self(Node::run(std::move(steps)...));
    }

private:
    static Self& self(Node& node) { return static_cast<Self&>(node); }
};

}  // namespace zuvo
