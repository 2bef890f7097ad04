// Tens and ones: the child builds the number on the board from bars of ten and units of one, stacked in two
// columns by two buttons, takes the top one away with the marker beside it, and presses Ok. A hand first
// shows how 23 is built.
#pragma once

#include <vector>

#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

class Tence_Once : public Layer {
public:
    // One of the two stacks, with the button that adds to it and the marker that takes its top away.
    struct Column {
        const char* itemPicture;
        const char* itemText;
        Vec2 base;
        int most;
        Vec2 markerHome;      // where the marker stands beside the first item's start
        float labelSide;      // the marker's letter stands on this side of it: +1 right, -1 left
        float slide;          // of a removed item, before it falls
        Vec2 fling;           // its sideways drift while falling: a draw between these
        float turn;           // while falling
        Colour letterColour;  // of the marker's letter, the column's own

        Sprite* button = nullptr;
        Sprite* marker = nullptr;
        Label* letter = nullptr;
        Particles* sparkle = nullptr;
        std::vector<Sprite*> items;  // from the bottom
        int nextZ = 111;
        // Moves under way; a button or marker that is still moving takes no tap.
        int buttonMoves = 0;
        int markerMoves = 0;
    };

    static ScenePtr createScene(int number, Worksheet worksheet = {});
    Tence_Once(Worksheet worksheet, int target);

    const Column& tens() const { return tens_; }
    const Column& ones() const { return ones_; }
    const Sprite& checkButton() const { return *check_; }
    bool checkActive() const { return checkActive_; }
    const Label& targetLabel() const { return *target_; }
    bool answered() const { return hud_.finished(); }

    static constexpr int active = 255;
    static constexpr int inactive = 254;

private:
    void addScenery();
    void addButtons();
    void addMarker(Column& column, const char* picture, Vec2 at, const char* letter);
    Sprite& addItem(Node& parent, const char* picture, const char* text);

    void hint();
    void hintComplete();
    void sayInstruction();

    void tapEnded(const Touch& touch);
    void stack(Column& column);
    void removeTop(Column& column);
    void check();
    void celebrate(Column& column);
    void burstColumn(Column& column);
    void scatter(Column& column);
    void placeMarker(Column& column, Vec2 at);
    void activateCheck() {
        checkActive_ = true;
        check_->opacity(active);
    }

    Worksheet worksheet_;
    StarCount& hud_;
    const int targetNumber_;
    Column tens_;
    Column ones_;
    Label* target_ = nullptr;
    Sprite* check_ = nullptr;
    bool checkActive_ = false;  // its look follows: opaque when active
    Node* hintLayer_ = nullptr;
};

}  // namespace zuvo
