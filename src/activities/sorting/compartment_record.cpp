/*
 * Turns one train entry of the activity data into a CompartmentRecord. The compartments are read
 * before the things, because their number limits which compartment a thing may name. Both lists go
 * through the same numbered reader, and both kinds of name through the same choice between a word
 * and a picture.
 */
#include "activities/sorting/compartment_record.h"

#include <fmt/core.h>

#include "engine/base/log.h"

namespace zuvo {
namespace {

constexpr int compartmentPlaces = 4;

// The records are "Compartment1", "Compartment2", ... up to the dictionary's size, with no gap.
std::vector<ActivityData> numbered(const ActivityData& list, std::string_view prefix, int fewest, int most) {
    const int count = static_cast<int>(list.memberNames().size());
    list.require(fewest <= count && count <= most,
                 fmt::format("holds not from {} to {} records", fewest, most));
    std::vector<ActivityData> records;
    // The names are built from the number, so the order is numeric whatever order the member names
    // have: Object10 follows Object9, not Object1.
    for (int n = 1; n <= count; ++n) records.push_back(list[fmt::format("{}{}", prefix, n)]);
    return records;
}

std::string pictureOrWord(const ActivityData& name) {
    return name.text().starts_with("LABEL") ? name.text() : name.touchablePicture();
}

}  // namespace

CompartmentRecord readCompartmentRecord(const ActivityData& entry, int fewestThings, int mostThings) {
    CompartmentRecord record;
    const auto compartments = numbered(entry["Comparment"], "Compartment", 1, compartmentPlaces);
    log::debug("TotalCompartment :: {}", compartments.size());
    for (const ActivityData& compartment : compartments) {
        record.compartments.push_back(
            {pictureOrWord(compartment["ImageName"]), compartment["Label"].text(),
             compartment["ImageSize"].integerWithin(visibleAtLeast, visibleAtMost)});
    }
    const auto things = numbered(entry["ImageData"], "Object", fewestThings, mostThings);
    log::debug("Total_Iteam :: {}", things.size());
    const int count = static_cast<int>(compartments.size());
    for (const ActivityData& thing : things) {
        // The data counts compartments from 1, the record from 0: with three compartments, 1 to 3
        // is accepted and stored as 0 to 2, an index into record.compartments.
        record.things.push_back({pictureOrWord(thing["ImageName"]),
                                 thing["WhicCompartment"].integerWithin(1, count) - 1,
                                 thing["ImageSize"].integerWithin(visibleAtLeast, visibleAtMost)});
    }
    return record;
}

}  // namespace zuvo
