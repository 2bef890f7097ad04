// A window, anchored at its centre, on content that is dragged along one axis. It glides on after a flick,
// bounces at its ends and has a scroll bar. What lies outside it is not drawn and takes no touches.
// Strips may lie in a list: each takes the drags along its own axis, and a drag cancels a button's press.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/rounded_brush.h"
#include "engine/ui/scroll_motion.h"

namespace zuvo {

enum class Axis { horizontal, vertical };

class ScrollView : public Chainable<ScrollView> {
public:
    ScrollView(Axis axis, Size viewport);

    // The parent of whatever scrolls: `list.content().add<Button>("Box.png").at({375, 220})`.
    Node& content() const { return content_; }

    // The content is never smaller than the viewport. Afterwards its start shows: the top, or the left.
    ScrollView& innerSize(Size size);
    Size innerSize() const { return content_.size(); }

    // Stretched over the viewport; it does not scroll.
    ScrollView& background(const std::string& picture);

    // Slows down as it arrives. A touch stops it.
    void scrollToEnd(Seconds duration = 0) { scrollTo(motion_.range(), duration); }
    void scrollTo(float distanceFromStart, Seconds duration = 0);
    float scrolled() const { return motion_.offset(); }

    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { motion_.release(); }
    void touchForgotten() override { motion_.release(); }
    bool admitsTouch(Vec2 framePoint) const override { return covers(framePoint); }
    bool watchesChildren() const override { return true; }
    bool wheelTurned(Vec2 framePoint, Vec2 notches) override;

protected:
    void drawWithChildren(Renderer& renderer, const Transform& toTarget) override;
    void update(Seconds elapsed) override;

private:
    float along(Vec2 vector) const;  // towards the end: to the right, or downwards
    bool wantsDrag(Vec2 drag) const;
    void placeContent();
    Rect scrollBar() const;

    Axis axis_;
    Node& content_;
    ScrollMotion motion_;
    bool dragging_ = false;
    std::shared_ptr<Texture> background_;
    RoundedBrush brush_;
};

}  // namespace zuvo
