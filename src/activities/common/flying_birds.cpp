/*
 * Gives each bird one endless action, whose values are drawn once, when the bird is made.
 */
#include "activities/common/flying_birds.h"

#include "engine/base/random.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

FlyingBirds::FlyingBirds(const std::array<Vec2, 3>& starts, BirdFlight flight) {
    for (std::size_t bird = 0; bird < starts.size(); ++bird) {
        const auto size = static_cast<float>(0.1 + 0.1 * rng::arc4random() / UINT32_MAX);
        const int wait = randomInt(0, 2);
        const int crossing = randomInt(flight.shortestTime, flight.shortestTime + 6);
        // Negative, so leftwards: by default between -1500 and -1350.
        const int distance = randomInt(-flight.shortestDistance - 150, -flight.shortestDistance);
        // The bird comes back here after every crossing; it may differ from its first start, and
        // birds may share it.
        const Vec2 restart = starts.at(randomInt(0, 2));
        add<Skeleton>("Birds.json", "Birds.atlas")
            .at(starts.at(bird))
            .scale(size)
            .loop(bird == 1 ? "Fly_EB" : "Fly")
            .run(forever(delay(wait), moveBy(crossing, {distance, 0}), place(restart)));
    }
}

}  // namespace zuvo
