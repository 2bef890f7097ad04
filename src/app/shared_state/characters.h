// The skeletons that many screens show: the two children, the subject islands and the guide.
#pragma once

#include <map>
#include <string>

#include "engine/skeleton/skeleton.h"

namespace zuvo {

constexpr const char* guideSkeletonFile = "Zodez.json";
constexpr const char* guideAtlasFile = "Zodez.atlas";

// "Boy", "Girl", "Boy_Tolli" and "Map_01" to "Map_04". Filled at launch, and never changed afterwards.
extern std::map<std::string, SkeletonDataPtr> characterSkeletons;
void fillCharacterCache();

// The child's companion: `add<Skeleton>(chosenCharacter())`. The boy, while none is chosen.
SkeletonDataPtr chosenCharacter();

// The guide at its usual size, idle.
Skeleton& addGuide(Node& box, Vec2 position);

}  // namespace zuvo
