// What the dress-up child wears. Every garment is a slot of its skeleton, worn when the slot's alpha is 1
// and put away at 0; nothing else of the slot changes, and animations leave the alpha alone.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace zuvo {

// Slot names with a "%d" for the variant, 1 to 5. A garment may span several, which change together.
using Garment = std::vector<std::string>;

class OutfitSlots {
public:
    static constexpr int variants = 5;

    explicit OutfitSlots(Skeleton& child) : child_(child) {}

    void show(const std::vector<std::string>& slots) { setAlpha(slots, 1); }
    void hide(const std::vector<std::string>& slots) { setAlpha(slots, 0); }
    bool worn(const std::string& slot) const { return child_.slotAlpha(slot) == 1; }

    // Only variant `number` of the garment shows.
    void wear(const Garment& garment, int number);
    void hideAllVariants(const std::vector<Garment>& garments);

    // What the child wears before the first garment, in three groups.
    static const std::vector<std::string> defaultTop;
    static const std::vector<std::string> defaultTrousers;
    static const std::vector<std::string> defaultShoes;

    static std::string variant(const std::string& slot, int number);

private:
    void setAlpha(const std::vector<std::string>& slots, float alpha);

    Skeleton& child_;
};

}  // namespace zuvo
