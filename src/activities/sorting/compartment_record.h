// The entry of the games in which things are dragged into the compartments of a train: one to four
// compartments, each with a picture or a word and a caption, and the things, each with its compartment.
#pragma once

#include "activities/common/activity_data.h"

namespace zuvo {

struct CompartmentRecord {
    struct Compartment {
        std::string name;  // a picture, or "LABEL" and a word
        std::string caption;
        int size = 0;  // the picture's longer side, or the word's font size
    };
    struct Thing {
        std::string name;
        int compartment = 0;  // counted from 0
        int size = 0;         // the picture's longer side; a word is always of size 80
    };

    std::vector<Compartment> compartments;
    std::vector<Thing> things;
};

// Refuses an entry with other than one to four compartments, a number of things outside the game's
// limits, or a thing of a compartment that is not there: none of them could be finished.
CompartmentRecord readCompartmentRecord(const ActivityData& entry, int fewestThings, int mostThings);

}  // namespace zuvo
