/*
 * Adds up stars and plays over a subtopic's worksheets and turns them into a percentage, from
 * which the letter and the need for revision follow.
 */
#include "menus/grade.h"

namespace zuvo {

Grade Grade::of(const std::vector<int>& worksheets, const ProgressFile& progress) {
    Grade grade;
    for (const int worksheet : worksheets) {
        const std::optional<ProgressRecord> record = progress.record(worksheet);
        if (!record) {
            // One missing record is enough; an empty list counts as all played.
            grade.allPlayed = false;
        } else if (record->starsEarned != 0) {
            grade.starSum += record->starsEarned;
            grade.playSum += record->timesPlayed;
        }
    }
    return grade;
}

// Single precision is part of the rule: three stars a play give 60.0000038, and so need no revision.
float Grade::percentage() const {
    if (playSum == 0) return 0;
    // Five stars a play are full marks: 7 stars in 2 plays are 7 of 10, about 70, a B+.
    return static_cast<float>(starSum) / static_cast<float>(5 * playSum) * 100.0F;
}

std::string_view Grade::letter() const {
    const float reached = percentage();
    if (reached >= 91) return "A+";
    if (reached >= 71) return "A";
    if (reached >= 51) return "B+";
    if (reached >= 31) return "B";
    return "C";
}

bool Grade::revisionDue() const {
    return allPlayed && percentage() <= 60;
}

}  // namespace zuvo
