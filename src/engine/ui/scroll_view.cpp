/*
 * Shows a window onto a larger content node and slides that node along one axis. Touches and the
 * wheel change `motion_`, which holds the distance from the start, and `placeContent` turns this
 * into a position, so it must follow each change. The view swallows a touch at once but moves
 * nothing until the finger has gone far enough in a fitting direction. Drawing clips the content
 * and puts the bar on top.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace zuvo {
namespace {

constexpr float shortestDrag = 12;  // a child's finger wobbles in a tap
constexpr float wheelStep = 80;
constexpr float barThickness = 6;
constexpr float barInset = 5;
constexpr float barEndMargin = 20;
constexpr float shortestBar = 30;

// Skips the items that are out of view with all that is on them, so that a long list costs what a short one
// does.
class Content : public Node {
protected:
    void drawWithChildren(Renderer& renderer, const Transform& toTarget) override {
        constexpr float overhang = 64;  // of a caption beyond its button
        for (Node* item : children()) {
            const Rect box = item->box();
            const Size reach{box.size.width + 2 * overhang, box.size.height + 2 * overhang};
            // A node without a size may have children anywhere, so its box proves nothing and it
            // is rendered regardless.
            const bool mereGroup = box.size == Size{};
            if (mereGroup || renderer.inView(Rect::around(box.centre(), reach), toTarget)) {
                item->render(renderer, toTarget);
            }
        }
    }
};

// Starts at the parent, so a view does not count itself.
bool inScrollView(const Node& node) {
    const Node* parent = node.parent();
    return parent && (dynamic_cast<const ScrollView*>(parent) || inScrollView(*parent));
}

}  // namespace

ScrollView::ScrollView(Axis axis, Size viewport) : axis_(axis), content_(add<Content>()) {
    // The size comes first, since `innerSize` measures against it. Until a larger inner size is
    // set, the range is 0.
    setSize(viewport);
    anchor({0.5, 0.5});
    innerSize(viewport);
    wantUpdates();
}

ScrollView& ScrollView::innerSize(Size inner) {
    // Content smaller than the viewport is enlarged to fill it. An inner height of 1000 in a
    // viewport of 300 hides 700, which becomes the range of a vertical view.
    const Vec2 hidden{std::max(inner.width - size().width, 0.0F),
                      std::max(inner.height - size().height, 0.0F)};
    content_.setSize({size().width + hidden.x, size().height + hidden.y});
    motion_.setRange(std::abs(along(hidden)));
    placeContent();
    return *this;
}

ScrollView& ScrollView::background(const std::string& picture) {
    background_ = Texture::load(picture);
    return *this;
}

void ScrollView::scrollTo(float distanceFromStart, Seconds duration) {
    motion_.travelTo(distanceFromStart, duration);
    placeContent();
}

float ScrollView::along(Vec2 vector) const {
    // Distance grows downwards in a vertical view while y points up, hence the sign.
    return axis_ == Axis::horizontal ? vector.x : -vector.y;
}

void ScrollView::placeContent() {
    // With 1000 in 300 this is -700, which lines up the tops; scrolled by 700, the content stands
    // at 0 and the bottoms meet.
    const float atTop = size().height - innerSize().height;
    content_.at(axis_ == Axis::horizontal ? Vec2{-scrolled(), atTop} : Vec2{0, atTop + scrolled()});
}

void ScrollView::update(Seconds elapsed) {
    motion_.advance(elapsed);
    placeContent();
}

TouchClaim ScrollView::touchBegan(const Touch&) {
    if (!shown()) return TouchClaim::none;
    dragging_ = false;
    // A touch alone stops a glide or a journey.
    motion_.grab();
    return TouchClaim::swallow;
}

// The innermost view hears a move first. The outermost takes any drag that is left, if only to cancel the
// press.
bool ScrollView::wantsDrag(Vec2 drag) const {
    // An exact diagonal counts as vertical.
    const Axis direction = std::abs(drag.x) > std::abs(drag.y) ? Axis::horizontal : Axis::vertical;
    return drag.length() >= shortestDrag && (direction == axis_ || !inScrollView(*this));
}

void ScrollView::touchMoved(const Touch& touch) {
    // Both points are converted, so the content keeps up with the finger when the view is scaled.
    const Vec2 drag = toLocal(touch.point) - toLocal(touch.start);
    if (!dragging_) {
        if (!wantsDrag(drag)) return;
        dragging_ = true;
        input::takeOverTouch(*this);
    }
    // Content goes with the finger: 50 upwards makes `along` -50 and scrolls 50 further. The drag
    // counts from the start of the touch, so the distance spent on reaching `shortestDrag` is made
    // up at once.
    motion_.dragBy(-along(drag));
    placeContent();
}

bool ScrollView::wheelTurned(Vec2 /*framePoint*/, Vec2 notches) {
    // A turn across the axis is not taken.
    if (!shown() || along(notches) == 0) return false;
    scrollTo(scrolled() + along(notches) * wheelStep);
    return true;
}

Rect ScrollView::scrollBar() const {
    const float viewport = std::abs(along({size().width, size().height}));
    const float track = viewport - 2 * barEndMargin;
    // The bar is to its track as the viewport is to the content: with 300 of 1000 in view, the
    // track is 260 and the bar 78. Scrolled by 350, it starts at 20 + 182 / 2 = 111.
    const float length = std::max(track * viewport / (viewport + motion_.range()), shortestBar);
    const float start =
        barEndMargin + (track - length) * std::clamp(scrolled() / motion_.range(), 0.0F, 1.0F);
    if (axis_ == Axis::horizontal) return {{start, barInset}, {length, barThickness}};
    // `start` counts from the top, so it is turned round for y.
    return {{size().width - barInset - barThickness, viewport - start - length}, {barThickness, length}};
}

void ScrollView::drawWithChildren(Renderer& renderer, const Transform& toTarget) {
    if (!renderer.inView(bounds(), toTarget)) return;
    if (background_) renderer.draw(*background_, {bounds(), {{}, background_->size()}, look()}, toTarget);
    // The clip holds for the children alone; the bar comes after them and lies on top.
    renderer.clipped(bounds(), toTarget, [&] { Node::drawWithChildren(renderer, toTarget); });
    if (motion_.range() > 0) brush_.fill(renderer, scrollBar(), barThickness / 2, colours::white, toTarget);
}

}  // namespace zuvo
