/*
 * Adds clouds and birds that each repeat one flight without end, with no state kept here.
 */
#include "activities/numbers/morning_sky.h"

#include <tuple>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

void addMorningSky(Layer& screen, const std::string& cloud) {
    for (const auto& [start, distance, time] :
         {std::tuple{Vec2{-200, 716}, 1300.f, 17.f}, std::tuple{Vec2{-400, 716}, 1500.f, 20.f}}) {
        // The move is relative, so `place` must reset each round: the first cloud goes from -200
        // to 1100 in 17 seconds, then jumps back.
        screen.add<Sprite>(cloud).scale(0.5).at(start).run(
            forever(moveBy(time, {distance, 0}), place(start)));
    }
    for (const Vec2 start : {Vec2{1198, 711}, Vec2{1202, 672}, Vec2{1156, 691}}) {
        screen.add<Skeleton>("Birds.json", "Birds.atlas")
            .at(start)
            .scale(0.1)
            .loop("Fly_EB")
            .run(forever(scaleTo(0, 0.1), moveBy(12, {-1300, 0}), place(start)));
    }
}

}  // namespace zuvo
