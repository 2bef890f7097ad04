#include "activities/creative/family_tree.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Carries a picture that is still in the row to its own frame, or, for a wrong answer, to another's.
void placeFamily(Harness& app, Answer answer) {
    auto& tree = app.screen<family_tree>();
    for (int number = 1; number <= family_tree::pictures; ++number) {
        if (tree.placed(number)) continue;
        const int frame = answer == Answer::right ? number : number % family_tree::pictures + 1;
        return app.drag(tree.picture(number).frameBox().centre(), tree.place(frame).frameBox().centre(), 30);
    }
}

const bool joined = addPlayer("family_tree", {placeFamily});

}  // namespace
}  // namespace zuvo
