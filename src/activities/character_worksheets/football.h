// A ball of the football worksheets. It bounces across the pitch until it is shot at the goal or kicked away.
#pragma once

#include "activities/common/item.h"
#include "activities/common/key_prefix.h"
#include "engine/render/sprite.h"

namespace zuvo {

class Football : public Sprite {
public:
    Football(const Item& item, const KeyPrefixVariant& variant);

    bool right() const { return right_; }
    bool used() const { return used_; }  // shot at the goal: it can be tapped no more

    void shootAt(int corner);  // of the net: 1 to 3, from the left
    void kickAway(bool fromLeft);

private:
    static constexpr int usedOpacity = 250;

    const bool right_;
    bool used_ = false;
};

// The tint of a colour that a key names.
Colour footballColour(KeyColour colour);

}  // namespace zuvo
