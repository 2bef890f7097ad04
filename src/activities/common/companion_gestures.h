// The gestures that a companion makes while the child thinks, by the set that an activity draws from. A class
// names its set here rather than listing the gestures itself.
#pragma once

#include <array>

namespace zuvo::companionGestures {

// Each played once, with no rest named after it: the companion standing on the seesaw.
inline constexpr std::array<const char*, 10> onTheSeesaw{
    "Down",           "Full_Happy",       "Left",    "Left_Cross_Up", "Left_Cross_Down", "Right",
    "Right_Cross_Up", "Right_Cross_Down", "Idle_EB", "Happy"};

}  // namespace zuvo::companionGestures
