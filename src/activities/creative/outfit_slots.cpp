/*
 * Clothes are changed purely through slot alphas on the child's skeleton. Numbered garments pass
 * through variant, which makes the slot name, while the default clothes are named in full. No
 * record is kept here, so the skeleton's alphas alone tell what is worn.
 */
#include "activities/creative/outfit_slots.h"

namespace zuvo {

const std::vector<std::string> OutfitSlots::defaultTop{"Dress/01/T_shirt", "Dress/01/Hand_L",
                                                       "Dress/01/Hand_R"};
const std::vector<std::string> OutfitSlots::defaultTrousers{"Pant/Pant", "Pant/Pant_L", "Pant/Pant_R"};
const std::vector<std::string> OutfitSlots::defaultShoes{"Shose/Shose_L/Shose_L_1",
                                                         "Shose/Shose_R/Shose_R_1"};

// Only the first "%d" is replaced: "Top_%d" with 3 gives "Top_3". A name without it comes back
// unchanged.
std::string OutfitSlots::variant(const std::string& slot, int number) {
    std::string name = slot;
    if (const auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(number));
    return name;
}

void OutfitSlots::wear(const Garment& garment, int number) {
    for (int other = 1; other <= variants; ++other) {
        for (const std::string& slot : garment) child_.slotAlpha(variant(slot, other), 0);
    }
    // This must follow the hiding loop, which also puts variant `number` to 0.
    for (const std::string& slot : garment) child_.slotAlpha(variant(slot, number), 1);
}

void OutfitSlots::hideAllVariants(const std::vector<Garment>& garments) {
    for (int number = 1; number <= variants; ++number) {
        for (const Garment& garment : garments) {
            for (const std::string& slot : garment) child_.slotAlpha(variant(slot, number), 0);
        }
    }
}

void OutfitSlots::setAlpha(const std::vector<std::string>& slots, float alpha) {
    for (const std::string& slot : slots) child_.slotAlpha(slot, alpha);
}

}  // namespace zuvo
