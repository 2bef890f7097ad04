#include "engine/base/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace zuvo {
namespace {

// Every piece runs once in every round, whatever the helpers were doing in the round before.
TEST(Parallel, RunsEachPieceOnceInEveryRound) {
    for (const int count : {0, 1, 3, 4, 17}) {
        for (int round = 0; round < 500; ++round) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            parallel::forEach(count, [&](int piece) { ++runs.at(static_cast<std::size_t>(piece)); });
            for (int piece = 0; piece < count; ++piece)
                ASSERT_EQ(runs[static_cast<std::size_t>(piece)], 1) << count << " pieces, round " << round;
        }
    }
    EXPECT_GE(parallel::width(), 1);
    EXPECT_LE(parallel::width(), 4);
}

}  // namespace
}  // namespace zuvo
