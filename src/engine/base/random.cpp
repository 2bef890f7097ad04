/*
 * Draws from three separate Mersenne Twister engines, so that drawing from one leaves the
 * sequences of the others alone.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

namespace zuvo {
namespace {

std::mt19937 shared{std::random_device{}()};
std::mt19937 wide{std::random_device{}()};
std::mt19937 narrow;
bool repeatable = false;

}  // namespace

// A `high` below `low` counts as `low`: 5 to 3 gives 5.
int randomInt(int low, int high) {
    return std::uniform_int_distribution{low, std::max(low, high)}(shared);
}

float randomReal(float low, float high) {
    const float value = std::lerp(low, high, static_cast<float>(shared() >> 8) / (1 << 24));
    // Rounding can carry the blend up to `high`, which the range leaves out.
    return value == high ? low : value;
}

std::uint32_t rng::arc4random() {
    return static_cast<std::uint32_t>(wide());
}

bool rng::odd() {
    return arc4random() % 2 == 1;
}

int rng::rand() {
    return static_cast<int>(narrow() >> 1);
}

void rng::reseedFromClock() {
    // Once seeded, the engine's own next number becomes its seed.
    narrow.seed(repeatable ? narrow() : static_cast<std::uint32_t>(std::time(nullptr)));
}

void rng::seed(std::uint32_t value) {
    std::mt19937 seeds{value};
    shared.seed(seeds());
    wide.seed(seeds());
    narrow.seed(seeds());
    repeatable = true;
}

}  // namespace zuvo
