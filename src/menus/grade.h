// How well a subtopic was played: the certificate's grade, and whether it is due for revision.
#pragma once

#include <string_view>
#include <vector>

#include "app/shared_state/progress_file.h"

namespace zuvo {

struct Grade {
    static Grade of(const std::vector<int>& worksheets, const ProgressFile& progress);

    bool allPlayed = true;

    // Over the records that have stars: free play counts as played, and adds nothing.
    long long starSum = 0;
    long long playSum = 0;

    float percentage() const;  // 0 without a scored play
    std::string_view letter() const;
    bool revisionDue() const;
};

}  // namespace zuvo
