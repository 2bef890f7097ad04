// The one navigator: it knows every screen, and so builds the scene of each hand-over. The launchers give it
// to the app (`navigation::use`).
#pragma once

#include "app/navigation.h"

namespace zuvo {

Navigator& screenNavigator();

}  // namespace zuvo
