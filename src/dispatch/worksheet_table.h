// Which activity each worksheet number opens, and with what. The rows are those of worksheets.tsv, which is
// compiled into the program and parsed on first use.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/activity_key.h"

namespace zuvo {

using Argument = std::variant<int, bool, ActivityKey, ActivityKeyList>;

// In the order of the activity's `createScene`. A key list is one argument.
using Arguments = std::vector<Argument>;

// The random source that picks one of an entry's outcomes, anew at every opening.
enum class ArgumentDraw { none, randomInt, arc4random };

struct WorksheetEntry {
    int number = 0;
    std::string activity;
    bool fade = false;
    ArgumentDraw draw = ArgumentDraw::none;
    std::vector<Arguments> outcomes;  // exactly one when nothing is drawn

    bool operator==(const WorksheetEntry&) const = default;
};

class WorksheetTable {
public:
    // Null for a number without a row.
    static const WorksheetEntry* find(int number);

    // By rising number.
    static const std::vector<WorksheetEntry>& entries();
};

}  // namespace zuvo
