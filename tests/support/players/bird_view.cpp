#include "activities/action/bird_view.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

// Of the bubbles still to come in a lane, how far the nearest of the wanted kind and of the other are.
struct Lane {
    float y;
    float wanted = 1e9F;
    float unwanted = 1e9F;

    bool leads() const { return wanted < unwanted; }
};

bool isWanted(const Bubble& bubble, Answer answer) {
    return (bubble.item == 0) == (answer == Answer::right);
}

// The lane of the nearest bubble of the wanted kind, or else the one where the other kind comes later.
float laneToFly(Harness& app, const Node& bird, Answer answer) {
    std::array<Lane, 2> lanes{{{Bird_View::lanes[0]}, {Bird_View::lanes[1]}}};
    for (const Bubble* bubble : app.nodes<Bubble>()) {
        const float ahead = bubble->box().right() - bird.box().left();
        if (bubble->caught || ahead < 0) continue;
        Lane& lane = bubble->position().y == lanes[0].y ? lanes[0] : lanes[1];
        float& nearest = isWanted(*bubble, answer) ? lane.wanted : lane.unwanted;
        nearest = std::min(nearest, ahead);
    }
    const auto& [upper, lower] = lanes;
    if (upper.leads() != lower.leads()) return upper.leads() ? upper.y : lower.y;
    return upper.unwanted > lower.unwanted ? upper.y : lower.y;
}

// Whether the bird can be in that lane now without meeting a bubble of the other kind.
bool isClear(Harness& app, const Node& bird, float lane, Answer answer) {
    const float reach = bird.box().size.width / 2 + 100 + 8;
    return std::ranges::none_of(app.nodes<Bubble>(), [&](const Bubble* bubble) {
        return !isWanted(*bubble, answer) && !bubble->caught && bubble->position().y == lane &&
               std::abs(bubble->position().x - bird.position().x) <= reach;
    });
}

// A quick finger takes the bird to the other lane in one move, in the moment when nothing unwanted passes
// there, as a child watches for a gap.
void steer(Harness& app, Answer answer) {
    const Node& bird = app.screen<Bird_View>().bird();
    for (int frame = 0; frame < 12; ++frame) {
        const float lane = laneToFly(app, bird, answer);
        const Vec2 from = bird.position();
        if (from.y == lane) return;
        if (isClear(app, bird, lane, answer)) return app.drag(from, {from.x, lane}, std::abs(lane - from.y));
        app.wait(frame::interval);
    }
}

const bool joined = addPlayer("Bird_View", {steer});

}  // namespace
}  // namespace zuvo
