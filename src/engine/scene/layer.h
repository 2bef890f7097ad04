// A frame-sized node that can listen to touches and to the back key. Every screen is one.
// It is placed by its corner, but scales and turns about its centre.
#pragma once

#include "engine/scene/node.h"

namespace zuvo {

class Layer : public Chainable<Layer> {
public:
    using TouchHandler = std::function<void(const Touch&)>;

    // The layer's own listener follows every touch that reaches it, and swallows none.
    struct Listener {
        TouchHandler began;
        TouchHandler moved;
        TouchHandler ended;
        TouchHandler cancelled;  // without it, a cancelled touch does nothing: what it held stays held
    };

    Layer();

    // `listen({.began = member(&ballon_view::aim)})`
    void listen(Listener listener);

    // Switches this listener alone; menus and buttons go on working. A touch that it follows is held up
    // while it is off.
    void setListening(bool on) { listening_ = on && !closed_; }
    bool listening() const { return listening_; }

    // From now on the listener hears nothing, whatever `setListening` or `listen` say later.
    void closeListener() { closed_ = true, listening_ = false; }

    void onBackKey(std::function<void()> handler) { backHandler_ = std::move(handler); }

    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool backPressed() override;

private:
    Listener listener_;
    bool listening_ = false;
    bool closed_ = false;
    std::function<void()> backHandler_;
};

}  // namespace zuvo
