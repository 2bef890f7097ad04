// The fair shuffle with which cards and options are dealt.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace zuvo {

// Not `std::shuffle`: a seed must give the same deal with every standard library.
template <class T>
std::vector<T> shuffled(std::vector<T> items) {
    for (std::size_t left = items.size(); left > 1; --left) {
        std::swap(items[left - 1], items[rng::arc4random() % left]);
    }
    return items;
}

}  // namespace zuvo
