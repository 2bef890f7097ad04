// A subject's floating island, whose letter blocks spell the subject's name.
#pragma once

#include "engine/skeleton/skeleton.h"

namespace zuvo {

class Island : public Chainable<Island, Skeleton> {
public:
    // The subject map shows a capital as its small letter; the report leaves its place empty.
    enum class Capitals { folded, blank };

    static bool existsFor(int subjectId);

    // It makes its entry, and then idles for ever.
    Island(int subjectId, std::string_view idleAnimation);

    // The first 18 bytes. What is no letter shows nothing, but keeps its place.
    Island& spell(std::string_view name, Capitals capitals);
};

}  // namespace zuvo
