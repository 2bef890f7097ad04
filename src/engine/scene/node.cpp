/*
 * Keeps the tree of nodes, places and draws it, and lets time pass in it. A parent owns its
 * children, sorted by `z_`; a removed node moves to `removed` and lives until `destroyRemoved`, so
 * pointers held during a frame stay good. Drawing goes down from `render`, multiplying transforms
 * on the way, and takes a detour through `renderLevels` when some node has a level of its own.
 * `advance` runs schedules before updates, and `restBelow` tells how long they can wait. Changes
 * to the picture raise one flag shared by all trees, which `takeChanges` reads and lowers.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/renderer.h"

namespace zuvo {
namespace {

std::vector<std::unique_ptr<Node>> removed;
bool anythingChanged = true;

// Nodes with a level of their own, so that a scene without any is drawn in one walk.
int nodesWithALevel = 0;

}  // namespace

// Holds the parent's transform and not the node's own, since `render` applies the node's own
// itself.
struct Node::Level {
    Node* node;
    Transform parentToTarget;
};

namespace {

// The walk of the tree under way: nodes with a level of their own wait for it, except the one released.
struct LevelPass {
    // The node that `renderLevels` is drawing now; `render` lets it through although it has a
    // level.
    const Node* released = nullptr;
};
LevelPass* levelPass = nullptr;

}  // namespace

Node::~Node() {
    if (globalZ_ != 0) --nodesWithALevel;
}

Node& Node::globalZ(int level) {
    // Counts nodes and not calls: from 0 to 5 adds one, from 5 to 7 nothing, from 7 to 0 takes one
    // away. The destructor takes away what is left.
    nodesWithALevel += (level != 0) - (globalZ_ != 0);
    globalZ_ = level;
    return *this;
}

bool Node::takeChanges() {
    return std::exchange(anythingChanged, false);
}

void Node::changed() {
    anythingChanged = true;
}

void Node::attach(std::unique_ptr<Node> child) {
    changed();
    child->parent_ = this;
    // After the last sibling of the same order, so that equals are drawn in the order they were
    // attached: a new 0 among 0, 0, 1 becomes the third.
    const auto slot =
        std::ranges::upper_bound(children_, child->z_, {}, [](const auto& node) { return node->z_; });
    children_.insert(slot, std::move(child));
}

// Needs a parent. The caller becomes the owner, and dropping the result destroys the node.
std::unique_ptr<Node> Node::detach() {
    changed();
    auto& siblings = parent_->children_;
    // Searched from the back, where `removeChildren` takes its nodes, so that each is found at
    // once.
    const auto slot =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& n) { return n.get() == this; });
    std::unique_ptr<Node> self = std::move(*slot);
    // A reverse iterator's base lies one element further on, hence the step before converting. The
    // node has been moved out by now, so erasing the slot does not destroy it.
    siblings.erase(std::next(slot).base());
    parent_ = nullptr;
    return self;
}

void Node::adopt(Node& child) {
    // A node without a parent is left where it is, as no one here could hand over its ownership.
    if (child.parent_) attach(child.detach());
}

// A second call finds no parent and does nothing. Actions and timers stop now in the whole
// subtree, because its nodes live on until `destroyRemoved`.
void Node::remove() {
    if (!parent_) return;
    for (Node* node : subtree()) {
        node->stopActions();
        node->cancelTimers();
    }
    removed.push_back(detach());
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Node::destroyRemoved() {
    removed.clear();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

// Looks at direct children only; of several with the tag, the first in drawing order is found.
Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

// Lists nodes in the order in which they are drawn, levels aside: children below zero, the node,
// then the rest. A node that is not wanted still has its children searched.
void Node::collect(std::vector<Node*>& nodes, bool (*wanted)(const Node&)) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(nodes, wanted);
    if (wanted(*this)) nodes.push_back(this);
    for (; child != children_.end(); ++child) (*child)->collect(nodes, wanted);
}

std::vector<Node*> Node::subtree() {
    std::vector<Node*> nodes;
    collect(nodes, [](const Node&) { return true; });
    return nodes;
}

// Made when first asked for. It expires with the node, or earlier through `endLifetimes`; asking
// again after that starts a new one.
std::weak_ptr<const void> Node::lifetime() const {
    if (!alive_) alive_ = std::make_shared<char>();
    return alive_;
}

void Node::endLifetimes() {
    for (Node* node : subtree()) node->alive_.reset();
}

// Like the setters below that compare first, it leaves the flag alone when the value is the same,
// so repeating a value does not count as a change.
Node& Node::at(Vec2 position) {
    if (position == position_) return *this;
    position_ = position;
    changed();
    return *this;
}

Node& Node::z(int order) {
    if (order == z_) return *this;
    z_ = order;
    // `z_` is set first because `attach` sorts by it. The node lands behind siblings that already
    // have this order.
    if (Node* owner = parent_) owner->attach(detach());
    return *this;
}

Node& Node::anchor(Vec2 fraction) {
    if (fraction == anchor_) return *this;
    anchor_ = fraction;
    changed();
    return *this;
}

Node& Node::scale(float both) {
    return scale(both, both);
}

Node& Node::scale(float x, float y) {
    if (Vec2{x, y} == scale_) return *this;
    scale_ = {x, y};
    changed();
    return *this;
}

Node& Node::rotation(float degrees) {
    if (degrees == rotation_) return *this;
    rotation_ = degrees;
    changed();
    return *this;
}

Node& Node::skew(float xDegrees, float yDegrees) {
    if (Vec2{xDegrees, yDegrees} == skew_) return *this;
    skew_ = {xDegrees, yDegrees};
    changed();
    return *this;
}

Node& Node::opacity(int byte) {
    if (look_.withAlpha(byte) == look_) return *this;
    look_ = look_.withAlpha(byte);
    changed();
    return *this;
}

Node& Node::tint(Colour colour) {
    if (colour.withAlpha(look_.alpha) == look_) return *this;
    // The colour's own alpha is ignored; `opacity` alone sets that.
    look_ = colour.withAlpha(look_.alpha);
    changed();
    return *this;
}

Node& Node::tag(int number) {
    tag_ = number;
    return *this;
}

Node& Node::visible(bool value) {
    if (value == visible_) return *this;
    visible_ = value;
    changed();
    return *this;
}

void Node::setOrbit(float degrees) {
    if (degrees == orbit_) return;
    orbit_ = degrees;
    changed();
}

void Node::setSize(Size size) {
    if (size == size_) return;
    size_ = size;
    changed();
}

bool Node::shown() const {
    return visible_ && scale_.x != 0 && scale_.y != 0 && (!parent_ || parent_->shown());
}

// Multiplies upwards until a parent does not pass its look on, which also shuts out everything
// above that parent.
Colour Node::look() const {
    return parent_ && parent_->passesLook_ ? look_ * parent_->look() : look_;
}

Transform Node::toParent(Vec2 scale) const {
    const Size own = size();
    const Vec2 pivot{anchor_.x * own.width, anchor_.y * own.height};
    // The rightmost transform acts first: the pivot moves to the origin, the node leans, turns and
    // scales there, then goes to its place. Placed by its corner at (200, 100), a node of 100 by
    // 50 anchored in its middle has its pivot at (250, 125); at scale 2 its corner is drawn at
    // (150, 75).
    const Transform placed = Transform::of(placedByCorner_ ? position_ + pivot : position_, rotation_, scale);
    if (skew_.x == 0 && skew_.y == 0) return placed * Transform::of(-pivot);
    const Transform leaning{1, std::tan(radians(skew_.y)), std::tan(radians(skew_.x)), 1, {}};
    return placed * leaning * Transform::of(-pivot);
}

Transform Node::toParent() const {
    return toParent(scale_);
}

Transform Node::toFrame() const {
    return parent_ ? parent_->toFrame() * toParent() : toParent();
}

Rect Node::box() const {
    return toParent().apply(bounds());
}

Rect Node::frameBox() const {
    return toFrame().apply(bounds());
}

// In this node's own space. Hidden children count too.
Rect Node::boxWithAllBelow() const {
    Rect around = bounds();
    for (const auto& child : children_) {
        const Rect theirs = child->toParent().apply(child->boxWithAllBelow());
        around = around.including(theirs);
    }
    return around;
}

bool Node::covers(Vec2 framePoint) const {
    if (!parent_) return box().contains(framePoint);
    // The point is brought into the parent's space, which cannot be done when the parent's
    // transform has collapsed; nothing is covered then.
    return !parent_->toFrame().collapsed() && box().contains(parent_->toLocal(framePoint));
}

void Node::render(Renderer& renderer, const Transform& parentToTarget) {
    if (!levelPass && nodesWithALevel > 0) return renderLevels(renderer, parentToTarget);
    if (levelPass && globalZ_ != 0 && levelPass->released != this) return;  // it waits for its level
    if (!drawnBy(renderer)) return;
    drawWithChildren(renderer, toTarget(renderer, parentToTarget));
}

// A pass that lists the pictures that a new scene awaits takes in what is scaled to nothing as well: it is
// what grows into view in the first frames.
bool Node::drawnBy(const Renderer& renderer) const {
    return visible_ && ((scale_.x != 0 && scale_.y != 0) || renderer.listsAwaited());
}

Node& Node::drawOnWholeUnits() {
    placement_ = Placement::onWholeUnits;
    changed();
    return *this;
}

Node& Node::drawWithinHalfAPixel() {
    placement_ = Placement::withinHalfAPixel;
    changed();
    return *this;
}

Transform Node::toTarget(const Renderer& renderer, const Transform& parentToTarget) const {
    // An orbit narrows the width alone: 60 degrees halve it.
    const float foreshortening = orbit_ == 0 ? 1 : std::cos(radians(orbit_));
    Transform toTarget = parentToTarget * toParent({scale_.x * foreshortening, scale_.y});
    switch (placement_) {
        case Placement::exact: break;
        case Placement::onWholeUnits:
            toTarget.offset = {std::round(toTarget.offset.x), std::round(toTarget.offset.y)};
            break;
        case Placement::withinHalfAPixel: {
            // In units of the target: at density 2 it is 0.25. The lower bound keeps a density of
            // zero from dividing.
            const float halfAPixel = 0.5F / std::max(renderer.density(), 1e-6F);
            // Compared with where it was last drawn and not with the last frame, so slow movement
            // adds up until it shows. In a pass with levels this runs twice for a node, and the
            // second call gets the first one's answer.
            if (!lastDrawnAt_ || !movesLessThan(boxWithAllBelow(), *lastDrawnAt_, toTarget, halfAPixel))
                lastDrawnAt_ = toTarget;
            return *lastDrawnAt_;
        }
    }
    return toTarget;
}

void Node::renderLevels(Renderer& renderer, const Transform& parentToTarget) {
    std::vector<Level> levels;
    gatherLevels(renderer, levels, parentToTarget, true);
    // Stable, so that equal levels keep the order of the walk, a parent before its children.
    std::ranges::stable_sort(levels, {}, [](const Level& level) { return level.node->globalZ_; });

    LevelPass pass;
    levelPass = &pass;
    const auto release = [&](Node& node, const Transform& toTarget) {
        pass.released = &node;
        node.render(renderer, toTarget);
    };
    auto level = levels.begin();
    for (; level != levels.end() && level->node->globalZ_ < 0; ++level)
        release(*level->node, level->parentToTarget);
    // The root is drawn between the levels below zero and those above, whatever its own. Nodes
    // with a level inside it, or inside another released node, are skipped there and drawn by
    // their own entry.
    release(*this, parentToTarget);
    for (; level != levels.end(); ++level) release(*level->node, level->parentToTarget);
    // `pass` ends with this call, and the next `render` has to start a pass of its own.
    levelPass = nullptr;
}

void Node::gatherLevels(const Renderer& renderer, std::vector<Level>& into, const Transform& parentToTarget,
                        bool root) {
    // Leaves out the whole branch, so a level does not bring a node out of a hidden parent.
    if (!drawnBy(renderer)) return;
    if (!root && globalZ_ != 0) into.push_back({this, parentToTarget});
    const Transform ownToTarget = toTarget(renderer, parentToTarget);
    for (const auto& child : children_) child->gatherLevels(renderer, into, ownToTarget, false);
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toTarget) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(renderer, toTarget);
    // Named only now, since the children drawn before it have given their own names.
    if (renderer.namesDrawers()) renderer.drawingFor(name());
    draw(renderer, toTarget);
    for (; child != children_.end(); ++child) (*child)->render(renderer, toTarget);
}

void Node::advance(Node& root, Seconds elapsed) {
    // Listed before anything runs, as handlers may change the tree. Nodes added meanwhile wait for
    // the next call, and removed ones remain valid until `destroyRemoved`. Hidden nodes are listed
    // as well.
    std::vector<Node*> busy;
    root.collect(busy, [](const Node& node) { return node.updates_ || !node.schedule_.idle(); });

    std::vector<Schedule*> schedules;
    schedules.reserve(busy.size());
    for (Node* node : busy) schedules.push_back(&node->schedule_);
    Schedule::advance(schedules, elapsed);

    for (Node* node : busy) {
        // Asked again, since a schedule may have switched it meanwhile.
        if (node->updates_) node->update(elapsed);
    }
}

// The shortest wait in the tree: 2 seconds here and 0.5 in a child give 0.5. A node that updates
// needs every frame, so it gives 0, and nothing can be shorter, which ends the search.
Seconds Node::restBelow(const Node& root) {
    if (root.updates_) return 0;
    Seconds rest = root.schedule_.rest();
    for (const auto& child : root.children_) {
        if (rest == 0) break;
        rest = std::min(rest, restBelow(*child));
    }
    return rest;
}

}  // namespace zuvo
