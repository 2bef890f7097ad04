// Thrown while an activity reads its data, before it builds anything: the child is told that the worksheet
// is not available and led back to the map.
#pragma once

#include <stdexcept>

namespace zuvo {

// It says which file, key and field.
class WorksheetUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zuvo
