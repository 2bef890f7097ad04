// The animal search's landscape, 2048 units wide: banks, trees and stones, and all that swims and flies
// there. It comes in two halves, since at equal z an animal stands before the one and behind the other.
#pragma once

#include "engine/scene/node.h"

namespace zuvo::riverside {

// Which of them can be seen.
struct Swimmers {
    bool fish = true;
    bool ducks = true;
};

void addBack(Node& landscape);
void addFront(Node& landscape, Swimmers swimmers);

}  // namespace zuvo::riverside
