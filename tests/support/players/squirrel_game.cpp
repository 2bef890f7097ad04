#include "activities/character_worksheets/squirrel_game.h"

#include <algorithm>

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Takes an item where no other lies, so it does not matter which of two the game would prefer.
void fillBasket(Harness& app, Answer answer, float highestReach) {
    const SquirrelGame& game = *app.nodes<SquirrelGame>().at(0);
    std::vector<Node*> items = game.items();
    std::erase_if(items, [&game](const Node* it) { return game.spent(*it); });
    for (const Node* item : items) {
        const Vec2 point = item->position();
        const bool alone =
            std::ranges::count_if(items, [&](const Node* it) { return it->covers(point); }) == 1;
        const bool right = game.isRight(*item);
        if (right == (answer == Answer::right) && alone && point.y <= highestReach) {
            return app.drag(point, app.node("Tree_Basket_Down.png").position());
        }
    }
}

const bool joined =
    addPlayer("house_squirrel_collect_object", {[](Harness& app, Answer it) { fillBasket(app, it, 220); }}) &&
    addPlayer("squirrel_collect_object", {[](Harness& app, Answer it) { fillBasket(app, it, 400); }});

}  // namespace
}  // namespace zuvo
