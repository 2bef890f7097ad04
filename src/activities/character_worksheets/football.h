// A ball of the football worksheets. It bounces across the pitch until it is shot at the goal or kicked away.
#pragma once

#include "activities/common/item.h"
#include "activities/common/key_prefix.h"
#include "engine/render/sprite.h"

namespace zuvo {

class Football : public Sprite {
public:
    Football(const Item& item, const KeyPrefixVariant& variant);

    bool right() const { return opacity() == Item::rightTag; }
    bool used() const { return opacity() == usedTag; }

    void shootAt(int corner);  // of the net: 1 to 3, from the left
    void kickAway(bool fromLeft);

private:
    static constexpr int usedTag = 250;
};

// The tint of a colour that a key names.
Colour footballColour(KeyColour colour);

}  // namespace zuvo
