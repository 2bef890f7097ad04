// The animal search's landscape: banks, trees and stones, and all that swims and flies there. It comes in
// two halves, since at equal z an animal stands before the one and behind the other.
#pragma once

#include "engine/scene/node.h"

namespace zuvo::riverside {

inline constexpr Size size{2048, 768};

// Which of the river's own animals can be seen.
struct Swimmers {
    bool fish = true;
    bool ducks = true;
};

void addBack(Node& landscape);
void addFront(Node& landscape, Swimmers swimmers);

}  // namespace zuvo::riverside
