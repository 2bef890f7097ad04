/*
 * Shows a subject's animated island and spells a name on it by making one letter slot visible at
 * each place and hiding the rest.
 */
#include "menus/island.h"

#include <fmt/core.h>

#include "app/shared_state/characters.h"

namespace zuvo {
namespace {

constexpr std::size_t places = 18;

std::string skeletonOf(int subjectId) {
    return fmt::format("Map_0{}", subjectId);
}

std::string slotOf(char letter, std::size_t place) {
    // The first place has no number: "ABCD/a", then "ABCD/a2" for the second.
    return place == 0 ? fmt::format("ABCD/{}", letter) : fmt::format("ABCD/{}{}", letter, place + 1);
}

}  // namespace

bool Island::existsFor(int subjectId) {
    return characterSkeletons.contains(skeletonOf(subjectId));
}

Island::Island(int subjectId, std::string_view idleAnimation)
    : Chainable(characterSkeletons.at(skeletonOf(subjectId))) {
    play("Animation_1").thenLoop(idleAnimation);
}

Island& Island::spell(std::string_view name, Capitals capitals) {
    // Runs over all places, even past the end of the name, so that letters of an earlier, longer
    // name vanish.
    for (std::size_t place = 0; place < places; ++place) {
        int wanted = place < name.size() ? name[place] : ' ';
        if (capitals == Capitals::folded && wanted >= 'A' && wanted <= 'Z') wanted += 'a' - 'A';
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            slotAlpha(slotOf(letter, place), letter == wanted ? 1 : 0);
        }
    }
    return *this;
}

}  // namespace zuvo
