// What a balloon, a ball or a boat carries, and what a target board shows: a picture or a word.
#pragma once

#include "activities/common/activity_data.h"
#include "engine/text/label.h"

namespace zuvo {

enum class ItemKind { picture, word };

struct Item {
    std::string name;  // the picture's file, or the word
    float size = 1;    // the picture's scale, or the word's font size
    int tag = 0;       // the opacity of whatever carries it

    static constexpr int rightTag = 255;
    bool right() const { return tag == rightTag; }

    // Where the data leaves the kind open, only a name of a picture file is shown as a picture.
    bool namesAPicture() const { return name.ends_with(".png") || name.ends_with(".jpg"); }
};

// Where an activity puts an item of either kind, and how it letters a word.
struct ItemLook {
    Vec2 pictureAt;
    Vec2 wordAt;
    std::function<void(Label&)> styleWord;
};

// The size of an item that the child must see, as a data list holds it: a picture's touchable scale, or a
// word's font size.
float readItemSize(const ActivityData& size, ItemKind kind, const std::string& name);

// A target's item, its size checked as the child must see it unless the target is only heard.
Item readTargetItem(const ActivityData& name, const ActivityData& size, ItemKind kind, bool shown);

// Adds the item as the one node that shows it: a sprite at its scale, or a label.
Node& addItem(Node& parent, ItemKind kind, const Item& item, const ItemLook& look);

// After the wait, the node grows from nothing to its present scale in a second.
Node& growIn(Node& node, Seconds wait = 0);

// The target that the child is to find: an item that grows in during its first second.
Node& addTarget(Node& parent, ItemKind kind, const Item& item, const ItemLook& look);

// Colours drawn at random, channel by channel. An outline's opacity is drawn too.
Colour anyColour();
Colour anyOutlineColour();

// A colour drawn at random from a few that read on a dark board, or on a light one.
Colour colourOnDark();
Colour colourOnLight();

// Gives a word one such colour, and an outline in another.
void paintAtRandom(Label& word);

// The shake of a wrong item.
Action wobble(float degrees = 15);

// Twice up to one scale and back to another, each way in one beat.
Action throb(float swollen, float settled, Seconds beat = 0.2);

// A right item's farewell: it throbs, spins once, and is gone.
Action spinAway(float swollen, float settled, Seconds spin);

// For ever a rest, a swell to one scale and back to another, at a pace drawn once.
Action bobbing(Seconds rest, float swollen, float settled);
Action bobbing(float swollen = 1.1, float settled = 1);  // rests for one to two seconds

}  // namespace zuvo
