/*
 * Draws the five different numbers that a balance game offers, drawing again whenever a number is
 * already taken.
 */
#include "activities/numbers/balance_count.h"

#include <bitset>
#include <utility>

#include "engine/base/random.h"

namespace zuvo {

std::array<int, 5> BalanceCount::options() const {
    // Holds 0 to 20, so neither the count nor highest may be above 20.
    std::bitset<21> used;
    used.set(count);
    std::array<int, 5> options{};
    for (int k = 0; k < 4; ++k) {
        int number = randomInt(lowest, highest);
        while (used.test(number)) number = randomInt(lowest, highest);
        used.set(number);
        options[k] = number;
    }
    options[4] = count;
    for (int k = 4; k >= 1; --k) std::swap(options[k], options[rng::arc4random() % (k + 1)]);
    return options;
}

}  // namespace zuvo
