// The three random sources. Which one a draw uses is part of each game's rule; one seed fixes all three.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace zuvo {

// The shared engine: a whole number from `low` to `high`, both included, and a real in [low, high).
int randomInt(int low, int high);
float randomReal(float low, float high);

// One of the choices, by the shared engine.
template <class T>
T oneOf(std::initializer_list<T> choices) {
    return choices.begin()[randomInt(0, static_cast<int>(choices.size()) - 1)];
}

namespace rng {

// The 32-bit source, and its lowest bit.
std::uint32_t arc4random();
bool odd();

// The 31-bit source, which a scene may reseed from the clock when it is set up.
int rand();
void reseedFromClock();

// Makes every draw from now on repeatable; `reseedFromClock` then follows the seed, not the clock.
void seed(std::uint32_t value);

}  // namespace rng
}  // namespace zuvo
