/*
 * Loads the shared skeletons into a map by name, from which chosenCharacter picks; the guide is
 * built from its own files and does not need the map.
 */
#include "app/shared_state/characters.h"

#include "app/shared_state/preference_keys.h"

namespace zuvo {

std::map<std::string, SkeletonDataPtr> characterSkeletons;

void fillCharacterCache() {
    for (const std::string name : {"Boy", "Girl", "Boy_Tolli", "Map_01", "Map_02", "Map_03", "Map_04"}) {
        SkeletonDataPtr& entry = characterSkeletons[name];
        if (!entry) entry = loadSkeleton(name + ".json", name + ".atlas");
    }
}

SkeletonDataPtr chosenCharacter() {
    const bool girl = preferences::getText(pref::Selected_Character) == "Girl";
    // at() throws if fillCharacterCache has not run yet; any stored choice other than "Girl" gives
    // the boy.
    return characterSkeletons.at(girl ? "Girl" : "Boy");
}

Skeleton& addGuide(Node& box, Vec2 position) {
    return box.add<Skeleton>(guideSkeletonFile, guideAtlasFile).at(position).scale(0.32).loop("Idle");
}

}  // namespace zuvo
