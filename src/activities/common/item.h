// What a balloon, a ball or a boat carries, and what a target board shows: a picture or a word.
#pragma once

#include "engine/text/label.h"

namespace zuvo {

enum class ItemKind { picture, word };

struct Item {
    std::string name;  // the picture's file, or the word
    float size = 1;    // the picture's scale, or the word's font size
    int tag = 0;       // the opacity of whatever carries it

    static constexpr int rightTag = 255;
    bool right() const { return tag == rightTag; }
};

// Where an activity puts an item of either kind, and how it letters a word.
struct ItemLook {
    Vec2 pictureAt;
    Vec2 wordAt;
    std::function<void(Label&)> styleWord;
};

// Adds the item as the one node that shows it: a sprite at its scale, or a label.
Node& addItem(Node& parent, ItemKind kind, const Item& item, const ItemLook& look);

// The target that the child is to find: an item that grows in during its first second.
Node& addTarget(Node& parent, ItemKind kind, const Item& item, const ItemLook& look);

// Colours drawn at random, channel by channel. An outline's opacity is drawn too.
Colour anyColour();
Colour anyOutlineColour();

// The shake of a wrong item.
Action wobble(float degrees = 15);

// Twice up to one scale and back to another.
Action throb(float swollen, float settled);

// A right item's farewell: it throbs, spins once, and is gone.
Action spinAway(float swollen, float settled, Seconds spin);

// For ever a rest, a swell to 1.1 and back, at a pace drawn once.
Action bobbing();

}  // namespace zuvo
