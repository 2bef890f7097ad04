#include "engine/scene/layer.h"

namespace zuvo {
namespace {

// Takes a copy, since a handler may set another in its own place.
void tell(Layer::TouchHandler handler, const Touch& touch) {
    if (handler) handler(touch);
}

}  // namespace

Layer::Layer() {
    setSize(frame::size);
    anchor({0.5, 0.5});
    placeByCorner();
}

void Layer::listen(Listener listener) {
    listener_ = std::move(listener);
    listening_ = !closed_;
}

TouchClaim Layer::touchBegan(const Touch& touch) {
    if (!listening_) return TouchClaim::none;
    tell(listener_.began, touch);
    return TouchClaim::share;
}

void Layer::touchMoved(const Touch& touch) {
    if (listening_) tell(listener_.moved, touch);
}

void Layer::touchEnded(const Touch& touch) {
    if (listening_) tell(listener_.ended, touch);
}

void Layer::touchCancelled(const Touch& touch) {
    if (listening_) tell(listener_.cancelled, touch);
}

bool Layer::backPressed() {
    const auto handler = backHandler_;  // a copy, as above
    if (handler) handler();
    return handler != nullptr;
}

}  // namespace zuvo
