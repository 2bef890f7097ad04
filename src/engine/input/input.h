// Carries touches and keys from the window to the nodes, and holds the global input switch.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace zuvo::input {

// ---- For screens

// The global switch: while it is off, nothing in the running scene hears a touch or a key. Only screens
// change it. When it goes off in mid-touch, the touch is forgotten.
void setEnabled(bool on);
bool enabled();

// How often the switch has been set, so that a screen can tell whether anyone has set it since it did.
unsigned switchings();

// From now until `node` is gone, touches and keys reach only it and its children.
void confineTo(Node& node);

// ---- For widgets

// Every other node that follows the current touch forgets it, as a button does when its list starts to
// scroll.
void takeOverTouch(Node& node);

// A node that holds the keyboard.
class Typist {
public:
    virtual void typed(std::string_view text) = 0;
    virtual void erased() = 0;  // the backspace key
    virtual void keyboardGone() = 0;
    virtual void entered() {}                   // Enter, once the keyboard has gone
    virtual void tabbed(bool /*backwards*/) {}  // the Tab key, or Shift+Tab

protected:
    ~Typist() = default;
};

// It is taken away again by Enter, by the back key, or by a tap elsewhere just before that tap acts.
void giveKeyboardTo(Node& node, Typist& typist);
void releaseKeyboard();
bool keyboardInUse();

// ---- For the window and the harness. Points are in the frame's coordinates.

void fingerDown(Vec2 point, long finger = 0);
void fingerMoved(Vec2 point, long finger = 0);
void fingerUp(Vec2 point, long finger = 0);
void cancelTouch();  // heard as a cancel where the touch last was, which is no lift
void wheel(Vec2 point, Vec2 notches);
void text(std::string_view utf8);
void backspace();
void enter();
void tab(bool backwards = false);  // Shift+Tab goes backwards
void back();

void reset();

}  // namespace zuvo::input
