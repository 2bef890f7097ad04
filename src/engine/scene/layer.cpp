#include "engine/scene/layer.h"

namespace zuvo {

Layer::Layer() {
    setSize(frame::size);
    anchor({0.5, 0.5});
    placeByCorner();
}

void Layer::listen(Listener listener) {
    listener_ = std::move(listener);
    listening_ = true;
}

TouchClaim Layer::touchBegan(const Touch& touch) {
    if (!listening_) return TouchClaim::none;
    if (listener_.began) listener_.began(touch);
    return TouchClaim::share;
}

void Layer::touchMoved(const Touch& touch) {
    if (listening_ && listener_.moved) listener_.moved(touch);
}

void Layer::touchEnded(const Touch& touch) {
    if (listening_ && listener_.ended) listener_.ended(touch);
}

bool Layer::backPressed() {
    if (!backHandler_) return false;
    backHandler_();
    return true;
}

}  // namespace zuvo
