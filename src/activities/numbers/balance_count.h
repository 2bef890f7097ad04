// The rule of the balance games: the child counts what lies on one side and puts one of five numbers on the
// other. The right one levels the balance; a wrong one tilts it the more, the further it is from the count.
#pragma once

#include <array>

namespace zuvo {

struct BalanceCount {
    int count;
    int lowest;  // of the other numbers offered
    int highest;
    int leastTilt = 2;  // beyond the difference, so that a difference of one shows

    // One- and two-digit numbers are never offered together.
    static BalanceCount of(int count) { return {count, count < 10 ? 1 : 10, count < 10 ? 9 : 20}; }

    // The boat offers any number to twenty, and tilts a little more.
    static BalanceCount ofBoat(int count) { return {count, 1, 20, 3}; }

    // Four numbers of the range besides the count, and the count, in an order drawn anew.
    std::array<int, 5> options() const;

    // The beam's angle, clockwise, once a number lies on the other side: the heavier side goes down, and even
    // a difference of one shows.
    int tiltFor(int number) const {
        return number > count ? number - count + leastTilt : number - count - leastTilt;
    }

    static constexpr int openingTilt = -14;  // the counted side down
};

}  // namespace zuvo
